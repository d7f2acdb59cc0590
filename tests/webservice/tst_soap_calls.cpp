#include "client_fixture.h"
#include "hostile_xml.h"
#include "standin_description.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_account.h"
#include "webservice/rr_lookups.h"

#include <QFile>

using namespace qurel::webservice;

namespace {

using Values = QList<QPair<QString, QString>>;

// Builds the fields of one list item from the field names in the kind's own LookupMethod, so that
// one set of test values serves all kinds. The description goes in unescaped and must therefore
// hold no ampersand or less-than sign.
QByteArray lookup_item(LookupKind kind, int id, int sub, const QString& descr) {
    const LookupMethod& m = lookup_method(kind);
    QByteArray item = '<' + QStringView(m.id_field).toUtf8() + '>' + QByteArray::number(id) + "</" +
                      QStringView(m.id_field).toUtf8() + '>';
    // Kinds without a second number have a null sub_field. The sub argument is then dropped, which
    // is why lookupAnswers expects a sub_id of 0 for them.
    if (m.sub_field)
        item += '<' + QStringView(m.sub_field).toUtf8() + '>' + QByteArray::number(sub) + "</" +
                QStringView(m.sub_field).toUtf8() + '>';
    return item + '<' + QStringView(m.descr_field).toUtf8() + '>' + descr.toUtf8() + "</" +
           QStringView(m.descr_field).toUtf8() + '>';
}

QString method_of(LookupKind kind) { return soap_method_name(lookup_method(kind).method_index); }

// getTag's answer holding inner, with prolog before its envelope, in encoding e (an answer
// that is not UTF-8 comes without the declaration, which names UTF-8).
QByteArray tag_answer(const QString& inner, const hostile::Encoding& e,
                      const QString& prolog = QString()) {
    const QString text =
        QString::fromUtf8(StandInReply::answer(inner.toUtf8()).envelope(QStringLiteral("getTag")));
    // What precedes the root element is the XML declaration. The prolog has to go between the two,
    // because XML allows a declaration only at the very start and a document type only ahead of
    // the root.
    const qsizetype root = text.indexOf(u"<SOAP-ENV:Envelope");
    const QString declaration = e.encoding == QStringConverter::Utf8 ? text.left(root) : QString();
    return hostile::encoded(declaration + prolog + text.mid(root), e);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, which then runs once for each row.
class TestSoapCalls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row. Without it a row could
    // pass on entries that an earlier row had fetched.
    void init() {
        reset_rr_lookups();
        reset_rr_account();
        reset_rr_tables();
    }

    // What each call puts on the wire: its parameters in order, then authInfo.
    void requestsCarryParametersThenAuthInfo_data() {
        // Numbers 0 to 5 are cast to LookupKind, so the first six rows must follow the order of
        // that enum; 6 and 7 stand for the two account calls.
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<Values>("params");
        // The lookups are called with 0, which must still go out as the text "0" and not be left
        // away. The parameter's name depends on the method: mode for getMode, mid for
        // getMetroArea, id for the other four.
        const Values zero_id{{"id", "0"}};
        QTest::newRow("getTag") << 0 << "getTag" << zero_id;
        QTest::newRow("getMode") << 1 << "getMode" << Values{{"mode", "0"}};
        QTest::newRow("getTrsType") << 2 << "getTrsType" << zero_id;
        QTest::newRow("getTrsFlavor") << 3 << "getTrsFlavor" << zero_id;
        QTest::newRow("getTrsVoice") << 4 << "getTrsVoice" << zero_id;
        QTest::newRow("getMetroArea") << 5 << "getMetroArea" << Values{{"mid", "0"}};
        QTest::newRow("getZipcodeInfo") << 6 << "getZipcodeInfo" << Values{{"zipcode", "90210"}};
        QTest::newRow("getUserData") << 7 << "getUserData" << Values{};
    }
    void requestsCarryParametersThenAuthInfo() {
        QFETCH(int, call);
        QFETCH(QString, method);
        QFETCH(Values, params);
        CallingFixture f;
        QVERIFY(f.connect());
        // The lookup kinds come first, so a number below their count is a kind; the remaining two
        // calls have functions of their own.
        if (call < kLookupKindCount)
            fetch_lookup(LookupKind(call), 0);
        else if (call == 6)
            getZipcodeInfo(90210);
        else
            getUserData();
        const QList<StandInRequest> log = f.standin.requests();
        // Exactly one request means that the call is neither repeated nor preceded by another
        // fetch, and that connect() leaves nothing in the log.
        QCOMPARE(log.size(), 1);
        const StandInRequest& r = log[0];
        QCOMPARE(r.http_method, QByteArray("POST"));
        QCOMPARE(r.target, QByteArray("/soap2/index.php"));
        // The header value includes its double quotes: SOAP 1.1 wants a quoted address, here the
        // namespace, a # and the method name.
        QCOMPARE(r.soap_action, '"' + QByteArray(kStandInNamespace) + '#' + method.toUtf8() + '"');
        QCOMPARE(r.element, method);
        QCOMPARE(r.element_namespace, QString::fromLatin1(kStandInNamespace));
        QStringList order;
        for (const auto& p : params)
            order << p.first;
        // The order is compared as a whole list, so an extra, missing or swapped parameter fails.
        // For getUserData the list is authInfo alone.
        QCOMPARE(r.param_order, order + QStringList{"authInfo"});
        for (qsizetype i = 0; i < params.size(); ++i) {
            QCOMPARE(r.params[i].text, params[i].second);
            QCOMPARE(r.params[i].type, QStringLiteral("xsd:int"));
        }
        // The log-in fields are checked by position as well as by value. The version is the text
        // "15", the same value the set-up keeps as api_version.
        QCOMPARE(r.auth.size(), 4);
        const QStringList auth_names{"username", "password", "appKey", "version"};
        const QStringList auth_values{kTestUser, kTestPassword, ws().app_key_text, "15"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(r.auth[i].name, auth_names[i]);
            QCOMPARE(r.auth[i].text, auth_values[i]);
        }
    }

    // Makes four rows for each lookup kind. An empty list and a nil answer both count as success
    // with no entries; only an answer under another method's element is a failure.
    void lookupAnswers_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("messages");
        // These values index the replies array in lookupAnswers, so both must be kept in the same
        // order.
        enum {
            Three,
            Empty,
            Nil,
            Wrong
        };
        for (int k = 0; k < kLookupKindCount; ++k) {
            const QString m = method_of(LookupKind(k));
            QTest::addRow("%s three items", qPrintable(m))
                << k << int(Three) << 3 << true << QStringList{};
            QTest::addRow("%s empty", qPrintable(m))
                << k << int(Empty) << 0 << true << QStringList{};
            QTest::addRow("%s nil", qPrintable(m)) << k << int(Nil) << 0 << true << QStringList{};
            // The message names the element that came and then the method that was asked, for
            // example "Unexpected Return:getStateInfoResponse - getTag".
            QTest::addRow("%s wrong element", qPrintable(m))
                << k << int(Wrong) << 0 << false
                << QStringList{"Unexpected Return:getStateInfoResponse - " + m};
        }
    }
    void lookupAnswers() {
        QFETCH(int, kind);
        QFETCH(int, answer);
        QFETCH(int, count);
        QFETCH(bool, result);
        QFETCH(QStringList, messages);
        CallingFixture f;
        QVERIFY(f.connect());
        const LookupKind k = LookupKind(kind);
        const QString method = method_of(k);
        // An earlier answer with items: none of them may survive the new call.
        f.standin.script(
            method,
            StandInReply::list({lookup_item(k, 5, 6, "old"), lookup_item(k, 7, 8, "older"),
                                lookup_item(k, 9, 1, "oldest"), lookup_item(k, 2, 3, "gone")}));
        // Four entries are more than any scripted answer below brings, so a leftover shows up in
        // the count or the size. After three items the size must be 4, where an uncleared list
        // would still have 5 or more.
        QVERIFY(fetch_lookup(k, 0));
        QCOMPARE(rr_lookups().of(k).count, qint16(4));
        const StandInReply replies[] = {
            StandInReply::list({lookup_item(k, 1, 11, "One"), lookup_item(k, 2, 12, "Two, too"),
                                lookup_item(k, 3, 13, "Three")}),
            StandInReply::list({}),
            StandInReply::nil(),
            StandInReply::answer_named("getStateInfoResponse", "<x>1</x>"),
        };
        f.standin.script(method, replies[answer]);
        QCOMPARE(fetch_lookup(k, 0), result);
        QCOMPARE(f.fakes.prompter->texts(), messages);
        const RrLookupList& list = rr_lookups().of(k);
        QCOMPARE(list.count, qint16(count));
        // A list keeps one blank record after its last entry. With no items the size is thus 1 and
        // entries[0] can still be read, which other tests here rely on after a failed call.
        QCOMPARE(list.entries.size(), count + 1);
        const bool has_sub = lookup_method(k).sub_field != nullptr;
        const QStringList names{"One", "Two, too", "Three"};
        for (int i = 0; i < count; ++i) {
            QCOMPARE(list.entries[i].id, i + 1);
            // The items were built with the numbers 11, 12 and 13, so entry i must hold 11 + i, or
            // 0 where the kind has no second number.
            QCOMPARE(list.entries[i].sub_id, has_sub ? 11 + i : 0);
            QCOMPARE(list.entries[i].descr, names[i]);
        }
        QCOMPARE(list.entries[count].id, 0); // the spare
        QVERIFY(list.entries[count].descr.isEmpty());
    }

