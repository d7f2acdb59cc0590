#include "grid/grid.h"

#include <QtTest>

using namespace qurel::grid;

class TestGrid : public QObject {
    Q_OBJECT
private slots:
    void selectionAnchorRules() {
        Grid g(6, 5);
        g.select(4, 3, 2, 1); // corner above and left of the cursor
        QCOMPARE(g.sel_top(), 2);
        QCOMPARE(g.sel_bottom(), 4);
        QCOMPARE(g.sel_left(), 1);
        QCOMPARE(g.sel_right(), 3);
        g.set_row(5); // reduces the selection to the cursor cell
        QCOMPARE(g.row_sel(), 5);
        QCOMPARE(g.col_sel(), 3);
        g.set_col_sel(1);
        g.set_col(2);
        QCOMPARE(g.col_sel(), 2);
        QCOMPARE(g.row_sel(), 5);
        g.set_row(99); // clamped into the grid
        QCOMPARE(g.row(), 5);
    }

    void repeatFillAndClip() {
        Grid g(5, 4);
        g.select(1, 1, 3, 2);
        g.set_fill_style(Grid::FillStyle::Repeat);
        g.set_cell_text("x");
        g.set_fill_style(Grid::FillStyle::Single);
        QCOMPARE(g.clip(), QString("x\tx\rx\tx\rx\tx"));
        QCOMPARE(g.text(1, 3), QString());
        QCOMPARE(g.text(4, 1), QString());

        g.select(2, 2, 3, 3);
        g.set_clip("a\tb\tc\r\nd\te\rextra\tline"); // beyond the selection is dropped
        QCOMPARE(g.text(2, 2), QString("a"));
        QCOMPARE(g.text(2, 3), QString("b"));
        QCOMPARE(g.text(3, 2), QString("d"));
        QCOMPARE(g.text(3, 3), QString("e"));
        QCOMPARE(g.text(4, 2), QString());

        g.set_cell_text("single"); // fill style single: cursor cell only
        QCOMPARE(g.text(2, 2), QString("single"));
        QCOMPARE(g.text(3, 3), QString("e"));
    }

    void outsideIsRefused() {
        Grid g(3, 3);
        QVERIFY(!g.set_text(3, 0, "x"));
        QVERIFY(!g.set_text(-1, 0, "x"));
        QCOMPARE(g.text(10, 10), QString());
        QCOMPARE(g.row_height(10), 0);
    }

    void resizeKeepsCellsAndHiddenSizes() {
        Grid g(3, 3);
        g.set_text(1, 1, "146.5200");
        g.set_text(2, 2, "tag");
        g.set_col_width(2, 0);
        g.set_row_height(1, 0);
        g.set_cols(5);
        g.set_rows(41);
        QCOMPARE(g.text(1, 1), QString("146.5200"));
        QCOMPARE(g.text(2, 2), QString("tag"));
        QVERIFY(g.col_hidden(2));
        QVERIFY(g.row_hidden(1));
        QVERIFY(!g.row_hidden(40));
        g.set_cols(2);
        QCOMPARE(g.text(2, 2), QString());
        QCOMPARE(g.text(1, 1), QString("146.5200"));
    }

    void sortMovesWholeRows_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("text no case") << int(Grid::SortTextAscending) << QStringList{"A", "b", "c"};
        QTest::newRow("text desc") << int(Grid::SortTextDescending) << QStringList{"c", "b", "A"};
        QTest::newRow("text case")
            << int(Grid::SortTextAscendingCase) << QStringList{"A", "b", "c"};
    }
    void sortMovesWholeRows() {
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        Grid g(4, 3);
        const QStringList keys{"b", "A", "c"};
        for (int r = 1; r <= 3; ++r) {
            g.set_text(r, 1, keys[r - 1]);
            g.set_text(r, 2, keys[r - 1] + "-data");
        }
        g.set_row(1);
        g.set_col(1);
        g.sort(Grid::SortMode(mode));
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(g.text(r, 1), expected[r - 1]);
            QCOMPARE(g.text(r, 2), expected[r - 1] + "-data");
        }
    }

    void numericSortIsStable() {
        Grid g(5, 3);
        const QStringList keys{"10", "9.5", "10", "abc"};
        for (int r = 1; r <= 4; ++r) {
            g.set_text(r, 1, keys[r - 1]);
            g.set_text(r, 2, QString::number(r));
        }
        g.set_col(1);
        g.sort(Grid::SortNumericAscending);
        QStringList order;
        for (int r = 1; r <= 4; ++r)
            order << g.text(r, 2);
        QCOMPARE(order, (QStringList{"4", "2", "1", "3"}));
    }

    void clearKeepsShape() {
        Grid g(3, 3);
        g.set_text(0, 1, "Frequency");
        g.set_cell_back_color(0xFFF4DE);
        g.set_col_width(1, 0);
        g.clear();
        QCOMPARE(g.text(0, 1), QString());
        QCOMPARE(g.cell_back_color(1, 1), Grid::kWhite);
        QCOMPARE(g.rows(), 3);
        QVERIFY(g.col_hidden(1));
    }
};

QTEST_GUILESS_MAIN(TestGrid)
#include "tst_grid.moc"
