#include "rrimport/bank_rows.h"

#include "core/freq_check.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "grid/grid.h"
#include "grid/grid_validation.h"
#include "grid/row_defaults.h"
#include "rrimport/import_text.h"

namespace qurel::rrimport {

bool free_row(const Grid& g, int r) { return leading_number(g.text(r, kFreqColumn)) == 0; }
// The frequency as a typed one becomes; false when the model cannot hold it (the cell then
// keeps the service's text and is marked).
namespace {

// The checked form, or the cleaned service text when the model cannot hold it.
QString checked_frequency(const QString& service_text, bool& held) {
    QString value = service_text;
    const FreqCheck ck = check_freq_detailed(value);
    held = ck.accepted() && !ck.moved_to_edge;
    return held ? ck.text : import_text(service_text);
}

} // namespace

QString grid_frequency(const QString& service_text) {
    bool held = false;
    return checked_frequency(service_text, held);
}

bool write_frequency(Grid& g, int r, const QString& service_text) {
    bool held = false;
    g.set_text(r, kFreqColumn, checked_frequency(service_text, held));
    if (!held) {
        g.set_row(r);
        g.set_col(kFreqColumn);
        g.set_row_sel(r);
        g.set_col_sel(kFreqColumn);
        g.set_cell_back_color(kRefusedCellColor);
    }
    return held;
}

void prepare_free_row(Grid& g, int r) {
    for (int c = kFreqColumn; c < g.cols(); ++c)
        g.set_text(r, c, QString());
    g_fill_defaults(&g, DefaultsChannel, r);
}

int next_free_row(const Grid& g, int after, int last) {
    for (int r = after + 1; r <= last; ++r)
        if (free_row(g, r)) return r;
    return 0;
}

int last_bank_row(const Grid& g) { return std::min<int>(state().num_chan, g.rows() - 1); }

} // namespace qurel::rrimport
