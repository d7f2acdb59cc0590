/*
 * Holds the run's one program state and fills it in two steps. apply_startup_defaults comes first;
 * apply_model_limits then overrides band_custom, and lgrid_on or chan_numbering for models 200 and
 * 100, so running the defaults again afterwards would undo those.
 */
#include "core/program_state.h"

namespace qurel::core {

namespace {
ProgramState g_state;
}

QString ProgramState::option(int n) const {
    // The array has kOptionCount + 1 entries, so 51 is a valid index.
    return (n >= 0 && n <= kOptionCount) ? options[size_t(n)] : QString();
}

ProgramState& state() { return g_state; }

void apply_startup_defaults(ProgramState& s) {
    for (qint16* f : {&s.mode_fm, &s.mode_am, &s.mode_mot, &s.mode_edacs, &s.tone_search})
        *f = kTrue;
    for (qint16* f : {&s.mode_ltr, &s.mode_scat, &s.mode_p25, &s.mode_ctcss, &s.mode_dcs,
                      &s.mode_wfm, &s.ctcss_off, &s.band_custom, &s.band_split, &s.lgrid_on})
        *f = kFalse;
    s.chan_numbering = 1;
    s.alpha_len = 16;
    s.current_page = 0;
    s.cur_freq_bank = 0;
    s.cur_tg_bank = -1;
    s.cur_search_bank = -1;
}

qint16 channels_for_sub_model(qint16 sub_model) {
    // PSR-100/200, WS1010 US 200, WS1010 US 400, WS1025 US 200, WS1025 US 300,
    // WS1010 UK 400, WS1025 UK 300
    static constexpr qint16 kChannels[] = {20, 20, 40, 20, 30, 40, 30};
    // Sub-model 2 gives 40; -1 or 7 falls outside the table and gives 20.
    return (sub_model >= 0 && sub_model < qint16(std::size(kChannels))) ? kChannels[sub_model] : 20;
}

bool apply_model_limits(ProgramState& s, qint16 model) {
    s.modelnumber = model;
    s.band_custom = (model == 100 || model == 200 || model == 444) ? kTrue : kFalse;
    switch (model) {
    case 160:
        s.tg_groups = 10;
        s.tg_group_size = 10;
        break;
    case 96:
    case 300:
        s.tg_groups = 5;
        s.tg_group_size = 30;
        break;
    default:
        s.tg_groups = 0;
        s.tg_group_size = 0;
    }
    if (model == 200) {
        s.srange_rows = 41;
        s.srange_first = 0;
        s.lgrid_on = kTrue;
    }
    // Models 96 and 200 also return false here, with their limits already written; the edition,
    // bank and channel fields keep what they held.
    if (model != 100) return false;
    s.edition_name = QStringLiteral("JIX404");
    s.num_banks = 10;
    s.num_chan = 20;
    s.chan_base = 1;
    s.bank_offset = 1;
    s.chan_numbering = 0;
    s.trunk_capable = kFalse;
    return true;
}

} // namespace qurel::core
