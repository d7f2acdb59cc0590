// ViewMenu: the page and bank items of the View menu, the Setup menu's page items, the
// Trunk menu's items and the pane items "Browser" and "Resize GridWidth", built from
// tables; clicks go to the handlers the navigation sets.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace qurel::mainwin {

class ViewMenu {
public:
    static constexpr int kPageItems = 5;  // mnu_vw_tab 0..4
    static constexpr int kSetupItems = 4; // mnu_setup0 0..3
    static constexpr int kBankItems = 21; // mnu_vw2a 0..19 banks, 20 "Search Banks"
    static constexpr int kSearchBanksItem = 20;

    // Adds the items to the menus given (setup and trunk may be nullptr).
    ViewMenu(QMenu* view, QMenu* setup, QMenu* trunk);

    std::function<void(const QString&)> on_page_item;  // View and Trunk page commands
    std::function<void(const QString&)> on_setup_item; // Setup page items
    std::function<void(int)> on_bank_item;
    std::function<void(int)> on_browser_item; // 0 "Browser", 1 "Resize GridWidth"

    // Shows the items the model offers (page items, Setup and Trunk for trunk families).
    void show_for_model(bool has_trunk, bool has_config, bool lgrid_on);
    // Bank items 0..num_banks-1 shown (others hidden) when num_banks <= 20; "Search Banks"
    // with the limit grid.
    void menu_view2(int num_banks, bool lgrid_on);

    // The page items whose caption equals `caption` (trimmed) ticked, the others not.
    void tick_page_items(const QString& caption);
    void untick_bank_items();
    void set_bank_caption(int item, const QString& caption);

    QAction* page_item(int i) const { return page_.value(i); }
    QAction* setup_item(int i) const { return setup_.value(i); }
    QAction* bank_item(int i) const { return banks_.value(i); }
    QAction* browser_item() const { return browser_; }
    QAction* resize_item() const { return resize_; }
    QList<QAction*> trunk_items() const { return trunk_; }

private:
    QList<QAction*> page_;
    QList<QAction*> setup_;
    QList<QAction*> banks_;
    QList<QAction*> trunk_;
    QAction* browser_ = nullptr;
    QAction* resize_ = nullptr;
};

} // namespace qurel::mainwin
