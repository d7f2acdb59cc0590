/*
 * Runs the column text tools on small one-purpose grids: filling alpha tags from other columns,
 * aligning, changing letter case, splitting comments and converting talkgroup notation. Most tests
 * are tables of a cell and its expected text, and they share one rule: data_modified becomes 1
 * exactly when a cell changed. That flag and the message list List5 are global, so init resets
 * them before each data row. Many grids hold a second column or prefilled cells that show whether
 * a tool wrote outside its target.
 */
#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/text_tools.h"
#include "model/model_state.h"

#include "edit_fixture.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;

namespace {

// Includes the label in column 0, so callers that want data cells only have to skip the first
// entry.
QStringList row_texts(const Grid& g, int r) {
    QStringList out;
    for (int c = 0; c < g.cols(); ++c)
        out << g.text(r, c);
    return out;
}

QString blanks(int n) { return QString(n, u' '); }

// The alpha tag of one row after running a column tool on it.
QString converted(const QString& tag, const std::function<void(Grid*)>& tool) {
    // The grid is gone when this returns, but data_modified is global and can still be checked by
    // the caller.
    Grid g = make_grid({"", "Frequency", "Alpha Tag"}, {{"1", "146.5200", tag}});
    tool(&g);
    return g.text(1, 2);
}

} // namespace

