/*
 * Finds columns by the captions in row 0 and reads, counts or clears the data, which starts at row
 * 1 and column 1. The lookups share find_column and then let auto_redraw decide about drawing. The
 * clearing routines select a block and write an empty text with fill style Repeat, then return to
 * Single so that later writes touch one cell.
 */
#include "grid/grid_access.h"

#include "core/program_state.h"
#include "core/services.h"
#include "grid/engine_state.h"
#include "grid/grid.h"

#include <algorithm>
#include <array>

namespace qurel::grid {

namespace {

// The column of a caption without touching the drawing flag.
int find_column(const Grid& grid, const QString& caption) {
    // Skips the label column 0; of two equal captions the left one wins.
    for (int c = 1; c < grid.cols(); ++c)
        if (grid.text(0, c).compare(caption, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

void redraw_if_auto(Grid& grid) {
    // Keeps a lookup inside a bulk pass from waking the observers when the pass has cleared
    // auto_redraw.
    if (engine_state().auto_redraw != kFalse) grid.set_redraw(true);
}

// Without this test, select(1, 1, ...) on a grid of one row would be clamped to row 0 and the
// captions would be cleared.
bool has_data_area(const Grid& grid) { return grid.rows() > 1 && grid.cols() > 1; }

} // namespace

int caption_column(const Grid& grid, const QString& caption) { return find_column(grid, caption); }

int g_get_colnum(Grid* grid, const QString& caption) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_colnum no_invoer"));
        return -1;
    }
    const int c = find_column(*grid, caption);
    redraw_if_auto(*grid);
    return c;
}

QString g_get_data(Grid* grid, int row, const QString& caption) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_data no_invoer"));
        return QString();
    }
    // Row 0 is allowed and gives the caption itself.
    if (row < 0 || row >= grid->rows()) {
        prompter().message(QStringLiteral("row error in get_data"));
        return QString();
    }
    grid->set_redraw(false);
    const int c = find_column(*grid, caption);
    QString out = c >= 0 ? grid->text(row, c) : QString();
    redraw_if_auto(*grid);
    return out;
}

QString g_get_header(Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("func g_get_header no_invoer"));
        return QString();
    }
    return grid->text(0, grid->col());
}

// Compares exactly, letter case included, unlike find_column; hence two spellings of the hit
// count. A caption not in the list counts as text.
bool g_is_text_col(const QString& caption) {
    static const std::array<QString, 17> kNumeric{
        QStringLiteral("Unit ID"),        QStringLiteral("Signal"),
        QStringLiteral("Hitcount"),       QStringLiteral("HitCount"),
        QStringLiteral("Volume Offset"),  QStringLiteral("LCN"),
        QStringLiteral("NumberTag"),      QStringLiteral("Talkgroup"),
        QStringLiteral("Frequency"),      QStringLiteral("CTCSS/DCS"),
        QStringLiteral("Delay Time"),     QStringLiteral("Scan Lists"),
        QStringLiteral("Object-ID"),      QStringLiteral("SQ Code"),
        QStringLiteral("Talkgroup ID"),   QStringLiteral("Start Frequency"),
        QStringLiteral("Stop Frequency"),
    };
    return std::find(kNumeric.begin(), kNumeric.end(), caption) == kNumeric.end();
}

int g_count_rows(const Grid* grid) {
    if (!grid) return 0;
    int n = 0;
    // Only column 1 decides whether a row is filled, and gaps are passed over: with rows 1 and 3
    // filled and 2 empty the result is 2, not the last used row.
    for (int r = 1; r < grid->rows(); ++r)
        if (!grid->text(r, 1).isEmpty()) ++n;
    return n;
}

bool g_is_empty(const Grid* grid) {
    if (!grid) return true;
    for (int r = 1; r < grid->rows(); ++r)
        if (!grid->text(r, 1).isEmpty()) return false;
    return true;
}

void g_clear_grid(Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return;
    }
    if (!has_data_area(*grid)) return;
    grid->set_fill_style(Grid::FillStyle::Repeat);
    RedrawOff redraw_off(*grid);
    grid->select(1, 1, grid->rows() - 1, grid->cols() - 1);
    grid->set_cell_text(QString());
    grid->set_fill_style(Grid::FillStyle::Single);
    // Shrinks the selection back to one cell, leaving the cursor on (1, 1).
    grid->set_row(1);
    grid->set_col(1);
}

void g_clear_row(Grid* grid, int row) {
    if (!grid) {
        log_guard(QStringLiteral("g_r_elines no_invoer"));
        return;
    }
    if (!has_data_area(*grid) || row < 1 || row >= grid->rows()) return;
    grid->set_fill_style(Grid::FillStyle::Repeat);
    // Starts at column 1 to spare the row's label. The row stays selected afterwards, with the
    // cursor in column 1.
    grid->select(row, 1, row, grid->cols() - 1);
    grid->set_cell_text(QString());
    grid->set_fill_style(Grid::FillStyle::Single);
}

} // namespace qurel::grid
