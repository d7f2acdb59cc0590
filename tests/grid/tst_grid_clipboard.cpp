/*
 * Tests copying, cutting and pasting between a Grid and the clipboard, which FakeServices replaces
 * with a string the tests can set and read. The paste tests compare the cells written, the
 * selection left behind and the counts in PasteReport with hand-written tables. A last, broader
 * test runs g_paste_clipboard against paste_plainly, a simple step-by-step model of the same
 * paste, on texts drawn from fixed seeds. Both start from equal grids with equal selections, and
 * must end with the same cells and counts. Program and engine state are shared by the whole
 * process, so init() resets them before each run.
 */
#include "core/program_state.h"
#include "core/text_clean.h"
#include "edit_fixture.h"
#include "grid/engine_state.h"
#include "grid/grid_clipboard.h"
#include "grid/validation_rules.h"
#include "support/fakes.h"
#include "support/model_start.h"

#include <QRandomGenerator>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;

namespace {

// Non-empty data cells as "row,col=text", row by row.
QStringList written_cells(const Grid& g) {
    QStringList out;
    // Starts at 1,1: captions and row labels are not pasted data and would clutter the expected
    // lists.
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 1; c < g.cols(); ++c)
            if (!g.text(r, c).isEmpty())
                out << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(g.text(r, c));
    return out;
}

// An empty grid of 7 data rows with captions "#", "C1", "C2" ...
Grid empty_grid(int cols) {
    QStringList captions{"#"};
    for (int c = 1; c < cols; ++c)
        captions << QStringLiteral("C%1").arg(c);
    // Seven empty lists give seven rows without texts, so row 7 is the last. `cols` counts the "#"
    // column: 6 gives C1 to C5, with 5 the last column.
    return grid_of(captions, QList<QStringList>(7));
}

// Takes cursor row, cursor column, end row, end column. The end may lie above or left of the
// cursor.
void select(Grid& g, const QList<int>& s) { g.select(s[0], s[1], s[2], s[3]); }

QString repeated(const QString& unit, int n) {
    QString out;
    for (int i = 0; i < n; ++i)
        out += unit;
    return out;
}

// Whether a column takes a pasted text, as the design states it: its rule run on a fresh
// two-row copy of the row as the paste has left it so far, with the text in its column.
bool takes_on_a_fresh_copy(const Grid& g, int row, int col, const QString& text) {
    const ColumnRule* rule = validation_rule(g.text(0, col));
    // A column without a rule takes any text, and a blank text is taken everywhere, so a paste can
    // always empty a cell.
    if (!rule || QStringView(text).trimmed().isEmpty()) return true;
    // Row 0 holds the captions and row 1 the row under test. The whole row is copied because a
    // rule may look at other columns, as "Tone" depends on whether the row is used.
    Grid copy(2, g.cols());
    for (int c = 0; c < g.cols(); ++c) {
        copy.set_text(0, c, g.text(0, c));
        copy.set_text(1, c, c == col ? text : g.text(row, c));
    }
    GridValidation report;
    QHash<quint64, qsizetype> change_index;
    // The rule works on the copy, so whatever it rewrites or fills in there never reaches the grid
    // being pasted into.
    ColumnPass pass{copy, col, 0, report, change_index};
    (*rule)(pass);
    // A rule can refuse in two ways: by reporting an error, or by blanking the cell. Both must be
    // checked, since a blanked cell may come with a valid report.
    return report.valid() && !QStringView(copy.text(1, col)).trimmed().isEmpty();
}

// A refused text leaves the old one in place and is counted. An accepted text is written as
// pasted, not as the rule may have rewritten it in its copy.
void paste_cell_plainly(Grid& g, int row, int col, const QString& text, PasteReport& report) {
    if (!takes_on_a_fresh_copy(g, row, col, text))
        ++report.cells_refused;
    else if (g.text(row, col) != text)
        g.set_text(row, col, text);
}

