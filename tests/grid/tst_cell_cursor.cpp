/*
 * Moves the cursor up, down, right and by Enter, and checks where it lands when rows or columns
 * are hidden or the edge is reached. Up and down are given their grid, while right and Enter work
 * on engine_state().cur_grid, so moves() sets that pointer first. The table gives start and end
 * positions, and noGrid() covers calls that have no grid.
 */
#include "grid/cell_cursor.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::grid;

// A grid of 6 data rows and 5 data columns; moves never land on a hidden row or column.
class TestCellCursor : public QObject {
    Q_OBJECT

private slots:
    // moves() leaves cur_grid pointing at a local grid that is gone when it returns. Without the
    // reset, noGrid() would work through that pointer, and it also needs List5 to start empty.
    void init() { reset_engine_state(); }

    void moves_data() {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QList<int>>("hiddenRows");
        QTest::addColumn<QList<int>>("hiddenCols");
        QTest::addColumn<QPoint>("from"); // (col, row)
        QTest::addColumn<QPoint>("to");
        const QList<int> none;
        QTest::newRow("up on row 1 stays") << "up" << none << none << QPoint(2, 1) << QPoint(2, 1);
        QTest::newRow("up one row") << "up" << none << none << QPoint(2, 4) << QPoint(2, 3);
        QTest::newRow("up past hidden rows")
            << "up" << QList<int>{2, 3} << none << QPoint(3, 4) << QPoint(3, 1);
        // The caption row above is no target either, so the cursor stays on row 2.
        QTest::newRow("up: only hidden above, stays")
            << "up" << QList<int>{1} << none << QPoint(3, 2) << QPoint(3, 2);
        QTest::newRow("down on last row stays")
            << "down" << none << none << QPoint(1, 6) << QPoint(1, 6);
        QTest::newRow("down past hidden rows")
            << "down" << QList<int>{4, 5} << none << QPoint(1, 3) << QPoint(1, 6);
        QTest::newRow("down: last row hidden, stays")
            << "down" << QList<int>{6} << none << QPoint(1, 5) << QPoint(1, 5);
        QTest::newRow("right in last column stays")
            << "right" << none << none << QPoint(5, 6) << QPoint(5, 6);
        QTest::newRow("right past hidden columns")
            << "right" << none << QList<int>{3, 4} << QPoint(2, 2) << QPoint(5, 2);
        QTest::newRow("right: all hidden after, stays")
            << "right" << none << QList<int>{3, 4, 5} << QPoint(2, 2) << QPoint(2, 2);
        QTest::newRow("enter in last column wraps")
            << "enter" << none << none << QPoint(5, 4) << QPoint(1, 5);
        QTest::newRow("enter keeps the column")
            << "enter" << none << none << QPoint(3, 2) << QPoint(3, 3);
        QTest::newRow("enter on last row stays")
            << "enter" << none << none << QPoint(3, 6) << QPoint(3, 6);
        QTest::newRow("enter past a hidden row")
            << "enter" << QList<int>{3} << none << QPoint(3, 2) << QPoint(3, 4);
        // With columns 1 and 5 hidden, 4 is the last shown column and 2 the first, so Enter goes
        // from row 2, column 4 to row 3, column 2.
        QTest::newRow("enter: last shown column wraps to first shown")
            << "enter" << none << QList<int>{1, 5} << QPoint(4, 2) << QPoint(2, 3);
        QTest::newRow("enter: rows below hidden, stays")
            << "enter" << QList<int>{5, 6} << none << QPoint(2, 4) << QPoint(2, 4);
    }
    void moves() {
        QFETCH(QString, move);
        QFETCH(QList<int>, hiddenRows);
        QFETCH(QList<int>, hiddenCols);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        // Row 0 and column 0 are captions and labels, which leaves data rows 1 to 6 and columns 1
        // to 5.
        Grid g(7, 6);
        // A height or width of 0 is what hides a row or column.
        for (int r : hiddenRows)
            g.set_row_height(r, 0);
        for (int c : hiddenCols)
            g.set_col_width(c, 0);
        g.set_row(from.y());
        g.set_col(from.x());
        // Cleared so that the check at the end proves the move set it, also where the cursor stays
        // put.
        g.highlight = 0;
        engine_state().cur_grid = &g;
        if (move == "up") g_cell_up(&g);
        if (move == "down") incr_celld(&g);
        if (move == "right") g_cell_right();
        if (move == "enter") g_cell_enter();
        QCOMPARE(QPoint(g.col(), g.row()), to);
        QCOMPARE(g.highlight, 1);
    }

    // Right and Enter return silently without a current grid; up and down log one line each when
    // given null.
    void noGrid() {
        Grid g(7, 6);
        g.set_row(2);
        g_cell_right();
        g_cell_enter();
        QVERIFY(engine_state().List5.isEmpty());
        g_cell_up(nullptr);
        incr_celld(nullptr);
        QCOMPARE(engine_state().List5.size(), 2);
        QVERIFY(engine_state().List5[0].endsWith("g_r_elines no_invoer"));
        QVERIFY(engine_state().List5[1].endsWith("incr_celld no_invoer"));
        // The grid was never made current, so its cursor must not have moved.
        QCOMPARE(g.row(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCellCursor)
#include "tst_cell_cursor.moc"
