/*
 * Clips the selection to data rows and writes the text there, in the cursor's column alone.
 */
#include "grid/column_write.h"

#include "grid/cell_change.h"
#include "grid/grid.h"

#include <algorithm>

namespace qurel::grid {

void write_column_selection(Grid* grid, const QString& text) {
    if (!grid) return;
    const int col = grid->col();
    // Without columns the cursor column is 0, so the second test refuses it.
    if (col < grid->fixed_cols() || col >= grid->cols()) return;
    const int top = std::max(grid->sel_top(), grid->fixed_rows());
    const int bottom = std::min(grid->sel_bottom(), grid->rows() - 1);
    for (int r = top; r <= bottom; ++r)
        write_changed_cell(*grid, r, col, text); // marks the document changed
}

} // namespace qurel::grid
