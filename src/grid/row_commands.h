// Row and cell editing commands: insert, empty and delete rows or cells, select all or
// whole rows, move a row up or down, and empty the rows that lack their key field.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// Pushes the rows from the cursor down by the number of selected rows, leaving those rows
// empty. When a row that would drop off the end holds data, asks first. Needs cur_grid.
void g_insert_lines(Grid* grid);

// Empties the selected rows across every data column. Needs cur_grid.
void g_clear_lines(Grid* grid);

// Empties the cursor's column. Needs cur_grid.
void g_clear_column(Grid* grid);

// Empties the selected cells, leaving hidden columns (of a wider selection) and the
// "index" and "tindex" columns alone. Needs cur_grid.
void g_delete_cells(Grid* grid);

// Selects every data cell.
void g_select_all(Grid* grid);

// Widens the selected rows to every data column; the cursor goes to column 1.
void g_select_rows(Grid* grid);

// Swaps the cursor row with the row above (below); the cursor follows the moved row.
// A selection of several rows, or no row to swap with, only beeps.
void g_shift_up(Grid* grid);
void g_shift_down(Grid* grid);

// Empties every data row whose cell under a key caption ("Frequency", "Talkgroup ID" ...)
// is empty; the cursor goes to (1, 1).
void g_cleanup_grid(Grid* grid);

} // namespace qurel::grid
