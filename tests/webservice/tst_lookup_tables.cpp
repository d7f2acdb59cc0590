/*
 * Checks the built-in lookup tables for trunk types, service tags, modes and states, and the
 * reading and writing of reader settings. The tables are program-wide and empty until their fill
 * functions run, so each test resets them and fills what it needs. Names are then looked up by
 * service id, and an id without a name gives an empty text, not an error. The settings go through
 * a file in a temporary directory, with a separate file for each test or data row.
 */
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "support/program_reset.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_settings.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::webservice;

namespace {

// Stands in for a combo box behind the ChoiceList interface and records the rows. enabled starts
// as false, so finding it true shows that the fill function switched the list on.
struct RecordingCombo final : ChoiceList {
    QList<QPair<QString, qint32>> items;
    bool enabled = false;
    void clear() override { items.clear(); }
    void add(const QString& text, qint32 data) override { items.append({text, data}); }
    void set_enabled(bool e) override { enabled = e; }
};

} // namespace

class TestLookupTables : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
private slots:
    void init() {
        reset_state();
        reset_rr_tables();
        // Tests without data rows have a null tag and use the function name instead. A file per
        // row matters to readerSettings, whose "nothing" rows must not find a window_height saved
        // by another row.
        set_settings_file(dir.filePath(QStringLiteral("s%1.ini").arg(
            QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction())));
    }
    // Turns the settings away from the temporary directory while it still exists, because dir
    // deletes it on destruction.
    void cleanupTestCase() { set_settings_file(QString()); }

    void tablesByServiceId() {
        QVERIFY(service_tag_name(1).isEmpty()); // not filled yet
        fill_rr_trunk_types();
        fill_rr_service_tags();
        fill_rr_modes();
        QCOMPARE(trunk_type_name(0), QStringLiteral("Motorola"));
        QCOMPARE(trunk_type_name(1), QStringLiteral("Motorola"));
        // "Unknown" is a real entry here, stored under id 91. Ids with no entry, such as 13, and
        // ids outside the table, such as 200 and -1, give an empty text.
        QCOMPARE(trunk_type_name(91), QStringLiteral("Unknown"));
        QVERIFY(trunk_type_name(13).isEmpty());
        QVERIFY(trunk_type_name(200).isEmpty());
        QVERIFY(trunk_type_name(-1).isEmpty());
        QVERIFY(service_tag_name(5).isEmpty());
        QVERIFY(service_tag_name(38).isEmpty());
        QCOMPARE(service_tag_name(208), QStringLiteral("Custom 1"));
        QCOMPARE(service_tag_name(217), QStringLiteral("Racing Teams"));
        // The tag table has 218 entries, so 217 is the last valid id and 218 the first one past
        // the end.
        QVERIFY(service_tag_name(218).isEmpty());
        QCOMPARE(mode_name(8), QStringLiteral("D-STAR"));
        QVERIFY(mode_name(0).isEmpty());
        QVERIFY(mode_name(11).isEmpty());
    }

    void sortedTagsAreStable() {
        fill_rr_service_tags();
        // The second fill must replace the first one. If it appended, the sorted list would hold
        // more than the 40 entries expected below.
        fill_rr_service_tags();
        // An empty entry leads, then names sorted without regard to case: "Emergency Ops" stands
        // before "EMS Dispatch", which a case-sensitive sort would reverse. The ten custom and
        // racing names follow at the end and are not sorted in among the others.
        const QStringList expected{"",
                                   "Aircraft",
                                   "Business",
                                   "Corrections",
                                   "Emergency Ops",
                                   "EMS Dispatch",
                                   "EMS-Tac",
                                   "EMS-Talk",
                                   "Federal",
                                   "Fire Dispatch",
                                   "Fire-Tac",
                                   "Fire-Talk",
                                   "Ham",
                                   "Hospital",
                                   "Interop",
                                   "Law Dispatch",
                                   "Law TAC",
                                   "Law-Talk",
                                   "Media",
                                   "Military",
                                   "Multi-Dispatch",
                                   "Multi-TAC",
                                   "Multi-Talk",
                                   "Other",
                                   "Public Works",
                                   "Railroad",
                                   "Schools",
                                   "Security",
                                   "Transportation",
                                   "Utilities",
                                   "Custom 1",
                                   "Custom 2",
                                   "Custom 3",
                                   "Custom 4",
                                   "Custom 5",
                                   "Custom 6",
                                   "Custom 7",
                                   "Custom 8",
                                   "Racing Officials",
                                   "Racing Teams"};
        QCOMPARE(QStringList(rr_tables().rr_service_tags_sorted), expected);
        QCOMPARE(rr_tables().rr_service_tags.size(), 218);
    }

    void stateCombo() {
        RecordingCombo combo;
        // This row must be gone after the fill, or the count of 61 and every index below would be
        // off by one.
        combo.add("stale", 9);
        fill_state_combo(combo);
        QCOMPARE(combo.items.size(), 61);
        QCOMPARE(combo.items[0], qMakePair(QStringLiteral(">> Select State <<"), 0));
        QCOMPARE(combo.items[1], qMakePair(QStringLiteral("AL / Alabama"), 1));
        // The number beside a text is the service id, not the row: Puerto Rico is row 40 with id
        // 57. Read the id from the data of the chosen row.
        QCOMPARE(combo.items[40], qMakePair(QStringLiteral("PR / Puerto Rico"), 57));
        QCOMPARE(combo.items[48], qMakePair(QStringLiteral("VI / Virgin Islands"), 181));
        QCOMPARE(combo.items[53], qMakePair(QStringLiteral("WY / Wyoming"), 56));
        QCOMPARE(combo.items[54], qMakePair(QStringLiteral("UK - Engeland"), 601));
        QCOMPARE(combo.items[60], qMakePair(QStringLiteral("UK - Ireland"), 622));
        QVERIFY(combo.enabled);
        // Row 53 of the combo is Wyoming, yet entry 53 of the state table has no name, so a combo
        // row can't serve as an index into rr_states.
        QVERIFY(rr_tables().rr_states[53].name.isEmpty());
    }

    void readerSettings_data() {
        QTest::addColumn<bool>("store");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("read");
        QTest::newRow("nothing, empty default") << false << QString() << QString() << QString();
        // The last character of a default is dropped when it is used: "8000x" reads as "8000". An
        // empty default stays empty.
        QTest::newRow("nothing, default") << false << QString() << "8000x"
                                          << "8000";
        // A stored empty text counts as a value. The result is empty, not the "abc" that the
        // default would give.
        QTest::newRow("empty text") << true << QString() << "abcx" << QString();
        QTest::newRow("blanks kept") << true << "  two leading, one trailing "
                                     << "x"
                                     << "  two leading, one trailing ";
        QTest::newRow("number text") << true << "100"
                                     << "5x"
                                     << "100";
    }
    void readerSettings() {
        QFETCH(bool, store);
        QFETCH(QString, stored);
        QFETCH(QString, fallback);
        QFETCH(QString, read);
        if (store)
            settings_change([&] { save_rr_setting(QStringLiteral("window_height"), stored); });
        // The name is saved in lower case and read in mixed case, so names have to match without
        // regard to case.
        QCOMPARE(get_rr_setting(QStringLiteral("Window_Height"), fallback), read);
        if (store) { // also as the store keeps it, after the file is read again
            set_settings_file(settings_file());
            QCOMPARE(get_rr_setting(QStringLiteral("window_height"), fallback), read);
        }
    }
};

QTEST_GUILESS_MAIN(TestLookupTables)
#include "tst_lookup_tables.moc"
