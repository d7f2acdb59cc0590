// The element tree's bounds: attributes are counted in tags only, never in comments, CDATA,
// processing instructions, quoted values or text; the count runs on characters whatever the
// encoding; a document type declaration is refused unread; bytes are read as their mark or
// declaration says.
#include "hostile_xml.h"
#include "webservice/xml_tree.h"

#include <QTest>

using namespace qurel::webservice;
using namespace hostile;

class TestXmlTree : public QObject {
    Q_OBJECT
private slots:
    void attributesAreCountedInTagsOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsed");
        const QString many = QStringLiteral("a=b ").repeated(kMaxXmlAttributes + 1);
        QString at_limit, over_limit;
        for (qsizetype i = 0; i <= kMaxXmlAttributes; ++i)
            (i < kMaxXmlAttributes ? at_limit : over_limit) += QStringLiteral(" a%1='='").arg(i);
        over_limit = at_limit + over_limit;
        QTest::newRow("as many as allowed") << "<r" + at_limit + "/>" << true;
        QTest::newRow("one more") << "<r" + over_limit + "/>" << false;
        QTest::newRow("in text") << "<r>" + many + "</r>" << true;
        QTest::newRow("in a comment") << "<r><!-- <x " + many + "> --></r>" << true;
        QTest::newRow("in CDATA") << "<r><![CDATA[<x " + many + ">]]></r>" << true;
        QTest::newRow("in a processing instruction") << "<?p <x " + many + "> ?><r/>" << true;
        QTest::newRow("in a quoted value") << "<r v=\">" + many + ">\" w='" + many + "'/>" << true;
        // Quotes and ">" inside markup that holds no attributes neither end nor start anything.
        const QString tricky =
            QStringLiteral("<?p a='>' \"?><!-- it's \"> --><![CDATA[ ' \" > ]]>");
        QTest::newRow("after quotes in markup, as many as allowed")
            << "<r>" + tricky + "<e" + at_limit + "/>" + tricky + "</r>" << true;
        QTest::newRow("after quotes in markup, one more")
            << "<r>" + tricky + "<e" + over_limit + "/>" + tricky + "</r>" << false;
    }
    void attributesAreCountedInTagsOnly() {
        QFETCH(QString, text);
        QFETCH(bool, parsed);
        const XmlParseResult from_text = parse_xml(text);
        QCOMPARE(from_text.root != nullptr, parsed);
        if (!parsed)
            QCOMPARE(
                from_text.error,
                QStringLiteral("more than %1 attributes on one element").arg(kMaxXmlAttributes));
        QCOMPARE(parse_xml(text.toUtf8()).root != nullptr, parsed);
    }

    // In UTF-16 these characters carry a ">" or "\"" byte; the count runs on characters, so
    // they neither end a tag nor open a value.
    void attributesAreCountedAsCharacters_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("parsed");
        const struct {
            const char* where;
            QString name_end;
            QString value;
        } chars[] = {{"U+4E3E in names", kGreaterThanByte, QStringLiteral("v")},
                     {"U+4E22 in values", QString(), kQuoteByte + kGreaterThanByte}};
        for (const Encoding& e : kEncodings)
            for (const auto& c : chars)
                for (int n : {kAttributeBound, kAttributeBound + 1})
                    QTest::addRow("%s, %s, %d", e.name, c.where, n)
                        << encoded(crowded_tag(QStringLiteral("r"), n, c.name_end, c.value), e)
                        << (n == kAttributeBound);
    }
    void attributesAreCountedAsCharacters() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, parsed);
        const XmlParseResult result = parse_xml(bytes);
        QCOMPARE(result.error, parsed ? QString() : kTooManyAttributesMessage);
        QCOMPARE(result.root != nullptr, parsed);
    }

    // A document type declaration is refused wherever the reader would take it, before the
    // reader starts; the forms the reader refuses itself get its own message.
    void documentTypeIsRefusedUnread_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error"); // "" when read; ending in "*": its start
        const QByteArray dtd(kDocumentType);
        const QByteArray crowded = crowded_tag(QStringLiteral("r"), kAttributeBound + 1).toUtf8();
        const QString refused = kDocumentTypeMessage;
        QTest::newRow("first") << dtd + "<r/>" << refused;
        QTest::newRow("without a subset") << QByteArray("<!DOCTYPE r><r/>") << refused;
        QTest::newRow("after a mark") << "\xEF\xBB\xBF" + dtd + "<r/>" << refused;
        QTest::newRow("after the declaration, comments and instructions")
            << "<?xml version=\"1.0\"?>\n<!-- c --><?p x?>\n" + dtd + "<r/>" << refused;
        for (const Encoding& e : kEncodings)
            QTest::newRow(e.name) << encoded(QString::fromUtf8(dtd + "<r/>"), e) << refused;
        QTest::newRow("declared UTF-7")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-7\"?>+ADw-!DOCTYPE r+AD4-<r/>")
            << refused;
        QTest::newRow("tab after the keyword") << QByteArray("<!DOCTYPE\tr><r/>") << refused;
        QTest::newRow("no blank after the keyword") << QByteArray("<!DOCTYPEr><r/>") << refused;
        QTest::newRow("inside an element") << "<r>" + dtd + "</r>" << refused;
        QTest::newRow("after the root element") << "<r/>" + dtd << refused;
        QTest::newRow("a quote in its comment before a crowded tag")
            << "<!DOCTYPE r [<!-- ' -->]>" + crowded << refused;
        QTest::newRow("a quote in its instruction before a crowded tag")
            << "<!DOCTYPE r [<?p ' ?>]>" + crowded << refused;
        // Keywords are case-sensitive and "<!" is one mark: the reader refuses these forms.
        QTest::newRow("lower case")
            << QByteArray("<!doctype r><r/>") << "Expected '-' or 'DOCTYPE', but got*";
        QTest::newRow("mixed case inside an element")
            << QByteArray("<r><!DocType r></r>") << "Expected '-', '[CDATA[', or 'DOCTYPE'*";
        QTest::newRow("blank after '<'")
            << QByteArray("< !DOCTYPE r><r/>") << "Expected '?', '!', or '[a-zA-Z]'*";
        QTest::newRow("blank after '<!'")
            << QByteArray("<! DOCTYPE r><r/>") << "Expected '-' or 'DOCTYPE'*";
        // Text, not markup.
        QTest::newRow("in CDATA") << "<r><![CDATA[" + dtd + "]]></r>" << QString();
        QTest::newRow("in a comment") << "<!-- " + dtd + " --><r/>" << QString();
        QTest::newRow("in an instruction") << "<?p " + dtd + "?><r/>" << QString();
        QTest::newRow("escaped in a value and text")
            << QByteArray("<r v=\"&lt;!DOCTYPE r>\">&lt;!DOCTYPE r></r>") << QString();
    }
    void documentTypeIsRefusedUnread() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const XmlParseResult result = parse_xml(bytes);
        if (error.endsWith(u'*'))
            QVERIFY2(result.error.startsWith(error.chopped(1)), qPrintable(result.error));
        else
            QCOMPARE(result.error, error);
        QCOMPARE(result.root != nullptr, error.isEmpty());
    }

    // Bytes are read as their byte-order mark says, else as UTF-16 when a zero byte stands
    // beside the first "<", else as the declaration names, else as UTF-8.
    void bytesAreReadAsTheirEncodingSays_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text"); // of the root element
        const QString word = QStringLiteral("\u00e9\u4e22\u20ac");
        for (const Encoding& e : kEncodings)
            QTest::newRow(e.name) << encoded("<r>" + word + "</r>", e) << word;
        QTest::newRow("declared ISO-8859-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9</r>")
            << QStringLiteral("\u00e9");
        QTest::newRow("declared windows-1252 in single quotes")
            << QByteArray("<?xml version='1.0' encoding='windows-1252'?><r>\x80</r>")
            << QStringLiteral("\u20ac");
        QTest::newRow("declared unknown")
            << QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><r>\xC3\xA9</r>")
            << QStringLiteral("\u00e9");
    }
    void bytesAreReadAsTheirEncodingSays() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const XmlParseResult result = parse_xml(bytes);
        QVERIFY2(result.root, qPrintable(result.error));
        QCOMPARE(result.root->text(), text);
    }
};

QTEST_GUILESS_MAIN(TestXmlTree)
#include "tst_xml_tree.moc"
