// Small helpers the grid editing commands share: the unsaved-changes mark, the saved
// cursor, and block tests and fills over a rectangle of cells.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {

class Grid;

// Marks the document as changed (data_modified = 1).
void mark_modified();

// Cursor and selection corner of a grid, restored as Col, Row, ColSel, RowSel.
struct SavedCursor {
    int col = 1, row = 1, col_sel = 1, row_sel = 1;
    static SavedCursor of(const Grid& grid);
    void restore(Grid& grid) const;
};

// True when a cell of the rectangle (clipped to the grid) holds text.
bool block_has_text(const Grid& grid, int top, int left, int bottom, int right);

// Selects the rectangle and writes the text into every cell of it with one repeat fill;
// the rectangle stays selected. Returns whether a cell changed. Nothing happens (false)
// when the rectangle lies outside the data area or is inverted.
bool fill_block(Grid& grid, int top, int left, int bottom, int right, const QString& text);

// Writes one cell; returns whether its text changed (false outside the grid).
bool write_cell(Grid& grid, int row, int col, const QString& text);
// The same for a text read from a longer one (see Grid::set_text).
bool write_cell(Grid& grid, int row, int col, QStringView text);

} // namespace qurel::grid
