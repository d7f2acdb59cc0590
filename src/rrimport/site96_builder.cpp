/*
 * Copies the ticked site frequencies into the rows of one bank's grid and reports the outcome in a
 * Site96Result. create_site96 settles the mode first, then walks the list once: EDACS and LTR
 * entries go to a row worked out from their LCN, other types to a free row after the
 * control-channel and duplicate tests. Both paths end in SiteWriter::write, which fills the row
 * and keeps the counts through a reference to the result.
 */
#include "rrimport/site96_builder.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "document/document.h"
#include "document/editor_form.h"
#include "grid/grid.h"
#include "rrimport/bank_rows.h"
#include "rrimport/import_text.h"

namespace qurel::rrimport {

namespace {

constexpr int kModeColumn = 3;
constexpr qint16 kModelPro96 = 96;

bool is_control(const ImportListRow& r) {
    return r.cell(site_use) == u"d" || r.cell(site_use) == u"a";
}

// Compares text with text, so freq has to be in the form grid_frequency gives; a raw list cell
// could miss a row that holds the same frequency.
bool holds(const Grid& g, int last, const QString& freq) {
    for (int j = 1; j <= last; ++j)
        if (g.text(j, kFreqColumn) == freq) return true;
    return false;
}

struct SiteWriter {
    Grid& g;
    int last;
    QString tag;
    QString mode;
    Site96Result& result;

    // A frequency that write_frequency turns down still gets its tag and mode and counts as
    // written, so not_held is a part of written, not an addition to it.
    void write(int r, const QString& freq) {
        prepare_free_row(g, r);
        if (!write_frequency(g, r, freq)) ++result.not_held;
        g.set_text(r, kTagColumn, tag);
        g.set_text(r, kModeColumn, mode);
        ++result.written;
    }
};

} // namespace

Site96Result create_site96(Document& doc, ImportInput& in) {
    Site96Result result;
    Grid* grid = doc.convgrid(in.bank);
    if (!grid || in.bank < 0 || in.bank >= state().num_banks) return result;
    const QString type = in.system_type.toUpper();
    const bool lcn_type = type == u"EDACS" || type == u"LTR";
    const auto& rows = in.list(ImportListId::SiteFreqs);
    const bool any_cc = std::any_of(rows.begin(), rows.end(), [](const ImportListRow& r) {
        return r.checked && is_control(r);
    });
    const auto& opt = in.cc_options;
    result.control_channels = !lcn_type && (opt[cc_primary] || (opt[cc_alternate] && any_cc));
    const bool duplicates_allowed = state().modelnumber == kModelPro96 && opt[cc_pro96];
    // QString::left returns the whole string for a negative length; the clamp turns a negative
    // alpha_len into an empty tag.
    const int len = std::max<int>(0, state().alpha_len);
    SiteWriter w{*grid, last_bank_row(*grid), import_text(in.system_text).left(len),
                 lcn_type ? type : QStringLiteral("MOT"), result};
    int r = 0;
    for (const ImportListRow& row : rows) {
        if (!row.checked) continue;
        const QString freq = row.cell(site_freq);
        const QString cell = grid_frequency(freq);
        if (lcn_type) {
            // LCN 5 goes to row 6. A row that already shows the same frequency is written again,
            // so repeating an import raises no conflict.
            const int target = int(leading_number(row.cell(site_lcn))) + 1;
            if (target > w.last ||
                (!free_row(*grid, target) && grid->text(target, kFreqColumn) != cell))
                result.lcns_not_placed << row.cell(site_lcn);
            else
                w.write(target, freq);
            continue;
        }
        if (result.control_channels && !opt[cc_all]) {
            const QString use = row.cell(site_use);
            if (!((use == u"d" && opt[cc_primary]) || (use == u"a" && opt[cc_alternate]))) continue;
        }
        if (!(result.control_channels && opt[cc_all]) && !duplicates_allowed &&
            holds(*grid, w.last, cell))
            continue;
        r = next_free_row(*grid, r, w.last);
        if (r == 0) {
            ++result.no_room;
            r = w.last;
            continue;
        }
        w.write(r, freq);
    }
    // The panel's box is ticked only after something was written, so an import that placed nothing
    // leaves the bank's setting as it was.
    if (result.control_channels && result.written > 0 && in.bank < int(doc.trunk_panels.size())) {
        doc.trunk_panels[std::size_t(in.bank)].chk_cc = 1;
        emit doc.notifier.panel_values_changed();
    }
    if (EditorForm* form = editor_form()) {
        form->view_ververs();
        form->leeg_status();
    }
    return result;
}

} // namespace qurel::rrimport
