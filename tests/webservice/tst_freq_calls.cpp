#include "answer_fixtures.h"
#include "client_fixture.h"
#include "webservice/rr_freqs.h"
#include "webservice/rr_search.h"

using namespace qurel::webservice;

using namespace fixtures;

class TestFreqCalls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. twoFrequencyListCalls depends
    // on it: the tag row expects the sub-category list to be empty, and the row before it has just
    // put three entries there.
    void init() {
        reset_rr_freq_lists();
        reset_rr_search_hits();
    }

    // One answer read by the two calls: what each keeps differs.
    void twoFrequencyListCalls_data() {
        QTest::addColumn<bool>("by_tag");
        QTest::newRow("sub-category") << false;
        QTest::newRow("county and tag") << true;
    }
    void twoFrequencyListCalls() {
        QFETCH(bool, by_tag);
        CallingFixture f;
        QVERIFY(f.connect());
        // Both rows get the same three entries, so the differences expected below come from how
        // each call reads the answer, not from the answer.
        f.standin.script(by_tag ? "getCountyFreqsByTag" : "getSubcatFreqs", three_frequencies());
        QVERIFY(by_tag ? getCountyFreqsByTag(193, 3) : getSubcatFreqs(100));
        const RrFreqList& list =
            by_tag ? rr_freq_lists().rr_tag_freqs : rr_freq_lists().rr_subcat_freqs;
        const RrFreqList& other =
            by_tag ? rr_freq_lists().rr_subcat_freqs : rr_freq_lists().rr_tag_freqs;
        QCOMPARE(other.count, qint16(0));
        QCOMPARE(list.count, qint16(3));
        // Three counted entries plus the spare at index 3, whose fid stays 0. Loops have to stop
        // at count, not at size().
        QCOMPARE(list.freqs.size(), 4);
        const RrFreq& a = list.freqs[0];
        QCOMPARE(a.fid, 1);
        QCOMPARE(a.out, 154.43);
        QCOMPARE(a.in, 0.0);
        QCOMPARE(a.callsign, QStringLiteral("KA1234"));
        // The sub-category call turns commas in descr and alpha into semicolons, while the tag
        // call keeps the text as sent.
        QCOMPARE(a.descr, by_tag ? QStringLiteral("Fire, North, Main")
                                 : QStringLiteral("Fire; North; Main"));
        QCOMPARE(a.alpha, by_tag ? QStringLiteral("FD,N") : QStringLiteral("FD;N"));
        // The tag call leaves colorCode, slot and the tag descriptions empty although this same
        // answer carries them, as the sub-category row shows.
        QCOMPARE(a.colorCode, by_tag ? QString() : QStringLiteral("1"));
        QCOMPARE(a.slot, by_tag ? QString() : QStringLiteral("2"));
        QCOMPARE(a.tone, QStringLiteral("136.5 PL"));
        QCOMPARE(a.mode, QStringLiteral("FMN"));
        QCOMPARE(a.class_, QStringLiteral("BM"));
        QCOMPARE(a.tag_count, qint16(2));
        // Tags follow the rule of the frequencies: two counted, one spare.
        QCOMPARE(a.tags.size(), 3);
        QCOMPARE(a.tags[1].tagId, 8);
        QCOMPARE(a.tags[1].tagDescr, by_tag ? QString() : QStringLiteral("Fire-Tac"));
        QCOMPARE(a.sort, qint16(3));
        QCOMPARE(a.lastUpdated, QStringLiteral("2024-07-08"));
        QCOMPARE(list.freqs[1].out, 460.025);
        QCOMPARE(list.freqs[1].tag_count, qint16(0)); // nil tags
        QCOMPARE(list.freqs[2].tag_count, qint16(0)); // no tags at all
        QCOMPARE(list.freqs[2].out, 851.0125);
        QCOMPARE(list.freqs[3].fid, 0); // the spare
        const StandInRequest r = f.standin.requests().constLast();
        QCOMPARE(r.param_order, by_tag ? QStringList({"ctid", "tag", "authInfo"})
                                       : QStringList({"scid", "authInfo"}));
    }

    // Frequency texts the sub-category call reads by their leading number, the tag call only
    // as whole numbers.
    void frequencyTextForms_data() {
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<double>("subcat");
        QTest::addColumn<double>("by_tag");
        QTest::newRow("plain") << QByteArray("154.4300") << 154.43 << 154.43;
        QTest::newRow("unit after") << QByteArray("154.43 MHz") << 154.43 << 0.0;
        // The comma ends the leading number, so the sub-category call keeps 154 and loses the 43.
        // The tag call refuses the whole text and yields 0.
        QTest::newRow("decimal comma") << QByteArray("154,43") << 154.0 << 0.0;
        QTest::newRow("Null") << QByteArray("Null") << 0.0 << 0.0;
    }
    void frequencyTextForms() {
        QFETCH(QByteArray, out);
        QFETCH(double, subcat);
        QFETCH(double, by_tag);
        CallingFixture f;
        QVERIFY(f.connect());
        const StandInReply reply = StandInReply::list({el("fid", "1") + el("out", out)});
        f.standin.script("getSubcatFreqs", reply);
        f.standin.script("getCountyFreqsByTag", reply);
        QVERIFY(getSubcatFreqs(1));
        QVERIFY(getCountyFreqsByTag(1, 1));
        QCOMPARE(rr_freq_lists().rr_subcat_freqs.freqs[0].out, subcat);
        QCOMPARE(rr_freq_lists().rr_tag_freqs.freqs[0].out, by_tag);
    }

    void itemsWithoutChildrenAndWrongAnswers() {
        CallingFixture f;
        QVERIFY(f.connect());
        // An item without children still takes its place: it is counted, keeps fid 0, and the item
        // after it lands at index 1.
        f.standin.script("getSubcatFreqs",
                         StandInReply::list({QByteArray(), el("fid", "2") + el("sort", "99999")}));
        QVERIFY(getSubcatFreqs(1));
        const RrFreqList& list = rr_freq_lists().rr_subcat_freqs;
        QCOMPARE(list.count, qint16(2));
        QCOMPARE(list.freqs[0].fid, 0);
        QCOMPARE(list.freqs[1].fid, 2);
        // 99999 does not fit a qint16, whose limit is 32767, and becomes 0. Keeping just the low
        // 16 bits would have given -31073.
        QCOMPARE(list.freqs[1].sort, qint16(0)); // beyond 16 bits
        // An answer that belongs to another method makes the call fail with a single message
        // naming both the answer and the call.
        f.standin.script("getSubcatFreqs", StandInReply::answer_named("getTagResponse", ""));
        QVERIFY(!getSubcatFreqs(1));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{"Unexpected Return:getTagResponse - getSubcatFreqs"});
        // The reference taken above follows the shared list, so this sees the count drop from 2 to
        // 0 in the failed call.
        QCOMPARE(list.count, qint16(0));
    }

    void answerOf40000Frequencies() {
        CallingFixture f;
        QVERIFY(f.connect());
        // 40000 is more than a qint16 count can hold. The answer is refused as a whole, not cut
        // off at 32767: the count is 0, the spare is all that remains, and last_error tells the
        // number.
        QList<QByteArray> items(40000, el("fid", "1") + el("out", "154.43"));
        f.standin.script("getSubcatFreqs", StandInReply::list(items));
        QVERIFY(!getSubcatFreqs(1));
        QCOMPARE(rr_freq_lists().rr_subcat_freqs.count, qint16(0));
        QCOMPARE(rr_freq_lists().rr_subcat_freqs.freqs.size(), 1);
        QVERIFY2(ws().last_error.contains("40000"), qPrintable(ws().last_error));
    }

    void searchSendsTheFrequencyAsNumberOrText() {
        CallingFixture f;
        QVERIFY(f.connect());
        const QByteArray hit =
            el("out", "154.43") + el("in", "0") + el("callsign", "KA1") +
            el("descr", "Fire, Main") + el("alpha", "FD") + el("tone", "") + el("mode", "FM") +
            el("class", "BM") + list_el("tags", {el("tagId", "3") + el("tagDescr", "x")}) +
            el("scid", "100") + el("sid", "0") + el("aid", "90") + el("ctid", "193");
        f.standin.script("searchCountyFreq", StandInReply::list({hit}));
        f.standin.script("searchStateFreq", StandInReply::list({hit, hit, QByteArray(), hit}));
        // The type of the frequency argument decides what is sent: the integer 154430 goes out as
        // xsd:int, the text "154.4300" as xsd:string with its trailing zeros.
        QVERIFY(searchCountyFreq(193, 154430, QString()));
        QVERIFY(searchStateFreq(6, QStringLiteral("154.4300"), QString()));
        // Entry 0 is the county search and entry 1 the state search, so connecting must not add a
        // request to this log.
        const QList<StandInRequest> log = f.standin.requests();
        QCOMPARE(log[0].param_order, QStringList({"ctid", "freq", "tone", "authInfo"}));
        QCOMPARE(log[0].params[1].type, QStringLiteral("xsd:int"));
        QCOMPARE(log[0].params[1].text, QStringLiteral("154430"));
        QCOMPARE(log[0].params[2].type, QStringLiteral("xsd:string"));
        QCOMPARE(log[1].param_order, QStringList({"stid", "freq", "tone", "authInfo"}));
        QCOMPARE(log[1].params[1].type, QStringLiteral("xsd:string"));
        QCOMPARE(log[1].params[1].text, QStringLiteral("154.4300"));
        const RrSearchHits& h = rr_search_hits();
        QCOMPARE(h.rr_county_hits.size(), 1); // no spare
        QCOMPARE(h.rr_county_hits[0].descr, QStringLiteral("Fire, Main"));
        QCOMPARE(h.rr_county_hits[0].ctid, 193);
        QCOMPARE(h.rr_state_hit_count, qint16(4));
        // The state hits have four counted entries and a spare, unlike the county hits above. The
        // childless third item is counted too and stays at index 2 with its fields empty.
        QCOMPARE(h.rr_state_hits.size(), 5);
        QCOMPARE(h.rr_state_hits[0].out, 154.43);
        QCOMPARE(h.rr_state_hits[0].scid, 100);
        QCOMPARE(h.rr_state_hits[0].aid, 90);
        QCOMPARE(h.rr_state_hits[0].tag_count, qint16(1));
        // The tag counts, but its description "x" from the answer is not kept.
        QVERIFY(h.rr_state_hits[0].tags[0].tagDescr.isEmpty());
        QCOMPARE(h.rr_state_hits[2].out, 0.0);
        QVERIFY(h.rr_state_hits[2].callsign.isEmpty());
        // An empty answer next: nothing of the earlier hits is left.
        f.standin.script("searchCountyFreq", StandInReply::list({}));
        f.standin.script("searchStateFreq", StandInReply::list({}));
        QVERIFY(searchCountyFreq(193, 154430, QString()));
        QVERIFY(searchStateFreq(6, QStringLiteral("154.4300"), QString()));
        QVERIFY(h.rr_county_hits.isEmpty());
        QCOMPARE(h.rr_state_hit_count, qint16(0));
    }
};

QTEST_GUILESS_MAIN(TestFreqCalls)
#include "tst_freq_calls.moc"
