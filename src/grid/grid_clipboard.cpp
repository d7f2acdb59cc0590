#include "grid/grid_clipboard.h"

#include "core/lenient_number.h"
#include "core/services.h"
#include "core/text_clean.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_edit_support.h"
#include "grid/grid_presentation.h"
#include "grid/paste_check.h"

#include <algorithm>
#include <limits>

namespace qurel::grid {

namespace {

const QString kGuard = QStringLiteral("g_r_elines no_invoer");
const QString kCrLf = QStringLiteral("\r\n");

// A single line of cells is pasted no further right than this column.
constexpr int kLastLineColumn = 20;

int saturate_int(qint64 v) {
    return int(std::clamp<qint64>(v, 0, std::numeric_limits<int>::max()));
}

qint16 saturate16(qint64 v) {
    return qint16(std::clamp<qint64>(v, 0, std::numeric_limits<qint16>::max()));
}

QString clipboard_text() { return services().clipboard->text(); }

// The text to paste: cleaned, without a final CR LF, without any LF.
QString paste_text(const QString& raw) {
    QString t = clean_paste_text(raw);
    if (t.endsWith(kCrLf)) t.chop(2);
    t.remove(u'\n');
    return t;
}

// Writes a pasted cell when its column takes the text; a refused cell keeps its text and
// is counted.
void paste_cell(Grid& grid, PasteCheck& check, int row, int col, const QString& text,
                PasteReport& report) {
    if (check.takes(row, col, text))
        write_cell(grid, row, col, text);
    else
        ++report.cells_refused;
}

// The cells of a line from the given one on that hold text.
qint64 cells_with_text(const QStringList& cells, qsizetype from) {
    qint64 n = 0;
    for (qsizetype k = std::max<qsizetype>(from, 0); k < cells.size(); ++k)
        if (!cells[k].isEmpty()) ++n;
    return n;
}

// One line of cells into every row from the cursor row to the selection's end row.
void paste_line(Grid& grid, int row, int col, const QString& text, PasteReport& report) {
    const QStringList cells = text.split(u'\t');
    const int last_col = std::min(kLastLineColumn, grid.cols() - 1);
    const int last_row = grid.row_sel();
    PasteCheck check(grid);
    for (int k = 0; k < cells.size() && col + k <= last_col; ++k)
        for (int r = row; r <= last_row; ++r)
            paste_cell(grid, check, r, col + k, cells[k], report);
    const qint64 rows = std::max(0, last_row - row + 1);
    report.cells_left_out = saturate_int(rows * cells_with_text(cells, last_col - col + 1));
}

// Several lines as a block over the selection from its top-left cell: line i into the
// block's row i, cell j into its column j; the cells past the block's last column and the
// lines below the block are dropped and counted. The block stays selected. The text is read
// in place: only the cells written become texts of their own.
void paste_block(Grid& grid, const QString& text, PasteReport& report) {
    const int top = grid.sel_top(), left = grid.sel_left();
    const int bottom = grid.sel_bottom(), right = grid.sel_right();
    PasteCheck check(grid);
    qint64 rows_left_out = 0, left_out = 0;
    int row = top;
    for (const QStringView line : QStringView(text).tokenize(u'\r')) {
        if (row > bottom) {
            ++rows_left_out;
            continue;
        }
        qint64 col = left;
        for (const QStringView cell : line.tokenize(u'\t')) {
            if (col <= right)
                paste_cell(grid, check, row, int(col), cell.toString(), report);
            else if (!cell.isEmpty())
                ++left_out;
            ++col;
        }
        ++row;
    }
    report.rows_left_out = saturate_int(rows_left_out);
    report.cells_left_out = saturate_int(left_out);
}

} // namespace

QString clip_text(const QList<QStringList>& rows) {
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList& cells : rows)
        lines << cells.join(u'\t');
    return lines.join(kCrLf);
}

QString clip_text_from_block(const QString& block) {
    QString out = block;
    return out.replace(u'\r', kCrLf);
}

ClipShape clip_shape(const QString& text) {
    ClipShape s;
    // Both counts in one pass over the text.
    for (const QChar c : text) {
        s.lines += c == u'\r';
        s.tabs += c == u'\t';
    }
    if (text.endsWith(kCrLf)) --s.lines;
    if (s.lines > 0) s.tabs = qint64(round_half_even(double(s.tabs) / double(s.lines + 1)));
    return s;
}

ClipCounts& clip_counts() {
    static ClipCounts counts;
    return counts;
}

void g_count_clip_lines() {
    clip_counts().clip_lines = saturate16(clip_shape(clipboard_text()).lines);
}

void g_count_clip_tabs() {
    clip_counts().col_count = saturate16(clip_shape(clipboard_text()).tabs);
}

void g_copy_selection(Grid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    const QString block = grid->clip();
    if (block.isEmpty()) return;
    services().clipboard->set_text(clip_text_from_block(block));
}

void g_cut_selection(Grid* grid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    g_copy_selection(grid);
    const SavedCursor sel = SavedCursor::of(*grid);
    const bool changed = fill_block(*grid, grid->sel_top(), grid->sel_left(), grid->sel_bottom(),
                                    grid->sel_right(), QString());
    sel.restore(*grid);
    if (changed) mark_modified();
}

PasteReport g_paste_clipboard(Grid* grid, int) {
    PasteReport report;
    if (!grid) {
        log_guard(kGuard);
        return report;
    }
    mark_modified();
    RedrawOff redraw_off(*grid); // views hear of the whole paste once
    const int row = grid->row();
    const int col = grid->col();

    // The shape is worked out once from one read of the clipboard; the counts are only
    // extents here and are clipped to the grid before they select anything.
    const QString raw = clipboard_text();
    const ClipShape shape = clip_shape(raw);
    clip_counts() = {saturate16(shape.lines), saturate16(shape.tabs)};
    const qint64 last_row = grid->rows() - 1;
    const qint64 last_col = grid->cols() - 1;
    if (shape.lines > 0) grid->set_row_sel(int(std::min<qint64>(row + shape.lines, last_row)));
    grid->set_col_sel(int(std::min<qint64>(col + shape.tabs, last_col)));

    const QString text = paste_text(raw);
    const bool at_data_cell = row >= 1 && col >= 1; // never into captions or row labels
    if (shape.lines == 0) {
        if (!text.isEmpty() && at_data_cell) {
            if (shape.tabs != 0) {
                paste_line(*grid, row, col, text, report);
            } else if (PasteCheck(*grid).takes(row, col, text)) {
                fill_block(*grid, grid->sel_top(), col, grid->sel_bottom(), col, text);
                grid->tag = text;
            } else {
                report.cells_refused = grid->sel_bottom() - grid->sel_top() + 1;
            }
        }
        grid->set_col(col);
        grid->set_row(row);
    } else if (!text.isEmpty() && at_data_cell) {
        paste_block(*grid, text, report);
    }
    g_stripe_rows(grid, 0);
    grid->visible = true;
    return report;
}

} // namespace qurel::grid
