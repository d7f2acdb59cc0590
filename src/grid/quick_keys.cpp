#include "grid/quick_keys.h"

#include "core/program_state.h"
#include "grid/column_write.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "core/key_codes.h"
#include "grid/quick_key_tables.h"
#include "grid/row_commands.h"
#include "grid/stepped_keys.h"

namespace qurel::grid {

namespace {

const QString kPriority = QStringLiteral("Priority");
const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("Off");

// Writes a value; a "Priority" cell is only turned on after the whole column is blanked,
// so that single-cell edits leave one priority row.
void write_value(Grid* grid, const QString& caption, const QString& value) {
    if (caption == kPriority && value == kOn) g_clear_column(grid);
    write_column_selection(grid, value);
}

// Ctrl+C, Ctrl+U, Ctrl+D and Alt+Insert; true when the key was one of them.
bool modifier_command(Grid* grid, int key_code, int shift) {
    if ((shift & vk::AltMask) && key_code == vk::Insert) return true;
    if (!(shift & vk::CtrlMask)) return false;
    switch (key_code) {
    case 'C':
        return true;
    case 'U':
        g_shift_up(grid);
        return true;
    case 'D':
        g_shift_down(grid);
        return true;
    default:
        return false;
    }
}

} // namespace

void g_grid_keydown(Grid* grid, int key_code, int shift) {
    if (modifier_command(grid, key_code, shift)) return;
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return;
    }
    if (grid->col() < 1 || grid->col() >= grid->cols()) return;
    const QString caption = grid->text(0, grid->col());
    const QString before = grid->cell_text();

    // Space flips a flag cell between "On" and "Off".
    if (key_code == vk::Space && is_flag_column(caption) && (before == kOn || before == kOff)) {
        write_value(grid, caption, before == kOn ? kOff : kOn);
        return;
    }
    if (is_stepped_column(caption)) {
        g_stepped_key(grid, caption, key_code);
        return;
    }
    const std::vector<KeyRule>* rules = quick_key_rules(caption);
    if (!rules) return;
    const ProgramState& s = state();
    const KeyRule* last = nullptr;
    for (const KeyRule& r : *rules)
        if (r.matches(key_code, before, s)) last = &r;
    if (last) write_value(grid, caption, last->value);
}

} // namespace qurel::grid
