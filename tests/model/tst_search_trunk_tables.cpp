/*
 * Checks the functions that reset or fill the search tables and the trunk tables. Most tests put
 * marker values into a table, call one function of the model library, then read back both the
 * cells it must change and the neighbours it must leave alone. Both tables are members of the test
 * class and are renewed before each test, while the model number and the modified flag sit in the
 * shared program state, which is reset at the same time. Messages to the user are caught by the
 * fake services, so a test that expects one must create them before the call.
 */
#include "core/program_state.h"
#include "model/band_plans.h"
#include "model/model_state.h"
#include "model/search_defaults.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::model;

namespace {

// Fields 1 to 6 of a band-plan segment.
QStringList segment(const TrunkTables& tables, int system, int seg) {
    // Collects the fields in index order, so a whole segment can be compared with one list of six
    // texts.
    QStringList out;
    for (int f = band_lowest; f <= band_second; ++f)
        out << tables.bandplan.at(system, seg, f);
    return out;
}

// Texts that a reset leaves in a segment without band data. Segment 1 differs from segments 2 to 6
// in its last field, which is "000.0000" there and empty in the others, hence the second constant.
const QStringList kEmptySegment = {"65535", "65535", "0", "000.0000", "25.0", ""};
const QStringList kEmptyFirstSegment = {"65535", "65535", "0", "000.0000", "25.0", "000.0000"};

} // namespace

class TestSearchTrunkTables : public QObject {
    Q_OBJECT
    SearchTables search_;
    TrunkTables trunk_;

private slots:
    // QTest calls this before each test function and before each data row, so no row sees the
    // tables or the program state of the row before it.
    void init() {
        reset_state();
        search_ = SearchTables{};
        trunk_ = TrunkTables{};
    }

    void resetSearchSettings() {
        SearchTables& m = search_;
        // Markers for the reset: field 0 of entry 10 must be emptied, while field 3 of the same
        // entry and the whole of entry 12 must survive.
        m.search_limits.set(10, 0, "150.000");
        m.search_limits.set(10, 3, "kept: field 3");
        m.search_limits.set(12, 0, "kept: entry 12");
        m.lockout_lists.set(7, 50, "162.550");
        // The count is one more than the entry index 50 filled above, as for a list used from
        // entry 0 up to 50.
        m.lockout_counts[7] = 51;
        // Any value other than 255 will do here; it shows that the reset really writes this mask.
        m.search_settings.sr_masks[4] = 3;

        reset_search_settings(search_);

        const SearchSettings& s = m.search_settings;
        QCOMPARE(s.marine_flags, QString(60, '2'));
        QCOMPARE(s.cb_flags, QString(40, '2'));
        QCOMPARE(s.frs_flags, QString(34, '2'));
        for (int i = 0; i < 3; ++i) // service searches 3, 4 and 5: 4, 255, 0
            QCOMPARE(QList<int>() << s.sr_flags[i] << s.sr_masks[i] << s.sr_extra[i],
                     QList<int>() << 4 << 255 << 0);
        QCOMPARE(s.sr_flags[4], qint16(4));
        QCOMPARE(s.sr_masks[3], qint16(255)); // stalker 1
        QCOMPARE(s.sr_masks[4], qint16(255)); // stalker 2
        QCOMPARE(QStringList() << s.limit_low << s.limit_high << s.limit_name,
                 QStringList() << "144.000"
                               << "146.000"
                               << "Search Limit");
        // Walks through all lists and entries, not just the seeded list 7, so a count or entry
        // left over anywhere fails.
        for (int list = 0; list < kLockoutLists; ++list) {
            QCOMPARE(m.lockout_counts[size_t(list)], qint16(0));
            for (int e = 0; e < kLockoutEntries; ++e)
                QVERIFY(m.lockout_lists.at(list, e).isEmpty());
        }
        QVERIFY(m.search_limits.at(10, 0).isEmpty());
        QCOMPARE(m.search_limits.at(10, 3), QString("kept: field 3"));
        QCOMPARE(m.search_limits.at(12, 0), QString("kept: entry 12"));
    }

    void flagTextsKeepTheirLength() {
        // A short text is padded with blanks on the right, "123" becoming five characters, and a
        // long one is cut, 70 characters becoming 60.
        QCOMPARE(fixed_length_flags("123", 5), QString("123  "));
        QCOMPARE(fixed_length_flags(QString(70, '1'), 60), QString(60, '1'));
    }

    void clearFips() {
        search_.fips_list.set(9, 3, "012345");
        clear_fips(search_);
        QVERIFY(search_.fips_list.at(9, 3).isEmpty());
    }

