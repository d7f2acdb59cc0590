/*
 * Moves a grid's cursor up, down or right by one visible cell, or onward as the enter key does.
 * Targets are searched first, skipping hidden rows and columns, and a result of -1 leaves the
 * cursor where it is. A HighlightFrame covers each search and move, so the highlight returns on
 * every exit path.
 */
#include "grid/cell_cursor.h"

#include "grid/engine_state.h"
#include "grid/grid.h"

namespace qurel::grid {

namespace {

constexpr int kHighlightNever = 0;
constexpr int kHighlightAlways = 1;

// The highlight is off while the cursor moves and always shown afterwards.
class HighlightFrame {
public:
    explicit HighlightFrame(Grid& grid) : grid_(grid) { grid_.highlight = kHighlightNever; }
    // Sets the highlight to always instead of restoring its earlier value, even when the cursor
    // did not move.
    ~HighlightFrame() { grid_.highlight = kHighlightAlways; }
    HighlightFrame(const HighlightFrame&) = delete;
    HighlightFrame& operator=(const HighlightFrame&) = delete;

private:
    Grid& grid_;
};

// The nearest shown row from `from` in steps of `step` within 1 to Rows - 1; -1 when none.
int shown_row(const Grid& grid, int from, int step) {
    // The starting row itself is tested: going up from row 3 with row 2 hidden starts at 2 and
    // gives 1.
    for (int r = from; r >= 1 && r < grid.rows(); r += step)
        if (!grid.row_hidden(r)) return r;
    return -1;
}

int shown_col(const Grid& grid, int from, int step) {
    for (int c = from; c >= 1 && c < grid.cols(); c += step)
        if (!grid.col_hidden(c)) return c;
    return -1;
}

} // namespace

void g_cell_up(Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return;
    }
    HighlightFrame frame(*grid);
    const int r = shown_row(*grid, grid->row() - 1, -1);
    if (r >= 1) grid->set_row(r);
}

void incr_celld(Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("incr_celld no_invoer"));
        return;
    }
    HighlightFrame frame(*grid);
    const int r = shown_row(*grid, grid->row() + 1, +1);
    if (r >= 1) grid->set_row(r);
}

void g_cell_right() {
    Grid* grid = engine_state().cur_grid;
    if (!grid) return;
    HighlightFrame frame(*grid);
    const int c = shown_col(*grid, grid->col() + 1, +1);
    if (c >= 1) grid->set_col(c);
}

void g_cell_enter() {
    Grid* grid = engine_state().cur_grid;
    if (!grid) return;
    HighlightFrame frame(*grid);
    const int r = shown_row(*grid, grid->row() + 1, +1);
    // With no visible row below, the column stays unchanged too.
    if (r < 1) return;
    const bool at_right_end = shown_col(*grid, grid->col() + 1, +1) < 1;
    const int first = shown_col(*grid, 1, +1);
    grid->set_row(r);
    if (at_right_end && first >= 1) grid->set_col(first);
}

} // namespace qurel::grid
