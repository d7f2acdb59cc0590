// The program-wide state: model and limits, capability flags, options and page state.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace qurel::core {

// Flags follow the old convention: True is -1, False is 0, readers test for non-zero.
// data_modified and wait_cancel use 1 for True.
inline constexpr qint16 kTrue = -1;
inline constexpr qint16 kFalse = 0;

// The number of program options; they are numbered from 1, entry 0 is unused.
inline constexpr int kOptionCount = 51;

// Entries of the new-row default tables (0 to 120).
inline constexpr int kDefaultSlots = 121;

struct ProgramState {
    // Model and limits
    qint16 modelnumber = 0;
    qint16 sub_model = 0;
    QString edition_name;
    qint16 rs_edition = kFalse; // an edition sold under the RadioShack brand (never this one)
    qint16 num_banks = 0;
    qint16 num_chan = 0;
    qint16 chan_base = 0;
    qint16 chan_numbering = 0;
    qint16 alpha_len = 0;
    qint16 tg_groups = 0;
    qint16 tg_group_size = 0;
    qint16 srange_rows = 0;
    qint16 srange_first = 0;
    qint16 trunk_capable = 0;

    // Capability flags
    qint16 mode_fm = 0;
    qint16 mode_wfm = 0;
    qint16 mode_nfm = 0;
    qint16 mode_sfm = 0;
    qint16 mode_am = 0;
    qint16 mode_mot = 0;
    qint16 mode_edacs = 0;
    qint16 mode_ltr = 0;
    qint16 mode_scat = 0;
    qint16 mode_p25 = 0;
    qint16 mode_ctcss = 0;
    qint16 mode_dcs = 0;
    qint16 tone_search = 0;
    qint16 ctcss_off = 0;
    qint16 band_custom = 0;
    qint16 band_split = 0;
    qint16 lgrid_on = 0;
    qint16 chk_extended_freqs = 0; // model 96 "Extended Frequencies" box (1 ticked, 0 not)

    // Bank numbering and the main window's layout flags (the data file records the flags).
    qint16 bank_offset = 0;       // added to a bank index to number and name it (1 on model 100)
    qint16 chan_offset = 0;       // added to exported bank numbers
    qint16 global_bank_names = 0; // bank names are program-wide, not part of a document
    qint16 trunk_caps_1 = 0;
    qint16 trunk_caps_2 = 0;
    qint16 psr300_flag = 0;
    qint16 hide_bank_tabs = 0;
    qint16 tabs_building = 0;
    qint16 tree_built = 0;
    qint16 dummy_bank = 0;
    qint16 show_convset = 0;
    qint16 show_subpic = 0;

    // Program options "1".."51" as stored texts; index 0 is unused.
    std::array<QString, kOptionCount + 1> options{};

    // Page and document state
    qint16 current_page = 0;
    QString page_code; // short name of the page on view ("FREQ", "TG", "SRC" ...)
    qint16 cur_freq_bank = 0;
    qint16 cur_tg_bank = 0;
    qint16 cur_tset_bank = 0;    // bank of the trunk-settings page, -1 when not shown
    qint16 cur_search_bank = 0;  // current bank when the search-limit page was shown, or -1
    qint16 bnames_cancelled = 0; // 1 when the bank-names window was cancelled
    qint16 search_tab = 0;       // 0-based index of the "Search" tab once a search node was used
    qint16 data_modified = 0;
    QString current_file;
    QString file_title;
    qint16 last_filter_index = 0;

    // New-row defaults: a field is filled when its flag entry is 1 (0 means off), with the
    // text of its value entry; edit_grid_kind is the row kind the cell editor passes.
    std::array<qint32, kDefaultSlots> default_flags{};
    std::array<QString, kDefaultSlots> default_values{};
    qint16 edit_grid_kind = 0;

    // Module state of the core services
    qint16 wait_cancel = 0;
    qint32 reg_last_result = 0;

    // Row limit of the 500 family's main-window grids that the import fills, caption row
    // included.
    qint16 grid_row_limit = 0;

    // Option n ("" when n is out of range).
    QString option(int n) const;
};

// The one program state of the run.
ProgramState& state();

// The defaults the main window's start-up gives before the model set-up.
void apply_startup_defaults(ProgramState& s);

// The part of the model set-up that concerns the program state: edition, limits and flags.
// Model 100 gives "JIX404", 10 banks of 20 channels. Returns false for an unknown model.
bool apply_model_limits(ProgramState& s, qint16 model);

// Channels per bank for a model-100 variant (20, 30 or 40); 20 for unknown variants.
qint16 channels_for_sub_model(qint16 sub_model);

} // namespace qurel::core
