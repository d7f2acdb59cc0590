#include "answer_fixtures.h"
#include "client_fixture.h"
#include "standin_description.h"
#include "webservice/rr_county.h"
#include "webservice/rr_geography.h"

using namespace qurel::webservice;

using namespace fixtures;

class TestGeographyCalls : public QObject {
    Q_OBJECT
private slots:
    // Without this the first check in countryIsReadCompletely could fail, since it needs a store
    // in which no state has been fetched.
    void init() {
        reset_rr_geography();
        reset_rr_county_data();
    }

    void countryIsReadCompletely() {
        CallingFixture f;
        QVERIFY(f.connect());
        QCOMPARE(state_name_by_id(6), QStringLiteral("Unknown")); // nothing fetched yet
        f.standin.script("getCountryInfo", country());
        QVERIFY(getCountryInfo(1));
        const RrCountryLists& c = rr_geography().country;
        QCOMPARE(c.stateCount, qint16(3));
        // Three counted states and one spare, the same layout as the frequency lists. The
        // childless item at index 1 is among the three, so New York keeps index 2.
        QCOMPARE(c.stateList.size(), 4);
        QCOMPARE(c.stateList[0].id, 6);
        QCOMPARE(c.stateList[0].name, QStringLiteral("California"));
        QCOMPARE(c.stateList[0].code, QStringLiteral("CA"));
        QCOMPARE(c.stateList[1].id, 0); // an item without children stays empty but counts
        QVERIFY(c.stateList[1].name.isEmpty());
        QCOMPARE(c.stateList[2].code, QStringLiteral("NY"));
        QCOMPARE(c.agencyCount, qint16(1));
        QCOMPARE(c.agencyList[0].id, 1001);
        QCOMPARE(c.agencyList[0].name, QStringLiteral("US Coast Guard"));
        QVERIFY(c.agencyList[0].code.isEmpty());
        QCOMPARE(state_name_by_id(36), QStringLiteral("New York"));
        // Both the childless item and the spare hold id 0, so a plain search for 0 would hit one
        // of them and return an empty name. The lookup has to answer "Unknown" instead.
        QCOMPARE(state_name_by_id(0), QStringLiteral("Unknown")); // never the spare entry
        QCOMPARE(state_name_by_id(99), QStringLiteral("Unknown"));
        const StandInRequest r = f.standin.requests().constLast();
        // The request carries the country id under coid, with authInfo after it.
        QCOMPARE(r.param_order, QStringList({"coid", "authInfo"}));
        QCOMPARE(r.params[0].text, QStringLiteral("1"));
    }

