/*
 * Looks up the flag column by caption, then empties cells through blank_block or
 * write_changed_cell while a scoped RedrawOff covers the work. The two whole-grid tools accept a
 * second caption when "LockOut" is missing; the single-row tool does not. A missing column leaves
 * the cells and the cursor alone.
 */
#include "grid/lockout_tools.h"

#include "grid/cell_change.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"

#include <QString>

namespace qurel::grid {

namespace {

const QString kGuard = QStringLiteral("g_r_elines no_invoer");
const QString kLockOut = QStringLiteral("LockOut");

bool locked_out(const QString& flag) { return flag.toUpper() == QStringLiteral("ON"); }

// The "LockOut" column, or the fallback column when the grid has none.
int flag_column(Grid* grid, const QString& fallback) {
    const int col = g_get_colnum(grid, kLockOut);
    return col >= 0 ? col : g_get_colnum(grid, fallback);
}

// Without a second row and column there is no cell (1, 1) for cursor_home to select.
bool has_data_rows(const Grid& grid) { return grid.rows() > 1 && grid.cols() > 1; }

void cursor_home(Grid& grid) { grid.select(1, 1, 1, 1); }

} // namespace

void g_clear_lockout_rows(Grid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    RedrawOff redraw_off(*grid);
    const int col = flag_column(grid, QStringLiteral("Select"));
    if (col >= 0 && has_data_rows(*grid)) {
        // The blanked block starts at column 1 and takes the flag with it, so a second run skips
        // the row.
        for (int r = 1; r < grid->rows(); ++r)
            if (locked_out(grid->text(r, col))) blank_block(*grid, r, 1, r, grid->cols() - 1);
        cursor_home(*grid);
    }
}

void g_unlock_all(Grid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    RedrawOff redraw_off(*grid);
    const int col = flag_column(grid, QStringLiteral("Skip"));
    if (col >= 0 && has_data_rows(*grid)) {
        blank_block(*grid, 1, col, grid->rows() - 1, col);
        cursor_home(*grid);
    }
}

void g_unlock_row(Grid* grid, int row) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    RedrawOff redraw_off(*grid);
    const int col = g_get_colnum(grid, kLockOut);
    // Row 0 is refused because its cell in this column is the caption the lookup depends on.
    if (col >= 0 && row >= 1 && row < grid->rows()) {
        grid->select(row, col, row, col);
        write_changed_cell(*grid, row, col, QString());
    }
}

} // namespace qurel::grid
