/*
 * Moves the frequencies of one bank or of all banks by a fixed shift. The form's texts are
 * corrected first and the numbers are then read back from them, so the range tested is the one the
 * form shows afterwards. Each bank is handled on its own, and the counts of changed cells are
 * added up.
 */
#include "tools/channeltools/reband.h"

#include "core/freq_check.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/settings/store.h"
#include "document/document.h"
#include "grid/cell_change.h"

#include <cmath>

namespace qurel::tools {

const QString kRebandStartKey = QStringLiteral("rebandstart");

namespace {

constexpr double kMaxShift = 100; // MHz either way
constexpr int kFreqColumn = 1;

int move_bank(Grid* grid, double start, double stop, double shift) {
    if (!grid) return 0;
    RedrawOff redraw_off(*grid);
    int moved = 0;
    for (int r = 1; r < grid->rows(); ++r) {
        const double f = leading_number(grid->text(r, kFreqColumn));
        // Tested on the frequency before the shift: with 866 to 869 and -15, 867.5 becomes 852.5
        // while 870 stays.
        if (f < start || f > stop) continue;
        QString text = written_as_text(f + shift);
        if (write_changed_cell(*grid, r, kFreqColumn, check_freq(text))) ++moved;
    }
    return moved;
}

} // namespace

RebandForm load_reband() {
    return {read_setting(kRebandStartKey, QStringLiteral("866x"), QString()), QStringLiteral("869"),
            QStringLiteral("-15")};
}

int apply_reband(Document& doc, RebandForm& form, int current_page) {
    form.start = check_freq(form.start);
    form.stop = check_freq(form.stop);
    const double shift = leading_number(form.shift);
    form.shift = written_as_text(shift);
    const double start = leading_number(form.start);
    const double stop = leading_number(form.stop);
    // The boxes are already rewritten here, so a refused run still leaves corrected texts in the
    // form. Equal start and stop are refused too.
    if (start >= stop || start == 0 || stop == 0 || shift == 0 || std::abs(shift) > kMaxShift)
        return 0;
    if (!form.all_banks) return move_bank(doc.convgrid(current_page), start, stop, shift);
    int moved = 0;
    for (int b = 0; b < state().num_banks; ++b)
        moved += move_bank(doc.convgrid(b), start, stop, shift);
    return moved;
}

} // namespace qurel::tools
