// Cut, Copy and Paste of the CSV mapper: blocks of cells through the clipboard service in the
// clip_text form (TAB between cells, CR LF between rows, no line end after the last row).
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::tools {

// The grid never grows past this many rows by a paste.
inline constexpr int kMaxPasteRows = 65536;

// Puts the selected block on the clipboard; an empty block (one empty cell) leaves the
// clipboard as it was.
void copy_cells(const Grid& grid);

// copy_cells, then every selected cell becomes empty.
void cut_cells(Grid& grid);

// Line breaks of a clipboard text (CR LF, CR or LF), a final one not counted: the block's
// rows less one.
int count_lines(const QString& text);

// TABs of the text's widest line: the block's columns less one. Also left in the grid
// engine's shared col_count.
int count_cells(const QString& text);

// Writes the clipboard block into the grid from the current cell, growing the grid (rows up
// to kMaxPasteRows, columns up to the mapper's maximum) so that the whole block fits; the
// block stays selected and new rows are numbered. Returns the number of rows that did not
// fit (0 normally).
int paste_cells(Grid& grid);

} // namespace qurel::tools
