/*
 * Sends key codes to g_grid_keydown() and compares the text of the current cell afterwards. The
 * service type test steps through a tag list, where the result depends on an index and a last key
 * kept in the engine state between calls; the bank group test picks a letter from a list. The set
 * tests toggle members of a dash-separated text, whose permitted members depend on the caption
 * and, for Groups and Sub Bands, on the service in column 1. The tag and group lists are put into
 * the value tables after init() has reset them.
 */
#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "core/key_codes.h"
#include "grid/quick_keys.h"
#include "model/value_tables.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;

namespace {

// The alphabetical service-tag names, entry 0 empty.
const QStringList kSortedTags{
    "",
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
    "Racing Teams",
};

// Column 1 holds the row's service, column 2 the column under test; cursor on (1, 2).
Grid set_grid(const QString& caption, const QString& service, const QString& cell) {
    Grid g(4, 3);
    g.set_text(0, 1, "Service Type");
    g.set_text(0, 2, caption);
    for (int r = 1; r < 4; ++r)
        g.set_text(r, 1, service);
    g.set_text(1, 2, cell);
    // g_grid_keydown() is given no position, so the current cell has to be set before a key is
    // sent.
    g.set_row(1);
    g.set_col(2);
    return g;
}

constexpr int kEnterCell = -1; // stands for moving to another cell in a key sequence

} // namespace

