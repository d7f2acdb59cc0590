/*
 * Runs the grid's row and block commands on small grids and compares cells, selection and the
 * changed mark with tabulated outcomes. A data-driven test has a _data function that fills a
 * table, and the body of the same name runs once per table row: it builds a grid, sets the
 * selection, calls one command and checks what is left. Commands and tests share the global
 * program and engine state, which init() resets before each run. Tests that expect a question,
 * message or beep put FakeServices in place first and read what it recorded.
 */
#include "core/program_state.h"
#include "edit_fixture.h"
#include "grid/engine_state.h"
#include "grid/grid_fill.h"
#include "grid/row_commands.h"
#include "support/fakes.h"
#include "support/model_start.h"

#include <QTest>
#include <functional>

using namespace qurel::core;
using namespace qurel::grid;

namespace {

using Command = std::function<void(Grid*)>;

// Rows "f<r>|t<r>" under "Frequency" and "Tag"; rows not in `keyed` have an empty key.
Grid numbered_grid(int rows, const QList<int>& keyed) {
    // Column 0 is the "#" column, so Frequency is column 1 and Tag column 2. Three rows with keyed
    // {1, 2} read "f1|t1", "f2|t2" and "|t3".
    QList<QStringList> data;
    for (int r = 1; r <= rows; ++r)
        data << QStringList{keyed.contains(r) ? QStringLiteral("f%1").arg(r) : QString(),
                            QStringLiteral("t%1").arg(r)};
    return grid_of({"#", "Frequency", "Tag"}, data);
}

// The rows numbered_grid() would hold after moving: "3" is old row 3, "0" an empty row.
QStringList moved(const QString& order, const QList<int>& keyed) {
    // The keyed list must be the one the grid was built with. With rows 1 to 7 keyed, "2,0,8"
    // gives "f2|t2", "|" and "|t8".
    QStringList out;
    for (const QString& n : order.split(',')) {
        const int r = n.toInt();
        // toInt() also returns 0 for text that is not a number, so a typing slip in an order
        // string reads as an empty row.
        out << (r == 0 ? QStringLiteral("|")
                       : (keyed.contains(r) ? QStringLiteral("f%1").arg(r) : QString()) +
                             QStringLiteral("|t%1").arg(r));
    }
    return out;
}

// Both ends are included, so range(1, 7) holds seven numbers; the list is empty when the end lies
// below the start.
QList<int> range(int from, int to) {
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// The four values are cursor row, cursor column, end row and end column, and all four must be
// present. The end may lie above or left of the cursor: {3, 1, 2, 1} has the cursor on row 3 and
// the end on row 2.
void select(Grid& g, const QList<int>& s) { g.select(s[0], s[1], s[2], s[3]); }

const QString kInsertQuestion =
    "Last line in this grid contains data: This data will be lost. Continue?";

} // namespace

// QFETCH and addColumn() need the type known to QMetaType. The macro has to stand at global scope,
// so it comes after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Command)

class TestRowCommands : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each test function and again before each data row. Otherwise a
    // data_modified of 1 left by one row would fail the next row that expects 0.
    void init() {
        reset_state();
        reset_engine_state();
    }

