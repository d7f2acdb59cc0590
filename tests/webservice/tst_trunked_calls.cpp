#include "answer_fixtures.h"
#include "client_fixture.h"
#include "webservice/rr_talkgroups.h"
#include "webservice/rr_trs_system.h"

using namespace qurel::webservice;

using namespace fixtures;

class TestTrunkedCalls : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init() before every test function and before every data row. Without the resets,
    // counts and lists from the previous test could satisfy the checks of the next one.
    void init() {
        reset_rr_talkgroups();
        reset_rr_trs_system();
    }

    void systemDetails() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getTrsDetails", system_details());
        QVERIFY(getTrsDetails(5000));
        // s refers to the shared record itself, so after each later getTrsDetails() call the same
        // name shows the newly stored values.
        const RrSystemRecord& s = rr_trs_system().system;
        QCOMPARE(s.sName, QStringLiteral("LA Regional"));
        QCOMPARE(s.sType, qint16(1));
        QCOMPARE(s.sFlavor, qint16(2));
        QCOMPARE(s.sVoice, qint16(1));
        QCOMPARE(s.sCity, QStringLiteral("Los Angeles"));
        QCOMPARE(s.sCountyCount, qint16(2));
        // The list carries one spare zero after the real entries: two counties give three
        // elements. Loops have to go by sCountyCount, not by the size of the list.
        QCOMPARE(s.sCounty, QList<qint32>({193, 194, 0}));
        QCOMPARE(s.sStateCount, qint16(1));
        QCOMPARE(s.sState, QList<qint32>({6, 0}));
        QCOMPARE(s.sCountry, QStringLiteral("US"));
        QCOMPARE(s.range, 60.0);
        QCOMPARE(s.lastUpdated, QStringLiteral("2024-09-10"));
        QCOMPARE(s.sysidCount, qint16(1));
        QCOMPARE(s.sysid[0].first, QStringLiteral("1A2"));
        QCOMPARE(s.sysid[0].second, QStringLiteral("Primary"));
        QCOMPARE(s.sysid[0].third, QStringLiteral("BEE00"));
        QCOMPARE(s.bandplanCount, qint16(2));
        // The band plan has two elements beyond its count, here 2 + 2 = 4, where the county and
        // state lists have one.
        QCOMPARE(s.bandplan.size(), 4);
        QCOMPARE(s.bandplan[0].second, QStringLiteral("25"));
        QCOMPARE(s.bandplan[0].third, QStringLiteral("380"));
        QCOMPARE(s.bandplan[1].first, QStringLiteral("935.0125"));
        QCOMPARE(s.bandplan[1].third, QStringLiteral("0")); // empty offset
        // A true flag is stored as -1 and a false one as 0, so code must test for non-zero rather
        // than compare with 1.
        QCOMPARE(s.hasFleetmap, qint16(-1));
        QCOMPARE(s.fleetmap[0], QStringLiteral("4"));
        QCOMPARE(s.fleetmap[7], QStringLiteral("0"));
        // Without a fleet map the earlier system's blocks are not shown as this one's.
        f.standin.script("getTrsDetails", system_details(false));
        QVERIFY(getTrsDetails(5001));
        QCOMPARE(s.hasFleetmap, qint16(0));
        QVERIFY(s.fleetmap[0].isEmpty());
        // 40000 is above 32767, the largest qint16, and has to become 0 instead of wrapping to
        // -25536. Nil arrays give a count of 0, though sysid still keeps its one spare element.
        // The county count must not survive from an earlier answer.
        f.standin.script("getTrsDetails",
                         StandInReply::answer(el("sName", "X") + el("sType", "40000") +
                                              nil_el("sysid") + nil_el("bandplan")));
        QVERIFY(getTrsDetails(5002));
        QCOMPARE(s.sType, qint16(0));
        QCOMPARE(s.sysidCount, qint16(0));
        QCOMPARE(s.sysid.size(), 1);
        QCOMPARE(s.bandplanCount, qint16(0));
        QCOMPARE(s.sCountyCount, qint16(0));
    }

    void twoSitesOneRebanded() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getTrsSites", two_sites());
        QVERIFY(getTrsSites(5000));
        const RrTrsSystem& d = rr_trs_system();
        QCOMPARE(d.rr_site_count, qint16(2));
        // Two sites plus one spare element, as in the county list.
        QCOMPARE(d.rr_sites.size(), 3);
        const RrSite& a = d.rr_sites[0];
        QCOMPARE(a.siteId, qint16(1));
        QCOMPARE(a.sid, 5000);
        QCOMPARE(a.siteNumber, 1);
        QCOMPARE(a.siteDescr, QStringLiteral("Hill"));
        QCOMPARE(a.siteNeighbors, QStringLiteral("2,3"));
        QCOMPARE(a.siteLocation, QStringLiteral("Mt. Wilson"));
        QCOMPARE(a.siteCtid, QStringLiteral("193"));
        QCOMPARE(a.siteModulation, QStringLiteral("CQPSK"));
        QCOMPARE(a.lat, 34.22);
        // rebanded is kept as 0 or 1, unlike hasFleetmap, which uses 0 or -1.
        QCOMPARE(a.rebanded, 0);
        QCOMPARE(a.licenseCount, qint16(2));
        QCOMPARE(a.siteLicenses, QList<QString>({"WQAB123", "WQAB124", ""}));
        QCOMPARE(a.bandplanCount, qint16(1));
        // One band plan entry plus two spare elements, the same surplus as in the system's own
        // band plan.
        QCOMPARE(a.bandplan.size(), 3);
        QCOMPARE(a.bandplan[0].third, QStringLiteral("0"));
        QCOMPARE(a.bandplan[0].second, QStringLiteral("6.25"));
        QCOMPARE(a.freqCount, qint16(2));
        QCOMPARE(a.siteFreqs.size(), 3);
        QCOMPARE(a.siteFreqs[1].lcn, qint16(2));
        QCOMPARE(a.siteFreqs[1].freq, 852.2375);
        QCOMPARE(a.siteFreqs[1].use, QStringLiteral("a"));
        QCOMPARE(a.siteFreqs[1].ch_id, QStringLiteral("1-2"));
        QCOMPARE(d.rr_sites[1].rebanded, 1);
        QVERIFY(d.rr_sites[1].siteCtid.isEmpty()); // "Null"
    }

    // Each row pairs one form of the siteCtid element with the text expected in the table. Only
    // the exact spelling "Null" is turned into an empty string; "null" and "0" are kept as they
    // came. A nil or absent element also ends up empty.
    void siteCountyIdForms_data() {
        QTest::addColumn<QByteArray>("ctid");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Null") << el("siteCtid", "Null") << QString();
        QTest::newRow("nil") << nil_el("siteCtid") << QString();
        QTest::newRow("zero") << el("siteCtid", "0") << QStringLiteral("0");
        QTest::newRow("small null") << el("siteCtid", "null") << QStringLiteral("null");
        QTest::newRow("missing") << QByteArray() << QString();
    }
    void siteCountyIdForms() {
        QFETCH(QByteArray, ctid);
        QFETCH(QString, stored);
        CallingFixture f;
        QVERIFY(f.connect());
        // The other two elements are the same in every row: a siteId too large for qint16, which
        // must become 0, and a nil siteFreqs, which must leave the list wholly empty, without the
        // spare element that a nil sysid keeps.
        f.standin.script("getTrsSites",
                         StandInReply::list({el("siteId", "40000") + ctid + nil_el("siteFreqs")}));
        QVERIFY(getTrsSites(1));
        const RrSite& s = rr_trs_system().rr_sites[0];
        QCOMPARE(s.siteCtid, stored);
        QCOMPARE(s.siteId, qint16(0));
        QCOMPARE(s.freqCount, qint16(0));
        QVERIFY(s.siteFreqs.isEmpty());
    }

    void talkgroupCategoriesAndTalkgroups() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getTrsTalkgroupCats", two_categories());
        QVERIFY(getTrsTalkgroupCats(5000));
        RrTalkgroupData& d = rr_talkgroups();
        QCOMPARE(d.rr_tg_category_count, qint16(2));
        QCOMPARE(d.rr_tg_categories[0].tgCname, QStringLiteral("Fire"));
        QCOMPARE(d.rr_tg_categories[1].tgCname, QStringLiteral("All"));
        QCOMPARE(d.rr_tg_categories[1].tgSort, qint16(0)); // 40000
        QCOMPARE(d.rr_tg_categories[1].tgCid, 301);
        f.standin.script("getTrsTalkgroups", talkgroups());
        // The first argument is the slot in rr_tg_categories that receives the talkgroups. It
        // stays on this side: the request carries only sid, tgCid, tgTag, tgDec and authInfo, in
        // that order.
        QVERIFY(getTrsTalkgroups(0, 5000, 300, 0, 0));
        const StandInRequest r = f.standin.requests().constLast();
        QCOMPARE(r.param_order, QStringList({"sid", "tgCid", "tgTag", "tgDec", "authInfo"}));
        // c and t refer into the category list, which the second getTrsTalkgroupCats() call below
        // fills anew. The last check therefore goes through d again and not through c.
        const RrTgCategory& c = d.rr_tg_categories[0];
        QCOMPARE(c.talkgroupCount, qint16(2));
        QCOMPARE(c.talkgroups.size(), 3);
        const RrTalkgroup& t = c.talkgroups[0];
        QCOMPARE(t.tgDec, 1001);
        QCOMPARE(t.tgLtr, qint16(-1));
        QCOMPARE(t.tgDescr, QStringLiteral("Fire; Dispatch; Main"));
        QCOMPARE(t.tgAlpha, QStringLiteral("FD;1"));
        QCOMPARE(t.tgMode, QStringLiteral("D"));
        QCOMPARE(t.tagCount, qint16(2));
        QCOMPARE(t.tags[1].tagId, 8);
        QCOMPARE(t.tgCid, 300);
        QCOMPARE(t.tgSort, qint16(2));
        QCOMPARE(t.tgDate, QStringLiteral("2024-02-03"));
        QCOMPARE(c.talkgroups[1].tgLtr, qint16(0));
        QCOMPARE(c.talkgroups[1].tagCount, qint16(0));
        // A slot outside the categories is refused before anything is sent.
        f.standin.clear_log();
        QVERIFY(!getTrsTalkgroups(2, 5000, 300, 0, 0));
        QVERIFY(!getTrsTalkgroups(-1, 5000, 300, 0, 0));
        QVERIFY(f.standin.requests().isEmpty());
        // New categories drop every talkgroup read so far.
        f.standin.script("getTrsTalkgroupCats", two_categories());
        QVERIFY(getTrsTalkgroupCats(5000));
        QCOMPARE(d.rr_tg_categories[0].talkgroupCount, qint16(0));
    }

    // The flag is accepted as a digit or as a word, and "TRUE" in capitals counts as true. Text
    // that is neither, such as "maybe", is stored as 0 and does not make the call fail.
    void talkgroupLtrForms_data() {
        QTest::addColumn<QByteArray>("ltr");
        QTest::addColumn<int>("stored");
        QTest::newRow("1") << QByteArray("1") << -1;
        QTest::newRow("true") << QByteArray("TRUE") << -1;
        QTest::newRow("0") << QByteArray("0") << 0;
        QTest::newRow("false") << QByteArray("false") << 0;
        QTest::newRow("junk") << QByteArray("maybe") << 0;
    }
    void talkgroupLtrForms() {
        QFETCH(QByteArray, ltr);
        QFETCH(int, stored);
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getTrsTalkgroupCats", two_categories());
        QVERIFY(getTrsTalkgroupCats(5000));
        f.standin.script("getTrsTalkgroups", StandInReply::list({el("tgLtr", ltr)}));
        // Slot 1 belongs to category 301, the second of the two scripted, so this also shows that
        // the answer lands in the slot asked for and not always in the first.
        QVERIFY(getTrsTalkgroups(1, 5000, 301, 0, 0));
        QCOMPARE(int(rr_talkgroups().rr_tg_categories[1].talkgroups[0].tgLtr), stored);
    }
};

// The guiless main starts a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTrunkedCalls)
#include "tst_trunked_calls.moc"
