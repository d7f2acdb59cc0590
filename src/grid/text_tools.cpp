/*
 * Works on whole columns of a grid: it fills empty alpha tags, aligns or converts cell texts,
 * spreads comments over a row and rewrites talkgroup numbers in column 1. The text functions know
 * nothing of the grid; the grid functions find their column, walk the data rows from 1 (row 0 is
 * skipped) and pass each new text to write_changed_cell, the one way cells are written here.
 * Columns are found by caption at each call, and a missing one ends the tool without a write.
 * Apart from g_copy_alpha and g_align_text, which log a guard line, the tools return silently when
 * there is no grid.
 */
#include "grid/text_tools.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/tag_justify.h"
#include "grid/cell_change.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "core/blank_trim.h"
#include "model/model_state.h"
#include "model/talkgroup_notation.h"

#include <algorithm>
#include <optional>

namespace qurel::grid {

namespace {

bool begins_word_after(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' ||
           c == QChar(0);
}

// Only the characters tested by begins_word_after start a new word, and the next character uses up
// the word start even when it is no letter: "NEW (YORK)" becomes "New (york)".
QString proper_case(const QString& text) {
    QString out = text;
    bool word_start = true;
    for (QChar& c : out) {
        if (begins_word_after(c)) {
            word_start = true;
            continue;
        }
        c = word_start ? c.toUpper() : c.toLower();
        word_start = false;
    }
    return out;
}

// Each replacement is one pass, longest run first, so long runs shrink without always ending as
// one blank: six become two and then one, five become three and then two.
QString shorten_blank_runs(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("   "), QStringLiteral(" "));
    out.replace(QStringLiteral("  "), QStringLiteral(" "));
    return out;
}

// Relies on the ConvertMode values being contiguous; a new mode must lie inside this range or the
// grid tools will skip it.
bool is_convert_mode(int mode) { return mode >= ConvertUpper && mode <= ConvertMixed; }

} // namespace

QString align_tag_text(const QString& text, int mode) {
    QString t = text;
    switch (mode) {
    case AlignTrim:
        return trim_blanks(t);
    case AlignCenter:
        center_text(t);
        break;
    case AlignRight:
        right_text(t);
        break;
    // An unknown mode returns the text as it came, so an all-blank text keeps its blanks here.
    default:
        return text;
    }
    // Nothing to align: an empty tag is not turned into a run of blanks.
    return trim_blanks(t).isEmpty() ? QString() : t;
}

namespace {

int alpha_column(Grid* grid) { return g_get_colnum(grid, model_state().alpha_caption); }

// The alpha tag that a row's key fields give, applied in this order (the last one wins);
// empty when no key field of the row holds text.
struct KeyColumns {
    // Column numbers in the grid; a negative one means that the grid lacks the column.
    int freq, talkgroup, start, stop, unit;
};

QString tag_from_keys(const Grid& g, int r, const KeyColumns& k) {
    QString tag;
    auto cell = [&](int c) { return c >= 0 ? g.text(r, c) : QString(); };
    if (!cell(k.freq).isEmpty()) tag = cell(k.freq) + QStringLiteral(" MHz");
    if (!cell(k.talkgroup).isEmpty()) tag = QStringLiteral("ID:") + cell(k.talkgroup);
    // Only the start decides whether a range is written; a stop without a start gives no tag.
    // "144.0000" and "148.0000" are cut to five characters each and give "144.0-148.0".
    if (!cell(k.start).isEmpty()) tag = cell(k.start).left(5) + u'-' + cell(k.stop).left(5);
    if (!cell(k.unit).isEmpty()) tag = QStringLiteral("UID:") + cell(k.unit);
    return tag;
}

} // namespace

QString convert_tag_text(const QString& text, int mode) {
    switch (mode) {
    case ConvertUpper:
        return text.toUpper();
    case ConvertLower:
        return text.toLower();
    case ConvertProper:
        return proper_case(text);
    case ConvertBlankRuns:
        return shorten_blank_runs(text);
    case ConvertMixed: {
        QString t = text;
        return mixed_case(t);
    }
    default:
        return text;
    }
}