    void insert_data() {
        QTest::addColumn<QList<int>>("keyed");
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<bool>("clicked");
        // The column is int rather than Prompter::Answer so that -1 can be stored beside the real
        // answers.
        QTest::addColumn<int>("answer"); // -1: no answer scripted
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("order");
        const QString same = "1,2,3,4,5,6,7,8,9,10";
        const int yes = int(Prompter::Answer::Yes), no = int(Prompter::Answer::No);
        // Three selected rows put three empty rows in front of row 3, and old rows 8 to 10 fall
        // off the end. Their key cells are empty, so no question comes although t8 to t10 are
        // lost.
        QTest::newRow("room at the end: no question")
            << range(1, 7) << QList<int>{3, 1, 5, 1} << true << -1 << false
            << "1,2,0,0,0,3,4,5,6,7";
        QTest::newRow("last row keyed, No")
            << range(1, 10) << QList<int>{3, 1, 5, 1} << true << no << true << same;
        QTest::newRow("last row keyed, Yes") << range(1, 10) << QList<int>{3, 1, 5, 1} << true
                                             << yes << true << "1,2,0,0,0,3,4,5,6,7";
        // A selection in column 2 still inserts a whole row, and only old row 10 is pushed out.
        QTest::newRow("last row without key loses its text")
            << range(1, 7) << QList<int>{3, 2, 3, 2} << true << -1 << false
            << "1,2,0,3,4,5,6,7,8,9";
        // Rows 9 and 10 have no key but row 8 does, and three new rows would drop all of them. The
        // question therefore has to depend on every row that would be lost, not on the last one
        // alone.
        QTest::newRow("keyed row dropped above the last asks")
            << range(1, 8) << QList<int>{3, 1, 5, 1} << true << no << true << same;
        // With the end row above the cursor there is nothing to insert. The question is still
        // expected, and answering Yes changes no row.
        QTest::newRow("end row above the cursor")
            << range(1, 10) << QList<int>{3, 1, 2, 1} << true << yes << true << same;
        QTest::newRow("no grid clicked")
            << range(1, 7) << QList<int>{3, 1, 5, 1} << false << -1 << false << same;
    }
    void insert() {
        QFETCH(QList<int>, keyed);
        QFETCH(QList<int>, sel);
        QFETCH(bool, clicked);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, order);
        FakeServices fakes;
        // The answer has to be queued before the command runs, as the prompt is answered while the
        // command is executing.
        if (answer >= 0) fakes.prompter->answers.enqueue(Prompter::Answer(answer));
        Grid g = numbered_grid(10, keyed);
        // The command gets its grid as an argument but depends on cur_grid as well; null stands
        // for no grid having been clicked.
        engine_state().cur_grid = clicked ? &g : nullptr;
        select(g, sel);

        g_insert_lines(&g);

