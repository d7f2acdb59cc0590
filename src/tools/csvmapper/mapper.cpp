/*
 * Builds the mapper's starting grid and holds the small operations on its column kinds, size and
 * selection. Kinds are kept apart from the grid, and their columns count from 1 because column 0
 * carries the row numbers. A caption is written when a kind is set but not taken back when it is
 * cleared, so the kinds array, not the header text, tells what a column is.
 */
#include "tools/csvmapper/mapper.h"

namespace qurel::tools {

CsvMapper::CsvMapper() {
    kinds.fill(kNoKind);
    for (int c = 1; c < trunkgrid.cols(); ++c) {
        trunkgrid.set_text(0, c, QString::number(c));
        trunkgrid.set_col_width(c, kMapperColWidth);
    }
    for (int r = 1; r < trunkgrid.rows(); ++r)
        trunkgrid.set_text(r, 0, QString::number(r));
}

void set_kind(CsvMapper& mapper, int column, int kind) {
    if (column < 1 || column > kKindColumns) return;
    mapper.kinds[size_t(column - 1)] = kind;
    if (kind != kNoKind) mapper.trunkgrid.set_text(0, column, kind_caption(kind));
}

int kind_of(const CsvMapper& mapper, int column) {
    return (column >= 1 && column <= kKindColumns) ? mapper.kinds[size_t(column - 1)] : kNoKind;
}

void cleardata(CsvMapper& mapper) { mapper.kinds.fill(kNoKind); }

void vul_eerstecol(Grid& grid) {
    for (int r = 0; r < grid.rows(); ++r)
        grid.set_text(r, 0, QString::number(r));
}

void file_new(CsvMapper& mapper) {
    mapper.trunkgrid.clear();
    mapper.tempgrid.clear();
    mapper.trunkgrid.set_size(5, 5);
    cleardata(mapper);
}

void add_column(CsvMapper& mapper) { mapper.trunkgrid.set_cols(mapper.trunkgrid.cols() + 1); }

void select_all(Grid& grid) { grid.select(1, 1, grid.rows() - 1, grid.cols() - 1); }

void delete_selection(Grid& grid) {
    const Grid::FillStyle keep = grid.fill_style();
    // The one empty text has to reach the whole selection, so Repeat is set for this call and the
    // former style put back.
    grid.set_fill_style(Grid::FillStyle::Repeat);
    grid.set_cell_text(QString());
    grid.set_fill_style(keep);
}

QStringList statbar(const Grid& grid) {
    // The cursor may lie below the other corner: from row 7 up to row 3 is |3 - 7| + 1 = 5 rows.
    const int rows = std::abs(grid.row_sel() - grid.row()) + 1;
    const int cols = std::abs(grid.col_sel() - grid.col()) + 1;
    return {
        QStringLiteral("Selection: %1 Rows x %2 Cols").arg(rows).arg(cols),
        QStringLiteral("Row:%1").arg(grid.row()), QStringLiteral("RowSel:%1").arg(grid.row_sel()),
        QStringLiteral("Col:%1").arg(grid.col()), QStringLiteral("ColSel:%1").arg(grid.col_sel())};
}

} // namespace qurel::tools
