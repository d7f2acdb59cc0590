/*
 * Presents a grid to Qt views and keeps the two in step in both directions. Reads are shifted down
 * one row, because grid row 0 serves as the horizontal header, and go straight to the grid with no
 * copy kept here. Edits go into the grid and mark the data as modified; the grid's observer
 * callbacks turn its changes into Qt signals. Without a grid the model is empty.
 */
#include "grid/widgets/grid_table_model.h"

#include "core/modified_flag.h"

#include <QBrush>
#include <QColor>

namespace qurel::grid {

GridTableModel::GridTableModel(Grid* grid, QObject* parent) : QAbstractTableModel(parent) {
    set_grid(grid);
}

// Unregisters so that the grid, which this model does not own, keeps no pointer to a destroyed
// observer.
GridTableModel::~GridTableModel() {
    if (grid_) grid_->remove_observer(this);
}

// The pointer changes between the begin and end of the reset, so views drop their old indexes.
// Passing the current grid again returns early, so the model is not registered twice.
void GridTableModel::set_grid(Grid* grid) {
    if (grid == grid_) return;
    beginResetModel();
    if (grid_) grid_->remove_observer(this);
    grid_ = grid;
    if (grid_) grid_->add_observer(this);
    endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    // The caption row is not counted: 5 grid rows give 4 model rows. A grid with no rows gives 0,
    // not -1.
    return (parent.isValid() || !grid_) ? 0 : std::max(0, grid_->rows() - 1);
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return (parent.isValid() || !grid_) ? 0 : grid_->cols();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!grid_ || !index.isValid()) return {};
    const int r = grid_row(index.row());
    const int c = index.column();
    if (!grid_->contains(r, c)) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return grid_->text(r, c);
    case Qt::TextAlignmentRole:
        return c == 0 ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QBrush(QColor(c < grid_->fixed_cols() ? grid_->back_color_fixed()
                                                     : grid_->cell_back_color(r, c)));
    default:
        return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!grid_) return {};
    const bool across = orientation == Qt::Horizontal;
    // A vertical section is a model row, so section 0 reads grid row 1; horizontal sections are
    // grid columns unshifted.
    const int index = across ? section : grid_row(section);
    if (index < 0 || index >= (across ? grid_->cols() : grid_->rows())) return {};
    switch (role) {
    case Qt::DisplayRole:
        return across ? grid_->text(0, index) : grid_->text(index, 0);
    case kHiddenRole:
        return across ? grid_->col_hidden(index) : grid_->row_hidden(index);
    case kTwipsRole:
        return across ? grid_->col_width(index) : grid_->row_height(index);
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (grid_ && index.isValid() && index.column() >= grid_->fixed_cols()) f |= Qt::ItemIsEditable;
    return f;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!grid_ || !index.isValid() || role != Qt::EditRole || index.column() < grid_->fixed_cols())
        return false;
    const int r = grid_row(index.row());
    const QString text = value.toString();
    // Unchanged text counts as accepted but leaves the modified flag alone, so opening and closing
    // an editor does not mark the data as changed.
    if (grid_->text(r, index.column()) == text) return true;
    if (!grid_->set_text(r, index.column(), text)) return false;
    set_data_modified(1);
    return true;
}

void GridTableModel::grid_cells_changed(int top, int left, int bottom, int right) {
    if (top == 0) emit headerDataChanged(Qt::Horizontal, left, right);
    // Clamped to the model's rows: grid rows 0 to 3 become model rows 0 to 2, while a change of
    // row 0 alone gives first 0 and last -1 and emits only the header signal.
    const int first = std::max(model_row(top), 0);
    const int last = std::min(model_row(bottom), rowCount() - 1);
    if (first <= last && left <= right)
        emit dataChanged(index(first, left), index(last, std::min(right, columnCount() - 1)));
}

void GridTableModel::take_col_width(int col, int twips) {
    if (!grid_ || col < 0 || col >= grid_->cols() || grid_->col_width(col) == twips) return;
    // While this is set, grid_reset() ignores the grid's notice; a model reset here would disturb
    // the view in the middle of a drag.
    taking_width_ = true;
    grid_->set_col_width(col, twips);
    taking_width_ = false;
}

void GridTableModel::grid_reset() {
    if (taking_width_) return;
    beginResetModel();
    endResetModel();
}

void GridTableModel::grid_cursor_changed() {
    emit cursor_moved(grid_->row(), grid_->col(), grid_->row_sel(), grid_->col_sel());
}

} // namespace qurel::grid
