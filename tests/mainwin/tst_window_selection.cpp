// Block selection in a bank grid of the started main window: whatever the user sees selected,
// made by dragging, Shift+click or Shift+keys, is the block that Copy, Cut and Delete work
// on; a selection that a command makes is drawn, and the keys go on from it.
#include "window_steps.h"
#include "support/test_folders.h"

#include "grid/find_replace.h"
#include "grid/grid_access.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QTest>

using namespace qurel::grid;
using namespace qurel::mainwin;

namespace {

// Runs the Edit menu's item with this caption, as the user picks it.
void edit_item(MainWindow& w, const QString& caption) {
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == QLatin1String("&Edit") && top->menu())
            for (QAction* a : top->menu()->actions())
                if (QString(a->text()).remove(u'&') == caption) {
                    a->trigger();
                    return;
                }
    QFAIL(qPrintable(caption));
}

// The ways a user selects a block.
enum class Way {
    Drag,
    ShiftClick,
    ShiftArrows,
};

// The grid block a view draws selected, as {top, left, bottom, right} in grid rows and
// columns; every drawn cell of it is selected.
QList<int> drawn_block(const QAbstractItemView& view) {
    const QModelIndexList selected = view.selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return {};
    int top = selected[0].row(), left = selected[0].column(), bottom = top, right = left;
    for (const QModelIndex& i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (!view.selectionModel()->isSelected(view.model()->index(r, c))) return {};
    return {GridTableModel::grid_row(top), left, GridTableModel::grid_row(bottom), right};
}

QList<int> grid_block(const Grid& g) {
    return {g.sel_top(), g.sel_left(), g.sel_bottom(), g.sel_right()};
}

// The started window on bank 1, whose rows 1 to 8 hold a text of their own in every column
// but the labels.
struct BankRig {
    WindowStart ws;
    MainWindow& w = started(ws);
    Grid* g = w.doc().convgrid(0);

    BankRig() {
        w.show_bank(0);
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c < g->cols(); ++c)
                g->set_text(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    }
};

// The grid's cells that differ from those the rig wrote, as "row,col".
QStringList changed_cells(const Grid& g) {
    QStringList out;
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c < g.cols(); ++c)
            if (g.text(r, c) != QStringLiteral("r%1c%2").arg(r).arg(c))
                out << QStringLiteral("%1,%2").arg(r).arg(c);
    return out;
}

void select_block(MainWindow& w, Way way, int top, int left, int bottom, int right) {
    QWidget* viewport = w.channel_view()->viewport();
    const QPoint from = cell_centre(w, top, left);
    const QPoint to = cell_centre(w, bottom, right);
    switch (way) {
    case Way::Drag:
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, cell_centre(w, top + 1, left));
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        return;
    case Way::ShiftClick:
        QTest::mouseClick(viewport, Qt::LeftButton, {}, from);
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, to);
        return;
    case Way::ShiftArrows: {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, from);
        GridView* view = w.channel_view();
        while (view->currentIndex().row() < GridTableModel::model_row(bottom))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
        while (view->currentIndex().column() < right)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        return;
    }
    }
}

} // namespace

