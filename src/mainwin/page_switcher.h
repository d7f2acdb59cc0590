// PageSwitcher: which page the work area shows (page code and page bank indices) and the
// switch itself: laatzien, show_grid, tab_klik, naar_eerste_tab and view_ververs.
#pragma once

#include "core/namespaces.h"
#include "mainwin/page_surface.h"

#include <QString>
#include <functional>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

// What a switch asks of the other navigation parts; unset hooks are skipped.
struct PageHooks {
    std::function<void()> apply_bnames;
    std::function<void()> update_status;
    std::function<void()> leeg_status;
    std::function<void(int)> update_tree;
    std::function<void(const QString&)> tick_page_items; // Setup and View page items
    std::function<void()> untick_bank_items;             // View bank items
    std::function<void(int)> select_first_tab;           // bank tab strip, tab 1
};

class PageSwitcher {
public:
    PageSwitcher(Document& doc, PageSurface& surface, ShellHost& host);

    PageHooks hooks;

    // The page named by a caption ("Frequencies", "TalkGroups", "Configuration", "Search",
    // "Settings"; compared exactly). Any other caption leaves the page code "-" and the
    // work area empty.
    void laatzien(const QString& caption);
    // Hides every page and shows the one of the page code.
    void show_grid();
    // Makes bank index `bank` current on the channel page (the tab click sets "FREQ").
    void tab_klik(int bank);
    // The first bank's channel page (after open and New).
    void naar_eerste_tab();
    // Drawing back on for every bank grid.
    void view_ververs();

    PageSurface& surface() { return surface_; }

    // The settings page of the current model.
    static PagePane settings_pane(int model);

private:
    Document& doc_;
    PageSurface& surface_;
    ShellHost& host_;
};

} // namespace qurel::mainwin
