// The row tools of the CSV mapper: removing selected or empty rows, the column sort, and
// the staging of the grid in the scratch grid that they work through.
#pragma once

#include "core/namespaces.h"

namespace qurel::tools {

struct CsvMapper;

// Staging. clear_temp: the scratch grid takes the mapper grid's shape, widths and selection,
// empty but for the mapper's header (copy_header). copy_back: the mapper grid
// takes the scratch grid's rows and cells and is renumbered (its column count stays).
// copy_header_back: the saved header returns to the mapper grid.
void clear_temp(CsvMapper& mapper);
void copy_header(CsvMapper& mapper);
void copy_back(CsvMapper& mapper);
void copy_header_back(CsvMapper& mapper);

// Removes the rows first to last (either order, kept inside rows 1 to the last): the rows
// below move up, the freed rows at the bottom are emptied. Row count, row numbers and header
// stay.
void remove_selected_lines(CsvMapper& mapper, int first, int last);

// Packs the rows that hold text in a data column from row 1 on, in their order; the grid
// ends one row below the last of them (it keeps its size when every row is empty).
void remove_empty_lines(CsvMapper& mapper);

// The same packing, but the grid keeps its row count.
void remove_without_numbers(CsvMapper& mapper);

// Sort orders of sort_col.
inline constexpr int kSortAscending = 1;
inline constexpr int kSortDescending = 2;

// Selects the column in the selected rows and sorts those rows by it, whole rows moving:
// numbers (as a whole text) by value before other texts, which compare without letter case;
// equal keys keep their order. Then every row is numbered again.
void sort_col(CsvMapper& mapper, int column, int order);

} // namespace qurel::tools