    // A wrong answer to getCountryInfo makes the call fail without a message, whereas
    // getSubcatFreqs prompts in the same case. The country fetched first must still be gone
    // afterwards: both counts return to 0.
    void countryOfAnotherMethodIsQuiet() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getCountryInfo", country());
        QVERIFY(getCountryInfo(1));
        f.standin.script("getCountryInfo", StandInReply::answer_named("getStateInfoResponse", ""));
        QVERIFY(!getCountryInfo(1));
        QVERIFY(f.fakes.prompter->shown.isEmpty());
        QCOMPARE(rr_geography().country.stateCount, qint16(0));
        QCOMPARE(rr_geography().country.agencyCount, qint16(0));
    }

    void stateWithTwoCounties() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getStateInfo", state_info());
        QVERIFY(getStateInfo(6));
        const RrStateRecord& s = rr_geography().state;
        QCOMPARE(s.stid, 6);
        QCOMPARE(s.stateName, QStringLiteral("California"));
        QCOMPARE(s.stateEntityType, QStringLiteral("State"));
        QCOMPARE(s.trsCount, qint16(1));
        QCOMPARE(s.trsList[0].sid, 5000);
        QCOMPARE(s.trsList[0].sName, QStringLiteral("Statewide P25"));
        QCOMPARE(s.trsList[0].sType, qint16(8));
        QCOMPARE(s.trsList[0].sFlavor, qint16(3));
        QCOMPARE(s.trsList[0].sVoice, qint16(2));
        QCOMPARE(s.trsList[0].sCity, QStringLiteral("Sacramento"));
        QCOMPARE(s.trsList[0].lastUpdated, QStringLiteral("2024-01-02"));
        QCOMPARE(s.agencyCount, qint16(2));
        // The text "Null" in a number field is read as 0, and the agency is still counted.
        QCOMPARE(s.agencyList[0].aType, qint16(0)); // "Null"
        QCOMPARE(s.agencyList[1].aType, qint16(4));
        QCOMPARE(s.countyCount, qint16(2));
        QCOMPARE(s.countyList.size(), 3);
        QCOMPARE(s.countyList[1].ctid, 194);
        QCOMPARE(s.countyList[1].countyHeader, QStringLiteral("OC"));
        // Just getStateInfo has been called here, so the county names come from the state's own
        // county list, not from a county record.
        QCOMPARE(county_name_by_id(193), QStringLiteral("Los Angeles"));
        QCOMPARE(county_name_by_id(0), QStringLiteral("Unknown"));
    }

    // Answers that bring nothing leave nothing of an earlier answer behind.
    void emptyStructureAnswers_data() {
        QTest::addColumn<int>("call");
        // The number picks the call that gets the empty answer. It also indexes the arrays in the
        // test, so the order state, agency, county must be the same in all of them.
        QTest::newRow("state") << 0;
        QTest::newRow("agency") << 1;
        QTest::newRow("county") << 2;
    }
    void emptyStructureAnswers() {
        QFETCH(int, call);
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getStateInfo", state_info());
        f.standin.script("getAgencyInfo", agency());
        f.standin.script("getCountyInfo", county());
        // All three records are filled first. Otherwise the empty fields checked at the end would
        // prove nothing.
        QVERIFY(getStateInfo(6) && getAgencyInfo(90) && getCountyInfo(193));
        f.standin.script(QStringList{"getStateInfo", "getAgencyInfo", "getCountyInfo"}[call],
                         StandInReply::answer(""));
        // All three calls run again, but one of them now meets the empty answer. The list in
        // braces is evaluated from left to right, so the results stand in the order of the row
        // numbers.
        const bool results[] = {getStateInfo(6), getAgencyInfo(90), getCountyInfo(193)};
        // An answer without content counts as a success, unlike an HTTP error or an answer named
        // for another method. Callers can't tell from the result alone that the record is empty.
        QVERIFY(results[call]);
        const qint16 counts[] = {rr_geography().state.countyCount, rr_county_data().agency.catCount,
                                 rr_county_data().county.catCount};
        const QString names[] = {rr_geography().state.stateName, rr_county_data().agency.agencyName,
                                 rr_county_data().county.countyName};
        QCOMPARE(counts[call], qint16(0));
        QVERIFY(names[call].isEmpty());
    }

    void countyWithoutSystems() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getCountyInfo", county());
        QVERIFY(getCountyInfo(193));
        const StandInRequest r = f.standin.requests().constLast();
        QCOMPARE(r.element_namespace, QString::fromLatin1(kStandInNamespace) + u'/');
        const RrCountyRecord& c = rr_county_data().county;
        QCOMPARE(c.ctid, 193);
        QCOMPARE(c.countyName, QStringLiteral("Los Angeles"));
        QCOMPARE(c.countyHeader, QStringLiteral("LA"));
        QCOMPARE(c.stid, 6);
        QCOMPARE(c.lat, 34.05);
        QCOMPARE(c.lon, -118.25);
        QCOMPARE(c.range, 40.0);
        QCOMPARE(c.lastUpdated, QStringLiteral("2024-03-04"));
        QCOMPARE(c.trsCount, qint16(0));
        QCOMPARE(c.agencyCount, qint16(1));
        QCOMPARE(c.agencyList[0].aName, QStringLiteral("LAPD"));
        QCOMPARE(c.agencyList[0].aType, qint16(0));
        QCOMPARE(c.catCount, qint16(2));
        QCOMPARE(c.cats[0].cid, 10);
        QCOMPARE(c.cats[0].subcatCount, qint16(2));
        // Sub-categories nest with the same layout: two counted and one spare. The nil list below
        // gets neither entries nor a spare, so index 0 must not be read without looking at
        // subcatCount.
        QCOMPARE(c.cats[0].subcats.size(), 3);
        QCOMPARE(c.cats[0].subcats[1].scid, 101);
        QCOMPARE(c.cats[0].subcats[0].lat, 34.05);
        QCOMPARE(c.cats[1].subcatCount, qint16(0)); // nil sub-categories: no entries at all
        QVERIFY(c.cats[1].subcats.isEmpty());
        // The record of one county only: the lists stay.
        f.standin.script("getCountyInfo",
                         StandInReply::answer(el("ctid", "194") + el("countyName", "Orange")));
        // get_county_record sends the same service method as getCountyInfo but replaces the plain
        // fields alone. lastUpdated becomes empty because this answer lacks it, while the two
        // categories of county 193 stay beside the record of 194.
        QVERIFY(get_county_record(194));
        QCOMPARE(c.countyName, QStringLiteral("Orange"));
        QVERIFY(c.lastUpdated.isEmpty());
        QCOMPARE(c.catCount, qint16(2));
        QCOMPARE(c.cats[0].cName, QStringLiteral("Fire, Rescue"));
    }

    // Agency and sub-category names of an agency get ";" for ","; county sub-category names
    // and all category names keep their commas.
    void commaRule() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getAgencyInfo", agency());
        f.standin.script("getCountyInfo", county());
        // Both answers are read in one test so the two rules can be compared: "Dispatch, North"
        // becomes "Dispatch; North" under the agency and keeps its comma under the county.
        QVERIFY(getAgencyInfo(90));
        QVERIFY(getCountyInfo(193));
        const RrAgencyRecord& a = rr_county_data().agency;
        QCOMPARE(a.aid, 90);
        QCOMPARE(a.agencyName, QStringLiteral("Police; City of LA"));
        QCOMPARE(a.agencyType, QStringLiteral("Law"));
        QCOMPARE(a.ctid, 193);
        QCOMPARE(a.stid, 6);
        QCOMPARE(a.range, 15.0);
        QCOMPARE(a.lastUpdated, QStringLiteral("2024-05-06"));
        QCOMPARE(a.catCount, qint16(2));
        QCOMPARE(a.cats[0].cName, QStringLiteral("Fire, Rescue"));
        QCOMPARE(a.cats[0].subcats[0].scName, QStringLiteral("Dispatch; North"));
        QCOMPARE(rr_county_data().county.cats[0].subcats[0].scName,
                 QStringLiteral("Dispatch, North"));
    }

    void failedCallsClearTheirRecord() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("getStateInfo", state_info());
        QVERIFY(getStateInfo(6));
        // A good fetch comes first, so there is something to clear. After the HTTP 500 the record
        // is empty and the lookup for 193, which found Los Angeles in such a list before, falls
        // back to "Unknown".
        f.standin.script("getStateInfo", StandInReply::http(500, "oops"));
        QVERIFY(!getStateInfo(6));
        QCOMPARE(rr_geography().state.countyCount, qint16(0));
        QCOMPARE(county_name_by_id(193), QStringLiteral("Unknown"));
        QVERIFY(rr_geography().state.stateName.isEmpty());
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc include after it is needed
// because a Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestGeographyCalls)
#include "tst_geography_calls.moc"