class TestWindowSelection : public QObject {
    Q_OBJECT
private slots:
    // Rows 2 to 4 across the shown columns Frequency, Delay and LockOut: nine shown cells,
    // with the hidden tag column inside the block.
    void blockCommandsTakeTheDrawnBlock_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QKeySequence>("keys");
        const QList<std::pair<const char*, Way>> ways{{"drag", Way::Drag},
                                                      {"Shift+click", Way::ShiftClick},
                                                      {"Shift+arrows", Way::ShiftArrows}};
        for (const auto& [name, way] : ways) {
            QTest::addRow("%s, Copy", name) << way << QKeySequence(QKeySequence::Copy);
            QTest::addRow("%s, Cut", name) << way << QKeySequence(QKeySequence::Cut);
            QTest::addRow("%s, Delete", name) << way << QKeySequence(Qt::Key_Delete);
        }
    }
    void blockCommandsTakeTheDrawnBlock() {
        QFETCH(Way, way);
        QFETCH(QKeySequence, keys);
        BankRig rig;
        auto& [ws, w, g] = rig;
        const int freq = caption_column(*g, QStringLiteral("Frequency"));
        const int tag = caption_column(*g, QStringLiteral("Tag (file only)"));
        const int lockout = caption_column(*g, QStringLiteral("LockOut"));
        QVERIFY(freq < tag && tag < lockout && g->col_hidden(tag));
        ws.fakes.clipboard->contents = QStringLiteral("before");

        select_block(w, way, 2, freq, 4, lockout);
        const QList<int> block{2, freq, 4, lockout};
        QCOMPARE(drawn_block(*w.channel_view()), block);
        QCOMPARE(grid_block(*g), block);
        if (way == Way::Drag && keys == QKeySequence(QKeySequence::Copy))
            QVERIFY(w.grab().save(build_file(u"block-selected.png")));

        press(keys);
        QStringList lines, emptied;
        for (int r = 2; r <= 4; ++r) {
            QStringList fields;
            for (int c = freq; c <= lockout; ++c) {
                fields << QStringLiteral("r%1c%2").arg(r).arg(c);
                // Cut empties the hidden cells of the block too; Delete leaves them.
                if (c != tag || keys == QKeySequence(QKeySequence::Cut))
                    emptied << QStringLiteral("%1,%2").arg(r).arg(c);
            }
            lines << fields.join(u'\t');
        }
        if (keys == QKeySequence(QKeySequence::Delete) || keys == QKeySequence(Qt::Key_Delete)) {
            QCOMPARE(ws.fakes.clipboard->contents, QStringLiteral("before"));
        } else {
            // Three lines, each of the three shown cells and the hidden tag between them.
            QCOMPARE(ws.fakes.clipboard->contents, lines.join(QStringLiteral("\r\n")));
        }
        QCOMPARE(changed_cells(*g),
                 keys == QKeySequence(QKeySequence::Copy) ? QStringList() : emptied);
        QCOMPARE(grid_block(*g), block); // the block stays selected, and drawn
        QCOMPARE(drawn_block(*w.channel_view()), block);
    }

    // Selections the view makes in other ways reach the grid as drawn: a page down with Shift,
    // a click on a column's header.
    void otherViewSelectionsReachTheGrid_data() {
        QTest::addColumn<bool>("header");
        QTest::newRow("Shift+PgDown") << false;
        QTest::newRow("header click") << true;
    }
    void otherViewSelectionsReachTheGrid() {
        QFETCH(bool, header);
        BankRig rig;
        auto& [ws, w, g] = rig;
        const int delay = caption_column(*g, QStringLiteral("Delay"));
        GridView* view = w.channel_view();
        click_cell(w, 2, delay);
        if (header) {
            QHeaderView* h = view->horizontalHeader();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                              QPoint(h->sectionViewportPosition(delay) + 4, h->height() / 2));
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ShiftModifier);
        }
        const QList<int> drawn = drawn_block(*view);
        QCOMPARE(drawn.size(), 4);
        QCOMPARE(grid_block(*g), drawn);
        QCOMPARE(QList<int>({drawn[1], drawn[3]}), QList<int>({delay, delay}));
        QVERIFY(drawn[2] > 2);
        if (header) QCOMPARE(QList<int>({drawn[0], drawn[2]}), QList<int>({1, g->rows() - 1}));
        press(QKeySequence(Qt::Key_Delete));
        QStringList emptied;
        for (int r = drawn[0]; r <= std::min(drawn[2], 8); ++r)
            emptied << QStringLiteral("%1,%2").arg(r).arg(delay);
        QCOMPARE(changed_cells(*g), emptied);
    }

    // A selection that a command makes is drawn, and Shift+Down goes on from its corner.
    void commandSelectionIsDrawn_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("block"); // -1: the grid's last row or column
        QTest::newRow("Select All") << "Select All" << QList<int>{1, 1, -1, -1};
        QTest::newRow("Copy Line") << "Copy Line" << QList<int>{3, 1, 3, -1};
        QTest::newRow("Paste of two lines") << "Paste" << QList<int>{3, 1, 4, 3};
        QTest::newRow("Find") << "Find" << QList<int>{6, 3, 6, 3};
    }
    void commandSelectionIsDrawn() {
        QFETCH(QString, command);
        QFETCH(QList<int>, block);
        BankRig rig;
        auto& [ws, w, g] = rig;
        for (int i : {2, 3})
            if (block[i] < 0) block[i] = i == 2 ? g->rows() - 1 : g->cols() - 1;
        ws.fakes.clipboard->contents = QStringLiteral("a\tb\tc\r\nd\te\tf");
        click_cell(w, 3, 1);
        if (command == QLatin1String("Find"))
            g_mark_found(g, g->text(0, 3), QStringLiteral("r6c3")); // as the Find window does
        else
            edit_item(w, command);
        QCOMPARE(grid_block(*g), block);
        QCOMPARE(drawn_block(*w.channel_view()), block);

        if (block[2] == g->rows() - 1) return; // nothing below the block to take in
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ShiftModifier);
        const QList<int> longer{block[0], block[1], block[2] + 1, block[3]};
        QCOMPARE(grid_block(*g), longer);
        QCOMPARE(drawn_block(*w.channel_view()), longer);
    }
};

QTEST_MAIN(TestWindowSelection)
#include "tst_window_selection.moc"
