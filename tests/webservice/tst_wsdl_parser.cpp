/*
 * Checks how parse_wsdl_text() fills a WsdlTables from a service description and how
 * find_operation() then collects one method's messages, parts and binding from those tables. The
 * tests take the text from standin_description(), damage it through DescriptionOptions or by
 * replacing bytes, and parse it into fresh tables. The outcome has three kinds: Parsed, Failed,
 * which keeps the operations read before the fault, and NotLoaded, which leaves no operations.
 * Lookups go by the index of soap_method_name(), where 7 is getTag and 8 is getMode, and they need
 * tables that have been parsed first.
 */
#include "hostile_xml.h"
#include "standin_description.h"
#include "webservice/wsdl_tables.h"

#include <QTest>

using namespace qurel::webservice;

class TestWsdlParser : public QObject {
    Q_OBJECT
private slots:
    void fullDescriptionFindsEveryMethod() {
        WsdlTables t;
        const WsdlParseOutcome outcome =
            parse_wsdl_text(QString::fromUtf8(standin_description()), t);
        QCOMPARE(outcome.kind, WsdlParseOutcome::Kind::Parsed);
        QCOMPARE(t.target_namespace, QString::fromLatin1(kStandInNamespace));
        QCOMPARE(t.header.tns, QString::fromLatin1(kStandInNamespace));
        QCOMPARE(t.header.soap, QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/"));
        QCOMPARE(t.port_operation_count, qint16(29));
        // Operations are stored from index 0 with one empty element after the last, so 29
        // operations occupy 0 to 28 and index 29 must have no name.
        QCOMPARE(t.port_operations.size(), 30);
        QVERIFY(t.port_operations[29].name.isEmpty());
        QCOMPARE(t.binding_operation_count, qint16(29));
        // Every method has a request and a response message, which makes 2 * 29 = 58.
        QCOMPARE(t.message_count, qint16(58));
        QCOMPARE(t.import_count, qint16(2));
        QCOMPARE(t.service.location, QStringLiteral("http://127.0.0.1/soap2/index.php"));
        QCOMPARE(t.binding.style, QStringLiteral("rpc"));
        // Goes through the whole method table, so a method whose messages or binding cannot be
        // joined to its operation is reported by name through QVERIFY2.
        for (qint32 i = 0; i < kSoapMethodCount; ++i) {
            SoapOperation op;
            QVERIFY2(find_operation(t, i, op), qPrintable(soap_method_name(i)));
            QCOMPARE(op.method, soap_method_name(i));
            QCOMPARE(op.input_message, QStringLiteral("tns:") + op.method);
            QCOMPARE(op.output_message,
                     QStringLiteral("tns:") + op.method + QStringLiteral("Response"));
            QCOMPARE(op.binding.soap_action,
                     QString::fromLatin1(kStandInNamespace) + u'#' + op.method);
            QCOMPARE(op.output_part_count, qint16(1));
            // Parts are stored from index 1, unlike operations: with a count of 1 the only part is
            // at [1]. Complex types and their elements are numbered the same way below.
            QCOMPARE(op.output_parts[1].name, QStringLiteral("return"));
        }
        // Complex types: the authInfo elements by position, the array restriction.
        QCOMPARE(t.complex_type_count, qint16(2));
        QCOMPARE(t.complex_types[1].element_count, qint16(4));
        QCOMPARE(t.complex_types[1].elements[2].name, QStringLiteral("password"));
        QCOMPARE(t.complex_types[2].restriction.array_type, QStringLiteral("tns:Tag[]"));
        QCOMPARE(t.complex_types[2].restriction.base, QStringLiteral("SOAP-ENC:Array"));
    }

    // Each row gives a description, the outcome kind and message expected for it, the operation
    // count left in the table, and whether getTag can still be looked up.
    void damagedDescriptions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message_start");
        QTest::addColumn<int>("operations"); // portType operations in the table afterwards
        QTest::addColumn<bool>("get_tag_found");

        DescriptionOptions no_doc;
        no_doc.no_documentation = QStringLiteral("getTag"); // index 7: seven come before it
        // The count is 29 even though reading stops at getTag: it covers all operations in the
        // portType, while the entries from index 7 on stay empty. A non-zero count therefore does
        // not prove that every entry is filled.
        QTest::newRow("missing documentation")
            << int(WsdlParseOutcome::Kind::Failed) << standin_description(no_doc)
            << QStringLiteral("ParseWSDL: 91 - no element documentation") << 29 << false;
        // Cutting 20 bytes off the end leaves the XML unclosed. Everything before the cut is
        // intact, yet no operation may reach the table.
        QByteArray malformed = standin_description();
        malformed.chop(20);
        QTest::newRow("malformed XML")
            << int(WsdlParseOutcome::Kind::NotLoaded) << malformed << QString() << 0 << false;
        QTest::newRow("empty definitions")
            << int(WsdlParseOutcome::Kind::NotLoaded) << QByteArray("<definitions/>") << QString()
            << 0 << false;
        QTest::newRow("not a description")
            << int(WsdlParseOutcome::Kind::NotLoaded)
            << QByteArray("<html><body>Not Found</body></html>") << QString() << 0 << false;
        // A document type declaration is refused before the reader starts, also where a quote
        // in its comment once hid a crowded tag from the attribute count.
        const QByteArray described = standin_description();
        // replace() changes the array it is called on, so each row works on its own copy and
        // described stays whole for the next one. The declaration goes in directly before the root
        // element, where XML allows it.
        QTest::newRow("document type declaration")
            << int(WsdlParseOutcome::Kind::NotLoaded)
            << QByteArray(described).replace("<definitions ",
                                             hostile::kDocumentType + QByteArray("<definitions "))
            << hostile::kDocumentTypeMessage << 0 << false;
        // The tag has one attribute more than the bound, so it would be refused on its own.
        // Expecting the document type message instead shows that the declaration is what stops the
        // parse.
        const QByteArray crowded =
            hostile::crowded_tag(QStringLiteral("x"), hostile::kAttributeBound + 1).toUtf8();
        QTest::newRow("a quote in its comment before a crowded tag")
            << int(WsdlParseOutcome::Kind::NotLoaded)
            << QByteArray(described)
                   .replace("<definitions ", "<!DOCTYPE r [<!-- ' -->]><definitions ")
                   .replace("<types>", crowded + "<types>")
            << hostile::kDocumentTypeMessage << 0 << false;
        // A description that lacks a method is still well formed and counts as Parsed, with 29 - 1
        // = 28 operations. The gap only shows when getTag is looked up, so callers must check the
        // result of find_operation() too.
        DescriptionOptions omit;
        omit.omit << QStringLiteral("getTag");
        QTest::newRow("method left out") << int(WsdlParseOutcome::Kind::Parsed)
                                         << standin_description(omit) << QString() << 28 << false;
    }
    void damagedDescriptions() {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        QFETCH(QString, message_start);
        QFETCH(int, operations);
        QFETCH(bool, get_tag_found);
        WsdlTables t;
        const WsdlParseOutcome outcome = parse_wsdl_text(QString::fromUtf8(text), t);
        QCOMPARE(int(outcome.kind), kind);
        QVERIFY2(outcome.message.startsWith(message_start), qPrintable(outcome.message));
        QCOMPARE(int(t.port_operation_count), operations);
        SoapOperation op;
        // Index 7 is getTag, the method that the rows damage or leave out; where nothing was
        // loaded it cannot be found either.
        QCOMPARE(find_operation(t, 7, op), get_tag_found);
        if (kind == int(WsdlParseOutcome::Kind::Failed)) {
            // The operations before the damaged one are complete; it and those after are empty.
            QCOMPARE(t.port_operations[6].name, QStringLiteral("getCountiesByList"));
            QVERIFY(t.port_operations[7].name.isEmpty());
        }
    }

