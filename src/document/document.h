// The document: every bank's channel and talkgroup grids, the hidden staging grids, the
// per-bank and program-wide tables, and the settings-panel values that are document data.
#pragma once

#include "core/namespaces.h"
#include "document/document_notifier.h"
#include "document/family_tables.h"
#include "grid/grid.h"
#include "model/model_state.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace qurel::document {

// Table sizes (highest index + 1).
inline constexpr int kBankTableEntries = 101; // bank_names, bank_enabled: banks 0..100
inline constexpr int kClosedEntries = 21;     // bank_closed: banks 0..20
inline constexpr int kWebsiteEntries = 11;    // website_list 0..10
inline constexpr int kChkPrioBoxes = 35;      // chk_prio 0..34
inline constexpr int kWxAttenuators = 7;      // Check6 0..6
inline constexpr int kTxtPriBoxes = 5;        // txt_pri 0..4
inline constexpr int kOpeningLines = 4;       // oms 0..3
inline constexpr int kFipsRows = 7;           // data rows of samegrid
inline constexpr int kFipsRowsPro = 10;       // ... on the PRO-series and PSR-300 models
inline constexpr int kDisplayLists = 2;       // cmb_dis: "Contrast:", "Dimmer:"
inline constexpr int kTrunkBlocks = 8;        // cm_b0 .. cm_b7
inline constexpr int kTrunkPlanBoxes = 3;     // cm_step, txt_fr, txt_off k = 0..2
inline constexpr int kSubBankBoxes = 5;       // chk_sb k = 0..4

// Elements of chk_prio on the general-settings page (1 ticked, 0 clear).
enum ChkPrio {
    chk_key_beeps_off = 16, // "Disable Key Beeps"
    chk_dim_backlight = 17, // "Dim BackLight (PSR-200 / PRO-404)"
    chk_scan_down = 18,     // "Scan Down"
    chk_bank_first = 19,    // "1" under "Enable Banks:"
    chk_bank_last = 28,     // "10"
    chk_prio_delay = 29,    // "Delay" of the "Priority:" frame
    chk_prio_on = 31,       // "Enabled" of the "Priority:" frame
    chk_backlight_on = 32,  // "Backlight On (PSR-100)"
    chk_dts96 = 33,         // "DTS96 model"
    chk_stalker = 34,       // "Fire/Police Stalker"
};

// txt_pri element holding the priority channel's frequency on the model-100 page.
inline constexpr int kTxtPriFrequency = 4;

// Columns of samegrid.
enum SameColumn {
    same_code = 1,
    same_tag = 2,
    same_lockout = 3
};

// The values of one bank's trunk panel; list and option values are the selected index
// (-1: nothing selected), check boxes 1 ticked and 0 clear.
struct TrunkPanel {
    qint16 cmb_type = 0;
    qint16 chk_cc = 1;
    qint16 chk_stat = 0;
    qint16 chk_eot = 0;
    qint16 chk_ids = 0;
    qint16 chk_closed = 0;
    qint16 chk_enabled = 1;
    std::array<qint16, kSubBankBoxes> chk_sb{1, 1, 1, 1, 1};
    qint16 opt_splint = 0;
    qint16 opt_3600 = 0;
    qint16 opt_9600 = 0;
    qint16 cm_afs = 1;
    std::array<qint16, kTrunkBlocks> cm_b{};
    std::array<qint16, kTrunkPlanBoxes> cm_step{7, -1, -1};
    QString txt_idd = QStringLiteral("2000");
    std::array<QString, kTrunkPlanBoxes> txt_fr{QStringLiteral("406.000"), QString(), QString()};
    std::array<QString, kTrunkPlanBoxes> txt_off{QStringLiteral("380"), QString(), QString()};

    bool operator==(const TrunkPanel&) const = default;
};

// Data rows of samegrid on a model.
int fips_rows(qint16 model);

// The panel values File > New gives for the current model.
TrunkPanel new_trunk_panel();

class Document : public SearchTables,
                 public TrunkTables,
                 public FamilyTables,
                 public ChannelMemoryTables {
public:
    // An empty document: no bank grids until resize_for_model().
    Document();
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // Lays out every grid for the program state: num_banks + 1 channel grids (the last a
    // spare no bank shows) with num_chan rows, the talkgroup grids and trunk panels of
    // trunk-capable models, the staging grids, the list, search-limit and FIPS grids. Grid
    // objects that already exist are kept (views may hold them); their cells are dropped.
    void resize_for_model();
    // Every bank's channel grid set up anew for the model's rows (setup_grid): a grid keeps the
    // column widths it had, where its columns stay, so a width the user gave a column lives on.
    void setup_bank_grids();

    // File > New's clearing: grids blanked, trunk systems, band plans, bank names (unless
    // program-wide), search settings, FIPS list and website list back to a fresh start, every
    // bank enabled, priority frequency empty, trunk panels reset. The settings boxes other
    // than the bank boxes, samegrid and oms keep their values (New decodes the factory image
    // into them first); the caller clears data_modified.
    void reset();

    // The bank grids: index 0 to num_banks, nullptr outside (and for talkgroups on a model
    // without trunking).
    int bank_grid_count() const { return int(conv_.size()); }
    Grid* convgrid(int bank);
    const Grid* convgrid(int bank) const;
    Grid* trunkgrid(int bank);
    const Grid* trunkgrid(int bank) const;

    // "All On" of the general-settings page: clears chk_prio 19 to 28, then ticks them.
    void all_banks_on();

    // Tells the listeners that the whole document was replaced (after a load, a New or an
    // image decode): every bank grid reloaded, the bank names and the panel values changed.
    void announce_reload();

    // Who listens to the document's changes.
    DocumentNotifier notifier;

    // Hidden staging and scratch grids.
    Grid savegrid;  // a bank written to the data file, channel-record layout
    Grid tsavegrid; // the same for talkgroups
    Grid opengrid;  // a bank read from the data file, channel-record layout
    Grid topengrid; // the same for talkgroups
    Grid tempgrid;  // scratch of the row-removal routines
    // Visible grids that are not per bank.
    Grid tvgrid;   // the auxiliary list grid
    Grid limgrid;  // search limits, only with lgrid_on
    Grid samegrid; // FIPS/SAME codes: "#", "FIPS Code", "Alpha Tag", "LockOut"

    // Per-bank tables ("1" enabled, "0" not).
    std::array<QString, kBankTableEntries> bank_names;
    std::array<QString, kBankTableEntries> bank_enabled;
    std::array<QString, kClosedEntries> bank_closed;
    std::vector<TrunkPanel> trunk_panels; // banks 0 to num_banks on trunk-capable models
    std::array<QString, kWebsiteEntries> website_list;

    // Settings-panel values.
    std::array<qint16, kChkPrioBoxes> chk_prio{};
    std::array<qint16, kWxAttenuators> Check6{};
    std::array<QString, kTxtPriBoxes> txt_pri;
    std::array<QString, kOpeningLines> oms;
    // List positions (-1: nothing selected) of the PRO-series settings page: the display
    // lists, the priority channel's "Mode:" ("AM", "FM", "CTCSS", "DCS") and its "SubTone:"
    // (position i holds the tone or code of table entry i).
    std::array<qint16, kDisplayLists> cmb_dis{};
    qint16 cmb_primode = 1;
    qint16 cmb_prisub = -1;

private:
    std::vector<std::unique_ptr<Grid>> conv_;
    std::vector<std::unique_ptr<Grid>> trunk_;
};

// The program's open document (the main window shows it); routines take a Document& so
// that tests work on their own.
Document& document();

} // namespace qurel::document