    // A number too large for its field, a text in place of a number and a missing number all give
    // id 0, yet the item stays in the list with its description. Cutting 70000 to 16 bits would
    // give 4464, a wrong id that looks valid, so the value has to be checked before it is stored.
    void numbersOutsideTheirFieldStayZero() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getMode",
                         StandInReply::list({"<mode>70000</mode><modeName>Wide</modeName>",
                                             "<mode>abc</mode><modeName>Text</modeName>",
                                             "<modeName>No id</modeName>"}));
        QVERIFY(getMode(0));
        const RrLookupList& list = rr_lookups().of(LookupKind::Mode);
        QCOMPARE(list.count, qint16(3));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(list.entries[i].id, 0);
        QCOMPARE(list.entries[0].descr, QStringLiteral("Wide"));
        QCOMPARE(list.entries[2].descr, QStringLiteral("No id"));
    }

    // A flavor answer fills two places: the lookup list, and the table of flavor names, where the
    // sub_id is the index. Flavor 12 names slot 12. Flavor 150 must reach the list unchanged but
    // write to no slot, so the loop expects every slot other than 12 to be blank.
    void flavorsNameTheFlavorTable() {
        CallingFixture f;
        QVERIFY(f.connect());
        fill_rr_trunk_types();
        f.standin.script(
            "getTrsFlavor",
            StandInReply::list(
                {"<sType>1</sType><sFlavor>12</sFlavor><sFlavorDescr>Type II</sFlavorDescr>",
                 "<sType>1</sType><sFlavor>150</sFlavor><sFlavorDescr>Far</sFlavorDescr>"}));
        QVERIFY(getTrsFlavor(0));
        QCOMPARE(rr_tables().rr_flavor_names[12], QStringLiteral("Type II"));
        QCOMPARE(rr_lookups().of(LookupKind::TrsFlavor).entries[1].sub_id, 150);
        for (int i = 0; i < kFlavorCount; ++i)
            if (i != 12) QVERIFY(rr_tables().rr_flavor_names[size_t(i)].isEmpty());
    }

    // Follows a rejected log-in through all its effects: the fault's code and text in one message,
    // the boxes cleared, the list emptied, and a record added to the fault log that holds none of
    // the secrets.
    void invalidLoginShowsFaultEmptiesBoxesAndLogs() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getTag", StandInReply::list({lookup_item(LookupKind::Tag, 1, 0, "Law")}));
        QVERIFY(getTag(0));
        // The scripted list for getTag stays in place, so the changed password alone turns the
        // answer into a fault.
        ws().rr_password = QStringLiteral("typo-Pw");
        // The model number is what the log writes on its Application line, checked below as 100.
        state().modelnumber = 100;
        QVERIFY(!getTag(0));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{
                     "FaultCode:   SOAP-ENV:Client\r\nFaultString: Invalid Username or Password"});
        QCOMPARE(f.boxes.cleared, 1);
        QCOMPARE(rr_lookups().of(LookupKind::Tag).count, qint16(0)); // nothing stale is shown
        QVERIFY(rr_lookups().of(LookupKind::Tag).entries[0].descr.isEmpty());
        QVERIFY(!getTag(0)); // a second fault appends a second record
        QFile log(f.dir.filePath("faultlog.txt"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(!text.contains("typo-Pw"));
        QVERIFY(!text.contains(kTestPassword));
        QVERIFY(!text.contains(ws().app_key_text.toUtf8()));
        const QList<QByteArray> lines = text.split('\n');
        // Two records of seven lines make 14 line ends, and splitting at each LF leaves an empty
        // piece after the last one, hence 15. The CR stays at the end of each of the 14 pieces.
        QCOMPARE(lines.size(), 15); // two records of seven lines, each line ended by CR LF
        for (const QByteArray& l : lines.mid(0, 14))
            QVERIFY(l.endsWith('\r'));
        // The time of the fault varies, so only the shape of the first line is checked.
        QVERIFY(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}/\\d\\d:\\d\\d:\\d\\d\r$")
                    .match(QString::fromLatin1(lines[0]))
                    .hasMatch());
        QCOMPARE(lines[1], QByteArray("Application: 100\r"));
        QCOMPARE(lines[2], QByteArray("Key:\r"));
        QCOMPARE(lines[3], QByteArray("USer:\r"));
        QCOMPARE(lines[4], QByteArray("PW:\r"));
        QCOMPARE(lines[5], QByteArray("Version:15\r"));
        QVERIFY(lines[6].contains("Invalid Username or Password"));
    }

    // A method that the description lacks must fail before anything is sent, and last_error must
    // name it.
    void methodMissingFromTheDescriptionIsNotSent() {
        CallingFixture f;
        QVERIFY(f.connect());
        DescriptionOptions o;
        o.omit << "getMode";
        // The shortened description replaces the one in ws() only after connecting, since a set-up
        // refuses a description that lacks a needed method.
        parse_wsdl_text(QString::fromUtf8(standin_description(o)), ws().wsdl);
        QVERIFY(getTag(0)); // found just before: its names must not be used for getMode
        QVERIFY(!getMode(0));
        const QList<StandInRequest> log = f.standin.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0].element, QStringLiteral("getTag"));
        QCOMPARE(ws().last_error,
                 QStringLiteral("The web service description lacks the method getMode."));
    }

    void transportFailuresClearTheList_data() {
        QTest::addColumn<int>("failure");
        QTest::newRow("no answer") << 0;
        QTest::newRow("truncated") << 1;
        QTest::newRow("malformed") << 2;
        QTest::newRow("404 page") << 3;
        QTest::newRow("plain http elsewhere") << 4;
        QTest::newRow("call already running") << 5;
    }
    void transportFailuresClearTheList() {
        QFETCH(int, failure);
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getTag", StandInReply::list({lookup_item(LookupKind::Tag, 1, 0, "Law")}));
        QVERIFY(getTag(0));
        // Shortens the wait for the silent reply. It is set after the first call, which has to
        // succeed.
        ws().post_timeout_ms = 300;
        const StandInReply replies[] = {
            StandInReply::silent(),
            StandInReply::truncated("<SOAP-ENV:Envelope>"),
            StandInReply::http(200, "<SOAP-ENV:Envelope><SOAP-ENV:Body><x>"),
            StandInReply::http(404, "<html>gone</html>"),
            {},
            {}};
        f.standin.script("getTag", replies[failure]);
        if (failure == 4) ws().soap_endpoint = QStringLiteral("http://example.invalid/soap2/");
        ws().busy = failure == 5;
        // The successful getTag above is in the log as well; clearing it lets the check for
        // failures 4 and 5 see the failing call alone.
        f.standin.clear_log();
        QVERIFY(!getTag(0));
        QVERIFY(!ws().last_error.isEmpty());
        QCOMPARE(rr_lookups().of(LookupKind::Tag).count, qint16(0));
        QVERIFY(rr_lookups().of(LookupKind::Tag).entries[0].descr.isEmpty());
        // These failures are reported through last_error only, whereas a SOAP fault also opens a
        // message box.
        QVERIFY(f.fakes.prompter->shown.isEmpty());
        if (failure >= 4) QVERIFY(f.standin.requests().isEmpty());
        // Left set, the flag would have later calls refused as if one were still running.
        ws().busy = false;
    }

    // The answer tree is bounded while it is read, and a tag with a huge number of attributes
    // (which the reader would check pairwise for minutes) before, so that no answer the
    // transport takes can fill the memory or freeze the window; the call fails with a clear
    // status.
    void oversizedAnswersFail_data() {
        // The nodes bound counts elements and attributes together, so it is tested once with bare
        // elements and once mostly with attributes; the last row tests the separate bound for a
        // single tag.
        QTest::addColumn<QByteArray>("inner");
        QTest::addColumn<QString>("error");
        const QString nodes =
            QStringLiteral("more than %1 elements and attributes").arg(kMaxXmlNodes);
        QTest::newRow("elements") << QByteArray("<item/>").repeated(kMaxXmlNodes + 1) << nodes;
        // Each item counts as five nodes, one element and four attributes. With a bound of 100,
        // for example, 100 / 5 + 1 = 21 items make 105 nodes, just past it.
        QTest::newRow("attributes")
            << QByteArray("<item a=\"\" b=\"\" c=\"\" d=\"\"/>").repeated(kMaxXmlNodes / 5 + 1)
            << nodes;
        // Each value holds an apostrophe and a greater-than sign inside double quotes. A scan that
        // took either at face value would lose its place or end the tag early and miss the count.
        QByteArray crowded = "<item";
        for (int i = 0; i < 200000; ++i)
            crowded += " a" + QByteArray::number(i) + "=\"'>\"";
        QTest::newRow("attributes of one element")
            << crowded + "/>"
            << QStringLiteral("more than %1 attributes on one element").arg(kMaxXmlAttributes);
    }
    void oversizedAnswersFail() {
        QFETCH(QByteArray, inner);
        QFETCH(QString, error);
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getTag", StandInReply::answer(inner));
        QVERIFY(!getTag(0));
        QCOMPARE(ws().last_error,
                 QStringLiteral("The web service's answer cannot be read: ") + error);
        QVERIFY(f.fakes.prompter->shown.isEmpty());
    }

    // Answers that would keep the reader busy for minutes, in the forms that slipped past the
    // checks: each is refused before the reader starts, with its reason.
    void hostileAnswersAreRefusedUnread_data() {
        using namespace hostile;
        // Every row must be refused with its own reason, either too many attributes or a document
        // type declaration. Comparing the exact text shows which check caught it.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        const QString r = QStringLiteral("r");
        const QString crowded = crowded_tag(r, kAttributeBound + 1);
        // In UTF-16 with the low byte first, U+4E3E is stored as 3E 4E, and 3E alone is the
        // greater-than sign. A check that went through the bytes instead of the decoded characters
        // would believe the tag had ended.
        QTest::newRow("U+4E3E in names, UTF-16")
            << tag_answer(crowded_tag(r, kAttributeBound + 1, kGreaterThanByte), kUtf16LeMarked)
            << kTooManyAttributesMessage;
        // Here the low byte 22 of U+4E22 equals a double quote, which would appear to close the
        // value. With no byte order mark, the encoding has to be recognised from the content.
        QTest::newRow("U+4E22 in values, UTF-16 without a mark")
            << tag_answer(crowded_tag(r, kAttributeBound + 1, QString(), kQuoteByte), kUtf16Be)
            << kTooManyAttributesMessage;
        QTest::newRow("document type declaration")
            << tag_answer(QString(), kUtf8, QLatin1String(kDocumentType)) << kDocumentTypeMessage;
        QTest::newRow("document type declaration, UTF-16")
            << tag_answer(QString(), kUtf16LeMarked, QLatin1String(kDocumentType))
            << kDocumentTypeMessage;
        // XML does not allow a declaration at this place at all, but the answer is still refused
        // for the declaration and not merely as malformed.
        QTest::newRow("document type declaration in the body")
            << tag_answer(QLatin1String(kDocumentType), kUtf8) << kDocumentTypeMessage;
        // The lone apostrophe would make a scan that pairs quotes inside the declaration run on
        // over the crowded tag. The expected reason is the declaration, so it has to be noticed
        // before its content matters.
        QTest::newRow("a quote in its comment before a crowded tag")
            << tag_answer(crowded, kUtf8, QStringLiteral("<!DOCTYPE r [<!-- ' -->]>"))
            << kDocumentTypeMessage;
    }
    void hostileAnswersAreRefusedUnread() {
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        CallingFixture f;
        QVERIFY(f.connect());
        // The body is already a complete envelope, so it is sent as a plain HTTP answer and not
        // wrapped a second time.
        f.standin.script("getTag", StandInReply::http(200, body));
        QVERIFY(!getTag(0));
        QCOMPARE(ws().last_error,
                 QStringLiteral("The web service's answer cannot be read: ") + error);
        QVERIFY(f.fakes.prompter->shown.isEmpty());
    }

    void zipCodeFillsItsRecord() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getZipcodeInfo",
                         StandInReply::answer("<zipCode>90210</zipCode><lat>34.0901</lat>"
                                              "<lon>-118.4065</lon><city>Beverly Hills</city>"
                                              "<stid>6</stid><ctid>193</ctid>"));
        QVERIFY(getZipcodeInfo(90210));
        // This is a reference to the shared record, so the checks after the later calls read the
        // refilled values. Latitude and longitude are kept as text, exactly as sent.
        const RrZipRecord& z = rr_account().zip;
        QCOMPARE(z.zipCode, 90210);
        QCOMPARE(z.lat, QStringLiteral("34.0901"));
        QCOMPARE(z.lon, QStringLiteral("-118.4065"));
        QCOMPARE(z.city, QStringLiteral("Beverly Hills"));
        QCOMPARE(z.stid, 6);
        QCOMPARE(z.ctid, 193);
        // An answer without fields, and one lacking ctid: nothing of the earlier one remains.
        f.standin.script("getZipcodeInfo", StandInReply::answer(""));
        // An answer without any field is a failure, while the later one that lacks only ctid
        // succeeds. Both must clear the record first, or the old city or the ctid 193 would
        // remain.
        QVERIFY(!getZipcodeInfo(1));
        QCOMPARE(z.zipCode, 0);
        QVERIFY(z.city.isEmpty());
        f.standin.script("getZipcodeInfo",
                         StandInReply::answer("<zipCode>10001</zipCode><stid>36</stid>"));
        QVERIFY(getZipcodeInfo(10001));
        QCOMPARE(z.stid, 36);
        QCOMPARE(z.ctid, 0);
    }

    // A nil answer is a success that leaves the record blank; an answer for another method and an
    // HTTP error are failures that leave it blank too.
    void userDataAnswers_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("expires");
        QTest::newRow("account") << 0 << true << QStringLiteral("12-31-2030");
        QTest::newRow("nil") << 1 << true << QString();
        QTest::newRow("other method") << 2 << false << QString();
        QTest::newRow("failed exchange") << 3 << false << QString();
    }
    void userDataAnswers() {
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(QString, expires);
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getUserData",
                         StandInReply::answer("<username>scanner_fan</username>"
                                              "<subExpireDate>12-31-2030</subExpireDate>"));
        // Fills the record first, so that the rows expecting blanks prove that the second call
        // cleared it.
        QVERIFY(getUserData());
        const StandInReply replies[] = {
            StandInReply::answer(
                "<username>scanner_fan</username><subExpireDate>12-31-2030</subExpireDate>"),
            StandInReply::nil(), StandInReply::answer_named("getTagResponse", ""),
            StandInReply::http(503, "")};
        f.standin.script("getUserData", replies[answer]);
        QCOMPARE(getUserData(), result);
        QCOMPARE(rr_account().user.subExpireDate, expires);
        // The user name must be blank exactly when the expiry date is, so that no half of an
        // earlier account survives.
        QCOMPARE(rr_account().user.username.isEmpty(), expires.isEmpty());
        const StandInRequest last = f.standin.requests().constLast();
        // Looks at the second call's request, which is logged even when its answer is a failure;
        // the call has no parameters besides the log-in.
        QCOMPARE(last.param_order, QStringList{"authInfo"});
    }
};

// Runs the tests under QCoreApplication: the network code has its event loop, and no window is
// needed because the fixture's fakes take the messages.
QTEST_GUILESS_MAIN(TestSoapCalls)
#include "tst_soap_calls.moc"