    // A soapAction goes into a header line as it stands: any control character damages it.
    void controlCharactersInASoapAction_data() {
        // The characters are written as references, which keeps the XML well formed and brings
        // them into the attribute value unchanged; a plain tab or line break there would be
        // normalized to a space. The check thus has to work on the decoded value.
        QTest::addColumn<QByteArray>("action");
        QTest::newRow("CR LF and a header") << QByteArray("#getTag&#13;&#10;X-Injected: 1");
        QTest::newRow("LF") << QByteArray("#getTag&#10;");
        QTest::newRow("tab") << QByteArray("#get&#9;Tag");
        QTest::newRow("DEL") << QByteArray("#getTag&#127;");
        QTest::newRow("C1 control") << QByteArray("#getTag&#133;");
    }
    void controlCharactersInASoapAction() {
        QFETCH(QByteArray, action);
        WsdlTables t;
        // The closing quote in the search text limits the match to values that end in #getTag, so
        // a longer method name starting the same way is left alone. The quote is put back after
        // the new action.
        const QByteArray text = standin_description().replace("#getTag\"", action + '"');
        const WsdlParseOutcome outcome = parse_wsdl_text(QString::fromUtf8(text), t);
        QCOMPARE(int(outcome.kind), int(WsdlParseOutcome::Kind::Failed));
        QCOMPARE(outcome.message,
                 QStringLiteral("ParseWSDL: 5 - control characters in the soapAction of getTag"));
        SoapOperation op;
        QVERIFY(!find_operation(t, 7, op));
        QVERIFY(find_operation(t, 6, op)); // the operations before it are kept
    }

