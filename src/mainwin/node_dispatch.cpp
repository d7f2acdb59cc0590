// What a click on a tree node, a View menu item or a pop-up item does.
#include "mainwin/navigator.h"

#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid_presentation.h"

#include <QTreeWidget>

namespace qurel::mainwin {

namespace {

enum class Trunk {
    Any,
    With,
    Without
};
// How a rule gets its tab number from the node key; None leaves the bank alone.
enum class BankFrom {
    None,
    LastTwo,
    AfterBnk
};
enum class Window {
    None,
    RrImport,
    RrSearch,
    SearchWindow
};

// One test of the node dispatch; every matching row does its work.
struct NodeRule {
    const char* prefix; // compared with the key's first characters, case-sensitively
    Trunk trunk;
    BankFrom bank;
    const char* code;    // page code, or nullptr
    const char* caption; // laatzien caption
    Window window;
};

// Matching is by prefix, so a key like "CNVG-01" takes the CNV row. The two BNK rows exclude each
// other by their trunk column, and no other prefixes overlap; a new row with an overlapping prefix
// would run in addition to the earlier one.
constexpr NodeRule kNodeRules[] = {
    {"CNV", Trunk::Any, BankFrom::LastTwo, "FREQ", "Frequencies", Window::None},
    {"TRG", Trunk::Any, BankFrom::LastTwo, "TG", "TalkGroups", Window::None},
    {"SRC", Trunk::Any, BankFrom::None, "SRC", "Search", Window::None},
    {"SET", Trunk::With, BankFrom::LastTwo, "TSET", "Settings", Window::None},
    {"BNK", Trunk::With, BankFrom::LastTwo, "TSET", "Settings", Window::None},
    {"BNK", Trunk::Without, BankFrom::AfterBnk, "FREQ", "Frequencies", Window::None},
    {"CFG", Trunk::Any, BankFrom::None, "CONFIG", "Configuration", Window::None},
    {"RAR-01", Trunk::Any, BankFrom::None, nullptr, nullptr, Window::RrImport},
    {"RAR-02", Trunk::Any, BankFrom::None, nullptr, nullptr, Window::RrSearch},
    {"SEDIT", Trunk::Any, BankFrom::None, nullptr, nullptr, Window::SearchWindow},
};

// The View page items and the node each looks up ("%1": the current bank's number).
struct PageNode {
    const char* caption;
    const char* key;
};
constexpr PageNode kPageNodes[] = {
    {"TalkGroups", "TRG-"}, {"Settings", "SET-"}, {"Configuration", "CFG-00"}};

bool trunk_matches(Trunk t) {
    const bool trunk = state().trunk_capable != 0;
    // With needs a trunk model and Without the opposite: for Without on a model that has no
    // trunking, both sides are false and the rule applies.
    return t == Trunk::Any || (t == Trunk::With) == trunk;
}

// Counts from 0, while select_tab counts from 1: 10 leads to tab 11, the Search tab of a model
// with 10 banks.
constexpr int kFirstSearchTab = 10;

} // namespace

void Navigator::node_click() {
    // Comes before any switch, while the grid whose widths are carried over is still the one
    // shown.
    host_.wijd_opslaan();
    if (tree_.view()->topLevelItemCount() == 0) return;
    ProgramState& s = state();
    // Read once: on an SRC key, tab_click can move the tree's selection to SRC-01, while the
    // remaining tests and mark_clicked need the key of the node that was clicked.
    const QString key = tree_.selected_key();
    for (const NodeRule& rule : kNodeRules) {
        if (!key.startsWith(QLatin1String(rule.prefix)) || !trunk_matches(rule.trunk)) continue;
        // Rows without a code open a window and leave the page as it is. If the page is already
        // the current one, laatzien is skipped and just the bank step below runs.
        if (rule.code && s.page_code != QLatin1String(rule.code)) {
            s.page_code = QString::fromLatin1(rule.code);
            pages_.laatzien(QString::fromLatin1(rule.caption));
        }
        switch (rule.bank) {
        case BankFrom::LastTwo:
            // select_tab ignores a number below 1 or above the tab count, so such a key changes no
            // bank.
            select_tab(bank_number_of_last_two(key));
            break;
        case BankFrom::AfterBnk:
            if (const int n = bank_number_of_key(key); n > 0) select_tab(n);
            break;
        case BankFrom::None:
            break;
        }
        if (key.startsWith(QLatin1String("SRC"))) {
            // Zero counts as not set. The default is stored in the program state, where
            // view_bank_item reads it as well.
            if (s.search_tab == 0) s.search_tab = kFirstSearchTab;
            select_tab(s.search_tab + 1);
        }
        switch (rule.window) {
        case Window::RrImport:
            host_.open_rr_import();
            break;
        case Window::RrSearch:
            host_.open_rr_search();
            break;
        case Window::SearchWindow:
            if (s.modelnumber == 100 || s.modelnumber == 300 || s.modelnumber == 96)
                host_.open_search_editor();
            else if (s.modelnumber == 137 || s.modelnumber == 160)
                host_.open_search_events();
            break;
        case Window::None:
            break;
        }
    }
    tree_.mark_clicked(key);
}

void Navigator::view_page_item(const QString& caption) {
    const int bank = state().current_page;
    QString key;
    if (caption == QLatin1String("Frequencies")) {
        // Looks for the first bank's CNVG node to learn which kind of tree the model has; without
        // it the plain bank node is used. Node numbers count from 1, so current_page 2 looks for
        // number 3.
        const bool cnvg =
            tree_.node(bank_node_key(QStringLiteral("CNVG-"), 1, tree_.key_digits())) != nullptr;
        key = cnvg ? bank_node_key(QStringLiteral("CNVG-"), bank + 1, tree_.key_digits())
                   : tree_.bank_key(bank);
    }
    for (const PageNode& p : kPageNodes)
        if (caption == QLatin1String(p.caption)) {
            key = QString::fromLatin1(p.key);
            // "CFG-00" is a complete key and stays as it is; the keys ending in "-" get the bank
            // number.
            if (key.endsWith(QLatin1Char('-')))
                key = bank_node_key(key, bank + 1, tree_.key_digits());
        }
    // An unknown caption or a node this tree lacks must stop here, since node_click would
    // otherwise act on the old selection.
    if (key.isEmpty() || !tree_.select(key)) return;
    node_click();
}

void Navigator::view_bank_item(int item) {
    if (item < 0 || item >= ViewMenu::kBankItems) return;
    menu_.untick_bank_items();
    menu_.bank_item(item)->setChecked(true);
    ProgramState& s = state();
    if (item == ViewMenu::kSearchBanksItem) {
        select_tab(s.search_tab + 1);
        return;
    }
    if (item > s.num_banks) return;
    select_tab(item + 1);
    // A bank item leaves the configuration page, so the tick moves from page item 3 to item 0 and
    // the panes that page may have shown are hidden.
    if (QAction* config = menu_.page_item(3); config->isChecked()) {
        config->setChecked(false);
        menu_.page_item(0)->setChecked(true);
        for (PagePane pane : {PagePane::SettingsPro, PagePane::SettingsExtra, PagePane::Settings100,
                              PagePane::Settings125})
            pages_.surface().set_pane_visible(pane, false);
    }
}

// Item 1 fits the columns of the grid that get_wobject picks; any other number is handled as the
// switch for the browser pane.
void Navigator::browser_item(int item) {
    if (item == 1) {
        if (Grid* g = get_wobject(doc_)) g_fit_columns(g, -1, -1);
        return;
    }
    QAction* browser = menu_.browser_item();
    // The action has toggled already: unchecked now means it was ticked before.
    if (!browser->isChecked()) {
        host_.show_browser_pane(false);
        return;
    }
    // Before the tree is built the tick changes but the pane is not opened.
    if (state().tree_built) host_.show_browser_pane(true);
}

void Navigator::popup_command(const QString& caption) {
    // Cleared for every command, so a 1 afterwards means that this command's names window was
    // cancelled.
    state().bnames_cancelled = 0;
    if (caption == QLatin1String("Bank Names") || caption == QLatin1String("Edit Banknames")) {
        bank_names_command();
    } else if (caption == QLatin1String("Copy Bank")) {
        clipboard_.copy(tree_.selected_key());
    } else if (caption == QLatin1String("Paste Bank")) {
        // When paste returns false, neither the grids nor the names are refreshed.
        if (clipboard_.paste(tree_.selected_key(), doc_)) {
            // The copy leaves both grids marked visible: only the current bank's stays.
            pages_.show_grid();
            apply_bnames();
        }
    } else {
        prompter().message(QStringLiteral("no item assigned"));
    }
}

void Navigator::bank_names_command() {
    // Cleared here too, as this public method can be called without going through popup_command.
    state().bnames_cancelled = 0;
    if (host_.edit_bank_names())
        apply_bnames();
    else
        state().bnames_cancelled = 1;
}

} // namespace qurel::mainwin
