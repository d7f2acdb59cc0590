#include "grid/grid.h"

#include <QTest>

using namespace qurel::grid;

namespace {

// The changes a grid told of, as "top,left,bottom,right" or "reset".
struct Recorder final : GridObserver {
    QStringList told;
    void grid_cells_changed(int top, int left, int bottom, int right) override {
        told << QStringLiteral("%1,%2,%3,%4").arg(top).arg(left).arg(bottom).arg(right);
    }
    void grid_reset() override { told << QStringLiteral("reset"); }
};

} // namespace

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

    // A text read from a longer one: a cell that alone holds its text takes the new one in
    // its own room; a text held elsewhere too keeps its value and the cell gets a text of its
    // own. An empty view gives an empty text, a null one a null text.
    void setTextFromAView() {
        Grid g(3, 3);
        const QString source = QStringLiteral("abcd\twxyz");
        const QStringView view(source);
        QVERIFY(g.set_text(1, 1, view.left(4)));
        QCOMPARE(g.text(1, 1), QString("abcd"));
        const QChar* room = g.text(1, 1).constData();
        g.set_text(1, 1, view.right(4));
        QCOMPARE(g.text(1, 1), QString("wxyz"));
        QCOMPARE(g.text(1, 1).constData(), room);
        g.set_text(1, 1, view.left(2)); // shorter: in place too
        QCOMPARE(g.text(1, 1), QString("ab"));
        QCOMPARE(g.text(1, 1).constData(), room);

        const QString held = g.text(1, 1);
        g.set_text(1, 1, view.right(2));
        QCOMPARE(held, QString("ab"));
        QCOMPARE(g.text(1, 1), QString("yz"));
        QVERIFY(g.text(1, 1).constData() != held.constData());

        g.set_text(1, 1, view); // longer than its room
        QCOMPARE(g.text(1, 1), source);
        g.set_text(1, 1, QStringView(g.text(1, 1)).sliced(1)); // a view of the cell's own text
        QCOMPARE(g.text(1, 1), source.sliced(1));
        g.set_text(1, 2, view.left(0));
        QVERIFY(!g.text(1, 2).isNull());
        QVERIFY(g.text(1, 2).isEmpty());
        g.set_text(1, 1, QStringView());
        QVERIFY(g.text(1, 1).isNull());
        QVERIFY(!g.set_text(3, 0, view));
        QCOMPARE(g.text(1, 2), QString(""));
    }

    // Observers hear of a text read from a longer one as of any other text.
    void setTextFromAViewTellsObservers() {
        Grid g(4, 4);
        Recorder r;
        g.add_observer(&r);
        const QString source = QStringLiteral("abc");
        g.set_text(1, 2, QStringView(source));
        g.set_text(1, 2, QStringView(source).left(2));
        QCOMPARE(r.told, (QStringList{"1,2,1,2", "1,2,1,2"}));
        r.told.clear();
        {
            RedrawOff off(g);
            g.set_text(2, 1, QStringView(source));
            g.set_text(3, 3, QStringView(source));
        }
        QCOMPARE(r.told, QStringList{"2,1,3,3"});
        g.remove_observer(&r);
    }

    // A row's texts copied from another grid as wide: shared, told of once; nothing happens
    // outside either grid or between grids of different widths.
    void copyRowFrom() {
        Grid from(3, 3), g(2, 3), narrow(2, 2);
        for (int c = 0; c < 3; ++c)
            from.set_text(2, c, QStringLiteral("t%1").arg(c));
        Recorder r;
        g.add_observer(&r);
        g.copy_row_from(1, from, 2);
        QCOMPARE(g.text(1, 0), QString("t0"));
        QCOMPARE(g.text(1, 2), QString("t2"));
        QCOMPARE(g.text(1, 1).constData(), from.text(2, 1).constData());
        QCOMPARE(r.told, QStringList{"1,0,1,2"});
        g.copy_row_from(1, from, 3);
        g.copy_row_from(2, from, 2);
        narrow.copy_row_from(1, from, 2);
        QCOMPARE(r.told, QStringList{"1,0,1,2"});
        QCOMPARE(narrow.text(1, 0), QString());
        g.remove_observer(&r);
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
