/*
 * Fills selected cells downwards from the cursor row, either with one repeated text or with a
 * rising number. Both commands read the selection before they write, take the source text from the
 * grid itself, and mark the document as changed only when write_cell reports a new text.
 */
#include "grid/grid_fill.h"

#include "core/lenient_number.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_edit_support.h"

#include <QStringList>
#include <algorithm>

namespace qurel::grid {

namespace {

const QString kGuard = QStringLiteral("g_r_elines no_invoer");

// At most this many trailing digits are counted up by a series.
constexpr int kSeriesDigits = 6;

bool is_key_column(const QString& caption) {
    // Exact match, letter case included: a column headed "Index" is filled like others.
    static const QStringList keys{"Object_ID", "tindex", "index"};
    return keys.contains(caption);
}

// QChar::isDigit would also accept the digits of other scripts.
bool is_digit09(QChar ch) { return ch >= u'0' && ch <= u'9'; }

QString without_trailing_blanks(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.left(n);
}

} // namespace

void g_fill_down(Grid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    RedrawOff redraw_off(*grid);
    const int top = grid->row();
    const int bottom = grid->row_sel();
    bool changed = false;
    for (int c = std::max(grid->col(), 1); c <= grid->col_sel(); ++c) {
        if (is_key_column(grid->text(0, c))) continue;
        // With rows 2 to 6 selected and 2 and 3 hidden, row 4 is the source. The loop below still
        // starts at row 3, skips it as hidden, and finds row 4 unchanged.
        int source = std::max(top, 1);
        while (source <= bottom && grid->row_hidden(source))
            ++source;
        if (source > bottom) continue;
        const QString text = grid->text(source, c);
        for (int r = std::max(top + 1, 1); r <= bottom; ++r)
            if (!grid->row_hidden(r)) changed |= write_cell(*grid, r, c, text);
    }
    if (changed) mark_modified();
}

void g_fill_series(Grid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    const int row = grid->row();
    const int col = grid->col();
    const int end = grid->row_sel();
    // The checks on row and column keep the series out of captions and row labels.
    if (!engine_state().cur_grid || grid->col_sel() != col || row < 1 || col < 1) return;
    RedrawOff redraw_off(*grid);
    bool changed = false;
    if (grid->text(row, col).isEmpty()) changed |= write_cell(*grid, row, col, QStringLiteral("1"));

    const QString t = without_trailing_blanks(grid->text(row, col));
    const double a = leading_number(grid->text(row, col));
    // Read before the loop below overwrites this cell: 3 above 5 gives step 2 and the series 5, 7,
    // 9.
    const double b = leading_number(grid->text(row + 1, col));
    const double step = b > a ? b - a : 1.0;

    if (!t.isEmpty() && is_digit09(t.back())) {
        qsizetype digits = 0;
        // Digits beyond the limit stay in the prefix: "A1234567" splits into "A1" and 234567, so
        // the next cell is "A1234568".
        while (digits < kSeriesDigits && digits < t.size() && is_digit09(t[t.size() - 1 - digits]))
            ++digits;
        const double num = t.right(digits).toDouble();
        const QString prefix = t.left(t.size() - digits);
        grid->visible = false;
        double k = 0;
        for (int r = row + 1; r <= end; ++r) {
            // Moves the cursor, which is why row, col and end were read beforehand.
            grid->set_row(r);
            k += step;
            changed |= write_cell(*grid, r, col, prefix + written_as_text(num + k));
        }
        grid->visible = true;
    }
    if (changed) mark_modified();
}

} // namespace qurel::grid
