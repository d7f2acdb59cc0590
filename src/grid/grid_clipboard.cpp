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

// Writes a pasted cell when its column takes the text; a refused cell keeps its text and
// is counted.
template <typename Text>
void paste_cell(PasteCheck& check, int row, int col, const Text& text, PasteReport& report) {
    if (!check.paste(row, col, text)) ++report.cells_refused;
}

// TAB ends a cell, CR a line (both below any character a cell holds but controls).
bool ends_cell(QChar c) { return c.unicode() <= u'\r' && (c == u'\t' || c == u'\r'); }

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
            paste_cell(check, r, col + k, cells[k], report);
    const qint64 rows = std::max(0, last_row - row + 1);
    report.cells_left_out = saturate_int(rows * cells_with_text(cells, last_col - col + 1));
}

// Several lines as a block over the selection from its top-left cell: line i into the
// block's row i, cell j into its column j; the cells past the block's last column and the
// lines below the block are dropped and counted. The block stays selected. The text is read
// in place, a cell at a time up to the TAB or CR after it: only the cells checked or written
// into cells without room of their own become texts of their own.
void paste_block(Grid& grid, const QString& text, PasteReport& report) {
    const int top = grid.sel_top(), left = grid.sel_left();
    const int bottom = grid.sel_bottom(), right = grid.sel_right();
    PasteCheck check(grid);
    qint64 rows_left_out = 0, left_out = 0;
    int row = top;
    qint64 col = left;
    const QChar* cell = text.constData();
    const QChar* const end = cell + text.size();
    for (;;) {
        const QChar* const cell_end = std::find_if(cell, end, ends_cell);
        if (row <= bottom) {
            if (col <= right)
                paste_cell(check, row, int(col), QStringView(cell, cell_end), report);
            else if (cell_end != cell)
                ++left_out;
        }
        ++col;
        if (cell_end == end || *cell_end == u'\r') { // the line ends
            if (row <= bottom)
                ++row;
            else
                ++rows_left_out;
            col = left;
        }
        if (cell_end == end) break;
        cell = cell_end + 1;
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
    // Both counts in one pass over the text. A block of a fixed size is counted in 16-bit
    // counters of its own, which the compiler does with vector instructions.
    constexpr qsizetype kBlock = 256;
    const char16_t* c = QStringView(text).utf16();
    const char16_t* const end = c + text.size();
    for (; end - c >= kBlock; c += kBlock) {
        quint16 crs = 0, tabs = 0;
        for (qsizetype k = 0; k < kBlock; ++k) {
            crs += c[k] == u'\r';
            tabs += c[k] == u'\t';
        }
        s.lines += crs;
        s.tabs += tabs;
    }
    for (; c != end; ++c) {
        s.lines += *c == u'\r';
        s.tabs += *c == u'\t';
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

    const QString text = clean_paste_lines(raw);    // without a final CR LF, without any LF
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
