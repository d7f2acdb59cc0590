// Shared set-up of the document tests: a model-100 start, a small filled document and a
// field-by-field comparison of two documents.
#pragma once

#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "document/document.h"
#include "grid/engine_state.h"
#include "model/column_sets.h"
#include "model/model_state.h"
#include "model/value_tables.h"
#include "support/model_start.h"

#include <QStringList>
#include <QTemporaryDir>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;
using namespace qurel::document;

// Program, model and engine state of a model-100 start with the given variant, with the
// settings in a temporary file and the layout flags the main window leaves.
struct ModelStart {
    QTemporaryDir dir;
    explicit ModelStart(qint16 sub_model = 0) {
        start_model(100, sub_model);
        set_settings_file(dir.filePath("settings.ini"));
        state().hide_bank_tabs = kTrue;
        state().tree_built = kTrue;
        state().show_convset = kTrue;
    }
    ~ModelStart() { set_settings_file(QString()); }
};

// A new document as File > New leaves it (without the factory image).
inline void new_document(Document& doc) {
    doc.resize_for_model();
    doc.reset();
}

// Switches the started model to a trunk-capable set-up (10 groups of 10 talkgroups, the
// model-160 columns), so talkgroup grids and trunk lines come into play.
inline void use_trunk_model() {
    state().trunk_capable = kTrue;
    state().tg_groups = 10;
    state().tg_group_size = 10;
    set_model_columns(160);
}

inline void set_row(Grid* g, int r, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c)
        g->set_text(r, c + 1, cells[c]);
}

// The small document of the golden files: a few channels in banks 0 and 9 (its last row),
// a bank name with a comma, a disabled bank, search settings and limits, lock-outs, opening
// message, FIPS codes, a website and the model-100 settings panel.
inline void fill_small_document(Document& doc) {
    new_document(doc);
    const int last = state().num_chan;
    set_row(doc.convgrid(0), 1, {"146.5200", "Calling, \"main\"", "On", ""});
    set_row(doc.convgrid(0), 2, {"121.5000", "", "", "On"});
    set_row(doc.convgrid(0), 5, {"462.5625", "FRS 1", "On", "On"});
    set_row(doc.convgrid(9), last, {"851.0125", "Last row", "", ""});
    doc.bank_names[1] = "Police, Fire";
    doc.bank_enabled[2] = "0";

    SearchSettings& ss = doc.search_settings;
    ss.marine_flags = QString("0123456789").repeated(6);
    ss.sr_flags[0] = 5;
    ss.sr_masks[1] = 3;
    ss.sr_extra[2] = 1;
    ss.sr_flags[4] = 68;
    ss.sr_masks[3] = 127;
    doc.search_limits.set(0, 0, "118.000");
    doc.search_limits.set(0, 1, "137.000");
    doc.search_limits.set(0, 2, "Air, civil");
    doc.search_limits.set(3, 0, "155.000");
    doc.search_limits.set(3, 1, "156.000");
    doc.search_limits.set(3, 2, "Rail");
    doc.lockout_counts[0] = 2;
    doc.lockout_lists.set(0, 0, "162.400");
    doc.lockout_lists.set(0, 1, "162.425");
    doc.lockout_counts[7] = 1;
    doc.lockout_lists.set(7, 50, "460.0125");

    doc.oms = {"Welcome", "Line, two", "", "Caf\u00e9"};
    const QStringList fips[] = {{"012345", "County A", "On"}, {}, {"  6789", "", ""}};
    for (int k = 0; k < 3; ++k)
        for (int f = 0; f < fips[k].size(); ++f) {
            doc.fips_list.set(k, f + 1, fips[k][f]);
            doc.samegrid.set_text(k + 1, f + 1, fips[k][f]);
        }
    doc.website_list[0] = "https://example.org/a,b";

    doc.chk_prio[chk_backlight_on] = 1;
    doc.chk_prio[chk_key_beeps_off] = 1;
    doc.chk_prio[chk_stalker] = 1;
    doc.chk_prio[chk_prio_on] = 1;
    doc.chk_prio[21] = 0; // bank 3 off
    doc.txt_pri[kTxtPriFrequency] = "146.5200";
    doc.Check6[0] = 1;
    doc.Check6[6] = 1;
}

// Where two documents differ in what the data file carries; empty when they agree.
inline QStringList differences(const Document& a, const Document& b) {
    QStringList out;
    auto check = [&out](bool same, const QString& what) {
        if (!same) out << what;
    };
    const ProgramState& s = state();
    for (int bank = 0; bank < s.num_banks; ++bank) {
        const Grid* ga = a.convgrid(bank);
        const Grid* gb = b.convgrid(bank);
        for (int r = 0; r < std::max(ga->rows(), gb->rows()); ++r)
            for (int c = 0; c < std::max(ga->cols(), gb->cols()); ++c)
                check(ga->text(r, c) == gb->text(r, c), QString("bank %1 cell %2,%3: '%4' / '%5'")
                                                            .arg(bank)
                                                            .arg(r)
                                                            .arg(c)
                                                            .arg(ga->text(r, c), gb->text(r, c)));
        check(a.bank_names[bank] == b.bank_names[bank], QString("bank name %1").arg(bank));
        check(a.bank_enabled[bank] == b.bank_enabled[bank], QString("bank enabled %1").arg(bank));
    }
    const SearchSettings &sa = a.search_settings, &sb = b.search_settings;
    check(sa.marine_flags == sb.marine_flags && sa.cb_flags == sb.cb_flags &&
              sa.frs_flags == sb.frs_flags,
          "channel-enable strings");
    check(sa.sr_flags == sb.sr_flags && sa.sr_masks == sb.sr_masks && sa.sr_extra == sb.sr_extra,
          "search words");
    check(sa.limit_low == sb.limit_low && sa.limit_high == sb.limit_high &&
              sa.limit_name == sb.limit_name,
          "search limit");
    for (int k = 0; k < kSearchLimitEntries; ++k)
        for (int f = 0; f < kSearchLimitFields; ++f)
            check(a.search_limits.at(k, f) == b.search_limits.at(k, f),
                  QString("search limit %1,%2").arg(k).arg(f));
    check(a.lockout_counts == b.lockout_counts, "lock-out counts");
    for (int l = 0; l < kLockoutLists; ++l)
        for (int e = 0; e < kLockoutEntries; ++e)
            check(a.lockout_lists.at(l, e) == b.lockout_lists.at(l, e),
                  QString("lock-out %1,%2").arg(l).arg(e));
    for (int k = 0; k < kFipsEntries; ++k)
        for (int f = 1; f < kFipsFields; ++f)
            check(a.fips_list.at(k, f) == b.fips_list.at(k, f),
                  QString("fips %1,%2").arg(k).arg(f));
    for (int r = 0; r < a.samegrid.rows(); ++r)
        for (int c = 0; c < a.samegrid.cols(); ++c)
            check(a.samegrid.text(r, c) == b.samegrid.text(r, c),
                  QString("samegrid %1,%2").arg(r).arg(c));
    check(a.website_list == b.website_list, "website list");
    check(a.oms == b.oms, "opening message");
    check(a.chk_prio == b.chk_prio, "chk_prio");
    check(a.Check6 == b.Check6, "Check6");
    check(a.txt_pri == b.txt_pri, "txt_pri");
    return out;
}
