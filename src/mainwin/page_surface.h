// PageSurface and ShellHost: what the page switch and the navigation ask of the main window
// (which widget shows for which page; the windows and timers it owns). Tests use fakes.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::mainwin {

// The work-area pages, numbered as the page array's elements.
enum class PagePane : int {
    Channels = 0,
    Talkgroups = 1,
    SearchLimits = 3,
    SearchRanges = 4,
    TrunkSettings = 5,
    SettingsPro = 6,
    SettingsExtra = 7,
    Settings100 = 8,
    Settings125 = 11,
};
inline constexpr PagePane kAllPanes[] = {
    PagePane::Channels,      PagePane::Talkgroups,    PagePane::SearchLimits,
    PagePane::SearchRanges,  PagePane::TrunkSettings, PagePane::SettingsPro,
    PagePane::SettingsExtra, PagePane::Settings100,   PagePane::Settings125};

// The controls each bank owns on the pages.
enum class BankPart {
    ChannelGrid,
    TalkgroupGrid,
    BankStrip,
    SubBankPanel,
    TrunkPanel
};

class PageSurface {
public:
    virtual ~PageSurface() = default;
    virtual void set_pane_visible(PagePane pane, bool visible) = 0;
    virtual void set_bank_part_visible(BankPart part, int bank, bool visible) = 0;
    virtual void set_limit_grid_visible(bool visible) = 0;
    // The editor strip above a grid (0) and the strips sharing the place of strip 1 (1..3).
    virtual void set_editor_strip_visible(int strip, bool visible) = 0;
    // The in-cell editors go onto this page (on the settings page: into the FIPS frame).
    virtual void move_cell_editors(PagePane pane) = 0;
    // The bank-name alignment buttons go into this bank's strip.
    virtual void move_align_buttons(int bank) = 0;
};

// The main window's side of the navigation.
class ShellHost {
public:
    virtual ~ShellHost() = default;
    // Carries the shown grid's column widths over to every bank.
    virtual void wijd_opslaan() = 0;
    virtual void hide_editboxes() = 0;
    virtual void set_edit_menu_enabled(bool enabled) = 0;
    virtual void set_wheel_timer(bool running) = 0;
    // Gives the window the input focus when it is visible.
    virtual void focus_window() = 0;
    // Windows opened from the tree.
    virtual void open_rr_import() = 0;
    virtual void open_rr_search() = 0;
    virtual void open_search_editor() = 0; // modal
    virtual void open_search_events() = 0; // modal
    // The bank-names window, modal; false when the user cancelled.
    virtual bool edit_bank_names() = 0;
    // Shows or hides the browser pane (splitter at the stored width, or at 0) and lays
    // the panes out again.
    virtual void show_browser_pane(bool shown) = 0;
};

} // namespace qurel::mainwin
