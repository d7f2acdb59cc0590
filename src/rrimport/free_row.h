// Where an import appends to a main-window grid: the row after the last used one, so that
// rows already there keep their places and numbers.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::rrimport {

// The row after the last row with text in a data column (row 1 of an empty grid), added
// when the grid has no such row yet; -1, and the grid unchanged, when that row would take
// the grid to more than `row_limit` rows (caption row included).
int take_free_row(Grid& grid, int row_limit);

} // namespace qurel::rrimport