class TestTextTools : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row as well, so the flag and the message count start afresh; the
    // exact size checks on List5 depend on that.
    void init() {
        reset_state_for_model100();
        reset_model_state();
        apply_caption_defaults();
        reset_engine_state();
    }

    // Only g_copy_alpha and g_align_text log a missing grid. The other tools return silently, so
    // the count must still be 2 at the end.
    void noGrid() {
        g_copy_alpha(nullptr);
        QVERIFY(engine_state().List5.last().endsWith("g_copy_alpha no_invoer"));
        g_align_text(nullptr, QString(), AlignCenter);
        QVERIFY(engine_state().List5.last().endsWith("g_align_text no_invoer"));
        QCOMPARE(engine_state().List5.size(), 2);
        for (auto tool : {g_convert_alpha, g_convert_selection})
            tool(nullptr, ConvertUpper);
        g_split_comments(nullptr, ",");
        g_convert_afs(nullptr);
        g_convert_decimal(nullptr);
        QCOMPARE(engine_state().List5.size(), 2);
    }

    void copyAlpha_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QStringList>("expected");
        const QStringList freq{"", "Frequency", "Alpha Tag"};
        const QStringList range{"", "Start Frequency", "Stop Frequency", "Alpha Tag"};
        QTest::newRow("frequency") << freq << QStringList{"1", "146.5200", ""}
                                   << QStringList{"1", "146.5200", "146.5200 MHz"};
        // Only a truly empty tag is filled; a single blank counts as text and is kept.
        QTest::newRow("blank tag kept")
            << freq << QStringList{"1", "146.5200", " "} << QStringList{"1", "146.5200", " "};
        QTest::newRow("empty key") << freq << QStringList{"1", "", ""} << QStringList{"1", "", ""};
        QTest::newRow("talkgroup")
            << QStringList{"", "Talkgroup", "Alpha Tag"} << QStringList{"1", "1000", ""}
            << QStringList{"1", "1000", "ID:1000"};
        // Each limit contributes its first five characters: 1240.000 gives "1240." and 1300.000
        // gives "1300.", joined by a dash.
        QTest::newRow("range") << range << QStringList{"1", "1240.000", "1300.000", ""}
                               << QStringList{"1", "1240.000", "1300.000", "1240.-1300."};
        // Without a stop value the dash stays at the end, and the next row shows the same when the
        // stop column is missing altogether.
        QTest::newRow("range without stop") << range << QStringList{"1", "144.000", "", ""}
                                            << QStringList{"1", "144.000", "", "144.0-"};
        QTest::newRow("no stop column")
            << QStringList{"", "Start Frequency", "Alpha Tag"} << QStringList{"1", "144.000", ""}
            << QStringList{"1", "144.000", "144.0-"};
        // A Unit ID takes precedence over the frequency in the same row.
        QTest::newRow("unit wins") << QStringList{"", "Frequency", "Unit ID", "Alpha Tag"}
                                   << QStringList{"1", "146.5200", "123", ""}
                                   << QStringList{"1", "146.5200", "123", "UID:123"};
        QTest::newRow("stop column only")
            << QStringList{"", "Stop Frequency", "Alpha Tag"} << QStringList{"1", "148.000", ""}
            << QStringList{"1", "148.000", ""};
        QTest::newRow("no alpha column")
            << QStringList{"", "Frequency", "Comments"} << QStringList{"1", "146.5200", ""}
            << QStringList{"1", "146.5200", ""};
    }
    void copyAlpha() {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, row);
        QFETCH(QStringList, expected);
        Grid g = make_grid(captions, {row});
        // The tool has to fill the tag even when the caller has already turned drawing off.
        g.set_redraw(false);
        g_copy_alpha(&g);
        QCOMPARE(row_texts(g, 1), expected);
        QCOMPARE(state().data_modified, qint16(row != expected ? 1 : 0));
    }

    void alignText_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        // Four characters longer than the field of 16 that centring and right alignment work to.
        const QString twenty = "ABCDEFGHIJKLMNOPQRST";
        // The cell is trimmed, then padded on the left only: (16 - 3) / 2 gives 6 blanks, and no
        // blanks follow the text.
        QTest::newRow("center") << "" << 1 << "ABC" << blanks(6) + "ABC";
        QTest::newRow("center even") << "" << 1 << " ABCD " << blanks(6) + "ABCD";
        // 16 - 3 gives 13 leading blanks.
        QTest::newRow("right") << "" << 2 << "ABC" << blanks(13) + "ABC";
        // Text that is too long loses its right end in both padded modes, while mode 0 trims the
        // outer blanks and keeps all 20 letters.
        QTest::newRow("center cuts") << "" << 1 << twenty << twenty.left(16);
        QTest::newRow("right cuts") << "" << 2 << twenty << twenty.left(16);
        QTest::newRow("trim never cuts") << "" << 0 << "  " + twenty + " " << twenty;
        QTest::newRow("empty not padded") << "" << 1 << ""
                                          << "";
        // Trimming leaves nothing here, so the cell becomes empty instead of being filled with 16
        // blanks, and that counts as a change.
        QTest::newRow("blanks not padded") << "" << 2 << "   "
                                           << "";
        QTest::newRow("other mode") << "" << 3 << " ABC"
                                    << " ABC";
        QTest::newRow("named column") << "Frequency" << 2 << "146.5200" << blanks(8) + "146.5200";
        QTest::newRow("absent column") << "Mode" << 0 << " ABC"
                                       << " ABC";
    }
    void alignText() {
        QFETCH(QString, caption);
        QFETCH(int, mode);
        QFETCH(QString, cell);
        QFETCH(QString, expected);
        // Both columns get the same cell, so aligning the wrong one would be noticed. An empty
        // caption selects column 2, the alpha tag.
        Grid g = make_grid({"", "Frequency", "Alpha Tag"}, {{"1", cell, cell}});
        const int col = caption == "Frequency" ? 1 : 2;
        // 3 - col turns column 1 into 2 and 2 into 1.
        const QString other = g.text(1, 3 - col);
        g_align_text(&g, caption, mode);
        QCOMPARE(g.text(1, col), expected);
        QCOMPARE(g.text(1, 3 - col), other);
        QCOMPARE(state().data_modified, qint16(cell != expected ? 1 : 0));
        // Drawing must be on after the call; the row with the absent column is exempt from this
        // check.
        QVERIFY(g.redraw() || caption == "Mode");
    }

    void convertAlpha_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper") << 0 << "Fire Dept"
                               << "FIRE DEPT";
        QTest::newRow("lower") << 1 << "Fire Dept"
                               << "fire dept";
        // Capitals come only at the start and after a blank or tab. A dash or slash does not begin
        // a new word, so DEPT after the dash turns to lower case.
        QTest::newRow("proper") << 2 << "FIRE-DEPT north"
                                << "Fire-dept North";
        QTest::newRow("proper after tab") << 2 << "a\tb/c"
                                          << "A\tB/c";
        // Case alternates by position in the whole text, blanks included: the blank sits at
        // position 4, so the d at 5 is lower case and the E at 6 upper.
        QTest::newRow("mixed") << 4 << "fire dept"
                               << "FiRe dEpT";
        // Runs of blanks do not always shrink to one. The lengths fit two passes, three blanks to
        // one and then two to one: 5 becomes 3 and then 2, while 6 becomes 2 and then 1.
        const int runs[][2] = {{2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 1},
                               {7, 2}, {8, 2}, {9, 2}, {10, 2}};
        for (const auto& run : runs)
            QTest::addRow("blank run %d", run[0]) << 3 << "A" + blanks(run[0]) + "B"
                                                  << "A" + blanks(run[1]) + "B";
        // An unknown mode on either side of the range leaves the text and the modified flag alone.
        QTest::newRow("mode 5") << 5 << "Fire"
                                << "Fire";
        QTest::newRow("mode -1") << -1 << "Fire"
                                 << "Fire";
    }
    void convertAlpha() {
        QFETCH(int, mode);
        QFETCH(QString, tag);
        QFETCH(QString, expected);
        QCOMPARE(converted(tag, [mode](Grid* g) { g_convert_alpha(g, mode); }), expected);
        QCOMPARE(state().data_modified, qint16(tag != expected ? 1 : 0));
        // The selection form converts the same way.
        state().data_modified = 0;
        // Selects just the tag cell, so g_convert_selection must reach the same result as the
        // whole-column tool. The flag is cleared first, otherwise the earlier conversion would
        // hide a missing update.
        auto selected = [mode](Grid* g) {
            g->select(1, 2, 1, 2);
            g_convert_selection(g, mode);
        };
        QCOMPARE(converted(tag, selected), expected);
        QCOMPARE(state().data_modified, qint16(tag != expected ? 1 : 0));
    }

    void convertSelection_data() {
        QTest::addColumn<QList<int>>("selection"); // row, col, row_sel, col_sel
        QTest::addColumn<QString>("expected");     // the tags of rows 1 to 3
        QTest::newRow("rows 2 and 3") << QList<int>{2, 2, 3, 2} << "a B C";
        QTest::newRow("whole column") << QList<int>{1, 2, 3, 2} << "A B C";
        // A selection wider than one column is refused as a whole; the tags are not converted even
        // though they lie inside it.
        QTest::newRow("spans neighbour") << QList<int>{1, 2, 3, 3} << "a b c";
        // The anchor row lies below the end row, and nothing is converted.
        QTest::newRow("dragged upward") << QList<int>{3, 2, 1, 2} << "a b c";
        QTest::newRow("other column") << QList<int>{1, 1, 3, 1} << "a b c";
        // Row 0 is skipped while the rest of the selection, row 1, is still converted.
        QTest::newRow("caption row left alone") << QList<int>{0, 2, 1, 2} << "A b c";
    }
    void convertSelection() {
        QFETCH(QList<int>, selection);
        QFETCH(QString, expected);
        Grid g = make_grid({"", "Frequency", "Alpha Tag", "Comments"},
                           {{"1", "1", "a"}, {"2", "2", "b"}, {"3", "3", "c"}});
        g.select(selection[0], selection[1], selection[2], selection[3]);
        g_convert_selection(&g, ConvertUpper);
        QCOMPARE(QStringList({g.text(1, 2), g.text(2, 2), g.text(3, 2)}).join(' '), expected);
        QCOMPARE(g.text(0, 2), QString("Alpha Tag"));
    }

    void splitComments_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("expected"); // columns 1 to 8
        // Dashes mark cells the tool has not written, which tells an untouched cell from one that
        // received an empty part.
        const QStringList dashes{"-", "-", "-", "-", "-", "-", "-", "-"};
        QTest::newRow("three parts")
            << ","
            << "146.5200,Fire,FM" << QStringList{"146.5200", "Fire", "FM", "-", "-", "-", "-", "-"};
        // Parts 9 to 12 are dropped, because only columns 1 to 8 lie before the comments column.
        QTest::newRow("twelve parts")
            << ","
            << "1,2,3,4,5,6,7,8,9,10,11,12" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
        // Empty parts are written and blanks are kept. The trailing comma yields a fourth, empty
        // part, so column 4 loses its dash.
        QTest::newRow("adjacent and blank")
            << ","
            << "a,, b," << QStringList{"a", "", " b", "", "-", "-", "-", "-"};
        // Without a match nothing is written, not even the whole comment to column 1. The match is
        // case sensitive, and an empty separator does nothing.
        QTest::newRow("no separator") << ","
                                      << "146.5200 Fire" << dashes;
        QTest::newRow("other letter case") << "x"
                                           << "aXb" << dashes;
        QTest::newRow("empty separator") << ""
                                         << "a,b" << dashes;
    }
    void splitComments() {
        QFETCH(QString, separator);
        QFETCH(QString, comment);
        QFETCH(QStringList, expected);
        QStringList captions{"", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "Comments"};
        QStringList row{"1", "-", "-", "-", "-", "-", "-", "-", "-", comment};
        Grid g = make_grid(captions, {row});
        g_split_comments(&g, separator);
        QCOMPARE(row_texts(g, 1).mid(1, 8), expected);
        QCOMPARE(g.text(1, 9), comment); // the last column is never written
        QCOMPARE(engine_state().auto_redraw, kTrue);
        QCOMPARE(state().data_modified, qint16(expected != row.mid(1, 8) ? 1 : 0));
    }

    void splitCommentsStaysInGrid() {
        // A comments column among the written columns is overwritten by its own part; a grid
        // too narrow for any part is left alone.
        Grid g = make_grid({"", "Frequency", "Comments", "Mode"}, {{"1", "", "x,y,z"}});
        // x goes to column 1 and y to column 2, over the comment itself; z would need column 3,
        // which is the last and stays empty.
        g_split_comments(&g, ",");
        QCOMPARE(row_texts(g, 1), QStringList({"1", "x", "y", ""}));
        Grid narrow = make_grid({"", "Comments"}, {{"1", "a,b"}});
        g_split_comments(&narrow, ",");
        QCOMPARE(row_texts(narrow, 1), QStringList({"1", "a,b"}));
    }

    void talkgroupNotation_data() {
        QTest::addColumn<bool>("toAfs");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("expected");
        // 1000 = 7 * 128 + 104 and 104 = 13 * 8 + 0, which gives 07, 13 and 0.
        QTest::newRow("afs 1000") << true << "1000"
                                  << "07-130";
        QTest::newRow("afs 130 leading blank") << true << " 130"
                                               << "01-002";
        // 2.5 is rounded to the even neighbour 2, not up to 3.
        QTest::newRow("afs half to even") << true << "2.5"
                                          << "00-002";
        QTest::newRow("afs 2047") << true << "2047"
                                  << "15-157";
        // Values above 2047 are held at 2047, so the result is that of the row before; 40000
        // further down is left as it was.
        QTest::newRow("afs 5000") << true << "5000"
                                  << "15-157";
        QTest::newRow("afs too large") << true << "40000"
                                       << "40000";
        QTest::newRow("afs zero") << true << "0"
                                  << "0";
        QTest::newRow("afs no digits") << true << "abc"
                                       << "abc";
        QTest::newRow("afs already afs") << true << "07-130"
                                         << "07-130";
        QTest::newRow("dec 07-130") << false << "07-130"
                                    << "1000";
        // A missing last digit counts as 0: 128 + 5 * 8 = 168, padded to four digits.
        QTest::newRow("dec short") << false << "01-05"
                                   << "0168";
        // The first two parts are each held at 15: 15 * 128 + 15 * 8 + 0 = 2040.
        QTest::newRow("dec clamped") << false << "20-200"
                                     << "2040";
        // The dash must be the third character, otherwise the cell is not taken for this notation.
        QTest::newRow("dec no dash third") << false << "7-13"
                                           << "7-13";
        QTest::newRow("dec decimal") << false << "1000"
                                     << "1000";
    }
    void talkgroupNotation() {
        QFETCH(bool, toAfs);
        QFETCH(QString, cell);
        QFETCH(QString, expected);
        // The tag repeats the talkgroup text to show that only the Talkgroup column is converted,
        // and the empty second row must stay empty.
        Grid g = make_grid({"", "Talkgroup", "Alpha Tag"}, {{"1", cell, cell}, {"2", "", ""}});
        toAfs ? g_convert_afs(&g) : g_convert_decimal(&g);
        QCOMPARE(g.text(1, 1), expected);
        QCOMPARE(g.text(1, 2), cell);
        QCOMPARE(g.text(2, 1), QString());
        QCOMPARE(state().data_modified, qint16(cell != expected ? 1 : 0));
    }
};

// A core application is enough, as the tools work on the grid's text and no widget is created.
QTEST_GUILESS_MAIN(TestTextTools)
#include "tst_text_tools.moc"
