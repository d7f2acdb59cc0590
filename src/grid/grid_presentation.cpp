/*
 * Sets how a grid looks: stripes, row labels, column widths and sort order. Widths are in twips
 * and come either from measuring the texts or from a table in engine_state, which
 * g_store_col_widths fills and g_apply_col_widths reads back by kind. Stripe colour, sort mark and
 * label offset live in the same shared state, so they are not tied to one grid. Sorting ends by
 * striping the rows again.
 */
#include "grid/grid_presentation.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>

namespace qurel::grid {

namespace {

// Twips per screen pixel at 96 dots per inch.
constexpr double kTwipsPerPixel = 15.0;
// Without a GUI application there is no font: a plain estimate per character.
constexpr double kFallbackPixelsPerChar = 7.0;

// A local static exists from its first use on, so a measure can be installed at any time during
// start-up.
TextMeasure& installed_measure() {
    static TextMeasure measure;
    return measure;
}

// The measure in use: the installed one, else the application font as it is now.
TextMeasure current_measure() {
    if (installed_measure()) return installed_measure();
    // The cast also gives null when there is no application at all, so a console program and a
    // bare test both take the estimate: one character is 7 * 15 = 105 twips.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return [](const QString& t) { return t.size() * kFallbackPixelsPerChar * kTwipsPerPixel; };
    // Captured by value, so the returned measure stays usable after this function ends.
    const QFontMetricsF metrics(QGuiApplication::font());
    return [metrics](const QString& t) { return metrics.horizontalAdvance(t) * kTwipsPerPixel; };
}

bool valid_kind(int kind) { return kind >= 0 && kind < kWidthKinds; }

// Data columns that have a slot in the width table.
int last_width_column(const Grid& grid) { return std::min(grid.cols() - 1, kWidthColumns - 1); }

// Clamped to the range of the 16-bit table entries; a wider column would otherwise wrap.
qint16 to_width(int twips) { return qint16(std::clamp(twips, 0, 32767)); }

// Groups of 30 counted from 0: 0 gives "0-00", 29 gives "0-29", 30 gives "1-00" and 65 gives
// "2-05".
QString group_label(int i) {
    return QString::number(i / 30) + u'-' + QStringLiteral("%1").arg(i % 30, 2, 10, QChar(u'0'));
}

} // namespace

void set_text_measure(TextMeasure measure) { installed_measure() = std::move(measure); }

double text_width_twips(const QString& text) { return current_measure()(text); }

void g_stripe_rows(Grid* grid, int renumber) {
    if (!grid) return;
    if (grid->rows() <= 1) {
        // Callers may arrive with drawing off or the grid hidden, so both are put right even with
        // nothing to stripe.
        grid->set_redraw(true);
        grid->visible = true;
        return;
    }
    EngineState& es = engine_state();
    es.grid_busy = 1;
    // Saved because the select calls below move the cursor and the selection.
    const int col = grid->col(), row = grid->row();
    const int col_sel = grid->col_sel(), row_sel = grid->row_sel();
    grid->set_fill_style(Grid::FillStyle::Repeat);
    grid->set_redraw(false);
    grid->visible = false;
    for (int r = 1; r < grid->rows(); ++r) {
        // Goes by row number, hidden rows included, so hiding a row can leave two neighbours of
        // one colour.
        const bool even = r % 2 == 0;
        if (grid->cols() > 1) {
            grid->select(r, 1, r, grid->cols() - 1);
            grid->set_cell_back_color(even ? es.stripe_color : Grid::kWhite);
        }
        if (even) grid->set_back_color_fixed(es.stripe_color);
        if (renumber != 0) grid->set_text(r, 0, QString::number(r));
    }
    grid->set_fill_style(Grid::FillStyle::Single);
    grid->set_col(col);
    grid->set_row(row);
    grid->set_col_sel(col_sel);
    grid->set_row_sel(row_sel);
    grid->set_redraw(true); // views hear of the recolouring and the cursor once
    grid->visible = true;
    es.grid_busy = 0;
}

void g_first_gol(Grid* grid, int start, int mode) {
    if (!grid) {
        log_guard(QStringLiteral("g_first_gol no_invoer"));
        return;
    }
    RedrawOff redraw_off(*grid);
    if (state().page_code == QLatin1String("SRC")) {
        // On this page start and mode are ignored, and hidden rows use up numbers: with offset 20
        // and row 2 hidden, rows 1 and 3 show 21 and 23.
        const int offset = engine_state().search_label_start;
        for (int r = 1; r < grid->rows(); ++r)
            if (!grid->row_hidden(r)) grid->set_text(r, 0, QString::number(r + offset));
    } else if (mode != 1) {
        // Here n rises only on shown rows: from start 5 with row 2 hidden, rows 1 and 3 show 5 and
        // 6.
        int n = start;
        for (int r = 1; r < grid->rows(); ++r)
            if (!grid->row_hidden(r)) grid->set_text(r, 0, QString::number(n++));
    } else {
        for (int i = 0; i + 1 < grid->rows(); ++i)
            grid->set_text(i + 1, 0, group_label(i));
    }
}

void g_fit_columns(Grid* grid, int first_col, int last_col) {
    if (!grid) return;
    // The default of -1 leaves out the label column; an explicit 0 includes it.
    const int first = std::max(first_col == -1 ? 1 : first_col, 0);
    const int last = std::min(last_col == -1 ? grid->cols() - 1 : last_col, grid->cols() - 1);
    // Fetched once, so the font metrics are not rebuilt for each cell.
    const TextMeasure measure = current_measure();
    const double w_width = measure(QStringLiteral("W"));
    for (int k = first; k <= last; ++k) {
        if (grid->col_width(k) < 1) continue; // a hidden column stays hidden
        double widest = 0;
        for (int r = 0; r < grid->rows(); ++r) {
            const QString& t = grid->text(r, k);
            if (!t.isEmpty()) widest = std::max(widest, round_half_even(measure(t)));
        }
        // The width of one "W" is the margin: at 105 twips a character, a longest text of 4
        // characters gives 105 + 420 = 525.
        grid->set_col_width(k, int(round_half_even(w_width + widest)));
    }
}

void g_store_col_widths(Grid* grid, int kind) {
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return;
    }
    if (!valid_kind(kind)) return;
    auto& table = engine_state().col_widths;
    RedrawOff redraw_off(*grid);
    for (int k = 1; k <= last_width_column(*grid); ++k) {
        const qint16 w = to_width(grid->col_width(k));
        table[size_t(kind)][size_t(k)] = w;
        if (grid->text(0, k) == QLatin1String("hiddensort")) table[size_t(kind)][size_t(k)] = 0;
        // Slot 0 remembers the last width that was not zero: a column stored at 900 and later
        // hidden gets 0 under its kind, while slot 0 keeps 900.
        if (w != 0) table[0][size_t(k)] = w;
    }
}

