#include "grid/widgets/view_selection.h"

#include "grid/grid.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <optional>
#include <utility>

namespace qurel::grid {

namespace {

// Set on a view while one side is being set from the other, so that the signals this raises
// do not pass the half-made state back.
constexpr char kSyncing[] = "qurel_selection_syncing";

class Syncing {
public:
    explicit Syncing(QAbstractItemView& view) : view_(view), before_(view.property(kSyncing)) {
        view_.setProperty(kSyncing, true);
    }
    ~Syncing() { view_.setProperty(kSyncing, before_); }
    Syncing(const Syncing&) = delete;
    Syncing& operator=(const Syncing&) = delete;

private:
    QAbstractItemView& view_;
    QVariant before_;
};

bool syncing(const QAbstractItemView& view) { return view.property(kSyncing).toBool(); }

// Cursor and far corner in grid rows and columns.
struct Block {
    int row = 0, col = 0, row_sel = 0, col_sel = 0;
    bool operator==(const Block&) const = default;
};

Block block_of(const Grid& grid) {
    return {grid.row(), grid.col(), grid.row_sel(), grid.col_sel()};
}

// {anchor, corner} along one side of a block from low to high: the anchor is the end across
// from the current cell at `at`; inside the block, or over the whole side, it is the low end.
std::pair<int, int> ends(int at, int low, int high, bool whole) {
    if (whole || (at != low && at != high)) return {low, high};
    return at == low ? std::pair{high, low} : std::pair{low, high};
}

std::optional<Block> view_block(const QAbstractItemView& view, CellMap map) {
    const QItemSelectionModel* sel = view.selectionModel();
    const QAbstractItemModel* model = view.model();
    if (!sel || !model) return std::nullopt;
    const QModelIndex current = sel->currentIndex();
    if (!current.isValid()) return std::nullopt;
    QItemSelectionRange range(current);
    for (const QItemSelectionRange& r : sel->selection())
        if (r.contains(current)) {
            range = r;
            break;
        }
    const bool all_rows = range.top() == 0 && range.bottom() == model->rowCount() - 1;
    const bool all_cols = range.left() == 0 && range.right() == model->columnCount() - 1;
    const auto [row, row_sel] = ends(current.row(), range.top(), range.bottom(), all_rows);
    const auto [col, col_sel] = ends(current.column(), range.left(), range.right(), all_cols);
    return Block{row + map.row_offset, col + map.col_offset, row_sel + map.row_offset,
                 col_sel + map.col_offset};
}

} // namespace

namespace {

void pass_block(QAbstractItemView& view, Grid& grid, const std::optional<Block>& b) {
    if (syncing(view) || !b || *b == block_of(grid)) return;
    Syncing guard(view);
    grid.select(b->row, b->col, b->row_sel, b->col_sel);
}

} // namespace

void pass_view_selection(QAbstractItemView& view, Grid& grid, CellMap map) {
    pass_block(view, grid, view_block(view, map));
}

void pass_view_current(QAbstractItemView& view, Grid& grid, CellMap map) {
    const QItemSelectionModel* sel = view.selectionModel();
    const QModelIndex current = sel ? sel->currentIndex() : QModelIndex();
    if (!current.isValid()) return;
    const int row = current.row() + map.row_offset, col = current.column() + map.col_offset;
    pass_block(view, grid, Block{row, col, row, col});
}

void show_grid_selection(QAbstractItemView& view, const Grid& grid, CellMap map,
                         bool scroll_to_cursor) {
    QItemSelectionModel* sel = view.selectionModel();
    const QAbstractItemModel* model = view.model();
    if (syncing(view) || !sel || !model) return;
    const QModelIndex anchor =
        model->index(grid.row() - map.row_offset, grid.col() - map.col_offset);
    if (!anchor.isValid()) return;
    QModelIndex corner =
        model->index(grid.row_sel() - map.row_offset, grid.col_sel() - map.col_offset);
    if (!corner.isValid()) corner = anchor;
    const Block drawn{anchor.row() + map.row_offset, anchor.column() + map.col_offset,
                      corner.row() + map.row_offset, corner.column() + map.col_offset};
    if (sel->currentIndex() == corner && sel->isSelected(corner) && view_block(view, map) == drawn)
        return;
    Syncing guard(view);
    const bool auto_scroll = view.hasAutoScroll();
    view.setAutoScroll(false);
    view.setCurrentIndex(anchor); // the view's own anchor, where Shift+keys extend from
    sel->setCurrentIndex(corner, QItemSelectionModel::NoUpdate);
    sel->select(QItemSelection(anchor, corner), QItemSelectionModel::ClearAndSelect);
    view.setAutoScroll(auto_scroll);
    if (scroll_to_cursor) view.scrollTo(anchor);
}

} // namespace qurel::grid
