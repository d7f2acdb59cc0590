// The table model over a grid: headers, roles and editing, and the signals that engine
// commands send through it (one range per command, one for a long paste).
#include "core/modified_flag.h"
#include "core/program_state.h"
#include "document/document_fixture.h"
#include "grid/grid_access.h"
#include "grid/grid_clipboard.h"
#include "grid/grid_fill.h"
#include "grid/grid_presentation.h"
#include "grid/row_commands.h"
#include "grid/widgets/grid_table_model.h"
#include "support/fakes.h"

#include <QSignalSpy>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::document;

namespace {

// Spies on every signal a view follows.
struct ModelSpies {
    QSignalSpy changed;
    QSignalSpy reset;
    QSignalSpy header;
    QSignalSpy cursor;
    explicit ModelSpies(GridTableModel& m)
        : changed(&m, &QAbstractItemModel::dataChanged), reset(&m, &QAbstractItemModel::modelReset),
          header(&m, &QAbstractItemModel::headerDataChanged),
          cursor(&m, &GridTableModel::cursor_moved) {}
    // Counts changes and resets together, because a command may report its work either way as long
    // as it does so once. Header and cursor signals are left out.
    int content_signals() const { return int(changed.count() + reset.count()); }
};

} // namespace

// Model and grid share column numbers, but model row r is grid row r + 1, since grid row 0 holds
// the captions and is served as the horizontal header.
class TestGridTableModel : public QObject {
    Q_OBJECT
private slots:
    // Column 0 is both the vertical header and an ordinary model column, so the label "1" can be
    // read either way.
    void showsChannelGridWithHeadersAndRoles() {
        ModelStart start;
        Document doc;
        doc.resize_for_model();
        Grid& g = *doc.convgrid(0);
        g_stripe_rows(&g, 0);
        GridTableModel model(&g);

        // The caption row is not counted.
        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.columnCount(), g.cols());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Frequency"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), g.text(1, 0));
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("1"));
        QCOMPARE(model.data(model.index(19, 0)).toString(), QStringLiteral("20"));
        QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
        QCOMPARE(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignLeft | Qt::AlignVCenter));

        // A hidden column stays in the model and is only marked by kHiddenRole; leaving it out
        // would shift the numbers of the columns after it.
        const int tag = g_get_colnum(&g, QStringLiteral("Tag (file only)"));
        QVERIFY(tag > 0);
        QVERIFY(model.headerData(tag, Qt::Horizontal, GridTableModel::kHiddenRole).toBool());
        QVERIFY(!model.headerData(1, Qt::Horizontal, GridTableModel::kHiddenRole).toBool());
        // The width is handed on in the grid's own unit, with no conversion to pixels.
        QCOMPARE(model.headerData(1, Qt::Horizontal, GridTableModel::kTwipsRole).toInt(),
                 g.col_width(1));

        // Striped rows: grid row 2 (model row 1) carries the stripe colour.
        const auto colour = [&](int row) {
            return model.data(model.index(row, 1), Qt::BackgroundRole).value<QBrush>().color();
        };
        QCOMPARE(colour(0), QColor(Grid::kWhite));
        QCOMPARE(colour(1), QColor(engine_state().stripe_color));
    }

    void editsAsPlainTextAndMarksTheDocument() {
        ModelStart start;
        Grid g(4, 3);
        GridTableModel model(&g);
        ModelSpies spies(model);

        // Column 0 is refused twice, by its flags and by setData, so code that bypasses the flags
        // cannot overwrite a row label.
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable)); // row labels
        QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x")));

        // Cleared first so that the 1 checked below can only come from setData.
        set_data_modified(0);
        // Model row 2 writes grid row 3, and the change signal must name the model index, not the
        // grid row.
        QVERIFY(model.setData(model.index(2, 1), QStringLiteral("146.520")));
        QCOMPARE(g.text(3, 1), QStringLiteral("146.520"));
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(spies.changed.count(), 1);
        QCOMPARE(spies.changed.first().at(0).toModelIndex(), model.index(2, 1));

        // The same text again changes nothing and leaves the flag alone.
        set_data_modified(0);
        // setData still returns true for unchanged text; only the flag and the signal are held
        // back.
        QVERIFY(model.setData(model.index(2, 1), QStringLiteral("146.520")));
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(spies.changed.count(), 1);

        // A caption written by code shows as a header change.
        g.set_text(0, 2, QStringLiteral("Delay"));
        QCOMPARE(spies.header.count(), 1);
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Delay"));
    }

    void engineCommandsSendOneRangeAndTheCursor() {
        ModelStart start;
        FakeServices fakes;
        Grid g(6, 3);
        for (int r = 1; r < 6; ++r)
            g.set_text(r, 1, QString::number(r));
        GridTableModel model(&g);
        ModelSpies spies(model);

        // A selection may take more than one cursor signal, so only the last is compared. Its
        // arguments are row, column, end row and end column, in grid numbers.
        g.select(1, 1, 4, 2);
        QVERIFY(spies.cursor.count() >= 1);
        QCOMPARE(spies.cursor.last(), (QList<QVariant>{1, 1, 4, 2}));
        spies.cursor.clear();

        g_fill_down(&g); // rows 2..4 take row 1's cells, in one redraw-off pass
        QCOMPARE(g.text(4, 1), QStringLiteral("1"));
        // Several rows change but a view is told once, because the changes made while drawing is
        // off are gathered into a single signal.
        QCOMPARE(spies.content_signals(), 1);

        // content_signals adds both spies, so both have to be cleared before the next command is
        // counted.
        spies.changed.clear();
        spies.reset.clear();
        g.set_row(5);
        g_shift_up(&g); // swaps rows 4 and 5; the cursor follows
        QCOMPARE(g.text(4, 1), QStringLiteral("5"));
        QCOMPARE(g.row(), 4);
        QCOMPARE(spies.content_signals(), 1);
        QCOMPARE(spies.cursor.last().at(0).toInt(), 4);

        // Cursor moves while drawing is off are told once, when it comes back on.
        spies.cursor.clear();
        {
            // The inner block matters: the guard turns drawing back on when it goes out of scope,
            // so the count is 0 inside and 1 after the brace.
            RedrawOff off(g);
            g.set_row(1);
            g.set_row(2);
            g.set_row(3);
            QCOMPARE(spies.cursor.count(), 0);
        }
        QCOMPARE(spies.cursor.count(), 1);
        // Only the final position is reported; rows 1 and 2 are never seen by the view.
        QCOMPARE(spies.cursor.last().at(0).toInt(), 3);
    }

    void longPasteSendsOneSignal() {
        ModelStart start;
        FakeServices fakes;
        constexpr int kRows = 15000;
        // One row more than the data for the captions, so the paste fits the existing grid
        // exactly.
        Grid g(kRows + 1, 4);
        QStringList lines;
        // Two cells per line: the first is "100.000" with a tab and 0, and the last line ends in
        // 14999.
        for (int r = 0; r < kRows; ++r)
            lines << QStringLiteral("%1.000\t%2").arg(100 + r % 400).arg(r);
        fakes.clipboard->contents = lines.join(QStringLiteral("\r\n"));
        GridTableModel model(&g);
        ModelSpies spies(model);

        // A single selected cell sets only the starting point; the paste runs on to the last line
        // of the clipboard. The cursor signals from this call are cleared before counting.
        g.select(1, 1, 1, 1);
        spies.cursor.clear();
        g_paste_clipboard(&g);
        QCOMPARE(g.text(kRows, 2), QString::number(kRows - 1));
        // With a signal per cell this would be 30000, enough to stall a view on a long paste.
        QCOMPARE(spies.content_signals(), 1);
        QVERIFY(spies.cursor.count() <= 1);
    }

    void severalObserversAndDetaching() {
        // The grid is declared before the models and so outlives them, which lets a model remove
        // itself from a grid that still exists.
        Grid g(3, 3);
        // Held by pointer so that it can be destroyed midway while the grid and the second model
        // live on.
        auto first = std::make_unique<GridTableModel>(&g);
        GridTableModel second(&g);
        QSignalSpy a(first.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy b(&second, &QAbstractItemModel::dataChanged);
        g.set_text(1, 1, QStringLiteral("x"));
        QCOMPARE(a.count(), 1);
        QCOMPARE(b.count(), 1);
        first.reset(); // removes itself from the grid
        // The remaining model must still be told after another one has left.
        g.set_text(1, 2, QStringLiteral("y"));
        QCOMPARE(b.count(), 2);
        // Detaching leaves an empty model, and the next write to the grid no longer reaches it, so
        // the count stays at 2.
        second.set_grid(nullptr);
        QCOMPARE(second.rowCount(), 0);
        g.set_text(1, 1, QStringLiteral("z"));
        QCOMPARE(b.count(), 2);
    }
};

QTEST_MAIN(TestGridTableModel)
#include "tst_grid_table_model.moc"
