/*
 * Fills a CsvMapper's grid with short rows, runs one row or cell tool on it and compares the grid
 * with the expected rows. The rows are written as cells joined with bars, starting at column 1,
 * while column 0 with the row numbers is checked on its own. Where a tool works on a selection,
 * the tests also drag it backwards, since the result must not depend on the corner where the drag
 * began. Cells next to the selection are filled as well, so that a tool reaching too far is
 * noticed.
 */
#include "mapper_fixture.h"
#include "tools/csvmapper/cell_tools.h"
#include "tools/csvmapper/row_tools.h"

#include <QTest>

using namespace qurel::tools;

namespace {

// A mapper whose rows 1 to 9 read "r1|x1" ... "r9|x9".
void fill_numbered(CsvMapper& m) {
    QStringList rows;
    for (int r = 1; r <= 9; ++r)
        rows << QStringLiteral("r%1|x%1").arg(r);
    // Ten rows are heading row 0 and rows 1 to 9, so the text fills the grid to its last row and a
    // removal has no spare rows below to draw on.
    m.trunkgrid.set_rows(10);
    fill_rows(m.trunkgrid, rows);
}

} // namespace

class TestRowTools : public QObject {
    Q_OBJECT
private slots:
    void apply_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList cells{"nfm|Fm", "CTCSS 88.5|fm fm"};
        // Parts of a cell are replaced too, so "nfm" becomes "nFM", but "Fm" differs in case and
        // stays.
        QTest::newRow("replace, exact case")
            << int(CleanUp::Replace) << "fm"
            << "FM" << cells << QStringList{"nFM|Fm", "CTCSS 88.5|FM FM"};
        // Both words of "fm fm" go and the blank between them stays; the cell is not trimmed
        // afterwards.
        QTest::newRow("replace by nothing") << int(CleanUp::Replace) << "fm"
                                            << "" << cells << QStringList{"n|Fm", "CTCSS 88.5| "};
        // An empty search text has to be caught before replacing, because QString::replace would
        // insert the "x" around each character.
        QTest::newRow("empty find") << int(CleanUp::Replace) << ""
                                    << "x" << cells << cells;
        QTest::newRow("lower case") << int(CleanUp::LowerCase) << ""
                                    << "" << cells << QStringList{"nfm|fm", "ctcss 88.5|fm fm"};
        QTest::newRow("upper case") << int(CleanUp::UpperCase) << ""
                                    << "" << cells << QStringList{"NFM|FM", "CTCSS 88.5|FM FM"};
        QTest::newRow("no choice") << int(CleanUp::None) << "fm"
                                   << "FM" << cells << cells;
    }
    void apply() {
        QFETCH(int, choice);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        for (bool upwards : {false, true}) {
            CsvMapper m;
            // The third row lies outside the selection and holds text that the replacement and the
            // upper case would change, so it must come out as it went in.
            fill_rows(m.trunkgrid, before + QStringList{"fm|fm"});
            m.clean_up = CleanUp(choice);
            m.find_text = find;
            m.replace_text = replacement;
            // The arguments are row, column, end row and end column; here the drag starts at the
            // bottom right cell.
            if (upwards)
                m.trunkgrid.select(2, 2, 1, 1);
            else
                m.trunkgrid.select(1, 1, 2, 2);
            apply_cleanup(m);
            QCOMPARE(rows_text(m.trunkgrid, 1, 3), after + QStringList{"fm|fm"});
        }
    }

    void fillDown_data() {
        QTest::addColumn<QList<int>>("selection"); // row, col, row_sel, col_sel
        QTest::newRow("dragged down") << QList<int>{3, 2, 6, 3};
        // The source is the top row of the selection, not the row where the drag began, so row 3
        // is copied down in this case as well.
        QTest::newRow("dragged up and left") << QList<int>{6, 3, 3, 2};
    }
    void fillDown() {
        QFETCH(QList<int>, selection);
        CsvMapper m;
        // The two empty rows push the text down so that the digit in each cell equals its row
        // number.
        fill_rows(m.trunkgrid, {"", "", "a3|b3|c3|d3", "a4|b4|c4|d4", "a5|b5|c5|d5", "a6|b6|c6|d6",
                                "a7|b7|c7|d7"});
        m.trunkgrid.select(selection[0], selection[1], selection[2], selection[3]);
        Fill_down(m);
        QCOMPARE(rows_text(m.trunkgrid, 3, 7),
                 (QStringList{"a3|b3|c3|d3", "a4|b3|c3|d4", "a5|b3|c3|d5", "a6|b3|c3|d6",
                              "a7|b7|c7|d7"}));
    }

    // The two bounds may come in either order. The rows below move up and empty ones fill the end,
    // so the number of rows stays at 10.
    void removeSelected_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("4 to 5") << 4 << 5
                                << QStringList{"r1|x1", "r2|x2", "r3|x3", "r6|x6", "r7|x7",
                                               "r8|x8", "r9|x9", "",      ""};
        QTest::newRow("5 to 4") << 5 << 4
                                << QStringList{"r1|x1", "r2|x2", "r3|x3", "r6|x6", "r7|x7",
                                               "r8|x8", "r9|x9", "",      ""};
        QTest::newRow("last row") << 9 << 9
                                  << QStringList{"r1|x1", "r2|x2", "r3|x3", "r4|x4", "r5|x5",
                                                 "r6|x6", "r7|x7", "r8|x8", ""};
        // The upper bound is cut to the last row, so rows 8 and 9 are removed.
        QTest::newRow("beyond the grid")
            << 8 << 500
            << QStringList{"r1|x1", "r2|x2", "r3|x3", "r4|x4", "r5|x5", "r6|x6", "r7|x7", "", ""};
    }
    void removeSelected() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, rows);
        CsvMapper m;
        fill_numbered(m);
        remove_selected_lines(m, first, last);
        QCOMPARE(m.trunkgrid.rows(), 10);
        QCOMPARE(rows_text(m.trunkgrid, 1, 9), rows);
        // The row numbers do not move with the text: row 9 still reads "9" after its text has
        // gone.
        QCOMPARE(m.trunkgrid.text(9, 0), QString("9"));
    }

    void removeEmptyLines() {
        CsvMapper m;
        set_kind(m, 2, int(ColumnKind::Mode));
        m.trunkgrid.set_text(2, 1, "a");
        m.trunkgrid.set_text(5, 3, "b");
        m.trunkgrid.set_text(9, 2, "c");
        // A row number alone does not make a row count as filled, so row 7 is removed.
        m.trunkgrid.set_text(7, 0, "only a row number");
        remove_empty_lines(m);
        const Grid& g = m.trunkgrid;
        // Rows 2, 5 and 9 have text, and together with the heading that makes 4 rows. The empty
        // cells inside a kept row stay, so "b" remains in column 3.
        QCOMPARE(g.rows(), 4);
        QCOMPARE(rows_text(g, 1, 3), (QStringList{"a", "||b", "|c"}));
        QCOMPARE((QStringList{g.text(1, 0), g.text(2, 0), g.text(3, 0)}),
                 (QStringList{"1", "2", "3"}));
        QCOMPARE(g.text(0, 1), QString("1"));
        QCOMPARE(g.text(0, 2), QString("Mode"));
        // Making the grid shorter must not cost the columns their kinds, captions or widths.
        QCOMPARE(kind_of(m, 2), int(ColumnKind::Mode));
        QCOMPARE(g.col_width(1), kMapperColWidth);

        // With no text at all the grid keeps its full size instead of shrinking to the heading
        // row.
        CsvMapper empty;
        remove_empty_lines(empty);
        QCOMPARE(empty.trunkgrid.rows(), kMapperRows);
    }

    // The filled rows close up to the top, 4 and 8 becoming 1 and 2, but the grid does not get
    // shorter as it does with remove_empty_lines.
    void removeWithoutNumbersKeepsRowCount() {
        CsvMapper m;
        m.trunkgrid.set_text(4, 1, "a");
        m.trunkgrid.set_text(8, 2, "b");
        remove_without_numbers(m);
        QCOMPARE(m.trunkgrid.rows(), kMapperRows);
        QCOMPARE(rows_text(m.trunkgrid, 1, 4), (QStringList{"a", "|b", "", ""}));
    }

    // Numbers are compared by value, so 9 comes before 10; after them come empty cells and then
    // text. The descending order turns the whole sequence round, with the empty cell still in the
    // middle.
    void sort_data() {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("ascending")
            << kSortAscending << QStringList{"2.5", "9", "10", "10", "", "A", "b"};
        QTest::newRow("descending")
            << kSortDescending << QStringList{"b", "A", "", "10", "10", "9", "2.5"};
    }
    void sort() {
        QFETCH(int, order);
        QFETCH(QStringList, keys);
        CsvMapper m;
        fill_rows(m.trunkgrid,
                  {"x|10|first", "x|9", "x|b", "x|A", "x|2.5", "x|", "x|10|second", "y|0"});
        m.trunkgrid.select(7, 1, 1, 1); // rows 1 to 7, dragged upwards
        // The column to sort by is the argument; the selection lies in column 1 and only tells
        // which rows take part.
        sort_col(m, 2, order);
        const Grid& g = m.trunkgrid;
        QStringList got;
        for (int r = 1; r <= 7; ++r)
            got << g.text(r, 2);
        QCOMPARE(got, keys);
        // The list counts from 0 and the grid from 1. The two tens are in rows 3 and 4 when
        // ascending and in rows 4 and 5 when descending. "first" must come first both times, so
        // reversing an ascending result would not do.
        const int first = int(keys.indexOf("10")) + 1;
        QCOMPARE(g.text(first, 3), QString("first")); // equal keys keep their order
        QCOMPARE(g.text(first + 1, 3), QString("second"));
        QCOMPARE(g.text(8, 2), QString("0")); // outside the selection
        // Column 0 is left out of the sort, so the numbers still run from 1 to 8.
        for (int r = 1; r <= 8; ++r)
            QCOMPARE(g.text(r, 0), QString::number(r));
        QCOMPARE(g.col(), 2);
        QCOMPARE(g.col_sel(), 2);
    }

    void fileNewAndAddColumn() {
        CsvMapper m;
        QCOMPARE(m.trunkgrid.text(0, 9), QString("9"));
        QCOMPARE(m.trunkgrid.text(99, 0), QString("99"));
        QCOMPARE(m.trunkgrid.text(0, 0), QString());
        add_column(m);
        // A new mapper has ten columns, 0 to 9; the added one is number 10 and has no heading yet.
        QCOMPARE(m.trunkgrid.cols(), 11);
        QCOMPARE(m.trunkgrid.text(0, 10), QString());
        set_kind(m, 1, int(ColumnKind::Frequency));
        file_new(m);
        // file_new does not bring back the state of a new mapper: it leaves a 5 by 5 grid without
        // headings or row numbers, and the column kinds are cleared.
        QCOMPARE(m.trunkgrid.rows(), 5);
        QCOMPARE(m.trunkgrid.cols(), 5);
        QCOMPARE(m.trunkgrid.text(0, 1), QString());
        QCOMPARE(m.trunkgrid.text(1, 0), QString());
        QCOMPARE(kind_of(m, 1), kNoKind);
    }
};

QTEST_MAIN(TestRowTools)
#include "tst_row_tools.moc"
