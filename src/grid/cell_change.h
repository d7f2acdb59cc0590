// Cell writes for the column tools: they tell whether a text really changed and mark the
// document modified when one did.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {

class Grid;

// Writes one cell when its text differs; true (and data_modified set) when it changed.
// Cells outside the grid are never written.
bool write_changed_cell(Grid& grid, int row, int col, const QString& text);

// Blanks a block of data cells with one write over the selection (fill style Repeat, then
// back to Single); the selection is left on the block. True (and data_modified set) when a
// cell held text. The block is clipped to the data area; when nothing of it is left there,
// nothing changes.
bool blank_block(Grid& grid, int top, int left, int bottom, int right);

// Sets data_modified.
void mark_data_modified();

} // namespace qurel::grid