void g_copy_alpha(Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("g_copy_alpha no_invoer"));
        return;
    }
    const int tag_col = alpha_column(grid);
    if (tag_col < 0) return;
    const KeyColumns keys{g_get_colnum(grid, QStringLiteral("Frequency")),
                          g_get_colnum(grid, QStringLiteral("Talkgroup")),
                          g_get_colnum(grid, QStringLiteral("Start Frequency")),
                          g_get_colnum(grid, QStringLiteral("Stop Frequency")),
                          g_get_colnum(grid, QStringLiteral("Unit ID"))};
    // The stop column is not tested, because it yields no tag on its own.
    if (keys.freq < 0 && keys.talkgroup < 0 && keys.start < 0 && keys.unit < 0) {
        grid->set_redraw(true);
        return;
    }
    RedrawOff redraw_off(*grid);
    for (int r = 1; r < grid->rows(); ++r) {
        // A tag that already holds text is never replaced.
        if (!grid->text(r, tag_col).isEmpty()) continue;
        const QString tag = tag_from_keys(*grid, r, keys);
        if (!tag.isEmpty()) write_changed_cell(*grid, r, tag_col, tag);
    }
}

void g_align_text(Grid* grid, const QString& caption, int mode) {
    if (!grid) {
        log_guard(QStringLiteral("g_align_text no_invoer"));
        return;
    }
    const int col = g_get_colnum(grid, caption.isEmpty() ? model_state().alpha_caption : caption);
    if (col < 0) return;
    RedrawOff redraw_off(*grid);
    for (int r = 1; r < grid->rows(); ++r)
        write_changed_cell(*grid, r, col, align_tag_text(grid->text(r, col), mode));
}

void g_convert_alpha(Grid* grid, int mode) {
    if (!grid) return;
    const int col = alpha_column(grid);
    if (col < 0 || !is_convert_mode(mode)) return;
    for (int r = 1; r < grid->rows(); ++r)
        write_changed_cell(*grid, r, col, convert_tag_text(grid->text(r, col), mode));
}

void g_convert_selection(Grid* grid, int mode) {
    if (!grid) return;
    const int col = alpha_column(grid);
    // The selection must be one column wide and lie in the tag column, otherwise nothing is
    // converted.
    if (col < 0 || grid->col_sel() != grid->col() || grid->col() != col) return;
    if (is_convert_mode(mode)) {
        // Starting at 1 at the least keeps the heading row out. A selection whose RowSel lies
        // above Row converts nothing.
        for (int r = std::max(1, grid->row()); r <= grid->row_sel(); ++r)
            write_changed_cell(*grid, r, col, convert_tag_text(grid->text(r, col), mode));
    }
    grid->set_redraw(true);
}

void g_split_comments(Grid* grid, const QString& separator) {
    engine_state().auto_redraw = kTrue;
    if (!grid || separator.isEmpty()) return;
    const int comments = g_get_colnum(grid, model_state().comments_caption);
    if (comments < 0) return;
    // With four columns (0 to 3) the last target is 2, so "a;b;c" split at ";" fills columns 1 and
    // 2 and drops "c".
    const int last_target = grid->cols() - 2; // the grid's last column is never written
    for (int r = 1; r < grid->rows(); ++r) {
        const QString comment = grid->text(r, comments);
        if (!comment.contains(separator, Qt::CaseSensitive)) continue;
        // Empty parts are kept so that later parts stay in their column: "a;;c" empties column 2
        // and puts "c" into column 3.
        const QStringList parts = comment.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        for (int j = 0; j < parts.size() && j + 1 <= last_target; ++j)
            write_changed_cell(*grid, r, j + 1, parts[j]);
    }
}

void g_convert_afs(Grid* grid) {
    if (!grid || grid->cols() < 2) return;
    for (int r = 1; r < grid->rows(); ++r) {
        const QString text = grid->text(r, 1);
        // A "-" marks a text that is already in AFS form, or at least no plain number.
        if (text.contains(u'-')) continue;
        const double value = leading_number(text);
        if (!(value > 0)) continue;
        const std::optional<qint16> id = to_int16(value);
        if (!id) // too large for a talkgroup number: left as it is
            continue;
        write_changed_cell(*grid, r, 1, dec_to_afs(*id));
    }
}

void g_convert_decimal(Grid* grid) {
    if (!grid || grid->cols() < 2) return;
    for (int r = 1; r < grid->rows(); ++r) {
        const QString text = grid->text(r, 1);
        // The size test must come first, since text[2] needs three characters. A dash elsewhere,
        // as in "1-234", leaves the cell alone.
        if (text.size() >= 3 && text[2] == u'-') write_changed_cell(*grid, r, 1, afs_to_dec(text));
    }
}

} // namespace qurel::grid
