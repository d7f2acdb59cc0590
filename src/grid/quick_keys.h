// Single-key entry of a column's values on the editable grids, the row moves Ctrl+U and
// Ctrl+D, and the space-bar toggle of flag cells.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// Handles one key press on a grid (every key but F2), before the grid's own key handling.
// key_code is a Windows-style virtual-key code and shift the modifier mask (1 Shift,
// 2 Ctrl, 4 Alt; see key_codes.h). A value goes into the selected cells of the cursor's
// column only and marks the document changed when a cell changed.
void g_grid_keydown(Grid* grid, int key_code, int shift);

} // namespace qurel::grid
