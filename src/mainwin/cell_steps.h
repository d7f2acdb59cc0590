// Tab and Shift+Tab in a grid: the next and the previous shown data cell, row by row,
// passing over hidden columns and rows.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::mainwin {

// Moves the cursor to the next shown data cell (to the right, then the first shown column
// of the next shown row). At the last one the cursor stays and the answer is false, so that
// Tab can go on to the next control.
bool step_next_cell(Grid& grid);

// The same backwards: to the left, then the last shown column of the row above.
bool step_prev_cell(Grid& grid);

// A cursor left on a hidden data column or row (Find in a hidden column, a paste) goes to
// the nearest shown one, the left or upper one first; true when it moved.
bool cursor_to_shown_cell(Grid& grid);

} // namespace qurel::mainwin
