/*
 * Checks how a grid is presented: row striping, row labels, column widths fitted to text, widths
 * stored in and applied from a shared table, removal of a trailing sort column, and sorting by
 * header. The tests prepare a small Grid, often with deliberately wrong colours, labels or flags,
 * so that a value found afterwards must come from the call. Sorting ties several of these
 * together, since it reorders rows, flips the global sort_mark and stripes the grid again. The
 * mark, the width table, the stripe colour and the text measure are global, so the tests rely on
 * init running first.
 */
#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_presentation.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;

namespace {

constexpr QRgb kStripe = 0xDEF4FF; // red 222, green 244, blue 255
// Differs from white and from the stripe, so it tells whether the fixed colour was touched.
constexpr QRgb kFixedBefore = 0x123456;

// A grid of `rows` rows (row 0 included) with these captions; column 1 holds "r<row>".
Grid make_grid(int rows, const QStringList& captions) {
    // The number of captions sets the number of columns. At least two are needed once there are
    // data rows, because column 1 is written below.
    Grid g(rows, int(captions.size()));
    for (int c = 0; c < captions.size(); ++c)
        g.set_text(0, c, captions[c]);
    for (int r = 1; r < rows; ++r)
        g.set_text(r, 1, "r" + QString::number(r));
    return g;
}

// Starts at row 1, so index 0 is the first data row and the caption is left out.
QStringList column_texts(const Grid& g, int c) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r)
        out << g.text(r, c);
    return out;
}

} // namespace

