// Column text tools: fill empty alpha tags from the row's key field, align a column, change
// the case or the blank runs of alpha tags, spread separated comments over a row, and turn
// EDACS talkgroups between decimal and AFS form. Each tool sets data_modified only when it
// changed a cell.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {

class Grid;

// Alignment modes of g_align_text; any other mode leaves the cells as they are.
enum AlignMode : int {
    AlignTrim = 0,   // leading and trailing blanks removed
    AlignCenter = 1, // center_text: cut to alpha_len, centred
    AlignRight = 2,  // right_text: cut to alpha_len, right-aligned
};

// Conversion modes of g_convert_alpha and g_convert_selection; others convert nothing.
enum ConvertMode : int {
    ConvertUpper = 0,
    ConvertLower = 1,
    ConvertProper = 2,    // first letter of each blank-separated word upper, the rest lower
    ConvertBlankRuns = 3, // runs of blanks shortened: "   " to " ", then "  " to " "
    ConvertMixed = 4,     // mixed_case: odd positions upper, even positions lower
};

// One alpha-tag text converted by mode.
QString convert_tag_text(const QString& text, int mode);

// One alpha-tag text aligned by mode; an empty or all-blank text becomes empty.
QString align_tag_text(const QString& text, int mode);

// Fills every empty alpha-tag cell from its row: "146.5200 MHz" from "Frequency", "ID:"
// and the talkgroup, "144.0-148.0" from the first five characters of the start and stop
// frequencies, "UID:" and the unit; where several apply the last one wins.
void g_copy_alpha(Grid* grid);

// Aligns every data cell of the column of the caption (empty: the alpha-tag column).
// Empty or all-blank cells become empty; they are never padded.
void g_align_text(Grid* grid, const QString& caption, int mode);

// Converts every data cell of the alpha-tag column.
void g_convert_alpha(Grid* grid, int mode);

// Converts the alpha-tag cells of the selected rows, Row down to RowSel, when the selection
// lies in the alpha-tag column alone.
void g_convert_selection(Grid* grid, int mode);

// Cuts each comment that holds the separator at every separator and writes part j into
// column j + 1 of its row; the grid's last column is never written, later parts are dropped.
// An empty separator splits nothing. Sets auto_redraw.
void g_split_comments(Grid* grid, const QString& separator);

// Column 1: decimal talkgroups (leading number above 0, no "-") become AFS texts.
void g_convert_afs(Grid* grid);

// Column 1: AFS talkgroups (third character "-") become four-digit decimal texts.
void g_convert_decimal(Grid* grid);

} // namespace qurel::grid
