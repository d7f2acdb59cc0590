/*
 * Finds where new rows may start by scanning a grid upwards from its last row, so blank rows
 * between used ones stay blank.
 */
#include "rrimport/free_row.h"

#include "grid/grid.h"

namespace qurel::rrimport {

namespace {

bool row_used(const Grid& grid, int r) {
    for (int c = grid.fixed_cols(); c < grid.cols(); ++c)
        if (!grid.text(r, c).isEmpty()) return true;
    return false;
}

} // namespace

int take_free_row(Grid& grid, int row_limit) {
    int r = grid.rows() - 1;
    while (r >= grid.fixed_rows() && !row_used(grid, r))
        --r;
    const int free = std::max(r + 1, grid.fixed_rows());
    // Rows count from 0, so using row free needs free + 1 rows.
    if (free + 1 > row_limit) return -1;
    if (free >= grid.rows()) grid.set_rows(free + 1);
    return free;
}

} // namespace qurel::rrimport
