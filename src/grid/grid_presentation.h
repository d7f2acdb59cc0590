// Grid presentation: row stripes, row labels, column widths, trailing sort column, header sort.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <functional>

namespace qurel::grid {

class Grid;

// Colours the data rows white and stripe colour in turn (the fixed row and column take the
// stripe colour once there is a second data row); renumber != 0 also writes each row's
// number into column 0. Cursor and selection are kept; the grid ends drawn and visible.
// No grid: nothing happens.
void g_stripe_rows(Grid* grid, int renumber);

// Writes the row labels into column 0. On the search page (page code "SRC") every shown row
// r gets r + search_label_start; otherwise mode 1 labels every row "n-mm" (30 rows a group)
// and any other mode numbers the shown rows start, start + 1 ... without gaps. Hidden rows
// keep their label except in mode 1.
void g_first_gol(Grid* grid, int start, int mode);

// Sets every shown column from first to last (-1: 1 and Cols - 1) to its widest text plus
// the width of "W". Hidden columns stay hidden.
void g_fit_columns(Grid* grid, int first_col = -1, int last_col = -1);

// Text width in twips used by g_fit_columns. The default measures in the application font;
// tests may install a fixed measure (an empty function restores the default).
using TextMeasure = std::function<double(const QString&)>;
void set_text_measure(TextMeasure measure);
double text_width_twips(const QString& text);

// Copies column widths between a grid and col_widths (kind 0 to 5); columns past the width
// table's last column are left alone.
void g_store_col_widths(Grid* grid, int kind);
void g_apply_col_widths(Grid* grid, int kind);

// Drops the last column when its caption is "lastsort" (letter case ignored).
void g_remove_hidd(Grid* grid);

// Sorts all data rows by key_col, ascending and descending in turn (sort_mark "^" / "v"),
// as text without letter case when as_text != 0, else by leading number; then restripes.
void g_sort_column(Grid* grid, int column, int key_col, int as_text);

} // namespace qurel::grid