class TestSteppedKeys : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reset_state();
        reset_engine_state();
        reset_value_tables();
    }

    // Each key writes into the cell; the text after every key is compared.
    void serviceType_data() {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("after");
        using namespace vk;
        QTest::newRow("first forward step")
            << kSortedTags << QList<int>{NumpadPlus} << QStringList{"Aircraft"};
        // Stepping back from the start state goes to entry 28, Transportation, and not to the true
        // end of the list.
        QTest::newRow("first backward step")
            << kSortedTags << QList<int>{NumpadMinus} << QStringList{"Transportation"};
        QTest::newRow("space steps on")
            << kSortedTags << QList<int>{NumpadPlus, Space} << QStringList{"Aircraft", "Business"};
        // The first L finds the first tag with that letter, entry 15; repeating the key steps on
        // to entries 16 and 17.
        QTest::newRow("L L L") << kSortedTags << QList<int>{'L', 'L', 'L'}
                               << QStringList{"Law Dispatch", "Law TAC", "Law-Talk"};
        // Transportation is entry 28, the last that stepping reaches, so the second T goes on to
        // entry 1 although Aircraft does not start with T.
        QTest::newRow("T T wraps")
            << kSortedTags << QList<int>{'T', 'T'} << QStringList{"Transportation", "Aircraft"};
        // The second L starts again at Law Dispatch because the last key was cleared. The step
        // position is kept, though: plus in the third cell goes from entry 15 to entry 16, Law
        // TAC.
        QTest::newRow("new cell forgets the letter")
            << kSortedTags << QList<int>{'L', kEnterCell, 'L', kEnterCell, NumpadPlus}
            << QStringList{"Law Dispatch", "", "Law Dispatch", "", "Law TAC"};
        // The only tag with U is entry 29, beyond the reach of the keys, and none starts with Z,
        // so neither key writes anything.
        QTest::newRow("Utilities out of reach")
            << kSortedTags << QList<int>{'U', 'Z'} << QStringList{"", ""};
        QTest::newRow("empty list")
            << QStringList{} << QList<int>{NumpadPlus, 'L', NumpadMinus} << QStringList{"", "", ""};
        // The list ends at entry 2 here, so the third step finds no further tag and leaves
        // Business in the cell.
        QTest::newRow("short list")
            << kSortedTags.mid(0, 3) << QList<int>{NumpadPlus, NumpadPlus, NumpadPlus}
            << QStringList{"Aircraft", "Business", "Business"};
    }
    void serviceType() {
        QFETCH(QStringList, tags);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, after);
        value_tables().rr_service_tags_sorted = tags;
        Grid cell = set_grid("Service Type", "", QString());
        for (int i = 0; i < keys.size(); ++i) {
            // Entering a cell takes a place in both lists, so keys and after must have the same
            // length. The index is left alone here, as only the last key is cleared on entry.
            if (keys[i] == kEnterCell) {
                cell = set_grid("Service Type", "", QString());
                engine_state().srvc_lastkey = 0; // what the main window does on cell entry
            } else {
                g_grid_keydown(&cell, keys[i], 0);
            }
            QCOMPARE(cell.text(1, 2), after[i]);
        }
        // The bounds must hold for the empty and the short list as well, where a step has no tag
        // to land on.
        QVERIFY(engine_state().srvc_index >= 0 && engine_state().srvc_index <= 28);
    }

    void bankGroup_data() {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        // The column is int, so the character is cast; QTest checks a streamed value against the
        // type of its column.
        QTest::newRow("listed") << QStringList{"A", "B", "C"} << int('B') << "B";
        QTest::newRow("not listed") << QStringList{"A", "B", "C"} << int('D') << "";
        QTest::newRow("no list") << QStringList{} << int('A') << "";
    }
    void bankGroup() {
        QFETCH(QStringList, groups);
        QFETCH(int, key);
        QFETCH(QString, expected);
        value_tables().bank_group_list = groups;
        Grid g = set_grid("Bank Group", "", QString());
        g_grid_keydown(&g, key, 0);
        QCOMPARE(g.text(1, 2), expected);
    }

    // Set columns: the key toggles one member and the set is written back in normal form;
    // pieces outside the set's range are ignored.
    void memberSets_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        using namespace vk;
        const QString sl = "Scan Lists";
        // The pieces are read as 3 and 1, the key adds 2, and the set is written back in ascending
        // order.
        QTest::newRow("adds 2") << sl << ""
                                << "-3-1" << int('2') << "-1-2-3";
        QTest::newRow("removes 3") << sl << ""
                                   << "-3-1" << int('3') << "-1";
        // Letters carry on where the digits end: Q toggles 11, and P in the next row toggles 20,
        // the top of the range.
        QTest::newRow("Q is 11") << sl << ""
                                 << "-3-1" << int('Q') << "-1-3-11";
        QTest::newRow("P is 20") << sl << ""
                                 << "" << int('P') << "-20";
        QTest::newRow("keypad 0 is 10") << sl << ""
                                        << "-3-1" << numpad(0) << "-1-3-10";
        // Space and the arrow keys toggle nothing but still rewrite the set. The 3 stands before
        // the first dash and is no member, so only 5 stays.
        QTest::newRow("normal form on space") << sl << ""
                                              << "3-5" << int(Space) << "-5";
        QTest::newRow("normal form on arrow") << sl << ""
                                              << "3-5" << int(Down) << "-5";
        QTest::newRow("last removed") << sl << ""
                                      << "-1" << int('1') << "";
        // Members run from 1 to 20, so 0, 21 and 99999 are dropped and 3 is kept beside the new 1.
        QTest::newRow("out of range ignored") << sl << ""
                                              << "-0-21-99999-3" << int('1') << "-1-3";
        // A member must be a whole number: abc, 2.5 and 4x are dropped and only the final 4 stays.
        QTest::newRow("not numbers ignored") << sl << ""
                                             << "-abc-2.5-4x-4" << int(Up) << "-4";
        // With Aircraft the key 4 is refused, while the next row accepts 3 and keeps 0.
        QTest::newRow("groups, aircraft 4") << "Groups"
                                            << "Aircraft"
                                            << "" << int('4') << "";
        QTest::newRow("groups, aircraft 3") << "Groups"
                                            << "Aircraft"
                                            << "-0" << int('3') << "-0-3";
        QTest::newRow("groups, untick") << "Groups"
                                        << "Aircraft"
                                        << "-0-3" << int('3') << "-0";
        // With Marine the key 3 does not remove the 3 already there, unlike the Aircraft row
        // above.
        QTest::newRow("groups, marine") << "Groups"
                                        << "Marine"
                                        << "-3" << int('3') << "-3";
        // The leading 1 has no dash and is dropped, and the two 6s count as one member. The key
        // takes that member out, which leaves an empty cell.
        QTest::newRow("groups, amateur 6") << "Groups"
                                           << "Amateur"
                                           << "1-6-6" << int('6') << "";
        QTest::newRow("groups, keypad") << "Groups"
                                        << "Amateur"
                                        << "" << numpad(2) << "";
        // 12 is out of range and the piece inside the double dash is empty. Both are dropped
        // before 0 is added.
        QTest::newRow("groups, out of range") << "Groups"
                                              << "Public Safety"
                                              << "-12-4--1" << int('0') << "-0-1-4";
        QTest::newRow("sub bands, all 9") << "Sub Bands"
                                          << "All Bands"
                                          << "" << int('9') << "-9";
        // The service limits Sub Bands too: 5 is refused for Public Safety, while 9 is accepted
        // for All Bands.
        QTest::newRow("sub bands, ps 5") << "Sub Bands"
                                         << "Public Safety"
                                         << "" << int('5') << "";
        QTest::newRow("sub bands, aircraft") << "Sub Bands"
                                             << "Aircraft"
                                             << "-1" << int('1') << "-1";
    }
    void memberSets() {
        QFETCH(QString, caption);
        QFETCH(QString, service);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, expected);
        Grid g = set_grid(caption, service, before);
        g_grid_keydown(&g, key, 0);
        QCOMPARE(g.text(1, 2), expected);
        // Rewriting into normal form counts as a change, so going from "3-5" to "-5" sets the mark
        // although the key toggled nothing.
        QCOMPARE(state().data_modified, qint16(expected != before ? 1 : 0));
    }

    // Every selected cell of the column gets the set of the current cell after the key.
    void scanListsFillSelection() {
        Grid g = set_grid("Scan Lists", "", "-1");
        g.set_text(2, 2, "-5");
        g.set_text(3, 2, "-7");
        // The cursor is at (1, 2) and the selection ends at (2, 1), so it also covers the service
        // column, which must stay empty. The -5 in row 2 is replaced, not merged, and row 3 lies
        // outside.
        g.select(1, 2, 2, 1);
        g_grid_keydown(&g, '2', 0);
        QCOMPARE(QStringList({g.text(1, 2), g.text(2, 2), g.text(3, 2)}),
                 QStringList({"-1-2", "-1-2", "-7"}));
        QCOMPARE(g.text(2, 1), QString());
    }
};

QTEST_GUILESS_MAIN(TestSteppedKeys)
#include "tst_stepped_keys.moc"
