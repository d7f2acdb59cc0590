/*
 * Exercises compaction of sparse rows, removal of one selected row, and copying of whole grids or
 * row ranges, all on in-memory Grid objects. The data-driven tests build a grid with sparse_grid
 * or grid_of, run one function on it and compare the result as "key|tag" strings, so a shifted row
 * shows at once. Side effects are checked as well: data_modified, the selection, the redraw and
 * visible flags, prompts and the List5 log. Those flags and logs live in global state, which init
 * resets first. A FakeServices object has to exist before a call whose prompts are to be read.
 */
#include "core/program_state.h"
#include "edit_fixture.h"
#include "grid/engine_state.h"
#include "grid/grid_copy.h"
#include "support/fakes.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;

namespace {

// Rows under "Frequency" and "Tag", labelled 1, 2 ...; the keyed rows hold "f<r>|t<r>", the others
// nothing, except that rows listed in `tagOnly` hold "|t<r>".
Grid sparse_grid(int rows, const QList<int>& keyed, const QList<int>& tagOnly = {}) {
    QList<QStringList> data;
    // r is the grid row, counted from 1 because row 0 holds the captions. With keyed {1, 4} and
    // tagOnly {2} the rows read "f1|t1", "|t2", "|", "f4|t4".
    for (int r = 1; r <= rows; ++r) {
        const QString tag =
            keyed.contains(r) || tagOnly.contains(r) ? QStringLiteral("t%1").arg(r) : QString();
        data << QStringList{keyed.contains(r) ? QStringLiteral("f%1").arg(r) : QString(), tag};
    }
    Grid g = grid_of({"#", "Frequency", "Tag"}, data);
    // The rows in data carry two cells for three captions, so the label column has to be filled
    // separately here.
    for (int r = 1; r <= rows; ++r)
        g.set_text(r, 0, QString::number(r));
    return g;
}

// Expected data rows: the given rows first, then blank rows up to `total`.
QStringList rows_then_blank(const QStringList& first, int total) {
    // If first already has total entries or more, it comes back unchanged. An added "|" stands for
    // a row whose two cells are both empty.
    QStringList out = first;
    while (out.size() < total)
        out << "|";
    return out;
}

// Row 0 is included, so the list index equals the grid row and index 1 is the first data row.
// data_of results differ: there index 0 is the first data row.
QStringList labels_of(const Grid& g) {
    QStringList out;
    for (int r = 0; r < g.rows(); ++r)
        out << g.text(r, 0);
    return out;
}

} // namespace