// A paste of several lines (a block from the cursor) or of one line with TABs (into every
// selected row from the cursor), step by step: the text cleaned, its final CR LF and every LF
// dropped, split into lines and cells, and each cell checked on a fresh copy of its row.
PasteReport paste_plainly(Grid& g, const QString& clipboard) {
    PasteReport report;
    const int row = g.row(), col = g.col();
    // Measured on the raw clipboard, before cleaning; the number of line breaks decides between
    // the two kinds of paste.
    const ClipShape shape = clip_shape(clipboard);
    QString text = clean_paste_text(clipboard);
    // The final CR LF must go before the LFs do. Otherwise its CR would stay behind and the split
    // below would yield an extra empty line.
    if (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    // With the LFs gone each CR LF is a single CR to split at, and an LF on its own simply joins
    // the text around it.
    text.remove(u'\n');
    if (shape.lines == 0) {
        const QStringList cells = text.split(u'\t');
        // A single line stops at column 20 or at the grid's last column, whichever comes first.
        // This is a column number, not a count of cells: from column 4 it leaves room for 17.
        const int last_col = std::min(20, g.cols() - 1);
        const int last_row = g.row_sel();
        // Goes column by column, but every row still gets its cells from left to right. That order
        // matters, as each check sees the cells already pasted to its left.
        for (int k = 0; k < cells.size() && col + k <= last_col; ++k)
            for (int r = row; r <= last_row; ++r)
                paste_cell_plainly(g, r, col + k, cells[k], report);
        // Each lost cell counts once per selected row: with last column 5, cursor column 4 and
        // three rows, "p q r s" loses r and s, which makes 6. An end row above the cursor gives 0
        // rows, so nothing is written or counted.
        for (int k = last_col - col + 1; k < cells.size(); ++k)
            if (!cells[k].isEmpty()) report.cells_left_out += std::max(0, last_row - row + 1);
        return report;
    }
    // `lines` counts the breaks between lines, so it is already the distance from the first line
    // to the last: 2 lines from row 6 end at row 7.
    const int bottom = std::min<int>(row + int(shape.lines), g.rows() - 1);
    // `tabs` is the average per line, so the block is as wide as its average line and longer lines
    // lose their ends, even where the grid has room.
    const int right = std::min<int>(col + int(shape.tabs), g.cols() - 1);
    const QStringList lines = text.split(u'\r');
    for (int i = 0; i < lines.size(); ++i) {
        // A line below the grid counts once as a row; its cells are not added to cells_left_out as
        // well.
        if (row + i > bottom) {
            ++report.rows_left_out;
            continue;
        }
        const QStringList cells = lines[i].split(u'\t');
        for (int j = 0; j < cells.size(); ++j) {
            // A cell past the block's right edge counts only if it holds text, since dropping an
            // empty one loses nothing.
            if (col + j <= right)
                paste_cell_plainly(g, row + i, col + j, cells[j], report);
            else if (!cells[j].isEmpty())
                ++report.cells_left_out;
        }
    }
    return report;
}

// Texts for the columns of a grid of checked captions: blanks, refused and rewritten values,
// tones that fill the mode columns, texts the paste cleans.
const QStringList kCheckedCaptions = {"#",       "Mode",    "PL/DPL",  "Tone", "Frequency",
                                      "LockOut", "SQ Code", "SQ Mode", "Name", "Unit ID",
                                      "Duplex",  "C11",     "Delay"};
// One list per caption above, "#" left out, in the same order: the list for column c is at index c
// - 1. A caption added above needs a list at the same place here, or the texts shift to the wrong
// columns.
const QList<QStringList> kColumnTexts = {
    {"", "FM", "AM", "bad", " "},
    {"67.0", "023", "bad", "", "Search", "D754"},
    {"TSQL", "bad", "", "Off", "dtcs"},
    {"146.52", "0", "abc", "", "146.5275", "  ", "1.2.3", "2000"},
    {"On", "off", "bad", "", "ON "},
    {"100.0", "D023", "Search", "x", ""},
    {"", "CTCSS", "bad", "none"},
    {"Fire \"1\"", "abc", "", "[x]"},
    {"12", "1.5", "x", ""},
    {"-Duplex", "bad", ""},
    {"free", "", "x y"},
    {"On", "2", "", "Off"},
};

// A text for column `col` (1-based), drawn from its texts.
QString drawn_text(QRandomGenerator& random, int col) {
    // bounded(n) gives 0 to n - 1, so every index is within the list.
    const QStringList& texts = kColumnTexts[col - 1];
    return texts[random.bounded(int(texts.size()))];
}

// A grid of the checked captions whose 9 rows hold texts of their own.
Grid filled_checked_grid() {
    Grid g = grid_of(kCheckedCaptions, QList<QStringList>(9));
    // The texts follow from row and column alone, so each call gives the same grid. For row 1,
    // column 1 the index is (1 + 2) % 5 = 3, "bad". They are set directly, without the checks of a
    // paste, so a row may hold texts its columns would refuse.
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 1; c < g.cols(); ++c)
            g.set_text(r, c, kColumnTexts[c - 1][(r + 2 * c) % kColumnTexts[c - 1].size()]);
    return g;
}

} // namespace

