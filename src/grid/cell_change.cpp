/*
 * Passes cell and block writes on to the edit helpers and marks the document modified only when
 * they report a change, which the caller also receives.
 */
#include "grid/cell_change.h"

#include "grid/grid_edit_support.h"

namespace qurel::grid {

void mark_data_modified() { mark_modified(); }

bool write_changed_cell(Grid& grid, int row, int col, const QString& text) {
    const bool changed = write_cell(grid, row, col, text);
    if (changed) mark_modified();
    return changed;
}

bool blank_block(Grid& grid, int top, int left, int bottom, int right) {
    const bool changed = fill_block(grid, top, left, bottom, right, QString());
    if (changed) mark_modified();
    return changed;
}

} // namespace qurel::grid
