#include "grid/grid_validation.h"

#include "grid/busy_pointer.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "grid/grid_edit_support.h"
#include "grid/validation_rules.h"

namespace qurel::grid {

namespace {

quint64 cell_key(int r, int c) { return (quint64(quint32(r)) << 32) | quint32(c); }

// Drawing off and the busy pointer shown for the pass; both back however it ends.
class PassFrame {
public:
    explicit PassFrame(Grid& grid) : redraw_off_(grid) {}

private:
    RedrawOff redraw_off_;
    BusyPointer pointer_;
};

// Colours one cell without moving the cursor or the selection for good.
void paint_cell(Grid& grid, int r, int c, QRgb color) {
    const SavedCursor cursor = SavedCursor::of(grid);
    const Grid::FillStyle style = grid.fill_style();
    grid.set_fill_style(Grid::FillStyle::Single);
    grid.set_row(r);
    grid.set_col(c);
    grid.set_cell_back_color(color);
    grid.set_fill_style(style);
    cursor.restore(grid);
}

// The colour a data row has without a mark: white, the stripe colour on even rows.
QRgb row_color(int r) { return r % 2 == 0 ? engine_state().stripe_color : Grid::kWhite; }

} // namespace

void ColumnPass::write_at(int r, int c, const QString& text) {
    const QString old = grid.text(r, c);
    if (old == text || !grid.set_text(r, c, text)) return;
    const quint64 key = cell_key(r, c);
    const auto it = change_index.constFind(key);
    if (it != change_index.constEnd()) {
        report.changed[*it].new_text = text;
        return;
    }
    change_index.insert(key, report.changed.size());
    report.changed.append({r, c, grid.text(0, c), old, text});
}

void ColumnPass::refuse(int r) {
    const QString& text = cell(r);
    report.refused.append({r, col, grid.text(0, col), text, text});
    paint_cell(grid, r, col, kRefusedCellColor);
}

void ColumnPass::clear_mark(int r) {
    if ((grid.cell_back_color(r, col) & 0xFFFFFF) == kRefusedCellColor)
        paint_cell(grid, r, col, row_color(r));
}

void ColumnPass::forget_changes() {
    for (const CellReport& change : report.changed)
        change_index.remove(cell_key(change.row, change.col));
    report.changed.clear();
}

GridValidation g_validate_grid(Grid* grid, qint16 keep_modes) {
    GridValidation result;
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return result;
    }
    if (g_is_empty(grid)) return result;
    QHash<quint64, qsizetype> change_index;
    {
        PassFrame frame(*grid);
        const int cols = grid->cols();
        for (int c = 1; c < cols && c < grid->cols(); ++c) {
            const ColumnRule* rule = validation_rule(grid->text(0, c));
            if (!rule) continue;
            ColumnPass pass{*grid, c, keep_modes, result, change_index};
            (*rule)(pass);
        }
    }
    // A cell written back as it was is no change.
    result.changed.removeIf([](const CellReport& r) { return r.old_text == r.new_text; });
    if (!result.changed.isEmpty()) mark_modified();
    return result;
}

} // namespace qurel::grid
