/*
 * Edits whole rows, columns and selections of a grid by rewriting cell texts; the grid keeps its
 * size, and row 0 and column 0 are not written. The writing commands collect whether a cell really
 * changed and call mark_modified once at the end, so an edit without effect leaves the document
 * unmarked. Inserting, clearing and deleting also need engine_state().cur_grid to be set, while
 * moving, selecting and cleanup need only the grid passed in. Redraw is held off while cells are
 * rewritten in bulk.
 */
#include "grid/row_commands.h"

#include "core/services.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "grid/grid_edit_support.h"

#include <QStringList>
#include <algorithm>

namespace qurel::grid {

namespace {

// The commands here share this text, so a log entry does not tell which of them was called without
// a grid.
const QString kGuard = QStringLiteral("g_r_elines no_invoer");
const QString kClickFirst = QStringLiteral("Please click on a grid first.");

// Guard of the routines that log a missing grid.
bool guard(const Grid* grid) {
    if (grid) return true;
    log_guard(kGuard);
    return false;
}

// Tests only that some grid is current; it is not compared with the grid a command was given.
bool grid_clicked() { return engine_state().cur_grid != nullptr; }

// The captions whose empty cell marks a row as unused, for the cleanup.
const QStringList& key_captions() {
    static const QStringList k{"Frequency", "Talkgroup ID", "Start Frequency", "SRVC",
                               "Type",      "Talkgroup",    "Stop Frequency"};
    return k;
}

bool is_index_column(const QString& caption) {
    return caption == QLatin1String("index") || caption == QLatin1String("tindex");
}

// Swaps the data cells of two rows; returns whether a cell changed.
bool swap_rows(Grid& grid, int a, int b) {
    bool changed = false;
    for (int c = 1; c < grid.cols(); ++c) {
        // Row a's text must be saved before the next line overwrites it. The |= runs both writes
        // for every column; a short-circuiting || would skip writes once a change had been seen.
        const QString t = grid.text(a, c);
        changed |= write_cell(grid, a, c, grid.text(b, c));
        changed |= write_cell(grid, b, c, t);
    }
    return changed;
}

// Moves the cursor row by delta (-1 up, +1 down) when the selection is one data row with
// a data row on that side; else beeps.
void shift_row(Grid& grid, int delta) {
    const int row = grid.row();
    const int target = row + delta;
    // Row 0 is the header, so moving row 1 up gives target 0 and is refused, as is moving the last
    // row down to target rows().
    if (grid.row_sel() != row || row < 1 || target < 1 || target >= grid.rows()) {
        beep();
        return;
    }
    RedrawOff redraw_off(grid);
    if (swap_rows(grid, row, target)) mark_modified();
    grid.select(target, 1, target, grid.cols() - 1);
    grid.set_row(target);
}

} // namespace

void g_insert_lines(Grid* grid) {
    if (!guard(grid) || !grid_clicked()) return;
    const SavedCursor saved = SavedCursor::of(*grid);
    // Redraw is switched by hand here because it has to come back on for the prompt halfway
    // through; every return after this point must leave it on.
    grid->set_redraw(false);
    const int last = grid->rows() - 1;
    const int count = grid->row_sel() - grid->row() + 1; // rows to insert; none when < 1

    // Every row pushed off the end is lost, not only the last one: ask when any holds data.
    bool data_lost = false;
    // Checks the rows that fall off: with last = 50 and three rows selected, these are 48, 49 and
    // 50. Column 1 alone decides whether a row counts as filled. The outer max keeps the scan off
    // the header.
    for (int r = std::max(last - std::max(count, 1) + 1, 1); r <= last && !data_lost; ++r)
        data_lost = !grid->text(r, 1).isEmpty();
    if (data_lost) {
        grid->set_redraw(true);
        const auto answer = prompter().ask(QStringLiteral("Last line in this grid contains data: "
                                                          "This data will be lost. Continue?"),
                                           QStringLiteral("Warning"), Prompter::Buttons::YesNo,
                                           Prompter::Icon::Critical);
        if (answer != Prompter::Answer::Yes) return;
        grid->set_redraw(false);
    }

    const int top = grid->row();
    if (count >= 1 && top >= 1) {
        bool changed = false;
        // Works from the bottom up so that each source row is read before it is overwritten. With
        // top = 5, count = 2 and last = 50, row 50 takes row 48, down to row 7 taking row 5; rows
        // 5 and 6 are then blanked.
        for (int r = last; r >= top + count; --r)
            for (int c = 1; c < grid->cols(); ++c)
                changed |= write_cell(*grid, r, c, grid->text(r - count, c));
        changed |= fill_block(*grid, top, 1, top + count - 1, grid->cols() - 1, QString());
        if (changed) mark_modified();
    }
    saved.restore(*grid);
    grid->set_redraw(true);
}

void g_clear_lines(Grid* grid) {
    if (!grid_clicked()) {
        prompter().message(kClickFirst);
        return;
    }
    if (!grid) return;
    const SavedCursor saved = SavedCursor::of(*grid);
    RedrawOff redraw_off(*grid);
    if (fill_block(*grid, grid->sel_top(), 1, grid->sel_bottom(), grid->cols() - 1, QString()))
        mark_modified();
    saved.restore(*grid);
}

void g_clear_column(Grid* grid) {
    if (!grid_clicked()) {
        prompter().message(kClickFirst);
        return;
    }
    // Column 0 is refused. The whole column is emptied whatever rows are selected, which is what
    // the quick keys rely on to keep a single "Priority" row.
    if (!grid || grid->col() < 1) return;
    RedrawOff redraw_off(*grid);
    bool changed = false;
    for (int r = 1; r < grid->rows(); ++r)
        changed |= write_cell(*grid, r, grid->col(), QString());
    if (changed) mark_modified();
}

void g_delete_cells(Grid* grid) {
    if (!guard(grid) || !grid_clicked() || grid->col() == 0) return;
    const SavedCursor saved = SavedCursor::of(*grid);
    const int top = grid->sel_top();
    const int bottom = grid->sel_bottom();
    bool changed = false;
    // With a single column selected, an index column ends the command; in a wider selection such
    // columns are skipped and the others are still emptied.
    if (grid->col_sel() == grid->col()) {
        if (is_index_column(g_get_header(grid))) return;
        changed = fill_block(*grid, top, saved.col, bottom, saved.col, QString());
    } else {
        // Columns from the cursor rightwards only; a right-to-left selection empties nothing.
        for (int c = saved.col; c <= saved.col_sel; ++c)
            if (!grid->col_hidden(c) && !is_index_column(grid->text(0, c)))
                changed |= fill_block(*grid, top, c, bottom, c, QString());
    }
    saved.restore(*grid);
    if (changed) mark_modified();
}

void g_select_all(Grid* grid) {
    if (guard(grid)) grid->select(1, 1, grid->rows() - 1, grid->cols() - 1);
}

void g_select_rows(Grid* grid) {
    if (!grid) return;
    // Both row ends are read before the cursor is moved, then the cursor is set first and the far
    // corner after it, so the selected row range is kept.
    const int row = grid->row();
    const int row_sel = grid->row_sel();
    grid->set_col(1);
    grid->set_row(row);
    grid->set_col_sel(grid->cols() - 1);
    grid->set_row_sel(row_sel);
}

void g_shift_up(Grid* grid) {
    if (guard(grid)) shift_row(*grid, -1);
}

void g_shift_down(Grid* grid) {
    if (guard(grid)) shift_row(*grid, +1);
}

void g_cleanup_grid(Grid* grid) {
    if (!guard(grid)) return;
    RedrawOff redraw_off(*grid);
    bool changed = false;
    for (int c = 1; c < grid->cols(); ++c) {
        if (!key_captions().contains(grid->text(0, c))) continue;
        // One empty key cell is enough to empty the row, even when the grid has a second key
        // column that is filled: a row with "Start Frequency" but no "Stop Frequency" is emptied.
        for (int r = 1; r < grid->rows(); ++r)
            if (grid->text(r, c).isEmpty())
                changed |= fill_block(*grid, r, 1, r, grid->cols() - 1, QString());
    }
    if (changed) mark_modified();
    grid->set_col(1);
    grid->set_col_sel(1);
    // A grid with only its header has no row 1 to put the cursor on.
    if (grid->rows() > 1) {
        grid->set_row(1);
        grid->set_row_sel(1);
    }
}

} // namespace qurel::grid