        QCOMPARE(data_of(g), moved(order, keyed));
        QCOMPARE(fakes.prompter->texts(), asked ? QStringList{kInsertQuestion} : QStringList{});
        if (asked) QCOMPARE(fakes.prompter->shown[0].title, QString("Warning"));
        QCOMPARE(selection_of(g), sel);
        QVERIFY(g.redraw());
        // The mark is expected only if a cell really changed, so a refused insert, or a Yes with
        // nothing to insert, must leave it at 0. The cast gives both sides of QCOMPARE the same
        // type.
        QCOMPARE(state().data_modified, qint16(data_of(g) != moved("1,2,3,4,5,6,7,8,9,10", keyed)));
    }

    void clearAndDelete_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");
        // The functions are converted to Command first because a streamed value must have exactly
        // the type of its column; a bare function name would not.
        const Command del = g_delete_cells, lines = g_clear_lines, column = g_clear_column;
        const QStringList full{"a1|i1|t1|h1", "a2|i2|t2|h2", "a3|i3|t3|h3"};
        const QStringList click{"Please click on a grid first."};
        // Rows 1 and 2 are selected over columns 1 to 4. Frequency and Tag are emptied, while
        // index and the zero-width column 4 keep their text.
        QTest::newRow("delete skips hidden and index columns")
            << del << QList<int>{1, 1, 2, 4} << true
            << QStringList{"|i1||h1", "|i2||h2", "a3|i3|t3|h3"} << QStringList{};
        QTest::newRow("delete in the index column")
            << del << QList<int>{1, 2, 3, 2} << true << full << QStringList{};
        // Columns running from 3 back to 1 delete nothing, whereas rows running upwards are
        // deleted, as "delete upwards" shows.
        QTest::newRow("delete right to left")
            << del << QList<int>{1, 3, 2, 1} << true << full << QStringList{};
        // A hidden column is spared inside a wider selection but emptied when it is the only
        // column selected.
        QTest::newRow("delete in one hidden column")
            << del << QList<int>{2, 4, 3, 4} << true
            << QStringList{"a1|i1|t1|h1", "a2|i2|t2|", "a3|i3|t3|"} << QStringList{};
        QTest::newRow("delete upwards")
            << del << QList<int>{3, 1, 2, 1} << true
            << QStringList{"a1|i1|t1|h1", "|i2|t2|h2", "|i3|t3|h3"} << QStringList{};
        // Delete stays silent without a clicked grid; the two clear commands answer the same case
        // with a message.
        QTest::newRow("delete without a click")
            << del << QList<int>{1, 1, 1, 1} << false << full << QStringList{};
        // Whole rows are emptied, including the index and hidden cells that delete spares,
        // although only column 3 is selected.
        QTest::newRow("clear lines") << lines << QList<int>{2, 3, 3, 3} << true
                                     << QStringList{"a1|i1|t1|h1", "|||", "|||"} << QStringList{};
        QTest::newRow("clear lines without a click")
            << lines << QList<int>{2, 3, 3, 3} << false << full << click;
        // Only row 2 is selected, but the column is emptied in all three rows.
        QTest::newRow("clear column")
            << column << QList<int>{2, 3, 2, 3} << true
            << QStringList{"a1|i1||h1", "a2|i2||h2", "a3|i3||h3"} << QStringList{};
        QTest::newRow("clear column without a click")
            << column << QList<int>{2, 3, 2, 3} << false << full << click;
    }
    void clearAndDelete() {
        QFETCH(Command, command);
        QFETCH(QList<int>, sel);
        QFETCH(bool, clicked);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);
        FakeServices fakes;
        Grid g = grid_of({"#", "Frequency", "index", "Tag", "Hidden"},
                         rows_of({"a1|i1|t1|h1", "a2|i2|t2|h2", "a3|i3|t3|h3"}));
        // Width 0 hides the column while data_of() still reports its text, so the test can tell
        // whether a command touched it.
        g.set_col_width(4, 0);
        const QStringList before = data_of(g);
        engine_state().cur_grid = clicked ? &g : nullptr;
        select(g, sel);

        command(&g);

        QCOMPARE(data_of(g), expected);
        QCOMPARE(fakes.prompter->texts(), messages);
        QCOMPARE(selection_of(g), sel);
        QCOMPARE(state().data_modified, qint16(expected != before));
    }

    void fillDown_data() {
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<QStringList>("expected");
        // Row 4 is the source for rows 5, 7 and 8. Hidden row 6 keeps its text, and Object_ID
        // keeps its own values although it lies inside the selected columns 1 to 3.
        QTest::newRow("hidden row skipped")
            << 6 << QList<int>{4, 1, 8, 3}
            << QStringList{"f1|o1|t1", "f2|o2|t2", "f3|o3|t3", "f4|o4|t4",
                           "f4|o5|t4", "f6|o6|t6", "f4|o7|t4", "f4|o8|t4"};
        // Row 4 is hidden, so row 5 supplies f5 for row 6, and row 4 itself stays as it was.
        QTest::newRow("hidden first row: the next one is the source")
            << 4 << QList<int>{4, 1, 6, 1}
            << QStringList{"f1|o1|t1", "f2|o2|t2", "f3|o3|t3", "f4|o4|t4",
                           "f5|o5|t5", "f5|o6|t6", "f7|o7|t7", "f8|o8|t8"};
        QTest::newRow("end row above the cursor")
            << 0 << QList<int>{4, 1, 2, 3}
            << QStringList{"f1|o1|t1", "f2|o2|t2", "f3|o3|t3", "f4|o4|t4",
                           "f5|o5|t5", "f6|o6|t6", "f7|o7|t7", "f8|o8|t8"};
    }
    void fillDown() {
        QFETCH(int, hidden);
        QFETCH(QList<int>, sel);
        QFETCH(QStringList, expected);
        QList<QStringList> rows;
        for (int r = 1; r <= 8; ++r)
            rows << QStringList{QStringLiteral("f%1").arg(r), QStringLiteral("o%1").arg(r),
                                QStringLiteral("t%1").arg(r)};
        Grid g = grid_of({"#", "Frequency", "Object_ID", "Tag"}, rows);
        // Row 0 holds the captions, so 0 can serve to say that no row is hidden.
        if (hidden) g.set_row_height(hidden, 0);
        const QStringList before = data_of(g);
        select(g, sel);
        g_fill_down(&g);
        QCOMPARE(data_of(g), expected);
        QCOMPARE(selection_of(g), sel);
        QCOMPARE(state().data_modified, qint16(expected != before));
    }

    void fillSeries_data() {
        QTest::addColumn<QStringList>("column");
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("after");
        // The closing digits 009 count as 9 and the next cell gets a plain 10, so the padding
        // goes. The selection shrinks to the last filled cell, (5, 1).
        QTest::newRow("CH009 counts on without zeros")
            << QStringList{"CH009", "", "", "", "", ""} << QList<int>{1, 1, 5, 1} << true
            << QStringList{"CH009", "CH10", "CH11", "CH12", "CH13", ""} << QList<int>{5, 1, 5, 1};
        // An empty start cell is itself written with 1, so the four selected rows hold 1 to 4.
        QTest::newRow("empty cell starts at 1")
            << QStringList{"", "", "", "", "", ""} << QList<int>{1, 1, 4, 1} << true
            << QStringList{"1", "2", "3", "4", "", ""} << QList<int>{4, 1, 4, 1};
        // The second cell sets the step: 110 - 100 = 10, which gives 120 and 130. Where the second
        // cell is empty, as after CH009, the step is 1.
        QTest::newRow("step from the row below")
            << QStringList{"100", "110", "", "", "", ""} << QList<int>{1, 1, 4, 1} << true
            << QStringList{"100", "110", "120", "130", "", ""} << QList<int>{4, 1, 4, 1};
        QTest::newRow("no digit at the end")
            << QStringList{"Police", "", "", "", "", ""} << QList<int>{1, 1, 4, 1} << true
            << QStringList{"Police", "", "", "", "", ""} << QList<int>{1, 1, 4, 1};
        // The last six digits are counted and the leading 9 is kept as text: 999999 + 1 = 1000000
        // gives "91000000". The limit applies to the digits read, not to the length of the result.
        QTest::newRow("only six digits count")
            << QStringList{"9999999", "", "", "", "", ""} << QList<int>{1, 1, 3, 1} << true
            << QStringList{"9999999", "91000000", "91000001", "", "", ""} << QList<int>{3, 1, 3, 1};
        // The two blanks are passed over in the search for the number and left out of the new
        // cell, but the start cell keeps them.
        QTest::newRow("trailing blanks dropped")
            << QStringList{"Unit 9  ", "", "", "", "", ""} << QList<int>{1, 1, 2, 1} << true
            << QStringList{"Unit 9  ", "Unit 10", "", "", "", ""} << QList<int>{2, 1, 2, 1};
        QTest::newRow("two columns selected")
            << QStringList{"CH1", "", "", "", "", ""} << QList<int>{1, 1, 4, 2} << true
            << QStringList{"CH1", "", "", "", "", ""} << QList<int>{1, 1, 4, 2};
        QTest::newRow("no grid clicked")
            << QStringList{"CH1", "", "", "", "", ""} << QList<int>{1, 1, 4, 1} << false
            << QStringList{"CH1", "", "", "", "", ""} << QList<int>{1, 1, 4, 1};
    }
    void fillSeries() {
        QFETCH(QStringList, column);
        QFETCH(QList<int>, sel);
        QFETCH(bool, clicked);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, after);
        Grid g = grid_of({"#", "Alpha Tag", "Other"}, rows_of(column));
        engine_state().cur_grid = clicked ? &g : nullptr;
        select(g, sel);
        g_fill_series(&g);
        QStringList got;
        for (int r = 1; r < g.rows(); ++r)
            got << g.text(r, 1);
        QCOMPARE(got, expected);
        QCOMPARE(selection_of(g), after);
        // Drawing and visibility must both be on when the command returns, also when it refused to
        // fill.
        QVERIFY(g.visible && g.redraw());
        QCOMPARE(state().data_modified, qint16(expected != column));
    }

    void shift_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QList<int>>("after");
        const Command up = g_shift_up, down = g_shift_down;
        // Row 3 trades places with row 2. The cursor follows the moved row and goes from column 2
        // to column 1.
        QTest::newRow("up") << up << QList<int>{3, 2, 3, 2} << "1,3,2,4" << QList<int>{2, 1, 2, 1};
        QTest::newRow("down") << down << QList<int>{2, 2, 2, 2} << "1,3,2,4"
                              << QList<int>{3, 1, 3, 1};
        QTest::newRow("up from the first row")
            << up << QList<int>{1, 1, 1, 1} << "1,2,3,4" << QList<int>{1, 1, 1, 1};
        QTest::newRow("down from the last row")
            << down << QList<int>{4, 1, 4, 1} << "1,2,3,4" << QList<int>{4, 1, 4, 1};
        QTest::newRow("two rows selected")
            << up << QList<int>{2, 1, 3, 1} << "1,2,3,4" << QList<int>{2, 1, 3, 1};
    }
    void shift() {
        QFETCH(Command, command);
        QFETCH(QList<int>, sel);
        QFETCH(QString, order);
        QFETCH(QList<int>, after);
        FakeServices fakes;
        Grid g = numbered_grid(4, range(1, 4));
        g.set_col_width(2, 0); // hidden columns move too
        select(g, sel);
        command(&g);
        // In this table the untouched order marks exactly the refused moves. Each of those must
        // beep once and leave selection and changed mark alone.
        const bool refused = order == "1,2,3,4";
        QCOMPARE(data_of(g), moved(order, range(1, 4)));
        QCOMPARE(selection_of(g), after);
        QCOMPARE(fakes.beeper->count, refused ? 1 : 0);
        QCOMPARE(state().data_modified, qint16(refused ? 0 : 1));
    }

    void cleanupGrid_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        // Row 2 has a tag but no frequency, so it is emptied in place; the row below does not move
        // up.
        QTest::newRow("channels without frequency")
            << QStringList{"#", "Frequency", "Alpha Tag"}
            << QStringList{"146.52|Tag1", "|Orphan", "162.4|Wx"}
            << QStringList{"146.52|Tag1", "|", "162.4|Wx"};
        // Talkgroup is the key here although it is column 2. The row "B||2" has none and loses
        // both its tag and its index.
        QTest::newRow("talkgroups, key column emptied too")
            << QStringList{"#", "Alpha Tag", "Talkgroup", "index"} << QStringList{"A|100|1", "B||2"}
            << QStringList{"A|100|1", "||"};
        QTest::newRow("no key caption") << QStringList{"#", "Name", "Note"}
                                        << QStringList{"|x", "y|"} << QStringList{"|x", "y|"};
        QTest::newRow("caption letter case counts")
            << QStringList{"#", "frequency", "Alpha Tag"} << QStringList{"|Orphan"}
            << QStringList{"|Orphan"};
    }
    void cleanupGrid() {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        Grid g = grid_of(captions, rows_of(rows));
        g.select(2, 2, 2, 2);
        g_cleanup_grid(&g);
        QCOMPARE(data_of(g), expected);
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas. The selection goes to (1, 1) even when no row was emptied.
        QCOMPARE(selection_of(g), (QList<int>{1, 1, 1, 1}));
        QCOMPARE(state().data_modified, qint16(expected != rows));
    }

    void selectAllAndRows() {
        Grid g = numbered_grid(5, range(1, 5));
        g.select(2, 2, 3, 2);
        // Rows 2 and 3 stay selected and widen to columns 1 to 2. Selecting all then runs from (1,
        // 1) to (5, 2), leaving out the captions and column 0.
        g_select_rows(&g);
        QCOMPARE(selection_of(g), (QList<int>{2, 1, 3, 2}));
        g_select_all(&g);
        QCOMPARE(selection_of(g), (QList<int>{1, 1, 5, 2}));
    }

    void noGridGuards() {
        FakeServices fakes;
        Grid clicked;
        // A clicked grid is in place so that the null argument alone has to make the commands
        // return.
        engine_state().cur_grid = &clicked;
        for (const Command& logged :
             {Command(g_insert_lines), Command(g_delete_cells), Command(g_fill_down),
              Command(g_fill_series), Command(g_select_all), Command(g_shift_up),
              Command(g_shift_down), Command(g_cleanup_grid)})
            logged(nullptr);
        // These three calls also get null but should add no log line, since the eight commands
        // above account for the eight entries expected.
        g_clear_lines(nullptr);
        g_clear_column(nullptr);
        g_select_rows(nullptr);
        QCOMPARE(engine_state().List5.size(), 8);
        for (const QString& line : engine_state().List5)
            QVERIFY(line.endsWith("g_r_elines no_invoer"));
        // The shift commands beep when they refuse a move, but a missing grid must not sound like
        // one.
        QCOMPARE(fakes.beeper->count, 0);
    }
};

QTEST_GUILESS_MAIN(TestRowCommands)
#include "tst_row_commands.moc"
