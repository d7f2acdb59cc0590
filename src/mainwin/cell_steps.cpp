/*
 * Finds where Tab and Shift+Tab put a grid's cursor, and moves a cursor off a hidden row or
 * column. Both rest on two scans that walk one way from a start index, itself included, and give
 * -1 past the data. Row 0 and column 0 lie outside the scans.
 */
#include "mainwin/cell_steps.h"

#include "grid/grid.h"

namespace qurel::mainwin {

namespace {

// The nearest shown column from c in direction d (1 or -1) within the data columns; -1
// when there is none.
int shown_col(const Grid& g, int c, int d) {
    for (; c >= 1 && c < g.cols(); c += d)
        if (!g.col_hidden(c)) return c;
    return -1;
}

int shown_row(const Grid& g, int r, int d) {
    for (; r >= 1 && r < g.rows(); r += d)
        if (!g.row_hidden(r)) return r;
    return -1;
}

bool step(Grid& g, int d) {
    int col = shown_col(g, g.col() + d, d);
    int row = g.row();
    // No column is left in this row, so the neighbouring row is scanned from column 1 forwards or
    // from cols() - 1 backwards.
    if (col < 0) {
        row = shown_row(g, g.row() + d, d);
        col = shown_col(g, d > 0 ? 1 : g.cols() - 1, d);
        // Nothing has been set yet, so a failed step leaves the cursor alone.
        if (row < 0 || col < 0) return false;
    }
    g.set_row(row);
    g.set_col(col);
    return true;
}

} // namespace

bool step_next_cell(Grid& grid) { return step(grid, 1); }

bool step_prev_cell(Grid& grid) { return step(grid, -1); }

bool cursor_to_shown_cell(Grid& grid) {
    auto nearest = [](int at, auto shown) {
        const int before = shown(at, -1);
        return before >= 0 ? before : shown(at, 1);
    };
    int row = grid.row(), col = grid.col();
    if (col >= 1 && col < grid.cols() && grid.col_hidden(col))
        col = nearest(col, [&grid](int c, int d) { return shown_col(grid, c, d); });
    if (row >= 1 && row < grid.rows() && grid.row_hidden(row))
        row = nearest(row, [&grid](int r, int d) { return shown_row(grid, r, d); });
    if (row < 0 || col < 0 || (row == grid.row() && col == grid.col())) return false;
    grid.select(row, col, row, col);
    return true;
}

} // namespace qurel::mainwin