class TestGridClipboard : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row too, so data_modified and List5 start afresh for each case.
    void init() {
        reset_state();
        reset_engine_state();
    }

    void shape_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("storedLines");
        QTest::newRow("block 2x3") << "a\tb\tc\r\nd\te\tf" << 1 << 2 << 1;
        QTest::newRow("final CR LF is no row") << "x\ty\r\n" << 0 << 1 << 0;
        // Only a full CR LF at the end is dropped; a lone CR still opens a second, empty line.
        QTest::newRow("final CR alone is a row") << "a\r" << 1 << 0 << 1;
        QTest::newRow("LF alone separates nothing") << "a\nb" << 0 << 0 << 0;
        // The average is rounded to the nearest whole number, and a half to the even one: 5 tabs
        // over 2 lines are 2.5 and give 2, while 7 over 2 are 3.5 and give 4.
        QTest::newRow("5 tabs over 2 lines") << "a\t\t\t\r\nb\t\t" << 1 << 2 << 1;
        QTest::newRow("7 tabs over 2 lines") << "a\t\t\t\t\r\nb\t\t\t" << 1 << 4 << 1;
        QTest::newRow("empty") << "" << 0 << 0 << 0;
        // clip_shape keeps the full count of 40000, but the count stored in clip_counts() stops at
        // 32767, the largest 16-bit value, instead of wrapping to a negative one.
        QTest::newRow("beyond 16 bits") << repeated("v\r\n", 40001) << 40000 << 0 << 32767;
        // 255 + 300 tabs over 2 lines are 277.5, which rounds to the even 278.
        QTest::newRow("counted across blocks")
            << repeated("\t", 255) + "\r\n" + repeated("a\t", 300) << 1 << 278 << 1;
        QTest::newRow("many short lines") << repeated("ab\tc\r\n", 100) << 99 << 1 << 99;
    }
    void shape() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, tabs);
        QFETCH(int, storedLines);
        const ClipShape s = clip_shape(text);
        QCOMPARE(s.lines, lines);
        QCOMPARE(s.tabs, tabs);
        FakeServices fakes;
        // The two counting functions take no argument and read the clipboard, so the text must be
        // there before they run.
        fakes.clipboard->contents = text;
        g_count_clip_lines();
        g_count_clip_tabs();
        QCOMPARE(int(clip_counts().clip_lines), storedLines);
        QCOMPARE(int(clip_counts().col_count), tabs);
    }

    void copy_data() {
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("two rows, three columns") << QList<int>{1, 1, 2, 3} << "a\tb\tc\r\nd\te\tf";
        QTest::newRow("drawn from bottom right") << QList<int>{2, 3, 1, 1} << "a\tb\tc\r\nd\te\tf";
        QTest::newRow("one cell") << QList<int>{2, 2, 2, 2} << "e";
        // A lone empty cell makes an empty text, and that must not wipe what was copied earlier.
        QTest::newRow("empty cell keeps clipboard") << QList<int>{3, 1, 3, 1} << "previous";
        // Here the empty row still adds a line break and a TAB, so the text isn't empty and
        // replaces the clipboard.
        QTest::newRow("empty row is still copied") << QList<int>{2, 1, 3, 2} << "d\te\r\n\t";
    }
    void copy() {
        QFETCH(QList<int>, sel);
        QFETCH(QString, clipboard);
        FakeServices fakes;
        fakes.clipboard->contents = "previous";
        Grid g = grid_of({"#", "A", "B", "C"}, rows_of({"a|b|c", "d|e|f", "||"}));
        select(g, sel);
        g_copy_selection(&g);
        QCOMPARE(fakes.clipboard->contents, clipboard);
        // clip_text must produce the same form from plain lists: TAB between cells, CR LF between
        // rows, none at the end.
        QCOMPARE(clip_text({{"a", "b", "c"}, {"d", "e", "f"}}), QString("a\tb\tc\r\nd\te\tf"));
        QCOMPARE(state().data_modified, qint16(0));
    }

    void cut() {
        FakeServices fakes;
        Grid g = grid_of({"#", "A", "B", "C"}, rows_of({"a|b|c", "d|e|f"}));
        g.set_col_width(2, 0); // hidden columns inside the selection are emptied as well
        g.select(1, 1, 2, 2);
        g_cut_selection(&g);
        QCOMPARE(fakes.clipboard->contents, QString("a\tb\r\nd\te"));
        QCOMPARE(data_of(g), (QStringList{"||c", "||f"}));
        QCOMPARE(selection_of(g), (QList<int>{1, 1, 2, 2}));
        QCOMPARE(state().data_modified, qint16(1));

        // The mark is cleared first, so a 1 afterwards could only come from the second cut.
        state().data_modified = 0;
        g_cut_selection(&g); // nothing left to empty: no change to mark
        QCOMPARE(state().data_modified, qint16(0));
    }

    void paste_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QString>("tag");

        // No break is left once the final CR LF is dropped, so this is a single line and goes into
        // every selected row. Afterwards the selection shrinks to the cursor cell.
        QTest::newRow("spreadsheet line over three rows")
            << 6 << QList<int>{5, 2, 7, 2} << "x\ty\r\n"
            << QStringList{"5,2=x", "5,3=y", "6,2=x", "6,3=y", "7,2=x", "7,3=y"}
            << QList<int>{5, 2, 5, 2} << "";
        // The selection covers columns 1 to 4, but only the cursor's column is filled. A single
        // value without TABs is also kept in the grid's tag; the other kinds of paste leave the
        // tag empty.
        QTest::newRow("one value fills the cursor column")
            << 6 << QList<int>{2, 1, 4, 4} << "abc" << QStringList{"2,1=abc", "3,1=abc", "4,1=abc"}
            << QList<int>{2, 1, 2, 1} << "abc";
        QTest::newRow("block cut at the last row")
            << 6 << QList<int>{6, 1, 6, 1} << "1\r\n2\r\n3" << QStringList{"6,1=1", "7,1=2"}
            << QList<int>{6, 1, 7, 1} << "";
        QTest::newRow("block one row too long")
            << 6 << QList<int>{6, 1, 6, 1} << "1\r\n2\r\n3\r\n"
            << QStringList{"6,1=1", "7,1=2"} << QList<int>{6, 1, 7, 1} << "";
        // An LF doesn't make a block: the cleaned text "ab" is one value and so ends up in the
        // tag.
        QTest::newRow("LF alone joins the text")
            << 6 << QList<int>{1, 1, 1, 1} << "a\nb" << QStringList{"1,1=ab"}
            << QList<int>{1, 1, 1, 1} << "ab";
        // 2 tabs over 2 lines average 1, so the block is two columns wide and "c" is dropped
        // although column 4 exists. The selection then marks the block, cut to the grid, not the
        // cells that got text.
        QTest::newRow("block width is the average")
            << 6 << QList<int>{2, 2, 2, 2} << "a\tb\tc\r\nd"
            << QStringList{"2,2=a", "2,3=b", "3,2=d"} << QList<int>{2, 2, 3, 3} << "";
        QStringList cells, upTo20;
        for (int k = 1; k <= 25; ++k) {
            cells << QStringLiteral("c%1").arg(k);
            if (k <= 20) upTo20 << QStringLiteral("1,%1=c%1").arg(k);
        }
        QTest::newRow("line cut at column 20") << 30 << QList<int>{1, 1, 1, 1} << cells.join('\t')
                                               << upTo20 << QList<int>{1, 1, 1, 1} << "";
        QTest::newRow("line cut at the last column")
            << 6 << QList<int>{1, 4, 1, 4} << "p\tq\tr\ts" << QStringList{"1,4=p", "1,5=q"}
            << QList<int>{1, 4, 1, 4} << "";
        // The selection was drawn upwards, so the rows from the cursor down to its end are none
        // and nothing is written.
        QTest::newRow("line with the end row above the cursor")
            << 6 << QList<int>{5, 2, 3, 2} << "x\ty" << QStringList{} << QList<int>{5, 2, 5, 2}
            << "";
        // The quote and the backtick become "_"; the brackets, the backslash, the brace and the
        // accented letter are dropped.
        QTest::newRow("cleaned text")
            << 6 << QList<int>{1, 1, 1, 1} << "a\"b`c[d]\\e{\u00e9" << QStringList{"1,1=a_b_cde"}
            << QList<int>{1, 1, 1, 1} << "a_b_cde";
        QTest::newRow("empty clipboard")
            << 6 << QList<int>{3, 3, 4, 4} << "" << QStringList{} << QList<int>{3, 3, 3, 3} << "";
        QTest::newRow("text the cleaner empties") << 6 << QList<int>{3, 3, 3, 3} << "[\\]"
                                                  << QStringList{} << QList<int>{3, 3, 3, 3} << "";
        // The last row must be worked out from the full count; a count wrapped to 16 bits would be
        // negative and place the end above the cursor.
        QTest::newRow("line count beyond 16 bits")
            << 6 << QList<int>{6, 2, 6, 2} << repeated("v\r\n", 40001)
            << QStringList{"6,2=v", "7,2=v"} << QList<int>{6, 2, 7, 2} << "";
        QTest::newRow("tab count beyond 16 bits")
            << 6 << QList<int>{1, 1, 1, 1} << "w" + QString(40000, '\t') << QStringList{"1,1=w"}
            << QList<int>{1, 1, 1, 1} << "";
        // Captions name the columns for the lookups and rules, so a paste must not write over
        // them.
        QTest::newRow("cursor on the caption row")
            << 6 << QList<int>{0, 1, 0, 1} << "zz" << QStringList{} << QList<int>{0, 1, 0, 1} << "";
    }
    void paste() {
        QFETCH(int, cols);
        QFETCH(QList<int>, sel);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, written);
        QFETCH(QList<int>, after);
        QFETCH(QString, tag);
        FakeServices fakes;
        fakes.clipboard->contents = clipboard;
        Grid g = empty_grid(cols);
        // A copy by value, taken before the paste, to compare size and captions with.
        const Grid before = g;
        select(g, sel);
        // Hidden on purpose: the paste must leave the grid visible whatever its state was before.
        g.visible = false;

        g_paste_clipboard(&g);

        QCOMPARE(written_cells(g), written);
        QCOMPARE(selection_of(g), after);
        QCOMPARE(g.tag, tag);
        QCOMPARE(g.rows(), before.rows()); // the grid never grows
        QCOMPARE(g.cols(), before.cols());
        for (int c = 0; c < cols; ++c)
            QCOMPARE(g.text(0, c), before.text(0, c));
        QVERIFY(g.visible);
        QCOMPARE(state().data_modified, qint16(1)); // every paste, even of nothing
    }

    // What a paste leaves out is counted: lines below the last row, and cells whose column
    // refuses the text (a flag column takes "On", "Off" or nothing); those keep their text.
    void pasteReport_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("rowsLeftOut");
        QTest::addColumn<int>("cellsRefused");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("block fits")
            << 5 << "x\tOn\r\ny\tOff" << 0 << 0
            << QStringList{"1,2=old", "5,1=x", "5,2=On", "6,1=y", "6,2=Off"};
        QTest::newRow("block two rows too long")
            << 6 << "1\r\n2\r\n3\r\n4\r\n"
            << 2 << 0 << QStringList{"1,2=old", "6,1=1", "7,1=2"};
        QTest::newRow("flag column refuses a mode")
            << 1 << "a\tFM\r\nb\tOn" << 0 << 1
            << QStringList{"1,1=a", "1,2=old", "2,1=b", "2,2=On"};
        QTest::newRow("one value refused") << 1 << "FM" << 0 << 1 << QStringList{"1,2=old"};
        // Rows 3 to 7 take 5 of the 10000 lines, so 9995 are left out.
        QTest::newRow("10,000 lines")
            << 3 << repeated("z\tOn\r\n", 10000) << 9995 << 0
            << QStringList{"1,2=old", "3,1=z", "3,2=On", "4,1=z", "4,2=On", "5,1=z",
                           "5,2=On",  "6,1=z", "6,2=On", "7,1=z", "7,2=On"};
    }
    void pasteReport() {
        QFETCH(int, row);
        QFETCH(QString, clipboard);
        QFETCH(int, rowsLeftOut);
        QFETCH(int, cellsRefused);
        QFETCH(QStringList, written);
        FakeServices fakes;
        fakes.clipboard->contents = clipboard;
        Grid g = grid_of({"#", "C1", "Delay"}, QList<QStringList>(7));
        // Set directly, so it stands although the flag column would refuse it in a paste. It shows
        // that a refused paste keeps the old text and doesn't blank the cell.
        g.set_text(1, 2, QStringLiteral("old"));
        // A block or a line with TABs starts at column 1; a single value goes straight into
        // "Delay" at column 2, the column with the rule under test.
        const int col = clipboard.contains(u'\r') || clipboard.contains(u'\t') ? 1 : 2;
        g.select(row, col, row, col);

        const PasteReport report = g_paste_clipboard(&g);

        QCOMPARE(report.rows_left_out, rowsLeftOut);
        QCOMPARE(report.cells_refused, cellsRefused);
        QCOMPARE(written_cells(g), written);
    }

    // A column's rule sees the row as the paste leaves it, not what the rule of a column
    // checked before wrote into its own view of the row: a CTCSS tone fills an empty "Mode"
    // only there, so the row stays unused and "Tone" keeps a text it empties in a used row.
    void pasteChecksTheRowAsPasted_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("cellsRefused");
        QTest::addColumn<QStringList>("written");
        // With "Mode" empty the row is unused, and "bad" stays in "Tone" without being counted.
        // With "FM" it is refused once in each of the two rows, hence 2.
        QTest::newRow("unused rows")
            << "" << 0 << QStringList{"1,2=67.0", "1,3=bad", "2,2=67.0", "2,3=bad"};
        QTest::newRow("used rows")
            << "FM" << 2 << QStringList{"1,1=FM", "1,2=67.0", "2,1=FM", "2,2=67.0"};
    }
    void pasteChecksTheRowAsPasted() {
        QFETCH(QString, mode);
        QFETCH(int, cellsRefused);
        QFETCH(QStringList, written);
        reset_state_for_model100();
        FakeServices fakes;
        const QString line = mode + "\t67.0\tbad";
        fakes.clipboard->contents = line + "\r\n" + line;
        Grid g = grid_of({"#", "Mode", "PL/DPL", "Tone"}, QList<QStringList>(3));
        g.select(1, 1, 1, 1);

        const PasteReport report = g_paste_clipboard(&g);

        QCOMPARE(report.cells_refused, cellsRefused);
        QCOMPARE(written_cells(g), written);
    }

    // Cells of the pasted lines that lay past the last column pasted (the grid's, column 20
    // of a single line, or the block's, as wide as its average line) are counted; empty ones
    // lose nothing.
    void pasteCountsCellsLeftOut_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("rowsLeftOut");
        QTest::addColumn<int>("cellsLeftOut");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("block wider than the grid")
            << 6 << QList<int>{2, 4, 2, 4} << "a\tb\tc\r\nd\te\tf" << 0 << 2
            << QStringList{"2,4=a", "2,5=b", "3,4=d", "3,5=e"};
        // 3 tabs over 3 lines average 1, so the block is two columns wide and the long second line
        // loses "d" and "e".
        QTest::newRow("ragged, one long line")
            << 6 << QList<int>{1, 1, 1, 1} << "a\r\nb\tc\td\te\r\nf" << 0 << 2
            << QStringList{"1,1=a", "2,1=b", "2,2=c", "3,1=f"};
        QTest::newRow("exact fit") << 6 << QList<int>{4, 4, 4, 4} << "a\tb\r\nc\td" << 0 << 0
                                   << QStringList{"4,4=a", "4,5=b", "5,4=c", "5,5=d"};
        // The 4 tabs average 2, which would reach column 6; the grid ends at 5. The cells cut off
        // are empty, so the paste still counts as complete.
        QTest::newRow("empty cells past the grid")
            << 6 << QList<int>{1, 4, 1, 4} << "a\t\t\r\nb\t\t" << 0 << 0
            << QStringList{"1,4=a", "2,4=b"};
        // The third line falls below the grid and counts as one row, while "c" and "f" count as
        // cells. "i" is not counted again.
        QTest::newRow("rows and cells past the grid")
            << 6 << QList<int>{6, 4, 6, 4} << "a\tb\tc\r\nd\te\tf\r\ng\th\ti" << 1 << 2
            << QStringList{"6,4=a", "6,5=b", "7,4=d", "7,5=e"};
        QStringList cells;
        for (int k = 1; k <= 25; ++k)
            cells << QStringLiteral("c%1").arg(k);
        QStringList upTo20;
        for (int k = 1; k <= 20; ++k)
            upTo20 << QStringLiteral("1,%1=c%1").arg(k);
        QTest::newRow("line past column 20")
            << 30 << QList<int>{1, 1, 1, 1} << cells.join('\t') << 0 << 5 << upTo20;
        QTest::newRow("line past the last column, three rows")
            << 6 << QList<int>{1, 4, 3, 4} << "p\tq\tr\ts" << 0 << 6
            << QStringList{"1,4=p", "1,5=q", "2,4=p", "2,5=q", "3,4=p", "3,5=q"};
    }
    void pasteCountsCellsLeftOut() {
        QFETCH(int, cols);
        QFETCH(QList<int>, sel);
        QFETCH(QString, clipboard);
        QFETCH(int, rowsLeftOut);
        QFETCH(int, cellsLeftOut);
        QFETCH(QStringList, written);
        FakeServices fakes;
        fakes.clipboard->contents = clipboard;
        Grid g = empty_grid(cols);
        select(g, sel);

        const PasteReport report = g_paste_clipboard(&g);

        QCOMPARE(written_cells(g), written);
        QCOMPARE(report.rows_left_out, rowsLeftOut);
        QCOMPARE(report.cells_left_out, cellsLeftOut);
        // None of these texts is refused, so complete() below depends on the two other counts
        // alone.
        QCOMPARE(report.cells_refused, 0);
        QCOMPARE(report.complete(), rowsLeftOut == 0 && cellsLeftOut == 0);
    }

    // A paste checks every cell as its rule would on a fresh copy of the row as the paste has
    // left it so far, and writes and counts the same cells; over mixes of texts for checked
    // columns, as blocks and as lines into several rows.
    void pasteChecksAsOnFreshCopies_data() {
        // `firstCol` repeats the cursor column of `sel`; it picks the texts to draw, so the two
        // must be changed together.
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("firstCol");
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("finalLineBreak");
        QTest::newRow("block from the first column")
            << QList<int>{1, 1, 1, 1} << 6 << 1 << 12 << true;
        QTest::newRow("block from the third column")
            << QList<int>{2, 3, 2, 3} << 6 << 3 << 8 << false;
        // The grid has 9 data rows, so 6 lines from row 6 fill rows 6 to 9 and leave two out.
        QTest::newRow("block past the last row") << QList<int>{6, 1, 6, 1} << 6 << 1 << 12 << true;
        QTest::newRow("block past the last column")
            << QList<int>{1, 6, 1, 6} << 4 << 1 << 10 << false;
        // With one line the selected rows matter: the same cells go into rows 1 to 7, each checked
        // against what its own row holds.
        QTest::newRow("line into rows") << QList<int>{1, 1, 7, 1} << 1 << 1 << 12 << true;
        QTest::newRow("line into one row") << QList<int>{4, 1, 4, 1} << 1 << 1 << 12 << false;
        QTest::newRow("line from the fifth column")
            << QList<int>{3, 5, 9, 5} << 1 << 5 << 9 << false;
    }
    void pasteChecksAsOnFreshCopies() {
        QFETCH(QList<int>, sel);
        QFETCH(int, lines);
        QFETCH(int, firstCol);
        QFETCH(int, cells);
        QFETCH(bool, finalLineBreak);
        for (int mix = 0; mix < 60; ++mix) {
            // The loop number is the seed, so a failure that names its mix can be repeated
            // exactly.
            QRandomGenerator random{quint32(mix)};
            QStringList text;
            for (int i = 0; i < lines; ++i) {
                QStringList line;
                // Each text is drawn from the list of the column it will land in. Past column 12
                // the lists start over: from column 6, the cell with k = 7 would be column 13 and
                // draws from list 1, so the cells cut off can hold text too.
                for (int k = 0; k < cells; ++k)
                    line << drawn_text(random, (firstCol + k - 1) % 12 + 1);
                text << line.join(u'\t');
            }
            const QString clipboard = text.join("\r\n") + (finalLineBreak ? "\r\n" : "");
            reset_state_for_model100();
            FakeServices fakes;
            fakes.clipboard->contents = clipboard;
            // Both grids begin as equal copies with the same selection, so a difference at the end
            // can only come from the two pastes.
            Grid expected = filled_checked_grid();
            Grid pasted = expected;
            select(expected, sel);
            select(pasted, sel);

            // The model takes the text as an argument, while the real paste reads it from the fake
            // clipboard; both must get the same string.
            const PasteReport plain = paste_plainly(expected, clipboard);
            const PasteReport report = g_paste_clipboard(&pasted);

            // Compares captions and row labels as well, so a stray write outside the pasted area
            // also shows.
            for (int r = 0; r < expected.rows(); ++r)
                for (int c = 0; c < expected.cols(); ++c)
                    QVERIFY2(pasted.text(r, c) == expected.text(r, c),
                             qPrintable(QString("mix %1, cell %2,%3: %4 for %5")
                                            .arg(mix)
                                            .arg(r)
                                            .arg(c)
                                            .arg(pasted.text(r, c), expected.text(r, c))));
            QCOMPARE(report.cells_refused, plain.cells_refused);
            QCOMPARE(report.cells_left_out, plain.cells_left_out);
            QCOMPARE(report.rows_left_out, plain.rows_left_out);
        }
    }

    void noGridGuards() {
        FakeServices fakes;
        g_copy_selection(nullptr);
        g_cut_selection(nullptr);
        g_paste_clipboard(nullptr);
        QCOMPARE(engine_state().List5.size(), 3);
        // One line per call. Each begins with a time stamp, so only its end is compared.
        for (const QString& line : engine_state().List5)
            QVERIFY(line.endsWith("g_r_elines no_invoer"));
        // A paste without a grid marks no change, whereas a paste of an empty clipboard into a
        // grid does.
        QCOMPARE(state().data_modified, qint16(0));
    }
};

// No QGuiApplication exists here, and Qt's own clipboard needs one, so tests that use the
// clipboard must create FakeServices first.
QTEST_GUILESS_MAIN(TestGridClipboard)
#include "tst_grid_clipboard.moc"
