/*
 * Exercises the tools that work on a grid column found by its caption: marking and replacing text,
 * emptying locked-out rows and unlocking rows. Most tests build a small grid with the tested
 * column at index 3, run one tool, and compare cell texts, colours, selection, redraw and
 * data_modified. The flag and the log in List5 are shared state, so init() resets both before a
 * test or table row. Where a tool should do nothing, the tests also check that the flag stays 0.
 */
#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/find_replace.h"
#include "grid/grid.h"
#include "grid/lockout_tools.h"

#include "edit_fixture.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;

namespace {

// Rows of a label, a frequency, a tag and one more column holding the given texts.
Grid grid_with_column(const QString& caption, const QStringList& cells) {
    // The first row becomes "1", "150", "Tag" and the given text. The filler cells are never
    // empty, so empty_rows() reports a row only if a tool has emptied it.
    QList<QStringList> rows;
    for (int i = 0; i < cells.size(); ++i)
        rows << QStringList{QString::number(i + 1), "15" + QString::number(i), "Tag", cells[i]};
    return make_grid({"", "Frequency", "Alpha Tag", caption}, rows);
}

// Starts at row 1, so the result lines up with the cell list given to grid_with_column().
QStringList column(const Grid& g, int c) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.text(r, c);
    return out;
}

// The data rows whose every data cell is empty.
QList<int> empty_rows(const Grid& g) {
    // Column 0 is left out because the row labels survive when a row is emptied.
    QList<int> out;
    for (int r = 1; r < g.rows(); ++r) {
        bool empty = true;
        for (int c = 1; c < g.cols(); ++c)
            empty = empty && g.text(r, c).isEmpty();
        if (empty) out << r;
    }
    return out;
}

// The alpha byte is 0, unlike in a value made by qRgb(), and the checks compare the whole number.
constexpr QRgb kCyan = 0x00FFFF;

} // namespace

