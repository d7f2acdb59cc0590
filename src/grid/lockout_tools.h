// Lock-out tools: empty the locked-out rows of a grid, unlock every row, or unlock one row.
// A row is locked out when its flag cell, in upper case, reads "ON"; unlocking writes "".
// Each tool sets data_modified only when it emptied a cell that held text.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// Empties every data cell of each row whose "LockOut" flag (or, without that column, whose
// "Select" flag) is on; the rows keep their place. Cursor on (1, 1) afterwards.
void g_clear_lockout_rows(Grid* grid);

// Empties the "LockOut" column (or, without it, the "Skip" column) in every data row.
// Cursor on (1, 1) afterwards.
void g_unlock_all(Grid* grid);

// Empties the "LockOut" cell of one data row; any other row number changes nothing.
void g_unlock_row(Grid* grid, int row);

} // namespace qurel::grid
