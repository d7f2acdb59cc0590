// Cell access on caption-headed grids: find a column by caption, read a field, test and
// count used rows, blank a grid or a row. Row 0 holds the captions, column 0 the row
// labels; a data row is used when its column-1 cell is not empty.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {

class Grid;

// The leftmost column from 1 on whose caption equals the text, letter case ignored (blanks
// count); -1 when none. Switches drawing on when auto_redraw is set.
int g_get_colnum(Grid* grid, const QString& caption);

// The cell of that row under that caption; "" when no column matches. A row outside the
// grid shows "row error in get_data". Drawing is left off unless auto_redraw is set.
QString g_get_data(Grid* grid, int row, const QString& caption);

// The same lookup on a grid that is only read: drawing is not touched.
int caption_column(const Grid& grid, const QString& caption);

// The caption of the cursor's column.
QString g_get_header(Grid* grid);

// False for the captions of numeric columns (letter case counts), true for all others.
bool g_is_text_col(const QString& caption);

// True when no data row is used (also for no grid).
bool g_is_empty(const Grid* grid);

// The number of used data rows (0 for no grid).
int g_count_rows(const Grid* grid);

// Blanks every data cell; captions, labels and sizes stay. Cursor ends on (1, 1).
void g_clear_grid(Grid* grid);

// Blanks the data cells of one data row (rows outside 1 to Rows - 1 are left alone).
void g_clear_row(Grid* grid, int row);

} // namespace qurel::grid