// Each tool is called directly on a local grid; no current grid is set up.
class TestFindReplace : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reset_state_for_model100();
        reset_engine_state();
    }

    // The five tools log the same text after a time, one line per call, so the count of 5 shows
    // that none of them stayed silent.
    void noGrid() {
        g_mark_found(nullptr, "Alpha Tag", "x");
        g_replace_text(nullptr, "Alpha Tag", "x", "y");
        g_clear_lockout_rows(nullptr);
        g_unlock_all(nullptr);
        g_unlock_row(nullptr, 1);
        QCOMPARE(engine_state().List5.size(), 5);
        for (const QString& line : engine_state().List5)
            QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\dg_r_elines no_invoer$")
                        .match(line)
                        .hasMatch());
    }

    void markFound_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("marked");
        // The search is found inside the cell text, not just as the whole of it: "fire" marks
        // "FIRE DEPT".
        QTest::newRow("case and blanks ignored")
            << "fire" << QStringList{"FIRE DEPT", "Fire Station", "  Fire  ", "Police"}
            << QList<int>{1, 2, 3};
        // Cells are trimmed before the comparison but the search text is not. "  Fire  " becomes
        // "Fire", which has no blank in front, while "Big fire" contains " fire".
        QTest::newRow("blank in search counts")
            << " fire" << QStringList{"Fire", "  Fire  ", "Big fire"} << QList<int>{3};
        // An empty search marks cells that hold some text and passes over empty or blank ones.
        QTest::newRow("empty search") << "" << QStringList{"A", "", "   "} << QList<int>{1};
        QTest::newRow("no match") << "ems" << QStringList{"Fire", "Police"} << QList<int>{};
    }
    void markFound() {
        QFETCH(QString, search);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, marked);
        Grid g = grid_with_column("Comments", cells);
        g.set_text(1, 2, search); // another column holding the text is not searched
        // A selection of several cells, so that the no-match case can show it was left as it was.
        g.select(1, 1, 2, 2);
        // The caption is given in lower case while the grid has "Comments": the column is found
        // regardless of case.
        g_mark_found(&g, "comments", search);
        for (int r = 1; r < g.rows(); ++r) {
            QCOMPARE(g.cell_back_color(r, 3), marked.contains(r) ? kCyan : Grid::kWhite);
            QCOMPARE(g.cell_back_color(r, 2), Grid::kWhite);
        }
        // Without a match the selection stays; otherwise cursor and corner both go to the last
        // marked cell, for example row 3, column 3 when rows 1, 2 and 3 match.
        if (marked.isEmpty()) {
            QCOMPARE(QList<int>({g.row(), g.col(), g.row_sel(), g.col_sel()}),
                     QList<int>({1, 1, 2, 2}));
        } else {
            QCOMPARE(QList<int>({g.row(), g.col(), g.row_sel(), g.col_sel()}),
                     QList<int>({marked.last(), 3, marked.last(), 3}));
            QCOMPARE(g.fill_style(), Grid::FillStyle::Single);
        }
        // Marking changes colours only, so the texts stay and the grid does not count as modified.
        QCOMPARE(column(g, 3), cells);
        QCOMPARE(state().data_modified, qint16(0));
        QVERIFY(g.redraw());
    }

    // A second search adds its marks to those of the first and does not clear them.
    void markFoundKeepsEarlierMarks() {
        Grid g = grid_with_column("Comments", {"Fire", "Police"});
        g_mark_found(&g, "Comments", "police");
        g_mark_found(&g, "Comments", "fire");
        QCOMPARE(g.cell_back_color(1, 3), kCyan);
        QCOMPARE(g.cell_back_color(2, 3), kCyan);
    }

    void replace_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("expected");
        // Unlike marking, replacing respects case, so "FIRE DEPT" stays.
        QTest::newRow("case counts")
            << "Fire"
            << "FD" << QStringList{"Fire Dept", "FIRE DEPT"} << QStringList{"FD Dept", "FIRE DEPT"};
        // The scan goes on after the replaced part: "aaa" gives one X and a leftover a, "aaaa"
        // gives two X.
        QTest::newRow("no overlap") << "aa"
                                    << "X" << QStringList{"aaa", "aaaa"} << QStringList{"Xa", "XX"};
        // Each of the two letters becomes "aa", four in total. Scanning the inserted text again
        // would find new matches without end.
        QTest::newRow("inserted text not rescanned")
            << "a"
            << "aa" << QStringList{"aa"} << QStringList{"aaaa"};
        QTest::newRow("empty replacement") << " "
                                           << "" << QStringList{"A B C"} << QStringList{"ABC"};
        // Must be handled as no match: QString::replace() with an empty search would insert the X
        // around the characters.
        QTest::newRow("empty search") << ""
                                      << "X" << QStringList{"abc", ""} << QStringList{"abc", ""};
        QTest::newRow("no occurrence") << "x"
                                       << "y" << QStringList{"abc"} << QStringList{"abc"};
    }
    void replace() {
        QFETCH(QString, search);
        QFETCH(QString, replacement);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, expected);
        Grid g = grid_with_column("Comments", cells);
        // The tag column gets the same text as the first tested cell, to show that only the named
        // column is changed.
        g.set_text(1, 2, cells[0]);
        g.select(1, 1, 1, 1);
        g_replace_text(&g, "Comments", search, replacement);
        QCOMPARE(column(g, 3), expected);
        QCOMPARE(g.text(1, 2), cells[0]);
        QCOMPARE(QList<int>({g.row(), g.col(), g.row_sel(), g.col_sel()}),
                 QList<int>({1, 1, 1, 1}));
        // The expected flag follows from the table: it is 1 only where the texts differ, so a
        // search that changes nothing must leave it at 0.
        QCOMPARE(state().data_modified, qint16(cells != expected ? 1 : 0));
        QVERIFY(g.redraw());
    }

    void missingColumnLeavesRedraw() {
        Grid g = grid_with_column("Comments", {"Fire"});
        // Switched off beforehand because a run that finds its column ends with redraw on; still
        // off afterwards means the tools left it alone when the column was missing.
        g.set_redraw(false);
        g_mark_found(&g, "Mode", "Fire");
        g_replace_text(&g, "Mode", "Fire", "FD");
        QVERIFY(!g.redraw());
        QCOMPARE(g.text(1, 3), QString("Fire"));
        QCOMPARE(g.cell_back_color(1, 3), Grid::kWhite);
    }

    void clearLockoutRows_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QList<int>>("emptied");
        // "On" counts in any case but without trimming, so " On" with its leading blank does not
        // lock the row.
        const QStringList flags{"On", "ON", "on", "Off", "", " On"};
        QTest::newRow("LockOut") << "LockOut" << flags << QList<int>{1, 2, 3};
        QTest::newRow("Select") << "Select" << flags << QList<int>{1, 2, 3};
        // A Skip column does not mark rows for emptying here, although g_unlock_all() does work on
        // one.
        QTest::newRow("neither") << "Skip" << flags << QList<int>{};
        QTest::newRow("none locked") << "LockOut" << QStringList{"Off", ""} << QList<int>{};
    }
    void clearLockoutRows() {
        QFETCH(QString, caption);
        QFETCH(QStringList, flags);
        QFETCH(QList<int>, emptied);
        Grid g = grid_with_column(caption, flags);
        g.set_col_width(2, 0); // hidden columns are emptied too
        // Starts away from row 1, column 1, so that the cursor check below can tell whether the
        // tool moved it.
        g.select(2, 2, 3, 3);
        g.set_redraw(false);
        g_clear_lockout_rows(&g);
        // Locked rows are emptied in place: the row count and the labels in column 0 stay.
        QCOMPARE(g.rows(), flags.size() + 1);
        QCOMPARE(empty_rows(g), emptied);
        for (int r = 1; r < g.rows(); ++r) {
            QCOMPARE(g.text(r, 0), QString::number(r));
            if (!emptied.contains(r)) QCOMPARE(g.text(r, 3), flags[r - 1]);
        }
        // The cursor goes to row 1, column 1 as soon as the column is found, even if no row was
        // emptied. Redraw ends up on in both cases.
        const bool found = caption != "Skip";
        const QList<int> cursor = found ? QList<int>{1, 1, 1, 1} : QList<int>{2, 2, 3, 3};
        QCOMPARE(QList<int>({g.row(), g.col(), g.row_sel(), g.col_sel()}), cursor);
        QCOMPARE(g.fill_style(), Grid::FillStyle::Single);
        QVERIFY(g.redraw());
        QCOMPARE(state().data_modified, qint16(emptied.isEmpty() ? 0 : 1));
    }

    // LockOut decides although Select stands further left: row 1 is selected but not locked out
    // and stays, row 2 is emptied.
    void lockOutBeforeSelect() {
        Grid g = make_grid({"", "Frequency", "Select", "LockOut"},
                           {{"1", "151", "On", "Off"}, {"2", "152", "Off", "On"}});
        g_clear_lockout_rows(&g);
        QCOMPARE(empty_rows(g), QList<int>{2});
    }

    void unlockAll_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("emptiedColumn");
        QTest::addColumn<bool>("modified");
        // With both columns present only LockOut is emptied; Skip is used when there is no
        // LockOut.
        QTest::newRow("LockOut") << QStringList{"", "Frequency", "LockOut", "Skip"} << 2 << true;
        QTest::newRow("Skip") << QStringList{"", "Frequency", "Select", "Skip"} << 3 << true;
        QTest::newRow("neither") << QStringList{"", "Frequency", "Select", "Mode"} << -1 << false;
    }
    void unlockAll() {
        QFETCH(QStringList, captions);
        QFETCH(int, emptiedColumn);
        QFETCH(bool, modified);
        // "On", "Off" and empty cells together show that the whole column is emptied, not just its
        // "On" entries.
        const QList<QStringList> rows{
            {"1", "151", "On", "On"}, {"2", "152", "Off", "Off"}, {"3", "", "", ""}};
        Grid g = make_grid(captions, rows);
        g.set_redraw(false);
        g_unlock_all(&g);
        // Compares the labels and the other columns too, so a stray write in any data row fails
        // the test. An emptiedColumn of -1 matches no column and thus expects no change.
        for (int r = 1; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                QCOMPARE(g.text(r, c), c == emptiedColumn ? QString() : rows[r - 1][c]);
        QVERIFY(g.redraw());
        QCOMPARE(state().data_modified, qint16(modified ? 1 : 0));
        if (emptiedColumn > 0)
            QCOMPARE(QList<int>({g.row(), g.col(), g.row_sel(), g.col_sel()}),
                     QList<int>({1, 1, 1, 1}));
    }

    // With the caption row alone, row 1 is already past the grid, and the captions must survive.
    void noDataRows() {
        Grid g = make_grid({"", "Frequency", "LockOut"}, {});
        g_clear_lockout_rows(&g);
        g_unlock_all(&g);
        g_unlock_row(&g, 1);
        QCOMPARE(g.rows(), 1);
        QCOMPARE(g.text(0, 2), QString("LockOut"));
        QCOMPARE(state().data_modified, qint16(0));
    }

    void unlockRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("changes");
        QTest::newRow("row 2") << 2 << true;
        // Unlocking a row that holds no mark must not set data_modified.
        QTest::newRow("already empty") << 3 << false;
        QTest::newRow("caption row") << 0 << false;
        // The grid has data rows 1 to 3, so 4 is the first row outside it.
        QTest::newRow("past the grid") << 4 << false;
        QTest::newRow("negative") << -1 << false;
    }
    void unlockRow() {
        QFETCH(int, row);
        QFETCH(bool, changes);
        Grid g = grid_with_column("LockOut", {"On", "On", ""});
        // A copy taken before the call, which the loop below compares cell by cell, captions and
        // labels included.
        const Grid before = g;
        g_unlock_row(&g, row);
        // Counts the differing cells, so a result of 1 together with the emptied cell checked
        // below proves that nothing else was touched.
        int changed = 0;
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                changed += g.text(r, c) != before.text(r, c);
        QCOMPARE(changed, changes ? 1 : 0);
        if (changes) {
            QCOMPARE(g.text(row, 3), QString());
            QCOMPARE(QList<int>({g.row(), g.col()}), QList<int>({row, 3}));
        }
        QCOMPARE(state().data_modified, qint16(changes ? 1 : 0));
        QVERIFY(g.redraw());
    }
};

QTEST_GUILESS_MAIN(TestFindReplace)
#include "tst_find_replace.moc"
