// Whole-row moves between grids: copy a grid, copy a run of rows, squeeze out the empty
// rows, remove the selected row. The last two stage the rows in a scratch grid.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// The target takes the source's row and column counts and the texts of its data cells,
// and of column 0 when label == 1; reset == 1 first blanks the target (captions included).
// The target keeps its own caption row. No source or no target: nothing happens.
void g_copy_grid(Grid* source, Grid* target, int reset, int label);

// The target gets count data rows holding source rows start + 1 to start + count, row labels
// included. Nothing happens for count or start 0 (or below); a start past the source's rows
// shows "start index not found" and leaves count blank rows.
void g_copy_rows(Grid* source, Grid* target, int start, int count);

// Moves the used rows (column 1 not empty) up to rows 1, 2 ... in their order and blanks the
// rest; shrink == 1 also drops the blank rows (one blank row stays when none is used). The
// scratch grid is the caller's (the document's tempgrid), or a local one when none is given.
// The fourth argument is not used.
void g_r_elines(Grid* grid, Grid* tempgrid, int shrink, int unused = 0);

// Removes the selected row (exactly one data row must be selected): the rows below move up
// one and the last row becomes blank; the row count stays. 0 when a row was removed, else -1
// (with "Please select only one row." when the selection is not one data row).
int g_remove_line(Grid* grid, Grid* tempgrid);

} // namespace qurel::grid
