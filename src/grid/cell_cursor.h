// Cursor moves of the cell editor after a commit: up, down, right and to the next row.
// Each move switches the cell highlight off while it moves and to "always" after it, and
// never lands on a hidden row or column: when there is no shown one in that direction the
// cursor stays where it is.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// One shown row up, not above row 1. No grid: a guard line.
void g_cell_up(Grid* grid);

// One shown row down, not past the last row. No grid: a guard line.
void incr_celld(Grid* grid);

// One shown column right on cur_grid, never wrapping. Nothing while cur_grid is none.
void g_cell_right();

// On cur_grid: to the next shown row, in the same column, or in the first shown column
// when no shown column lies right of the cursor. Nothing on the last shown row, or while
// cur_grid is none.
void g_cell_enter();

} // namespace qurel::grid
