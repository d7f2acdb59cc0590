/*
 * Holds the main menu bar as data and works out how it changes with the scanner model; no widget
 * is touched here. The table gives each item its menu title, array name, index and caption, and
 * menu_item_key() joins array and index into the key that names the item. menu_configuration()
 * reads the program state and the model profile and answers with a list of changes addressed by
 * those same keys. Both must therefore be set for the model before it is called, and its list has
 * to be applied from front to back, because later entries override earlier ones.
 */
#include "mainwin/menu_tables.h"

#include "core/model_profile.h"
#include "core/program_state.h"

namespace qurel::mainwin {

namespace {
// Items marked with this can still be brought out by menu_configuration(): "Reset VC" on model
// 125, for instance.
constexpr bool H = true; // hidden by design
} // namespace

// "mnu_edit" with 25 gives "mnu_edit_25". The window matches prefixes such as "mnu_edit_" against
// item names of this form, so the underscore must stay.
QString menu_item_key(const char* array, int index) {
    return QString::fromLatin1(array) + u'_' + QString::number(index);
}

// The index identifies an item within its array and says nothing about its place: mnu_ex_csv 7
// stands before mnu_open_bin 0, while 4 and 6 follow it. Changing an index here means changing it
// in menu_configuration() and wherever the key is looked up. The list is built on the first call
// and lives until the program ends, so the reference may be kept.
const std::vector<MainMenuItemDef>& menu_items() {
    static const std::vector<MainMenuItemDef> items = {
        {"&File", "mnu_new", 0, "&New"},
        {"&File", "mnu_open", 0, "&Open"},
        {"&File", "mnu_save", 0, "&Save"},
        {"&File", "mnu_save_as", 0, "Save &As"},
        {"&File", "mnu_ex_csv", 0, "Import CSV"},
        {"&File", "mnu_ex_csv", 1, "Export CSV"},
        {"&File", "mnu_ex_csv", 2, "-"},
        {"&File", "mnu_ex_csv", 3, "Create HTML"},
        {"&File", "mnu_ex_csv", 7, "Import Bank"},
        {"&File", "mnu_open_bin", 0, "Open &Bin File"},
        {"&File", "mnu_open_bin", 1, "Save Bin File", H},
        {"&File", "mnu_ex_csv", 4, "Import ICF", H},
        {"&File", "mnu_ex_csv", 6, "AutoLoad Last File", H},
        {"&File", "mnu_file_sep", 0, "-"},
        {"&File", "mnu_print", 0, "&Print"},
        {"&File", "mnu_file_sep", 1, "-"},
        {"&File", "mnu_exit", 0, "E&xit"},
        {"&Edit", "mnu_edit", 2, "Cu&t"},
        {"&Edit", "mnu_edit", 3, "&Copy"},
        {"&Edit", "mnu_edit", 4, "&Paste"},
        {"&Edit", "mnu_edit", 8, "&Delete"},
        {"&Edit", "mnu_edit", 25, "Copy ID/Freq to Alpha Tag"},
        {"&View", "mnu_vw_tab", 0, "&Frequencies"},
        {"&View", "mnu_vw_tab", 1, "&TalkGroups"},
        {"&View", "mnu_vw_tab", 2, "&Settings"},
        {"&View", "mnu_vw_tab", 3, "&Configuration"},
        {"&View", "mnu_vw_tab", 4, "Search &Limits"},
        {"&View", "mnu_vw_tab", 5, "-"},
        {"&View", "mnu_browser", 0, "&Browser"},
        {"&Setup", "mnu_setup0", 0, "Frequencies"},
        {"&Setup", "mnu_setup0", 1, "TalkGroups"},
        {"&Setup", "mnu_setup0", 2, "Settings"},
        {"&Setup", "mnu_setup0", 3, "Configuration"},
        {"&Setup", "mnu_setup0", 4, "-"},
        {"&Setup", "mnu_setup1", 0, "&Bank Names"},
        {"&Setup", "mnu_setup1", 1, "-"},
        {"&Setup", "mnu_setup1", 2, "Search &Range(s)"},
        {"&Setup", "mnu_setup1", 3, "-"},
        {"&Setup", "mnu_setup1", 4, "WX / FIPS"},
        {"&Setup", "mnu_setup1", 5, "-"},
        {"&Setup", "mnu_setup1", 6, "Default Data"},
        {"&Setup", "mnu_setup1", 7, "-"},
        {"&Setup", "mnu_setup1", 8, "Priority"},
        {"&Setup", "mnu_setup1", 9, "-"},
        {"&Setup", "mnu_setup1", 10, "Software &Options"},
        {"&Setup", "mnu_setup1", 11, "-"},
        {"&Setup", "mnu_setup1", 12, "ScanLists"},
        {"&Setup", "mnu_setup1", 13, "-", H},
        {"&Setup", "mnu_setup1", 14, "Configuration", H},
        {"&Setup", "mnu_setup1", 15, "Scanner &Model"},
        {"&Options", "mnu_options1", 9, "Review LockOut Channels"},
        {"&Options", "mnu_options1", 10, "Unlock All Channels"},
        {"&Options", "mnu_options1", 15, "Fill &Down"},
        {"&Options", "mnu_options1", 16, "Fill &Series"},
        {"&Options", "mnu_options1", 17, "-"},
        {"&Options", "mnu_options1", 18, "&Justify Alpha Tags"},
        {"&Options", "mnu_options1", 19, "-"},
        {"&Options", "mnu_options1", 20, "&Cleanup Grid"},
        {"&Options", "mnu_options1", 21, "-"},
        {"&Options", "mnu_options1", 22, "&Alpha Tags"},
        {"&Options", "mnu_options1", 23, "-", H},
        {"&Options", "mnu_options1", 24, "Check Bank/Channels", H},
        {"&Options", "yjrtryj", 0, "-"},
        {"&Options", "mnu_rband", 0, "&Rebanding Calculator"},
        {"&Scanner", "mnu_scan_down", 0, "&Download from Scanner"},
        {"&Scanner", "mnu_scan_upload", 0, "&Upload to Scanner"},
        {"&Scanner", "mnu_upb", 0, "Upload Backup"},
        {"&Trunk", "mnu_tr", 0, "&Trunk"},
        {"&Tools", "mnu_tools1", 0, "Open &Calculator"},
        {"&Tools", "mnu_tools1", 1, "&DEC HEX Converter"},
        {"&Tools", "mnu_tools1", 2, "Open &NotePad"},
        {"&Tools", "mnu_tools1", 3, "RadioReference Frequency &Search", H},
        {"&Tools", "mnu_tools1", 4, "&GPS Location Search"},
        {"&Tools", "mnu_tools1", 5, "Reset VC", H},
        {"&Tools", "mnu_tools1", 6, "Open Device &Manager"},
        {"&Tools", "mnu_tools1", 7, "Open Data &Folder"},
        {"&Internet", "mnu_rr", 0, "&RadioReference.com Import"},
        {"&Internet", "mnu_rr_free", 0, "Free RadioReference Download"},
        {"&Help", "mnu_about", 0, "Open Software &Manual"},
        {"&Help", "mnu_about", 1, "-"},
        {"&Help", "mnu_about", 2, "&Check for Updates"},
        {"&Help", "mnu_about", 3, "AutoCheck for &Updates"},
        {"&Help", "mnu_about", 4, "&Shortcuts Overview"},
        {"&Help", "mnu_about", 5, "-"},
        {"&Help", "mnu_about", 6, "Open &Drivers Folder"},
        {"&Help", "mnu_about", 7, "-"},
        {"&Help", "mnu_about", 8, "&About"},
    };
    return items;
}

// The channel counts in these captions are only text; start_up() takes the real count from
// channels_for_sub_model().
const std::vector<QString>& scanner_model_captions() {
    static const std::vector<QString> captions = {
        QStringLiteral("GRE/Radioshack - 200 ch"), QStringLiteral("WS1010 - 200 ch"),
        QStringLiteral("WS1010 - 400 ch"),         QStringLiteral("WS1025 - 200 ch"),
        QStringLiteral("WS1025 - 300 ch"),         QStringLiteral("WS1010 UK - 400 ch"),
        QStringLiteral("WS1025 UK - 300 ch")};
    return captions;
}

// Collects the changes for the current model without applying them. Whole groups are hidden first
// and the offered items shown afterwards, so one key can occur more than once and its last entry
// counts. An item that gets no entry is left as it is.
std::vector<MenuChange> menu_configuration(bool rr_user_stored) {
    using K = MenuChange::Kind;
    const ProgramState& s = state();
    const ModelProfile& p = model_profile();
    const qint16 m = s.modelnumber;
    std::vector<MenuChange> out;
    // The caption stays empty for Show and Hide; only a Caption change passes one.
    auto add = [&out](const char* array, int index, K kind, const QString& caption = {}) {
        out.push_back({menu_item_key(array, index), kind, caption});
    };
    // Clears both page groups, so that the branches below need to name only what the model offers.
    for (int i = 0; i <= 5; ++i)
        add("mnu_vw_tab", i, K::Hide);
    for (int i = 0; i <= 4; ++i)
        add("mnu_setup0", i, K::Hide);
    // Index 3 is Configuration in both arrays, which model 160 does not get: its loop ends at 2,
    // the others' at 3. "Search Limits", View item 4, stays hidden in either case.
    if (s.trunk_capable) {
        for (int i = 0; i <= (m == 160 ? 2 : 3); ++i) {
            add("mnu_setup0", i, K::Show);
            add("mnu_vw_tab", i, K::Show);
        }
        // The separators come back only together with the page items they set apart.
        add("mnu_vw_tab", 5, K::Show);
        add("mnu_setup0", 4, K::Show);
    } else {
        // Without trunking the Trunk item and the rebanding calculator go, along with the
        // separator above the calculator, and the copy command no longer speaks of an ID.
        add("mnu_tr", 0, K::Hide);
        add("mnu_rband", 0, K::Hide);
        add("yjrtryj", 0, K::Hide);
        add("mnu_edit", 25, K::Caption, QStringLiteral("Copy Frequency to Alpha Tag"));
    }
    if (m == 200) {
        add("mnu_options1", 10, K::Show);
        add("mnu_options1", 9, K::Show);
    }
    // Stands after the trunking branch, so its entries win: View offers Frequencies and
    // Configuration with the separator even without trunking, and the copy command is hidden
    // whatever caption it was given.
    if (m == 100 || m == 444) {
        for (int i : {0, 3, 5})
            add("mnu_vw_tab", i, K::Show);
        add("mnu_edit", 25, K::Hide);
        for (int i : {16, 17, 19, 20})
            add("mnu_options1", i, K::Hide);
    }
    // Setup: everything from 1 on hidden, then the offered items with their separators.
    for (int i = 1; i <= 15; ++i)
        add("mnu_setup1", i, K::Hide);
    // Item 1 is the separator in front of item 2, so the two are shown as a pair; the same goes
    // for 9 with 10.
    if (p.has_search_ranges) {
        add("mnu_setup1", 1, K::Show);
        add("mnu_setup1", 2, K::Show);
    }
    add("mnu_setup1", 9, K::Show);
    add("mnu_setup1", 10, K::Show);
    // Only these three models can pick "Scanner Model"; 13 is its separator, which the table marks
    // as hidden.
    if (m == 75 || m == 125 || m == 100) {
        add("mnu_setup1", 13, K::Show);
        add("mnu_setup1", 15, K::Show);
    }
    if (m == 100) add("mnu_tools1", 4, K::Hide);
    // Justify (18) and Alpha Tags (22) go with the separators next to them, 17 and 21. On models
    // 100 and 444 item 17 may already be hidden, and a second Hide changes nothing.
    if (!p.tag_tools)
        for (int i : {17, 18, 21, 22})
            add("mnu_options1", i, K::Hide);
    // Hidden for all models, although the table does not mark these rows as hidden; the free
    // download below is treated likewise.
    add("mnu_upb", 0, K::Hide);
    add("mnu_open_bin", 0, K::Hide);
    if (m == 125) add("mnu_tools1", 5, K::Show);
    // The RadioReference search is offered only when the caller reports a stored user; otherwise
    // it keeps the hidden mark from the table.
    if (rr_user_stored) add("mnu_tools1", 3, K::Show);
    add("mnu_rr_free", 0, K::Hide);
    return out;
}

} // namespace qurel::mainwin
