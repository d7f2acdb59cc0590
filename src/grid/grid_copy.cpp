/*
 * Copies rows straight from one grid to another, or reorders the rows of one grid through a
 * scratch grid. For the second kind, stage_rows collects the rows to keep, and write_back blanks
 * the data area and lays them down again from row 1. The scratch grid has no caption row, so its
 * row k belongs in grid row k + 1. g_copy_rows marks the document as changed at once; the other
 * commands do so only when a text changed or was lost.
 */
#include "grid/grid_copy.h"

#include "core/services.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_edit_support.h"

#include <functional>

namespace qurel::grid {

namespace {

// Empties the scratch grid and gives it the grid's columns and no rows, then appends every
// data row that keep() accepts (columns 1 to Cols - 1) as its next row.
void stage_rows(const Grid& grid, Grid& scratch, const std::function<bool(int)>& keep) {
    scratch.clear();
    scratch.set_cols(grid.cols());
    scratch.set_rows(0);
    for (int r = 1; r < grid.rows(); ++r) {
        if (!keep(r)) continue;
        const int n = scratch.rows();
        scratch.set_rows(n + 1);
        // Column 0 is not staged, so row labels do not travel with their rows.
        for (int c = 1; c < grid.cols(); ++c)
            scratch.set_text(n, c, grid.text(r, c));
    }
}

// Blanks the grid's data area in one fill and writes scratch row k back into row k + 1;
// the cursor goes to (1, 1). Returns whether a cell changed.
bool write_back(Grid& grid, const Grid& scratch) {
    // Compared before the fill wipes the old texts. Grid row r is due scratch row r - 1, or blanks
    // past the last staged row: with A, B, C in rows 1 to 3 and B removed, row 2 (B against C)
    // already settles it.
    bool changed = false;
    for (int r = 1; r < grid.rows() && !changed; ++r)
        for (int c = 1; c < grid.cols() && !changed; ++c)
            changed =
                grid.text(r, c) != (r - 1 < scratch.rows() ? scratch.text(r - 1, c) : QString());
    fill_block(grid, 1, 1, grid.rows() - 1, grid.cols() - 1, QString());
    for (int k = 0; k < scratch.rows() && k + 1 < grid.rows(); ++k)
        for (int c = 1; c < grid.cols(); ++c)
            grid.set_text(k + 1, c, scratch.text(k, c));
    grid.set_col(1);
    grid.set_col_sel(1);
    grid.set_row(1);
    grid.set_row_sel(1);
    return changed;
}

// g_copy_grid's copy with both grids' drawing off; true when a cell with text changed.
bool copy_cells(Grid& source, Grid& target, int reset, int label) {
    RedrawOff source_off(source);
    RedrawOff target_off(target);
    bool changed = false;
    if (reset == 1) {
        // Tested before the resize discards the cells; captions count too.
        changed = block_has_text(target, 0, 0, target.rows() - 1, target.cols() - 1);
        target.set_cols(1);
        target.set_rows(1);
        target.clear();
    }
    if (target.cols() != source.cols()) {
        // Only columns about to be cut off can lose text: with 5 target and 3 source columns, 3
        // and 4 are tested. A narrower target gives an inverted range, which reads as no text.
        changed |= block_has_text(target, 0, source.cols(), target.rows() - 1, target.cols() - 1);
        target.set_cols(source.cols());
    }
    if (target.rows() != source.rows()) {
        changed |= block_has_text(target, source.rows(), 0, target.rows() - 1, target.cols() - 1);
        target.set_rows(source.rows());
    }
    const int first = label == 1 ? 0 : 1;
    if (&source != &target)
        for (int c = first; c < source.cols(); ++c)
            for (int r = 1; r < source.rows(); ++r)
                changed |= write_cell(target, r, c, source.text(r, c));
    return changed;
}

} // namespace

void g_copy_grid(Grid* source, Grid* target, int reset, int label) {
    if (!source || !target) return;
    // The redraw guards live inside copy_cells, so both have ended before the grids are shown.
    const bool changed = copy_cells(*source, *target, reset, label);
    source->visible = true;
    target->visible = true;
    if (changed) mark_modified();
}

void g_copy_rows(Grid* source, Grid* target, int start, int count) {
    if (!source || !target || count <= 0 || start <= 0) return;
    // Going down to the caption row first drops the old data rows, so rows not filled below stay
    // blank.
    target->set_rows(1);
    target->set_rows(count + 1);
    mark_modified();
    if (start > source->rows()) {
        prompter().message(QStringLiteral("start index not found"));
        return;
    }
    // With start 2 and count 3, source rows 3 to 5 land in rows 1 to 3; if the source ends at row
    // 4, row 3 stays blank.
    for (int r = 1; r <= count; ++r)
        for (int c = 0; c < source->cols(); ++c)
            if (source->contains(start + r, c)) target->set_text(r, c, source->text(start + r, c));
}

void g_r_elines(Grid* grid, Grid* tempgrid, int shrink, int) {
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        prompter().message(QStringLiteral("error1"));
        return;
    }
    Grid local;
    Grid& scratch = tempgrid ? *tempgrid : local;
    scratch.set_redraw(false);
    if (grid->rows() <= 1) {
        // Still empties a caller's scratch grid, so no rows of an earlier run stay in it.
        stage_rows(*grid, scratch, [](int) { return false; });
        return;
    }
    grid->visible = false;
    RedrawOff redraw_off(*grid);
    stage_rows(*grid, scratch, [grid](int r) { return !grid->text(r, 1).isEmpty(); });
    bool changed = false;
    if (scratch.rows() == 0) {
        if (shrink == 1) {
            // No row counts as used, yet columns 2 and on may hold text that the resize drops.
            changed = block_has_text(*grid, 1, 1, grid->rows() - 1, grid->cols() - 1);
            grid->set_rows(1);
            grid->set_rows(2);
        }
    } else {
        changed = write_back(*grid, scratch);
        // One more for the caption row: 3 kept rows give 4. The rows cut off were already blanked
        // by write_back.
        if (shrink == 1) grid->set_rows(scratch.rows() + 1);
    }
    if (changed) mark_modified();
    grid->visible = true;
}

int g_remove_line(Grid* grid, Grid* tempgrid) {
    if (!grid) {
        log_guard(QStringLiteral("func g_remove_line no_invoer"));
        return -1;
    }
    const int row = grid->row();
    if (row != grid->row_sel() || row < 1) {
        prompter().message(QStringLiteral("Please select only one row."));
        return -1;
    }
    Grid local;
    Grid& scratch = tempgrid ? *tempgrid : local;
    // Blank rows are kept too, so everything below closes up by exactly one: A, B, C, D without
    // row 2 becomes A, C, D and a blank row 4.
    stage_rows(*grid, scratch, [row](int r) { return r != row; });
    grid->visible = false;
    if (write_back(*grid, scratch)) mark_modified();
    grid->visible = true;
    return 0;
}

} // namespace qurel::grid
