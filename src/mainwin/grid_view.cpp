#include "mainwin/grid_view.h"

#include "grid/widgets/grid_table_model.h"
#include "mainwin/window_geometry.h"

#include <QHeaderView>
#include <QItemSelectionModel>

namespace qurel::mainwin {

GridView::GridView(QWidget* parent) : QTableView(parent) {
    verticalHeader()->hide(); // column 0 holds the row labels
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
}

void GridView::set_grid_model(GridTableModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    setModel(model);
    if (!model) return;
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::apply_sections);
    connect(model, &GridTableModel::cursor_moved, this, &GridView::follow_cursor);
    apply_sections();
}

void GridView::apply_sections() {
    if (!model_) return;
    // Only what differs is touched: each change makes the view lay itself out again.
    const int rows = model_->rowCount(), cols = model_->columnCount();
    for (int c = 0; c < cols; ++c) {
        const bool hidden =
            model_->headerData(c, Qt::Horizontal, GridTableModel::kHiddenRole).toBool();
        if (isColumnHidden(c) != hidden) setColumnHidden(c, hidden);
        const int width =
            twips_to_px(model_->headerData(c, Qt::Horizontal, GridTableModel::kTwipsRole).toInt());
        if (!hidden && columnWidth(c) != width) setColumnWidth(c, width);
    }
    for (int r = 0; r < rows; ++r) {
        const bool hidden =
            model_->headerData(r, Qt::Vertical, GridTableModel::kHiddenRole).toBool();
        if (isRowHidden(r) != hidden) setRowHidden(r, hidden);
    }
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing_ || !model_ || !model_->grid() || !current.isValid()) return;
    syncing_ = true;
    model_->grid()->select(GridTableModel::grid_row(current.row()), current.column(),
                           GridTableModel::grid_row(current.row()), current.column());
    syncing_ = false;
}

void GridView::follow_cursor(int row, int col, int row_sel, int col_sel) {
    if (syncing_ || !selectionModel()) return;
    syncing_ = true;
    const QModelIndex anchor = model_->index(GridTableModel::model_row(row), col);
    const QModelIndex corner = model_->index(GridTableModel::model_row(row_sel), col_sel);
    if (anchor.isValid()) {
        selectionModel()->setCurrentIndex(anchor, QItemSelectionModel::NoUpdate);
        if (corner.isValid())
            selectionModel()->select(QItemSelection(anchor, corner),
                                     QItemSelectionModel::ClearAndSelect);
    }
    syncing_ = false;
}

} // namespace qurel::mainwin
