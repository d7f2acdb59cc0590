// Grid blocks on the clipboard: the clip_text format (TAB between cells, CR LF between
// rows, nothing after the last row), copy, cut and paste by the shape of the text.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qurel::grid {

class Grid;

// Rows of cells as clip_text.
QString clip_text(const QList<QStringList>& rows);

// A grid block text (CR between rows) as clip_text (CR LF between rows).
QString clip_text_from_block(const QString& block);

// The shape of a clipboard text, as the paste sees it.
struct ClipShape {
    qint64 lines = 0; // line breaks (CR), a final CR LF not counted: rows less one
    qint64 tabs = 0;  // TABs per line (cells less one), averaged over the lines, half to even
};
ClipShape clip_shape(const QString& text);

// The counts of the last paste (16-bit, saturated for texts beyond that range).
struct ClipCounts {
    qint16 clip_lines = 0;
    qint16 col_count = 0;
};
ClipCounts& clip_counts();

// Set clip_counts().clip_lines, then col_count, from the clipboard text.
void g_count_clip_lines();
void g_count_clip_tabs();

// Puts the selection on the clipboard as clip_text; an empty block leaves the clipboard.
void g_copy_selection(Grid* grid);

// Copies the selection, then empties its data cells.
void g_cut_selection(Grid* grid);

// What a paste left out: the lines below the grid's last row, the cells of the pasted lines
// that lay past the last column pasted (the grid's, column 20, or the block's), and the cells
// whose column does not take the pasted text (they keep their text). An empty cell left out
// loses nothing and is not counted.
struct PasteReport {
    int rows_left_out = 0;
    int cells_left_out = 0;
    int cells_refused = 0;
    bool complete() const {
        return rows_left_out == 0 && cells_left_out == 0 && cells_refused == 0;
    }
};

// Writes the clipboard text into the grid at the cursor: one value into every selected row
// of the cursor's column; one line of cells into every selected row (up to column 20);
// several lines as a block from the cursor. Nothing is written outside the data area, and
// the grid never grows; a cell takes only a text its column's validation rule accepts. The
// second argument is not used.
PasteReport g_paste_clipboard(Grid* grid, int unused = 0);

} // namespace qurel::grid
