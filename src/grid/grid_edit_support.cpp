/*
 * Tests, fills and writes cells for the editing commands and reports whether a text really
 * changed, so that they can call mark_modified only when needed. A fill moves the selection; a
 * command that must keep the user's cursor takes a SavedCursor before it and restores it
 * afterwards.
 */
#include "grid/grid_edit_support.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "grid/grid.h"

#include <algorithm>

namespace qurel::grid {

namespace {

// One body for QString and QStringView, so a piece of a longer text is compared without becoming a
// QString first.
template <typename Text> bool write_changed(Grid& grid, int row, int col, const Text& text) {
    if (!grid.contains(row, col) || grid.text(row, col) == text) return false;
    grid.set_text(row, col, text);
    return true;
}

} // namespace

void mark_modified() { set_data_modified(1); }

SavedCursor SavedCursor::of(const Grid& grid) {
    // Positional: the order must match the struct's fields, since swapped ints would still
    // compile.
    return {grid.col(), grid.row(), grid.col_sel(), grid.row_sel()};
}

void SavedCursor::restore(Grid& grid) const {
    grid.set_col(col);
    grid.set_row(row);
    grid.set_col_sel(col_sel);
    grid.set_row_sel(row_sel);
}

bool block_has_text(const Grid& grid, int top, int left, int bottom, int right) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, grid.rows() - 1);
    right = std::min(right, grid.cols() - 1);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (!grid.text(r, c).isEmpty()) return true;
    return false;
}

bool fill_block(Grid& grid, int top, int left, int bottom, int right, const QString& text) {
    // Clipped to 1, not to 0 as in block_has_text, which keeps captions and row labels out of the
    // fill.
    top = std::max(top, 1);
    left = std::max(left, 1);
    bottom = std::min(bottom, grid.rows() - 1);
    right = std::min(right, grid.cols() - 1);
    if (top > bottom || left > right) return false;
    bool changed = false;
    // Must run before the fill; the first differing cell settles it.
    for (int r = top; r <= bottom && !changed; ++r)
        for (int c = left; c <= right && !changed; ++c)
            changed = grid.text(r, c) != text;
    grid.select(top, left, bottom, right);
    grid.set_fill_style(Grid::FillStyle::Repeat);
    grid.set_cell_text(text);
    grid.set_fill_style(Grid::FillStyle::Single);
    return changed;
}

bool write_cell(Grid& grid, int row, int col, const QString& text) {
    return write_changed(grid, row, col, text);
}

bool write_cell(Grid& grid, int row, int col, QStringView text) {
    return write_changed(grid, row, col, text);
}

} // namespace qurel::grid