class TestGridPresentation : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reset_state();
        reset_engine_state();
        // Replaces the measure installed by fitColumns with an empty one, so it does not carry
        // over into later tests.
        set_text_measure({});
    }

    void stripes_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<QRgb>>("colors"); // data rows 1, 2 ...
        QTest::addColumn<QRgb>("fixed");
        // With no data rows the call returns early: the fixed colour and grid_busy keep their old
        // values.
        QTest::newRow("captions only") << 1 << QList<QRgb>{} << kFixedBefore;
        // One data row is painted white, but the fixed colour changes only from the second data
        // row on, where the first stripe appears.
        QTest::newRow("one row") << 2 << QList<QRgb>{Grid::kWhite} << kFixedBefore;
        QTest::newRow("two rows") << 3 << QList<QRgb>{Grid::kWhite, kStripe} << kStripe;
        QTest::newRow("four rows")
            << 5 << QList<QRgb>{Grid::kWhite, kStripe, Grid::kWhite, kStripe} << kStripe;
    }
    void stripes() {
        QFETCH(int, rows);
        QFETCH(QList<QRgb>, colors);
        QFETCH(QRgb, fixed);
        Grid g = make_grid(rows, {"", "Frequency", "Alpha Tag", "Mode"});
        g.set_back_color_fixed(kFixedBefore);
        g.set_fill_style(Grid::FillStyle::Single);
        // Repeat makes one colour assignment fill the whole selection. Expected white cells are
        // then proof of repainting, not of cells that were never coloured.
        for (int r = 1; r < rows; ++r) { // colours left over from a former order
            g.select(r, 1, r, 3);
            g.set_fill_style(Grid::FillStyle::Repeat);
            g.set_cell_back_color(0x00FF00);
            g.set_fill_style(Grid::FillStyle::Single);
        }
        // A reversed selection that reaches into the caption row. It has to come back exactly so,
        // not with its corners swapped into ascending order.
        g.select(rows - 1, 3, 0, 1); // corner above and left of the cursor
        const QList<int> selection{g.row(), g.col(), g.row_sel(), g.col_sel()};
        // The three values set here are opposite to what a full run leaves behind, so the checks
        // below can tell that it set them.
        g.visible = false;
        g.set_redraw(false);
        engine_state().grid_busy = 7; // left alone on the early return

        g_stripe_rows(&g, 0);

        for (int r = 1; r < rows; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(g.cell_back_color(r, c), colors[r - 1]);
        QCOMPARE(g.back_color_fixed(), fixed);
        QCOMPARE((QList<int>{g.row(), g.col(), g.row_sel(), g.col_sel()}), selection);
        QVERIFY(g.visible && g.redraw());
        QCOMPARE(g.fill_style(), Grid::FillStyle::Single);
        // A full run ends with grid_busy at 0; the captions-only case returns before touching it
        // and keeps the 7.
        QCOMPARE(engine_state().grid_busy, qint16(rows == 1 ? 7 : 0));
        QCOMPARE(g.text(1, 0), QString()); // renumber 0 writes no labels
    }

    void stripeRenumbersAndUsesSetColour() {
        // The stripe colour is global. headerSort runs later and expects kStripe again, so this
        // setting must not outlive init.
        set_stripe_color_bgr(kStripeBgrGreen);
        Grid g = make_grid(4, {"", "Frequency"});
        g_stripe_rows(&g, 1);
        // A renumber argument of 1 fills the label column from 1, where the 0 used in stripes
        // leaves it blank.
        QCOMPARE(column_texts(g, 0), (QStringList{"1", "2", "3"}));
        QCOMPARE(g.cell_back_color(2, 1), QRgb(0xE0FFE0));
    }

    void rowLabels_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("checkRows");
        QTest::addColumn<QStringList>("labels");
        // Row 3 is hidden and labelled "old" beforehand.
        QTest::newRow("visible rows without gaps")
            << 6 << "FREQ" << 1 << 0 << QList<int>{1, 2, 3, 4, 5}
            << QStringList{"1", "2", "old", "3", "4"};
        // The hidden row is passed over without using up a number: rows 1, 2, 4 and 5 get 0, 1, 2
        // and 3.
        QTest::newRow("storage grid from 0") << 6 << "" << 0 << 0 << QList<int>{1, 2, 3, 4, 5}
                                             << QStringList{"0", "1", "old", "2", "3"};
        // The label is (row - 1) / 30 and (row - 1) % 30 in two digits: row 31 gives 30, so
        // "1-00", and row 60 gives 59, so "1-29". Start 5 has no effect, and hidden row 3 is
        // relabelled "0-02".
        QTest::newRow("groups of 30, hidden too")
            << 61 << "FREQ" << 5 << 1 << QList<int>{1, 3, 30, 31, 60}
            << QStringList{"0-00", "0-02", "0-29", "1-00", "1-29"};
        // Labels are the plain row numbers. Hidden row 3 keeps "old" but its number is used up, so
        // row 4 reads "4", where the first case gives "3".
        QTest::newRow("search page ignores start and mode")
            << 6 << "SRC" << 7 << 1 << QList<int>{1, 2, 3, 4, 5}
            << QStringList{"1", "2", "old", "4", "5"};
        // Lower-case "src" is not taken for the search page, so start 7 and mode 0 apply and the
        // labels run 7, 8.
        QTest::newRow("page code is exact")
            << 3 << "src" << 7 << 0 << QList<int>{1, 2} << QStringList{"7", "8"};
    }
    void rowLabels() {
        QFETCH(int, rows);
        QFETCH(QString, page);
        QFETCH(int, start);
        QFETCH(int, mode);
        QFETCH(QList<int>, checkRows);
        QFETCH(QStringList, labels);
        state().page_code = page;
        Grid g = make_grid(rows, {"", "Frequency"});
        // The three-row case ends at row 2, so there is no row 3 to hide.
        if (rows > 3) {
            g.set_row_height(3, 0);
            g.set_text(3, 0, "old");
        }
        g.set_redraw(false);
        g_first_gol(&g, start, mode);
        for (int i = 0; i < checkRows.size(); ++i)
            QCOMPARE(g.text(checkRows[i], 0), labels[i]);
        QVERIFY(g.redraw());
    }

    // Six calls with a null grid leave four log lines; striping and sorting return without one.
    // Both width functions log the name g_r_elines, and the expected list has to match that text.
    void labelsGuard() {
        g_first_gol(nullptr, 1, 0);
        g_store_col_widths(nullptr, 0);
        g_apply_col_widths(nullptr, 0);
        g_remove_hidd(nullptr);
        g_stripe_rows(nullptr, 1); // silent
        g_sort_column(nullptr, 1, 1, 1);
        QStringList texts;
        // Drops the first eight characters of the entry; the remaining text is compared in full
        // and in call order.
        for (const QString& line : engine_state().List5)
            texts << line.mid(8);
        QCOMPARE(texts, (QStringList{"g_first_gol no_invoer", "g_r_elines no_invoer",
                                     "g_r_elines no_invoer", "func g_remove_hidd no_invoer"}));
    }

    // The width is one character's measure plus the widest text, caption included. For "Tag" that
    // is 12.5 + round(37.5) = 12.5 + 38 = 50.5, which rounds to the even 50. The arguments -1, -1
    // cover all columns except the label column.
    void fitColumns() {
        // 12.5 twips a character: halves round to even, once per text and once in total.
        set_text_measure([](const QString& t) { return 12.5 * t.size(); });
        Grid g = make_grid(3, {"#", "Tag", "Alpha Tag", "Mode", "Hidden"});
        g.set_text(1, 2, "Fire Dispatch 1"); // 187.5 -> 188
        g.set_text(2, 3, "NFM");
        g.set_text(1, 4, "a long hidden text");
        // Width 0 means hidden. The long text in this column would give a large width if hidden
        // columns were fitted too.
        g.set_col_width(4, 0);
        g_fit_columns(&g, -1, -1);
        QCOMPARE(g.col_width(0), Grid::kDefaultColWidth); // label column untouched
        QCOMPARE(g.col_width(1), 50);                     // 12.5 + round(37.5) = 50.5 -> 50
        QCOMPARE(g.col_width(2), 200);                    // 12.5 + 188 = 200.5 -> 200
        QCOMPARE(g.col_width(3), 62);                     // caption wider: 12.5 + 50 = 62.5 -> 62
        QCOMPARE(g.col_width(4), 0);                      // hidden stays hidden

        // Column 1 lies before the range 2 to 99, so 999 must survive. The end beyond the last
        // column has to be tolerated.
        g.set_col_width(1, 999);
        g_fit_columns(&g, 2, 99); // range beyond the grid
        QCOMPARE(g.col_width(1), 999);
    }

    void widthTable() {
        // Held by reference, because the checks below must see what the later store calls write.
        auto& table = engine_state().col_widths;
        // 34 columns reach past the last stored index, 30. Widths of 100 + c differ from column to
        // column, so a value stored in the wrong slot would show.
        Grid wide(2, 34);
        for (int c = 1; c < 34; ++c)
            wide.set_col_width(c, 100 + c);
        wide.set_text(0, 2, "hiddensort");
        wide.set_col_width(3, 0);

        // Kinds run from 0 to 5. With 6 and -1 the table must stay all zero, as init left it.
        g_store_col_widths(&wide, 6); // outside 0 to 5: no change
        g_store_col_widths(&wide, -1);
        for (const auto& kind : table)
            for (qint16 w : kind)
                QCOMPARE(w, qint16(0));

        // Placed in the slot of hidden column 3, to show that a hidden column does not overwrite a
        // width remembered in kind 0.
        table[0][3] = 555;
        // Storing kind 1 also writes the shown widths to kind 0. The "hiddensort" column is where
        // the two part: 0 in kind 1, 102 in kind 0.
        g_store_col_widths(&wide, 1);
        QCOMPARE(table[1][1], qint16(101));
        QCOMPARE(table[1][2], qint16(0));   // "hiddensort" stored as hidden
        QCOMPARE(table[0][2], qint16(102)); // kind 0 keeps every shown width
        QCOMPARE(table[1][3], qint16(0));
        QCOMPARE(table[0][3], qint16(555)); // a hidden column leaves kind 0 alone
        QCOMPARE(table[1][30], qint16(130));

        Grid other(2, 34);
        g_apply_col_widths(&other, 1);
        QCOMPARE(other.col_width(1), 101);
        QVERIFY(other.col_hidden(2)); // a stored 0 hides
        QCOMPARE(other.col_width(30), 130);
        QCOMPARE(other.col_width(31), Grid::kDefaultColWidth); // past the table: untouched
        QCOMPARE(other.col_width(0), Grid::kDefaultColWidth);

        // An invalid kind changes nothing, so column 1 keeps the 101 applied before.
        g_apply_col_widths(&other, 6);
        QCOMPARE(other.col_width(1), 101);
    }

    void removeTrailingSortColumn_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("cols");
        QTest::newRow("last") << QStringList{"", "Frequency", "lastsort"} << 2;
        // The caption is matched without regard to letter case.
        QTest::newRow("letter case") << QStringList{"", "Frequency", "LastSort"} << 2;
        // Only the last column is looked at, so the same caption further left stays.
        QTest::newRow("not last") << QStringList{"", "lastsort", "Frequency"} << 3;
        QTest::newRow("absent") << QStringList{"", "Frequency", "Tag"} << 3;
    }
    void removeTrailingSortColumn() {
        QFETCH(QStringList, captions);
        QFETCH(int, cols);
        Grid g = make_grid(3, captions);
        g_remove_hidd(&g);
        QCOMPARE(g.cols(), cols);
        QCOMPARE(g.text(1, 1), QString("r1"));
    }

    // sort_mark chooses the direction: "^" leads to a descending sort and "v", while an empty mark
    // or "v" leads to an ascending sort and "^".
    void headerSort_data() {
        QTest::addColumn<QString>("markBefore");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("asText");
        QTest::addColumn<QStringList>("order"); // column-2 keys after the sort
        QTest::addColumn<QString>("markAfter");
        const QStringList unsorted{"b", "A", "c"};
        QTest::newRow("first sort ascending") << "" << 2 << 1 << QStringList{"A", "b", "c"} << "^";
        QTest::newRow("then descending") << "^" << 2 << 1 << QStringList{"c", "b", "A"} << "v";
        QTest::newRow("then ascending again") << "v" << 2 << 1 << QStringList{"A", "b", "c"} << "^";
        // By value 9.5 < 10 < 100 gives c, A, b. Compared as text, "10" < "100" < "9.5" would give
        // A, b, c.
        QTest::newRow("numeric") << "" << 3 << 0 << QStringList{"c", "A", "b"} << "^";
        QTest::newRow("numeric descending") << "^" << 3 << 0 << QStringList{"b", "A", "c"} << "v";
        QTest::newRow("label column sorts nothing") << "^" << 0 << 1 << unsorted << "^";
    }
    void headerSort() {
        QFETCH(QString, markBefore);
        QFETCH(int, column);
        QFETCH(int, asText);
        QFETCH(QStringList, order);
        QFETCH(QString, markAfter);
        // Set by hand, since init resets the engine state between data rows and the mark of the
        // previous case is gone.
        engine_state().sort_mark = markBefore;
        // Column 2 text keys, column 3 numbers ("100" after "9.5" only numerically).
        Grid g = make_grid(4, {"#", "Frequency", "Alpha Tag", "Frequency"});
        const QStringList tags{"b", "A", "c"}, numbers{"100", "10", "9.5"};
        for (int r = 1; r <= 3; ++r) {
            g.set_text(r, 2, tags[r - 1]);
            g.set_text(r, 3, numbers[r - 1]);
        }
        g_sort_column(&g, column, column, asText);
        QCOMPARE(column_texts(g, 2), order);
        // Column 1 still holds "r" plus the row before the sort. If "c" comes first, indexOf gives
        // 2 and that row must read "r3".
        for (int r = 1; r <= 3; ++r) // whole rows move
            QCOMPARE(g.text(r, 1), "r" + QString::number(tags.indexOf(order[r - 1]) + 1));
        QCOMPARE(engine_state().sort_mark, markAfter);
        // This also holds for the label column case: nothing is sorted there, but the grid is
        // striped all the same.
        QCOMPARE(g.cell_back_color(2, 1), kStripe); // restriped in the new order
        QCOMPARE(g.cell_back_color(1, 1), Grid::kWhite);
    }

    // Column 5 does not exist in a two-column grid. Unlike a click on the label column, this
    // leaves the stripes alone too.
    void sortKeyOutsideGridChangesNothing() {
        Grid g = make_grid(4, {"#", "Alpha Tag"});
        g_sort_column(&g, 1, 5, 1);
        QCOMPARE(column_texts(g, 1), (QStringList{"r1", "r2", "r3"}));
        QCOMPARE(engine_state().sort_mark, QString());
        QCOMPARE(g.cell_back_color(2, 1), Grid::kWhite); // not restriped
    }
};

QTEST_GUILESS_MAIN(TestGridPresentation)
#include "tst_grid_presentation.moc"
