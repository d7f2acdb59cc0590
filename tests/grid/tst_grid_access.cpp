/*
 * Tests the functions that look up, read, count and clear the cells of a Grid by caption or row,
 * and what they do when given no grid. Many tests come in pairs: a _data function fills a table,
 * and Qt Test runs its partner once per table row, with QFETCH picking up the values by column
 * name. The functions under test use process-wide state, such as auto_redraw and the log List5 in
 * engine_state(), so init() resets it before each run. Grids come from make_grid: captions in row
 * 0, data rows from 1.
 */
#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "support/fakes.h"

#include "edit_fixture.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;

class TestGridAccess : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so an
    // auto_redraw or a List5 line left by one case can't reach the next.
    void init() {
        reset_state();
        reset_engine_state();
    }

    void findColumn_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("expected");
        // "Frequency" stands at columns 0, 1 and 3. The search starts at column 1 and stops at the
        // first hit, so the answer is 1, not 0 or 3.
        const QStringList caps{"Frequency", "Frequency", "Alpha Tag", "Frequency"};
        QTest::newRow("first match, case ignored") << caps << "frequency" << 1;
        // Captions are compared whole: letter case is ignored, but a blank at either end makes a
        // different caption.
        QTest::newRow("trailing blank") << caps << "Frequency " << -1;
        QTest::newRow("leading blank") << caps << " Frequency" << -1;
        QTest::newRow("other column") << caps << "ALPHA TAG" << 2;
        QTest::newRow("column 0 not searched") << QStringList{"#", "Frequency"} << "#" << -1;
        QTest::newRow("label column only") << QStringList{"Frequency"} << "Frequency" << -1;
    }
    void findColumn() {
        QFETCH(QStringList, captions);
        QFETCH(QString, caption);
        QFETCH(int, expected);
        Grid g = make_grid(captions, {{"1", "146.5200", "Tag"}});
        QCOMPARE(g_get_colnum(&g, caption), expected);
        // A known caption must yield the cell of the column just found, so both functions agree on
        // what a caption means; an unknown one yields an empty text.
        const QString data = g_get_data(&g, 1, caption);
        QCOMPARE(data, expected < 0 ? QString() : g.text(1, expected));
    }

    void redrawFollowsAutoRedraw_data() {
        QTest::addColumn<int>("autoRedraw");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("colnumRedraw");
        QTest::addColumn<bool>("dataRedraw");
        QTest::newRow("off, found") << int(kFalse) << "Frequency" << false << false;
        QTest::newRow("off, absent") << int(kFalse) << "Mode" << false << false;
        QTest::newRow("on, found") << int(kTrue) << "Frequency" << true << true;
        QTest::newRow("on, absent") << int(kTrue) << "Mode" << true << true;
    }
    void redrawFollowsAutoRedraw() {
        QFETCH(int, autoRedraw);
        QFETCH(QString, caption);
        QFETCH(bool, colnumRedraw);
        QFETCH(bool, dataRedraw);
        engine_state().auto_redraw = qint16(autoRedraw);
        Grid g = make_grid({"", "Frequency"}, {{"1", "146.5200"}});
        // Drawing starts off here, so a true result can only come from g_get_colnum switching it
        // on, which it does with auto_redraw set even if the caption is absent.
        g.set_redraw(false);
        g_get_colnum(&g, caption); // never switches drawing off
        QCOMPARE(g.redraw(), colnumRedraw);
        // Drawing starts on here, so the false expected with auto_redraw off shows that g_get_data
        // switched it off and left it off.
        g.set_redraw(true);
        g_get_data(&g, 1, caption);
        QCOMPARE(g.redraw(), dataRedraw);
    }

    void getDataRows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("error");
        QTest::newRow("caption row") << 0 << "Frequency" << false;
        QTest::newRow("data row") << 2 << "162.4000" << false;
        // One caption row and two data rows make 3 rows, so 2 is the last valid index and 3 the
        // first one refused.
        QTest::newRow("row = Rows") << 3 << "" << true;
        QTest::newRow("negative row") << -1 << "" << true;
    }
    void getDataRows() {
        QFETCH(int, row);
        QFETCH(QString, expected);
        QFETCH(bool, error);
        FakeServices fakes;
        Grid g = make_grid({"", "Frequency"}, {{"1", "146.5200"}, {"2", "162.4000"}});
        g.set_redraw(true);
        // The caption is asked for in lower case; row 0 still gives it back as the grid stores it,
        // "Frequency".
        QCOMPARE(g_get_data(&g, row, "frequency"), expected);
        QCOMPARE(fakes.prompter->texts(),
                 error ? QStringList{"row error in get_data"} : QStringList{});
        if (error) QVERIFY(g.redraw()); // drawing untouched on the error path
    }

    void noGridGuards() {
        // Log lines start with the time in seconds. The calls may cross into the next second, so
        // the time is taken before and after them and either stamp is accepted.
        const QTime before = QTime::currentTime();
        QCOMPARE(g_get_colnum(nullptr, "Frequency"), -1);
        QCOMPARE(g_get_data(nullptr, 1, "Frequency"), QString());
        QCOMPARE(g_get_header(nullptr), QString());
        g_clear_grid(nullptr);
        g_clear_row(nullptr, 1);
        QVERIFY(g_is_empty(nullptr));
        QCOMPARE(g_count_rows(nullptr), 0);

        const QTime after = QTime::currentTime();
        const QStringList& log = engine_state().List5;
        // Seven calls leave five lines, so at least two of them answer without logging. The order
        // of the lines is checked too.
        const QStringList texts{"func g_get_colnum no_invoer", "func g_get_data no_invoer",
                                "func g_get_header no_invoer", "g_r_elines no_invoer",
                                "g_r_elines no_invoer"};
        QCOMPARE(log.size(), texts.size());
        const QString stamps[] = {before.toString("HH:mm:ss"), after.toString("HH:mm:ss")};
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY2(log[i] == stamps[0] + texts[i] || log[i] == stamps[1] + texts[i],
                     qPrintable(log[i]));
        }
    }

    // The header lookup follows the cursor and covers column 0, which g_get_colnum leaves out.
    void headerOfCursorColumn() {
        Grid g = make_grid({"corner", "Frequency", "Alpha Tag"}, {{"1", "", ""}});
        g.set_col(2);
        QCOMPARE(g_get_header(&g), QString("Alpha Tag"));
        g.set_col(0);
        QCOMPARE(g_get_header(&g), QString("corner"));
    }

    void textColumns_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("text");
        // Unlike the column search, this test of a caption minds case and punctuation: "Frequency"
        // is no text column but "frequency" is, and "Object-ID" is none but "Object_ID" is. An
        // unlisted caption, even an empty one, counts as text.
        QTest::newRow("Frequency") << "Frequency" << false;
        QTest::newRow("frequency") << "frequency" << true;
        QTest::newRow("Object_ID") << "Object_ID" << true;
        QTest::newRow("Object-ID") << "Object-ID" << false;
        QTest::newRow("Hitcount") << "Hitcount" << false;
        QTest::newRow("HitCount") << "HitCount" << false;
        QTest::newRow("Stop Frequency") << "Stop Frequency" << false;
        QTest::newRow("Alpha Tag") << "Alpha Tag" << true;
        QTest::newRow("empty") << "" << true;
    }
    void textColumns() {
        QFETCH(QString, caption);
        QFETCH(bool, text);
        QCOMPARE(g_is_text_col(caption), text);
    }

    void usedRows_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<int>("count");
        QTest::newRow("captions only") << QList<QStringList>{} << 0;
        // Only the "Frequency" cell makes a row used; texts in the other columns don't count.
        QTest::newRow("key blank, rest filled")
            << QList<QStringList>{{"1", "", "Tag", "FM"}, {"2", "", "", "On"}} << 0;
        // Counting goes on past an unused row, and "0" is a value like any other: rows 1 and 3
        // give 2.
        QTest::newRow("two used, gap")
            << QList<QStringList>{{"1", "146.5200"}, {"2", ""}, {"3", "0"}} << 2;
    }
    void usedRows() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, count);
        Grid g = make_grid({"", "Frequency", "Alpha Tag", "Mode"}, rows);
        QCOMPARE(g_count_rows(&g), count);
        QCOMPARE(g_is_empty(&g), count == 0);
    }

    void clearGrid() {
        Grid g = make_grid({"#", "Frequency", "Alpha Tag"},
                           {{"1", "146.5200", "A"}, {"2", "162.4000", "B"}});
        // Width 0 hides column 2. Its cells must be emptied as well, and it must still be hidden
        // afterwards.
        g.set_col_width(2, 0);
        // The selection is drawn backwards, from bottom right to top left, to show that clearing
        // doesn't depend on where the user left it.
        g.select(2, 2, 1, 1);
        g.set_redraw(false);
        g_clear_grid(&g);
        QCOMPARE((QList<int>{g.row(), g.col(), g.row_sel(), g.col_sel()}),
                 (QList<int>{1, 1, 1, 1}));
        QCOMPARE(g.fill_style(), Grid::FillStyle::Single);
        QVERIFY(g.redraw());
        // The clip of a 2x2 block of empty cells is a TAB between columns and a CR between rows,
        // so one comparison covers all four cells.
        g.select(1, 1, 2, 2);
        QCOMPARE(g.clip(), QString("\t\r\t"));
        QCOMPARE(g.text(0, 1), QString("Frequency"));
        QCOMPARE(g.text(2, 0), QString("2"));
        QVERIFY(g.col_hidden(2));

        // With no data rows the call returns before it touches drawing, where the grid above had
        // it switched on.
        Grid captions = make_grid({"#", "Frequency"});
        captions.set_redraw(false);
        g_clear_grid(&captions);
        QCOMPARE(captions.text(0, 1), QString("Frequency"));
        QVERIFY(!captions.redraw()); // untouched

        Grid labels_only = make_grid({"#"}, {{"1"}, {"2"}});
        g_clear_grid(&labels_only); // no data column: the labels stay
        QCOMPARE(labels_only.text(2, 0), QString("2"));
    }

    void clearRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("column1");
        QTest::newRow("middle row") << 2 << QStringList{"a", "", "c"};
        QTest::newRow("caption row refused") << 0 << QStringList{"a", "b", "c"};
        // Three data rows make row 3 the last one, so 4 is the first index past the end.
        QTest::newRow("beyond the grid refused") << 4 << QStringList{"a", "b", "c"};
    }
    void clearRow() {
        QFETCH(int, row);
        QFETCH(QStringList, column1);
        Grid g = make_grid({"#", "Frequency", "Tag"},
                           {{"1", "a", "x"}, {"2", "b", "y"}, {"3", "c", "z"}});
        g_clear_row(&g, row);
        QCOMPARE(g.text(0, 1), QString("Frequency"));
        QCOMPARE(g.text(2, 0), QString("2"));
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(g.text(r, 1), column1[r - 1]);
        QCOMPARE(g.fill_style(), Grid::FillStyle::Single);
        // Only the accepted row moves the cursor, to its first data column; its label in column 0
        // stays.
        if (row == 2) {
            QCOMPARE(g.text(2, 2), QString());
            QCOMPARE((QList<int>{g.row(), g.col()}), (QList<int>{2, 1}));
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGridAccess)
#include "tst_grid_access.moc"