    // The parser takes an element's first attribute as its name and the second as its type,
    // whatever the attributes are called. With the order swapped, element 2 gets the name
    // "xsd:string" and the type "password".
    void swappedAttributesAreTakenByPosition() {
        DescriptionOptions o;
        o.swap_element_attributes = true;
        WsdlTables t;
        QCOMPARE(parse_wsdl_text(QString::fromUtf8(standin_description(o)), t).kind,
                 WsdlParseOutcome::Kind::Parsed);
        QCOMPARE(t.complex_types[1].elements[2].name, QStringLiteral("xsd:string"));
        QCOMPARE(t.complex_types[1].elements[2].type, QStringLiteral("password"));
        // Element 1 still reads username, so the option does not swap every element.
        QCOMPARE(t.complex_types[1].elements[1].name, QStringLiteral("username"));
    }

    // A message name that occurs twice is not a parse error. The parts are numbered from 1, so the
    // count of 3 is also the index of the last part, extra.
    void repeatedMessageNameGivesTheLaterParts() {
        DescriptionOptions o;
        o.repeat_message = QStringLiteral("getMode");
        WsdlTables t;
        QCOMPARE(parse_wsdl_text(QString::fromUtf8(standin_description(o)), t).kind,
                 WsdlParseOutcome::Kind::Parsed);
        SoapOperation op;
        QVERIFY(find_operation(t, 8, op));
        QCOMPARE(op.input_part_count, qint16(3));
        QCOMPARE(op.input_parts[1].name, QStringLiteral("mode"));
        QCOMPARE(op.input_parts[3].name, QStringLiteral("extra"));
    }

    // Indexes just outside the table, 29 and -1, must give an empty name and not read past either
    // end.
    void methodTableEnds_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << QStringLiteral("getTrsTalkgroups");
        QTest::newRow("last") << 28 << QStringLiteral("getUserData");
        QTest::newRow("29") << 29 << QString();
        QTest::newRow("negative") << -1 << QString();
    }
    void methodTableEnds() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(soap_method_name(index), name);
        WsdlTables t;
        parse_wsdl_text(QString::fromUtf8(standin_description()), t);
        SoapOperation op;
        // The expected result follows from the name: an index without a name must also fail as a
        // lookup, even though the tables hold the full description.
        QCOMPARE(find_operation(t, index, op), !name.isEmpty());
    }

    // A lookup that fails keeps nothing of the method found before it.
    void failedLookupLeavesNoEarlierNames() {
        DescriptionOptions omit;
        omit.omit << QStringLiteral("getMode");
        WsdlTables t;
        parse_wsdl_text(QString::fromUtf8(standin_description(omit)), t);
        // The same op serves both lookups on purpose: the first fills it with getTag's data, so
        // anything the failed second lookup did not clear would show up here.
        SoapOperation op;
        QVERIFY(find_operation(t, 7, op));
        QVERIFY(!find_operation(t, 8, op));
        // The method name is set even when the lookup fails, so a filled op.method does not mean
        // success; only the return value tells.
        QCOMPARE(op.method, QStringLiteral("getMode"));
        QVERIFY(op.input_message.isEmpty());
        QVERIFY(op.binding.soap_action.isEmpty());
    }
};

// As the test class lives in this .cpp file, its moc output has to be included here, or the
// Q_OBJECT members would be missing at link time.
QTEST_GUILESS_MAIN(TestWsdlParser)
#include "tst_wsdl_parser.moc"
