/*
 * Both passes find the column by its caption, then walk the data rows from row 1 with drawing off,
 * so observers hear of each pass once it ends.
 */
#include "grid/find_replace.h"

#include "grid/cell_change.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "core/blank_trim.h"

namespace qurel::grid {

namespace {

const QString kGuard = QStringLiteral("g_r_elines no_invoer");

bool cell_matches(const QString& cell, const QString& search) {
    const QString t = trim_blanks(cell);
    return !t.isEmpty() && t.contains(search, Qt::CaseInsensitive);
}

} // namespace

int g_mark_found(Grid* grid, const QString& caption, const QString& search) {
    if (!grid) {
        log_guard(kGuard);
        return 0;
    }
    const int col = g_get_colnum(grid, caption);
    if (col < 0) return 0;
    // Comes after g_get_colnum, which may itself switch drawing on.
    RedrawOff redraw_off(*grid);
    int marked = 0;
    for (int r = 1; r < grid->rows(); ++r) {
        if (!cell_matches(grid->text(r, col), search)) continue;
        grid->set_fill_style(Grid::FillStyle::Single);
        // set_cell_back_color colours the cursor cell, so the cursor must move to the match first.
        grid->select(r, col, r, col);
        grid->set_cell_back_color(bgr_to_rgb(kFoundMarkBgr));
        ++marked;
    }
    return marked;
}

void g_replace_text(Grid* grid, const QString& caption, const QString& search,
                    const QString& replacement) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    const int col = g_get_colnum(grid, caption);
    if (col < 0) return;
    RedrawOff redraw_off(*grid);
    // Qt finds an empty search text at every position: replacing it in "ab" with "-" would give
    // "-a-b-".
    if (!search.isEmpty()) {
        for (int r = 1; r < grid->rows(); ++r) {
            QString t = grid->text(r, col);
            t.replace(search, replacement, Qt::CaseSensitive);
            write_changed_cell(*grid, r, col, t);
        }
    }
}

} // namespace qurel::grid
