#include "grid/grid_setup.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/settings/store.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_presentation.h"
#include "model/column_sets.h"
#include "model/model_state.h"

#include <algorithm>

namespace qurel::grid {

namespace {

constexpr int kCaptionRowHeight = 400;
constexpr int kLabelColWidth = 700;
constexpr int kFirstColWidth = 4500;
constexpr int kLimitColWidth = 1500;
constexpr int kMinStoredWidth = 100; // a stored width of this or less counts as absent
constexpr int kMaxWidth = 32767;
constexpr int kListGridRows = 11;
constexpr int kHiddenListColumns[] = {6, 13, 14};
constexpr int kTagColumn100 = 2;
constexpr int kMaxGridRows = 32767;

enum class WidthStore {
    None,
    Kind0
};

// The stored width of a column, or the fallback when none is stored, it is not a number,
// it is 100 or less, or too large for a width.
int stored_width(const char* key, int column, int fallback) {
    const QString text = read_setting(QString::fromLatin1(key) + QString::number(column),
                                      QString::number(fallback) + u'x', QStringLiteral("colwidth"));
    const auto value = convert_number(text);
    if (!value || *value <= kMinStoredWidth || *value > kMaxWidth) return fallback;
    return int(round_half_even(*value));
}

// Widths of columns 1 to the last from the settings store.
void apply_stored_widths(Grid* grid, const char* key, int fallback, WidthStore store) {
    for (int c = 1; c < grid->cols(); ++c) {
        const int width = stored_width(key, c, fallback);
        grid->set_col_width(c, width);
        if (store == WidthStore::Kind0 && c < kWidthColumns)
            engine_state().col_widths[0][size_t(c)] = qint16(width);
    }
}

// "#" and the captions into row 0.
void write_captions(Grid* grid, const CaptionList& captions, int count) {
    grid->set_text(0, 0, QStringLiteral("#"));
    for (int c = 1; c <= count; ++c)
        if (!captions[size_t(c)].isEmpty()) grid->set_text(0, c, captions[size_t(c)]);
}

// The number of data columns of a caption list; without any, the message and 0.
int columns_or_report(const CaptionList& captions, const char* error) {
    const int count = caption_count(captions);
    if (count == 0) prompter().message(QString::fromLatin1(error));
    return count;
}

// Drawing off and cleared, then the new shape; label column and first column widths.
void begin_layout(Grid* grid, int cols, int rows, bool hide) {
    grid->set_redraw(false);
    if (hide) grid->visible = false;
    grid->clear();
    grid->set_size(std::clamp(rows, 1, kMaxGridRows), cols);
    grid->set_row_height(0, kCaptionRowHeight);
    grid->set_col_width(0, kLabelColWidth);
    grid->set_col_width(1, kFirstColWidth);
}

// Label of channel row r of a bank; `continuous_offset` is 1 on the bank grids and 0 on
// the list grid, whose continuous numbering starts one higher.
QString channel_label(int r, int bank, int continuous_offset) {
    const ProgramState& s = state();
    switch (s.chan_numbering) {
    case 0:
        return QString::number(r + bank * s.num_chan + s.chan_base - continuous_offset);
    case 1:
        return QString::number(r + s.chan_base - 1);
    case 2:
        return QStringLiteral("%1").arg(bank * 100 + s.chan_base + r - 1, 3, 10, QChar(u'0'));
    default:
        return QString();
    }
}

void label_channel_rows(Grid* grid, int bank, int continuous_offset) {
    for (int r = 1; r < grid->rows(); ++r)
        grid->set_text(r, 0, channel_label(r, bank, continuous_offset));
}

} // namespace

void setup_grid(Grid* grid, int bank) {
    if (!grid) {
        log_guard(QStringLiteral("setup_grid no_invoer"));
        return;
    }
    const ModelState& m = model_state();
    const int count = columns_or_report(m.chan_colnames, "setup_grid error");
    grid->set_size(1, 1); // drops every earlier size along with the cells
    begin_layout(grid, count + 1, state().num_chan + 1, true);
    label_channel_rows(grid, bank, 1);
    apply_stored_widths(grid, "ccol_width", kDefaultGridColWidth, WidthStore::Kind0);
    write_captions(grid, m.chan_colnames, count);
    if (state().modelnumber == 100)
        grid->set_col_width(kTagColumn100, 0); // the tag is kept in the file, not shown
    g_stripe_rows(grid, 0);
}

void setup_grid_tv(Grid* grid, int bank) {
    if (!grid) {
        log_guard(QStringLiteral("setup_grid_tv no_invoer"));
        return;
    }
    const ModelState& m = model_state();
    const int count = columns_or_report(m.chan_colnames, "setup_grid error");
    begin_layout(grid, count + 1, kListGridRows, true);
    label_channel_rows(grid, bank, 0);
    apply_stored_widths(grid, "ccol_width", kDefaultGridColWidth, WidthStore::Kind0);
    write_captions(grid, m.chan_colnames, count);
    for (int c : kHiddenListColumns)
        if (c < grid->cols()) grid->set_col_width(c, 0);
    if (state().modelnumber == 100) grid->set_col_width(kTagColumn100, 0);
    g_stripe_rows(grid, 0);
}

void setup_tgrid(Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("setup_tgrid no_invoer"));
        return;
    }
    const ModelState& m = model_state();
    const ProgramState& s = state();
    const int count = columns_or_report(m.tg_colnames, "setup_tgrid error");
    const int group_size = s.tg_group_size;
    begin_layout(grid, count + 1, int(s.tg_groups) * group_size + 1, true);
    for (int i = 0; group_size > 0 && i + 1 < grid->rows(); ++i)
        grid->set_text(i + 1, 0,
                       QString::number(i / group_size) + u'-' +
                           QStringLiteral("%1").arg(i % group_size, 2, 10, QChar(u'0')));
    apply_stored_widths(grid, "tcol_width", kDefaultGridColWidth, WidthStore::Kind0);
    write_captions(grid, m.tg_colnames, count);
    g_stripe_rows(grid, 0);
}

void setup_lgrid(Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("setup_lgrid no_invoer"));
        return;
    }
    ProgramState& s = state();
    if (s.srange_rows == 0) prompter().message(QStringLiteral("define searchranges"));
    const int count = caption_count(model_state().limit_colnames);
    if (count == 0) {
        prompter().message(QStringLiteral("setup_tgrid error"));
        s.lgrid_on = kFalse;
        return;
    }
    s.lgrid_on = kTrue;
    begin_layout(grid, count + 1, s.srange_rows, false);
    for (int r = 1; r < grid->rows(); ++r)
        grid->set_text(r, 0, QString::number(r + s.srange_first));
    for (int c = 2; c < grid->cols(); ++c)
        grid->set_col_width(c, kLimitColWidth);
    apply_stored_widths(grid, "lcol_width", kDefaultLimitColWidth, WidthStore::None);
    write_captions(grid, model_state().limit_colnames, count);
    g_stripe_rows(grid, 0);
}

} // namespace qurel::grid
