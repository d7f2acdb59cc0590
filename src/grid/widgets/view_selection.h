// The selection of a table view over a grid passed to the grid and back: the view's anchor
// (where the user started the selection) is the grid's cursor, the view's current cell the
// selection's far corner, so that what the view draws selected is what commands act on.
#pragma once

#include "core/namespaces.h"

class QAbstractItemView;

namespace qurel::grid {

class Grid;

// Where a view shows a grid's cells: model row = grid row - row_offset, model column = grid
// column - col_offset (the caption row is the view's header).
struct CellMap {
    int row_offset = 1;
    int col_offset = 0;
};

// Sets the grid's cursor and selection corner from what the view shows selected: the block
// that holds the view's current cell, or that cell alone. The anchor is the block's corner
// across from the current cell; a block that spans a whole column or row (a header click), or
// whose current cell lies inside it, starts at its top left. Does nothing while the view is
// being set from a grid.
void pass_view_selection(QAbstractItemView& view, Grid& grid, CellMap map = {});

// The view moved its current cell before it selects (a click, a Shift+click, Shift+keys): the
// grid's selection becomes that cell alone until pass_view_selection() hands it the block the
// view then shows. (A drag step selects first, then moves the current cell.)
void pass_view_current(QAbstractItemView& view, Grid& grid, CellMap map = {});

// Draws the grid's selection in the view unless it shows it already: the grid's cursor becomes
// the view's anchor for Shift+keys and Shift+clicks, the corner its current cell. With
// scroll_to_cursor the view then shows the cursor cell.
void show_grid_selection(QAbstractItemView& view, const Grid& grid, CellMap map = {},
                         bool scroll_to_cursor = true);

} // namespace qurel::grid
