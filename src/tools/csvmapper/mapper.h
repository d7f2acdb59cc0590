// The CSV mapper's data: its grid, the scratch grid, one kind per column, the settings of
// the line filters, the clean-up and the clipboard import, and the column-sort direction.
#pragma once

#include "core/namespaces.h"
#include "grid/grid.h"
#include "tools/csvmapper/column_kinds.h"
#include "tools/csvmapper/line_filters.h"

#include <QStringList>
#include <array>

namespace qurel::tools {

// Size of the mapper grid when the mapper starts, and the width of its data columns.
inline constexpr int kMapperRows = 100;
inline constexpr int kMapperCols = 10;
inline constexpr int kMapperColWidth = 1600; // twips

// Fields past this many columns of a line are not taken.
inline constexpr int kMaxMapperColumns = 255;

// The clean-up choice of the "Filters:" tab.
enum class CleanUp {
    None,
    Replace,
    LowerCase,
    UpperCase
};

struct CsvMapper {
    CsvMapper();

    // The mapper grid (`trunkgrid`): row 0 the column captions, column 0 the row numbers.
    Grid trunkgrid{kMapperRows, kMapperCols};
    // Working space of the row tools; never shown.
    Grid tempgrid{kMapperRows, kMapperCols};
    // The kind of columns 1 to kKindColumns (index column - 1); kNoKind when none.
    std::array<int, kKindColumns> kinds;
    // Direction of the next column sort: 0 ascending, 1 descending.
    int sort_toggle = 0;

    LineFilterOptions filters;

    CleanUp clean_up = CleanUp::None;
    QString find_text;    // Text10
    QString replace_text; // Text11

    // New From Clipboard cuts a line into at most this many cells.
    int clip_cells = 2;
    QStringList clip_lines;      // the non-empty lines of the last import (List3)
    QStringList collapsed_lines; // every collapsed line since the mapper opened (List1)
};

// Sets the kind of a mapper column (1 to kKindColumns) and writes its caption into the
// header; kNoKind only clears the kind. Other columns are left alone.
void set_kind(CsvMapper& mapper, int column, int kind);

// The kind of a column; kNoKind for none and for columns without a kind.
int kind_of(const CsvMapper& mapper, int column);

// Every column loses its kind (headers stay as they are).
void cleardata(CsvMapper& mapper);

// Writes r into cell (r, 0) for every row, the header's included.
void vul_eerstecol(Grid& grid);

// File > New: both grids cleared, the mapper grid 5 by 5, no kinds.
void file_new(CsvMapper& mapper);

// "Add Column": one more column, without caption.
void add_column(CsvMapper& mapper);

// Select All: the data, columns 1 to the last, rows 1 to the last.
void select_all(Grid& grid);

// Delete: every selected cell becomes empty.
void delete_selection(Grid& grid);

// The texts of status panels 2 to 6 for the grid's selection.
QStringList statbar(const Grid& grid);

} // namespace qurel::tools
