/*
 * Removes and sorts rows by building the result in the scratch grid and copying it to the mapper
 * grid in one step. Reading from one grid while writing to the other means that no row is
 * overwritten before it has been read. The packing tools start from an emptied scratch grid;
 * removing selected rows and sorting start from a full copy and change only the rows concerned.
 * The scratch grid is shared, so its content does not outlast the next tool.
 */
#include "tools/csvmapper/row_tools.h"

#include "core/lenient_number.h"
#include "tools/csvmapper/mapper.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace qurel::tools {

namespace {

// Column 0 is skipped, since its row number would make an empty row count as filled.
bool row_has_text(const Grid& grid, int r) {
    for (int c = 1; c < grid.cols(); ++c)
        if (!grid.text(r, c).isEmpty()) return true;
    return false;
}

void copy_row(const Grid& from, int from_row, Grid& to, int to_row, int first_col = 1) {
    for (int c = first_col; c < from.cols(); ++c)
        to.set_text(to_row, c, from.text(from_row, c));
}

// Copies the rows that hold text into the scratch grid from row 1 on; returns how many.
int pack_rows(CsvMapper& mapper) {
    clear_temp(mapper);
    int k = 0;
    for (int r = 1; r < mapper.trunkgrid.rows(); ++r)
        if (row_has_text(mapper.trunkgrid, r)) copy_row(mapper.trunkgrid, r, mapper.tempgrid, ++k);
    return k;
}

// The sort key of a cell: a whole-text number, or text.
struct SortKey {
    std::optional<double> number;
    QString text;
};

// Numbers before texts; numbers by value, texts without letter case.
int compare_keys(const SortKey& a, const SortKey& b) {
    // A column of 10, 9 and "abc" sorts as 9, 10, "abc", where a text comparison would put 10
    // before 9. In descending order texts come before numbers.
    if (a.number && b.number) return *a.number < *b.number ? -1 : *a.number > *b.number ? 1 : 0;
    if (a.number || b.number) return a.number ? -1 : 1;
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

} // namespace

void clear_temp(CsvMapper& mapper) {
    const Grid& grid = mapper.trunkgrid;
    Grid& temp = mapper.tempgrid;
    // Shrinking to nothing first drops the cells of the last use, which a change of size alone
    // might keep.
    temp.set_size(0, 0);
    temp.set_size(grid.rows(), grid.cols());
    for (int c = 0; c < grid.cols(); ++c)
        temp.set_col_width(c, grid.col_width(c));
    temp.select(grid.row(), grid.col(), grid.row_sel(), grid.col_sel());
    copy_header(mapper);
}

void copy_header(CsvMapper& mapper) {
    for (int c = 0; c < mapper.trunkgrid.cols(); ++c)
        mapper.tempgrid.set_text(0, c, mapper.trunkgrid.text(0, c));
}

void copy_back(CsvMapper& mapper) {
    Grid& temp = mapper.tempgrid;
    temp.set_cols(mapper.trunkgrid.cols());
    vul_eerstecol(temp);
    mapper.trunkgrid.copy_from(temp); // one change for whoever shows the grid
}

void copy_header_back(CsvMapper& mapper) {
    for (int c = 0; c < mapper.trunkgrid.cols(); ++c) {
        const QString& caption = mapper.tempgrid.text(0, c);
        if (mapper.trunkgrid.text(0, c) != caption) mapper.trunkgrid.set_text(0, c, caption);
    }
}

void remove_selected_lines(CsvMapper& mapper, int first, int last) {
    const Grid& grid = mapper.trunkgrid;
    const int a = std::max(1, std::min(first, last));
    const int b = std::min(grid.rows() - 1, std::max(first, last));
    if (a > b) return;
    const int n = b - a + 1;
    Grid& temp = mapper.tempgrid;
    temp.copy_from(grid);
    for (int r = a; r < grid.rows(); ++r) {
        // In a grid of 10 rows, removing rows 3 and 4 gives n = 2: row 3 takes row 5, row 7 takes
        // row 9, and rows 8 and 9 become empty. Column 0 is left out, so the numbers stay in
        // place.
        for (int c = 1; c < grid.cols(); ++c)
            temp.set_text(r, c, r + n < grid.rows() ? grid.text(r + n, c) : QString());
    }
    mapper.trunkgrid.copy_from(temp);
}

void remove_empty_lines(CsvMapper& mapper) {
    const int k = pack_rows(mapper);
    if (k > 0) mapper.tempgrid.set_rows(k + 1);
    copy_back(mapper);
    copy_header_back(mapper);
}

void remove_without_numbers(CsvMapper& mapper) {
    pack_rows(mapper);
    copy_back(mapper);
    copy_header_back(mapper);
}

void sort_col(CsvMapper& mapper, int column, int order) {
    Grid& grid = mapper.trunkgrid;
    if (column < 1 || column >= grid.cols()) return;
    grid.select(grid.row(), column, grid.row_sel(), column);
    // A selection that reaches into the header must not sort the captions among the data.
    const int top = std::max(1, grid.sel_top());
    const int bottom = grid.sel_bottom();

    std::vector<SortKey> keys;
    keys.reserve(size_t(std::max(0, bottom - top + 1)));
    for (int r = top; r <= bottom; ++r) {
        const QString& t = grid.text(r, column);
        keys.push_back({convert_number(t), t});
    }
    std::vector<int> order_of(keys.size());
    std::iota(order_of.begin(), order_of.end(), 0);
    // Descending order swaps the comparison instead of reversing an ascending result, which would
    // also turn round rows with equal keys.
    const bool descending = order == kSortDescending;
    std::stable_sort(order_of.begin(), order_of.end(), [&](int x, int y) {
        const int d = compare_keys(keys[size_t(x)], keys[size_t(y)]);
        return descending ? d > 0 : d < 0;
    });

    Grid& temp = mapper.tempgrid;
    temp.copy_from(grid);
    for (size_t i = 0; i < order_of.size(); ++i)
        copy_row(grid, top + order_of[i], temp, top + int(i), 0);
    // Column 0 moved along with the rows, so the numbers are written anew; starting at row 1
    // leaves the corner cell alone.
    for (int r = 1; r < temp.rows(); ++r)
        temp.set_text(r, 0, QString::number(r));
    grid.copy_from(temp);
}

} // namespace qurel::tools