class TestGridCopy : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before every test function and again before every data row, so a
    // data_modified or List5 value left by one case cannot satisfy the next.
    void init() {
        reset_state();
        reset_engine_state();
    }

    void removeEmptyLines_data() {
        QTest::addColumn<QList<int>>("keyed");
        QTest::addColumn<QList<int>>("tagOnly");
        QTest::addColumn<int>("shrink");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("changed");
        QTest::newRow("rows 2, 5, 9 move up")
            << QList<int>{2, 5, 9} << QList<int>{} << 0
            << rows_then_blank({"f2|t2", "f5|t5", "f9|t9"}, 20) << true;
        // The same keys as above but with shrink 1: the 17 blank rows behind the three kept ones
        // are cut off instead of being left in place.
        QTest::newRow("rows 2, 5, 9 move up, shrink")
            << QList<int>{2, 5, 9} << QList<int>{} << 1 << QStringList{"f2|t2", "f5|t5", "f9|t9"}
            << true;
        // The keys already sit in rows 1 and 2 with no gap, so nothing moves and data_modified has
        // to stay 0.
        QTest::newRow("already packed") << QList<int>{1, 2} << QList<int>{} << 0
                                        << rows_then_blank({"f1|t1", "f2|t2"}, 20) << false;
        // Without any key and without shrinking, the grid is left as it was, tags included.
        // Indexes 2 and 6 are rows 3 and 7, since the list starts at data row 1.
        QTest::newRow("no key anywhere") << QList<int>{} << QList<int>{3, 7} << 0 << [] {
            QStringList s = rows_then_blank({}, 20);
            s[2] = "|t3";
            s[6] = "|t7";
            return s;
        }() << false;
        // Shrinking with no key to keep leaves one blank data row, not zero, and drops the tags of
        // rows 3 and 7. That counts as a change.
        QTest::newRow("no key anywhere, shrink")
            << QList<int>{} << QList<int>{3, 7} << 1 << QStringList{"|"} << true;
        // Row 4 moves up into row 2 and replaces "|t2": a tag without a key does not keep its row
        // alive.
        QTest::newRow("unkeyed text between rows is dropped")
            << QList<int>{1, 4} << QList<int>{2} << 0 << rows_then_blank({"f1|t1", "f4|t4"}, 20)
            << true;
    }
    void removeEmptyLines() {
        QFETCH(QList<int>, keyed);
        QFETCH(QList<int>, tagOnly);
        QFETCH(int, shrink);
        QFETCH(QStringList, expected);
        QFETCH(bool, changed);
        Grid g = sparse_grid(20, keyed, tagOnly);
        const QStringList labels = labels_of(g);
        Grid temp;
        // Starts the selection away from the home cell, so that finding {1, 1, 1, 1} afterwards
        // shows the call moved it.
        g.select(7, 2, 9, 2);
        g_r_elines(&g, &temp, shrink);
        QCOMPARE(data_of(g), expected);
        // Labels stay with the positions; a grid shrunk to no used row has a blank one.
        QStringList expectedLabels = labels.mid(0, g.rows());
        // Here the grid has two rows left, so mid(0, 2) gives {"#", "1"} and the "1" must become
        // blank.
        if (shrink == 1 && keyed.isEmpty()) expectedLabels[1].clear();
        QCOMPARE(labels_of(g), expectedLabels);
        QVERIFY(g.visible && g.redraw());
        // QCOMPARE needs both sides to have the same type, hence the cast to qint16.
        QCOMPARE(state().data_modified, qint16(changed ? 1 : 0));
        if (!keyed.isEmpty()) QCOMPARE(selection_of(g), (QList<int>{1, 1, 1, 1}));
        QCOMPARE(temp.rows(), int(keyed.size())); // the kept rows stay staged
    }

    // Covers a grid with captions but no data, the exact meaning of an empty key, and a null grid.
    // The temp grid is null throughout, which the calls must accept.
    void removeEmptyLinesEdges() {
        // Shrinking stops at the caption row: one row goes in and one row stays.
        Grid captions = grid_of({"#", "Frequency"}, {});
        g_r_elines(&captions, nullptr, 1);
        QCOMPARE(captions.rows(), 1);

        // The first data column decides. "|x" and "|z" have an empty key and go, while " |y" stays
        // because its key is not trimmed before the test.
        Grid blank = grid_of({"#", "Frequency", "Tag"}, rows_of({"|x", " |y", "|z"}));
        g_r_elines(&blank, nullptr, 1); // a single blank is a key
        QCOMPARE(data_of(blank), (QStringList{" |y"}));

        // A null grid is reported twice, by a prompt and by a List5 line. The size of 1 also shows
        // that the two calls above logged nothing.
        FakeServices fakes;
        g_r_elines(nullptr, nullptr, 0);
        QCOMPARE(fakes.prompter->texts(), QStringList{"error1"});
        QCOMPARE(engine_state().List5.size(), 1);
        QVERIFY(engine_state().List5[0].endsWith("g_r_elines no_invoer"));
    }

    // sel holds row, column, end row and end column, in the order Grid::select takes them.
    void removeLine_data() {
        QTest::addColumn<QList<int>>("sel");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");
        // The grid before the call. Row 5 is blank because removeLine leaves 5 out of the keyed
        // rows.
        const QStringList whole{"f1|t1", "f2|t2", "f3|t3", "f4|t4", "|",
                                "f6|t6", "f7|t7", "f8|t8", "f9|t9", "f10|t10"};
        // Rows 5 to 10 move up by one and a blank row fills row 10. The blank from row 5 survives
        // as row 4, so this call closes no other gaps, unlike g_r_elines.
        QTest::newRow("row 4 across columns")
            << QList<int>{4, 1, 4, 2} << 0
            << QStringList{"f1|t1", "f2|t2", "f3|t3", "|",       "f6|t6",
                           "f7|t7", "f8|t8", "f9|t9", "f10|t10", "|"}
            << QStringList{};
        // No row lies below row 10, so the effect is just that its text disappears.
        QTest::newRow("last row") << QList<int>{10, 1, 10, 1} << 0
                                  << whole.mid(0, 9) + QStringList{"|"} << QStringList{};
        QTest::newRow("three rows")
            << QList<int>{3, 1, 5, 1} << -1 << whole << QStringList{"Please select only one row."};
        // A single row is selected, yet the caption row is refused with the same message as a
        // multi-row selection.
        QTest::newRow("caption row")
            << QList<int>{0, 1, 0, 1} << -1 << whole << QStringList{"Please select only one row."};
    }
    void removeLine() {
        QFETCH(QList<int>, sel);
        QFETCH(int, result);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);
        FakeServices fakes;
        Grid g = sparse_grid(10, {1, 2, 3, 4, 6, 7, 8, 9, 10});
        Grid temp;
        g.select(sel[0], sel[1], sel[2], sel[3]);
        QCOMPARE(g_remove_line(&g, &temp), result);
        QCOMPARE(data_of(g), expected);
        // Ten data rows plus the captions. The count holds after a removal as well as after a
        // refusal, because the removed row is made up for at the end.
        QCOMPARE(g.rows(), 11);
        QCOMPARE(fakes.prompter->texts(), messages);
        QCOMPARE(state().data_modified, qint16(result == 0 ? 1 : 0));
        if (result == 0) QCOMPARE(selection_of(g), (QList<int>{1, 1, 1, 1}));

        QCOMPARE(g_remove_line(nullptr, &temp), -1);
        QVERIFY(engine_state().List5.last().endsWith("func g_remove_line no_invoer"));
    }

    // targetRows and targetCols include the caption row and the label column, so 4 by 3 is the
    // size of the source.
    void copyGrid_data() {
        QTest::addColumn<int>("targetRows");
        QTest::addColumn<int>("targetCols");
        QTest::addColumn<int>("reset");
        QTest::addColumn<int>("label");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("labels");
        // Row 1 exists beforehand and keeps its "x"; rows 2 and 3 are added by the copy and get
        // blank labels.
        QTest::newRow("fewer rows, labels kept")
            << 2 << 3 << 0 << 0 << QStringList{"T#", "TF", "TT"} << QStringList{"T#", "x", "", ""};
        // Copying labels affects the data rows alone: the corner cell still reads "T#", not the
        // source's "#".
        QTest::newRow("fewer rows, labels copied")
            << 2 << 3 << 0 << 1 << QStringList{"T#", "TF", "TT"}
            << QStringList{"T#", "1", "2", "3"};
        // The added third column receives its data but no caption, so captions are not taken from
        // the source even where the target has none.
        QTest::newRow("fewer columns")
            << 4 << 2 << 0 << 0 << QStringList{"T#", "TF", ""} << QStringList{"T#", "x", "x", "x"};
        // The size already fits, so the blanks come from the reset and not from resizing.
        QTest::newRow("reset") << 4 << 3 << 1 << 0 << QStringList{"", "", ""}
                               << QStringList{"", "", "", ""};
    }
    void copyGrid() {
        QFETCH(int, targetRows);
        QFETCH(int, targetCols);
        QFETCH(int, reset);
        QFETCH(int, label);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, labels);
        // The source captions "Frequency" and "Tag" differ from the target's "TF" and "TT", so a
        // copied caption would be noticed.
        Grid source = sparse_grid(3, {1, 2, 3});
        Grid target(targetRows, targetCols);
        const QStringList targetCaptions{"T#", "TF", "TT"};
        for (int c = 0; c < targetCols; ++c)
            target.set_text(0, c, targetCaptions[c]);
        for (int r = 1; r < targetRows; ++r)
            target.set_text(r, 0, "x");
        // Turned off first, so that the final check proves the call switched redraw on for both
        // grids and made the target visible.
        source.set_redraw(false);
        target.set_redraw(false);
        target.visible = false;

        g_copy_grid(&source, &target, reset, label);

        QCOMPARE(target.rows(), 4);
        QCOMPARE(target.cols(), 3);
        QCOMPARE(data_of(target), (QStringList{"f1|t1", "f2|t2", "f3|t3"}));
        QCOMPARE((QStringList{target.text(0, 0), target.text(0, 1), target.text(0, 2)}), captions);
        QCOMPARE(labels_of(target), labels);
        QVERIFY(source.redraw() && source.visible && target.redraw() && target.visible);
        QCOMPARE(state().data_modified, qint16(1));
    }

    void copyRows_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("messages");
        // start is the row before the first one copied: 10 gives rows 11 to 20. The expected row
        // count is count + 1 for the captions, here 11.
        QTest::newRow("rows 11 to 20") << 10 << 10 << 11 << "11|f11|t11" << QStringList{};
        // Rows 19 and 20 exist, 21 and 22 do not, yet the target still gets all 4 requested rows
        // plus captions.
        QTest::newRow("past the end stays blank") << 18 << 4 << 5 << "19|f19|t19" << QStringList{};
        // The source has 21 rows with its captions. A start of 21 passes silently and gives blank
        // rows; 22 does the same but also prompts.
        QTest::newRow("start = Rows") << 21 << 3 << 4 << "||" << QStringList{};
        QTest::newRow("start past Rows")
            << 22 << 3 << 4 << "||" << QStringList{"start index not found"};
        // A count or start of zero or below returns early: the target keeps its three rows and its
        // "t|keep|me".
        QTest::newRow("count 0") << 10 << 0 << 3 << "t|keep|me" << QStringList{};
        QTest::newRow("start 0") << 0 << 5 << 3 << "t|keep|me" << QStringList{};
        QTest::newRow("negative count") << 5 << -5 << 3 << "t|keep|me" << QStringList{};
    }
    void copyRows() {
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QStringList, messages);
        FakeServices fakes;
        Grid source = sparse_grid(20, range20());
        Grid target = grid_of({"#", "A", "B"}, rows_of({"keep|me", "x|y"}));
        target.set_text(1, 0, "t");
        g_copy_rows(&source, &target, start, count);
        QCOMPARE(target.rows(), rows);
        QCOMPARE((QStringList{target.text(1, 0), target.text(1, 1), target.text(1, 2)}.join('|')),
                 first);
        QCOMPARE(target.text(0, 1), QString("A")); // captions stay
        QCOMPARE(fakes.prompter->texts(), messages);
        // Target row 10 must hold source row 10 + 10 = 20, which checks the far end of the range.
        if (start == 10 && count == 10) QCOMPARE(target.text(10, 1), QString("f20"));
    }

private:
    // Every source row is keyed, so a blank row in the target can only come from beyond the
    // source.
    static QList<int> range20() {
        QList<int> out;
        for (int i = 1; i <= 20; ++i)
            out << i;
        return out;
    }
};

QTEST_GUILESS_MAIN(TestGridCopy)
#include "tst_grid_copy.moc"
