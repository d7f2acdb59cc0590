// Fill commands: copy the first shown cell down the selection, and continue a numbered
// series ("CH009" gives CH10, CH11 ...) down the selected column.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// For each selected column (but "Object_ID", "tindex" and "index"), writes the text of the
// first shown selected row into the other shown selected rows. Hidden rows stay as they are.
void g_fill_down(Grid* grid);

// With one column selected: counts the trailing number (at most six digits) of the cursor
// cell up into every selected row below it. The step is the difference of the leading
// numbers of the cursor cell and the cell below when that is positive, else 1. An empty
// cursor cell starts at "1". Needs cur_grid. The cursor ends on the last written row.
void g_fill_series(Grid* grid);

} // namespace qurel::grid