void g_apply_col_widths(Grid* grid, int kind) {
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return;
    }
    if (!valid_kind(kind)) return;
    const auto& table = engine_state().col_widths;
    RedrawOff redraw_off(*grid);
    // A stored 0 hides the column; columns beyond the table keep their width.
    for (int k = 1; k <= last_width_column(*grid); ++k)
        grid->set_col_width(k, table[size_t(kind)][size_t(k)]);
}

void g_remove_hidd(Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("func g_remove_hidd no_invoer"));
        return;
    }
    const int c = g_get_colnum(grid, QStringLiteral("lastsort"));
    // Lowering the column count cuts from the right, so the column goes only when it is the last.
    // The test for c >= 0 keeps "not found" from matching a grid without columns.
    if (c >= 0 && c == grid->cols() - 1) grid->set_cols(grid->cols() - 1);
}

void g_sort_column(Grid* grid, int column, int key_col, int as_text) {
    if (!grid || key_col < 0 || key_col >= grid->cols()) return;
    // The sort key is key_col; column only decides whether a sort takes place.
    grid->set_col(key_col);
    grid->set_col_sel(key_col);
    if (column >= 1 && column < grid->cols()) {
        RedrawOff redraw_off(*grid);
        // One mark serves all columns and grids, so the direction alternates from sort to sort
        // even when the column changes: "^" is followed by descending, anything else by ascending.
        QString& mark = engine_state().sort_mark;
        const bool ascending = mark != QLatin1String("^");
        mark = ascending ? QStringLiteral("^") : QStringLiteral("v");
        if (as_text != 0)
            grid->sort(ascending ? Grid::SortTextAscending : Grid::SortTextDescending);
        else
            grid->sort(ascending ? Grid::SortNumericAscending : Grid::SortNumericDescending);
    } else {
        grid->set_redraw(true);
    }
    // Stripes go by row position, so they are set anew once the rows have moved.
    g_stripe_rows(grid, 0);
}

} // namespace qurel::grid