    // Each row names a plan, a segment and the six texts expected in it. The texts are compared
    // exactly, so "12.50" and "12.5" or "843.4005" and "843.400" are different results.
    void fillBandplan_data() {
        QTest::addColumn<int>("plan");
        QTest::addColumn<int>("seg");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("0/1") << 0 << 1
                             << QStringList{"380", "759", "380", "136.0000", "25.0", "000.0000"};
        QTest::newRow("1/1") << 1 << 1
                             << QStringList{"380", "759", "380", "406.0000", "25.0", "000.0000"};
        QTest::newRow("2/1") << 2 << 1
                             << QStringList{"0", "719", "0", "851.0125", "25.0", "000.0000"};
        QTest::newRow("2/4") << 2 << 4 << QStringList{"961", "1022", "0", "843.4005", "25.0", ""};
        QTest::newRow("2/5") << 2 << 5 << QStringList{"958", "958", "958", "868.9750", "25.0", ""};
        // Plan 2 has data up to segment 5, so segment 6 must hold the reset texts.
        QTest::newRow("2/6 unused") << 2 << 6 << kEmptySegment;
        QTest::newRow("3/2") << 3 << 2 << QStringList{"600", "719", "0", "866.0125", "25.0", ""};
        QTest::newRow("3/6") << 3 << 6 << QStringList{"958", "958", "958", "868.9750", "25.0", ""};
        QTest::newRow("4/1") << 4 << 1
                             << QStringList{"0", "479", "0", "935.0125", "12.50", "000.0000"};
        QTest::newRow("5/1") << 5 << 1
                             << QStringList{"0", "65535", "0", "136.0000", "25.0", "000.0000"};
        QTest::newRow("6/1") << 6 << 1
                             << QStringList{"0", "65535", "0", "406.00625", "6.25", "000.0000"};
        QTest::newRow("8/1") << 8 << 1
                             << QStringList{"0", "65535", "0", "935.00625", "6.25", "000.0000"};
        QTest::newRow("9/1") << 9 << 1
                             << QStringList{"440", "559", "440", "851.025", "25.0", "000.0000"};
        QTest::newRow("9/6") << 9 << 6 << QStringList{"961", "1022", "0", "843.400", "25.0", ""};
    }
    void fillBandplan() {
        QFETCH(int, plan);
        QFETCH(int, seg);
        // System 20 is the highest one accepted; the next test shows that 21 is refused.
        QVERIFY(fill_bandplan(trunk_, 20, plan));
        QFETCH(QStringList, fields);
        QCOMPARE(segment(trunk_, 20, seg), fields);
    }

    void refillResetsSegmentsOneToSixOnly() {
        FakeServices fakes;
        // Segments 7 and 0 lie just outside the range that a refill resets, so their markers must
        // still be there at the end.
        trunk_.bandplan.set3(3, 7, band_base, "999.0000");
        trunk_.bandplan.set3(3, 0, band_base, "segment 0");
        // The order matters: plan 9 fills segments up to 6, while plan 0 has data for segment 1
        // alone. Without a reset inside the second call, segment 6 would still read 961 to 1022.
        fill_bandplan(trunk_, 3, 9);
        fill_bandplan(trunk_, 3, 0);
        QCOMPARE(segment(trunk_, 3, 1),
                 (QStringList{"380", "759", "380", "136.0000", "25.0", "000.0000"}));
        for (int seg = 2; seg <= 6; ++seg)
            QCOMPARE(segment(trunk_, 3, seg), kEmptySegment);
        QCOMPARE(trunk_.bandplan.at(3, 7, band_base), QString("999.0000"));
        QCOMPARE(trunk_.bandplan.at(3, 0, band_base), QString("segment 0"));

        QVERIFY(!fill_bandplan(trunk_, 0, 10)); // reset first, then the message
        QCOMPARE(segment(trunk_, 0, 1), kEmptyFirstSegment);
        QCOMPARE(fakes.prompter->texts(), QStringList{"plan not defined"});

        QVERIFY(!fill_bandplan(trunk_, 21, 2)); // no such system: nothing written, nothing shown
        QVERIFY(!fill_bandplan(trunk_, -1, 2));
        // Still the one message from plan 10, so the two refused systems added none.
        QCOMPARE(fakes.prompter->shown.size(), 1);
    }

    void defaultBandplansByModel() {
        state().modelnumber = 300;
        fill_default_bandplans(trunk_);
        // 440 is the lowest value in segment 1 of plan 9. After the switch to model 100 the bases
        // 851.0125 and 843.4005 are those of plan 2, segments 1 and 4, and system 20 is
        // overwritten without being cleared first.
        QCOMPARE(trunk_.bandplan.at(20, 1, band_lowest), QString("440"));
        state().modelnumber = 100;
        fill_default_bandplans(trunk_);
        QCOMPARE(trunk_.bandplan.at(0, 1, band_base), QString("851.0125"));
        QCOMPARE(trunk_.bandplan.at(20, 4, band_base), QString("843.4005"));
        clear_bandplans(trunk_);
        // Clearing leaves empty texts, unlike the reset inside a fill, which writes texts such as
        // "000.0000".
        QVERIFY(trunk_.bandplan.at(20, 4, band_base).isEmpty());
    }

    void clearTrunkSystem() {
        TrunkTables& m = trunk_;
        // Field 12 must be cleared and field 13 kept, both for an ordinary system and for one
        // beyond the trunk types.
        for (int sys : {5, 200}) {
            m.trunk_type.set(sys, 0, "2");
            m.trunk_settings.set(sys, 12, "x");
            m.trunk_settings.set(sys, 13, "kept");
        }
        m.trunk_plan.set3(5, 16, 7, "851.0125");
        m.trunk_plan.set3(6, 0, 0, "other system");
        // Set beforehand so that the check after the call proves that clearing a system also takes
        // back the modified mark.
        state().data_modified = 1;

        clear_trunk_system(trunk_, 5);
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(m.trunk_type.at(5), QString("0"));
        QVERIFY(m.trunk_settings.at(5, 12).isEmpty());
        QCOMPARE(m.trunk_settings.at(5, 13), QString("kept"));
        QVERIFY(m.trunk_plan.at(5, 16, 7).isEmpty());
        QCOMPARE(m.trunk_plan.at(6, 0, 0), QString("other system"));

        // Beyond the trunk types and plans, the settings row is still cleared.
        clear_trunk_system(trunk_, 200);
        // System 5 got "0" as its type, but 200 has no place in that table and reads back as an
        // empty text.
        QCOMPARE(m.trunk_type.at(200), QString());
        QVERIFY(m.trunk_settings.at(200, 12).isEmpty());
        QCOMPARE(m.trunk_settings.at(200, 13), QString("kept"));
        clear_trunk_system(trunk_, -1); // nothing fits; must not fail
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_GUILESS_MAIN(TestSearchTrunkTables)
#include "tst_search_trunk_tables.moc"
