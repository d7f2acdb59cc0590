/*
 * Switches the work area between pages and banks. laatzien takes a page caption and sets the page
 * code and that page's bank index, while tab_klik makes another bank current; both then call
 * show_grid, which hides everything and shows what the code and indices ask for. Those values live
 * in ProgramState, so they must be set before show_grid runs. Widgets are reached through
 * PageSurface and ShellHost, and the names, tree, menu and status displays through optional hooks.
 */
#include "mainwin/page_switcher.h"

#include "core/program_state.h"
#include "document/document.h"

namespace qurel::mainwin {

namespace {

enum class PageBank {
    None,
    Freq,
    Tg,
    Search,
    Tset
};

struct PageRow {
    const char* caption;
    const char* code;
    // Selects which of the cur_ bank indices laatzien sets to current_page; None leaves them all
    // at -1.
    PageBank bank;
    bool edit_menu;
};

// laatzien's caption table, first match wins.
constexpr PageRow kPages[] = {
    {"Frequencies", "FREQ", PageBank::Freq, true},      {"TalkGroups", "TG", PageBank::Tg, true},
    {"Configuration", "CONFIG", PageBank::None, false}, {"Search", "SRC", PageBank::Search, true},
    {"Settings", "TSET", PageBank::Tset, false},
};

// Hooks are optional, and calling an empty std::function throws std::bad_function_call.
void call(const std::function<void()>& f) {
    if (f) f();
}

bool has_trunk() { return state().trunk_capable != 0; }

void set_grid_shown(Grid* g, bool shown) {
    if (!g) return;
    // Showing a grid does not touch its redraw flag, so the flag is switched on while hiding; a
    // grid hidden with it off would otherwise come back that way.
    if (!shown) g->set_redraw(true);
    g->visible = shown;
}

} // namespace

PageSwitcher::PageSwitcher(Document& doc, PageSurface& surface, ShellHost& host)
    : doc_(doc), surface_(surface), host_(host) {}

PagePane PageSwitcher::settings_pane(int model) {
    if (model == 100 || model == 444) return PagePane::Settings100;
    if (model == 125) return PagePane::Settings125;
    return PagePane::SettingsPro;
}

void PageSwitcher::laatzien(const QString& caption) {
    ProgramState& s = state();
    // -1 means the page is not shown. At most one index is set again below, so the one that is 0
    // or more tells which page is up.
    s.cur_freq_bank = s.cur_tg_bank = s.cur_tset_bank = s.cur_search_bank = -1;
    host_.set_wheel_timer(false);
    host_.set_edit_menu_enabled(true);
    host_.hide_editboxes();
    // A caption that is not in the table keeps this code, which matches no branch of show_grid, so
    // all panes stay hidden.
    s.page_code = QStringLiteral("-");
    for (const PageRow& row : kPages) {
        if (caption != QLatin1String(row.caption)) continue;
        s.page_code = QString::fromLatin1(row.code);
        switch (row.bank) {
        case PageBank::Freq:
            s.cur_freq_bank = s.current_page;
            break;
        case PageBank::Tg:
            s.cur_tg_bank = s.current_page;
            break;
        case PageBank::Search:
            s.cur_search_bank = s.current_page;
            break;
        case PageBank::Tset:
            s.cur_tset_bank = s.current_page;
            break;
        case PageBank::None:
            break;
        }
        if (!row.edit_menu) host_.set_edit_menu_enabled(false);
        break;
    }
    if (hooks.tick_page_items) hooks.tick_page_items(caption.trimmed());
    show_grid();
    // The timer was stopped above and runs again just for the two pages with a grid per bank.
    if (s.cur_freq_bank >= 0 || s.cur_tg_bank >= 0) host_.set_wheel_timer(true);
}

void PageSwitcher::show_grid() {
    const ProgramState& s = state();
    // The last index is included in the loop: with 10 banks and 11 grids it is 10, with 10 grids
    // it is 9, which keeps the index inside the grids the document has.
    const int last = std::min(int(s.num_banks), doc_.bank_grid_count() - 1);
    // Everything is hidden first, so each branch below has to show just its own page's parts.
    for (int i = 0; i <= last; ++i) {
        set_grid_shown(doc_.convgrid(i), false);
        surface_.set_bank_part_visible(BankPart::ChannelGrid, i, false);
        if (has_trunk()) {
            set_grid_shown(doc_.trunkgrid(i), false);
            for (BankPart p :
                 {BankPart::TalkgroupGrid, BankPart::TrunkPanel, BankPart::SubBankPanel})
                surface_.set_bank_part_visible(p, i, false);
        }
        surface_.set_bank_part_visible(BankPart::BankStrip, i, false);
    }
    set_grid_shown(&doc_.limgrid, false);
    surface_.set_limit_grid_visible(false);
    for (PagePane pane : kAllPanes)
        surface_.set_pane_visible(pane, false);

    const QString& code = s.page_code;
    if (code == QLatin1String("FREQ")) {
        surface_.set_pane_visible(PagePane::Channels, true);
        surface_.move_cell_editors(PagePane::Channels);
        const int b = s.cur_freq_bank;
        // With an index of -1 or beyond last, the pane shows without a grid or bank strip.
        if (b >= 0 && b <= last) {
            set_grid_shown(doc_.convgrid(b), true);
            surface_.set_bank_part_visible(BankPart::ChannelGrid, b, true);
            surface_.set_bank_part_visible(BankPart::BankStrip, b, true);
            surface_.set_editor_strip_visible(0, true);
        }
    } else if (code == QLatin1String("CONFIG")) {
        const PagePane pane = settings_pane(s.modelnumber);
        surface_.set_pane_visible(pane, true);
        surface_.set_editor_strip_visible(0, false);
        surface_.move_cell_editors(pane);
    } else if (code == QLatin1String("TG")) {
        surface_.set_pane_visible(PagePane::Talkgroups, true);
        surface_.move_cell_editors(PagePane::Talkgroups);
        const int b = s.cur_tg_bank;
        if (b >= 0 && b <= last && has_trunk()) {
            set_grid_shown(doc_.trunkgrid(b), true);
            surface_.set_bank_part_visible(BankPart::TalkgroupGrid, b, true);
            surface_.set_bank_part_visible(BankPart::BankStrip, b, true);
            surface_.set_editor_strip_visible(0, true);
            if (s.show_subpic) surface_.set_bank_part_visible(BankPart::SubBankPanel, b, true);
        }
    } else if (code == QLatin1String("SRC")) {
        surface_.move_cell_editors(PagePane::SearchLimits);
        surface_.set_pane_visible(PagePane::SearchLimits, true);
        set_grid_shown(&doc_.limgrid, true);
        surface_.set_limit_grid_visible(true);
    } else if (code == QLatin1String("TSET")) {
        surface_.set_pane_visible(PagePane::TrunkSettings, true);
        for (int strip = 1; strip <= 3; ++strip)
            surface_.set_editor_strip_visible(strip, false);
        const int b = s.cur_tset_bank;
        if (b >= 0 && b <= last) {
            surface_.move_align_buttons(b);
            if (has_trunk()) {
                surface_.set_bank_part_visible(BankPart::TrunkPanel, b, true);
                surface_.set_bank_part_visible(BankPart::BankStrip, b, true);
                if (s.show_subpic) surface_.set_bank_part_visible(BankPart::SubBankPanel, b, true);
            }
        }
    }
}

// Makes a bank current and shows it. The page code is not set here: the caller sets it first, as
// tab_click does with "FREQ", because show_grid depends on it.
void PageSwitcher::tab_klik(int bank) {
    ProgramState& s = state();
    // Has to run while the old bank's grid is still the one shown, as its column widths are
    // carried over.
    host_.wijd_opslaan();
    call(hooks.apply_bnames);
    s.cur_freq_bank = s.cur_tg_bank = s.cur_tset_bank = -1;
    for (int strip = 1; strip <= 3; ++strip)
        surface_.set_editor_strip_visible(strip, false);
    // Precedes the update_status hook, which reads current_page to find the bank's panel.
    s.current_page = qint16(bank);
    call(hooks.update_status);
    // show_grid takes the channel grid from this index, so it is set before that call; left at -1,
    // the page would have no grid.
    s.cur_freq_bank = s.current_page;
    call(hooks.untick_bank_items);
    host_.focus_window();
    show_grid();
    view_ververs();
    call(hooks.leeg_status);
    // The update_status hook refreshes the tree on trunk models alone; this call also covers the
    // others.
    if (s.tree_built && hooks.update_tree) hooks.update_tree(bank);
}

void PageSwitcher::naar_eerste_tab() {
    if (hooks.select_first_tab) hooks.select_first_tab(1);
    // Set here as well, since the hook may be missing or find no tabs; laatzien then copies this 0
    // into cur_freq_bank.
    state().current_page = 0;
    laatzien(QStringLiteral("Frequencies"));
    call(hooks.leeg_status);
}

// Switches drawing on for the grids of all banks, shown or hidden; visibility stays as show_grid
// left it, and a bank without a grid is skipped.
void PageSwitcher::view_ververs() {
    for (int i = 0; i < state().num_banks; ++i) {
        if (Grid* g = doc_.convgrid(i)) g->set_redraw(true);
        if (has_trunk())
            if (Grid* g = doc_.trunkgrid(i)) g->set_redraw(true);
    }
}

} // namespace qurel::mainwin
