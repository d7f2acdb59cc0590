// Navigator: the browser tree, the bank tab strip, the View menu's page and bank items, the
// pop-up menus of tree and tabs and the status bar, tied to the page switch. The main
// window holds one and implements PageSurface and ShellHost for it.
#pragma once

#include "core/namespaces.h"
#include "mainwin/bank_clipboard.h"
#include "mainwin/bank_count_watch.h"
#include "mainwin/nav_tree.h"
#include "mainwin/page_switcher.h"
#include "mainwin/status_panels.h"
#include "mainwin/view_menu.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QMenu;
class QStatusBar;
class QTabBar;
class QTreeWidget;

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

// The widgets the navigation works in; setup and trunk menus may be nullptr.
struct NavWidgets {
    QTreeWidget* tree;
    QTabBar* tabs;
    QStatusBar* status;
    QMenu* view_menu;
    QMenu* setup_menu;
    QMenu* trunk_menu;
};

// The grid of the page shown: the channel grid of cur_freq_bank, else the talkgroup grid
// of cur_tg_bank, else the search-limit grid (with lgrid_on), else samegrid.
Grid* get_wobject(Document& doc);

class Navigator : public QObject {
    Q_OBJECT
public:
    Navigator(Document& doc, PageSurface& surface, ShellHost& host, const NavWidgets& w,
              QObject* parent = nullptr);
    ~Navigator() override;

    NavTree& tree() { return tree_; }
    PageSwitcher& pages() { return pages_; }
    StatusPanels& status() { return status_; }
    ViewMenu& view_menu() { return menu_; }
    QTabBar* tab_bar() const { return tabs_; }
    QMenu* browser_popup() const { return browser_popup_; }
    QMenu* tab_popup() const { return tab_popup_; }
    BankClipboard& clipboard() { return clipboard_; }

    // Name boxes of the trunk families' bank strips: bank index and untrimmed name.
    std::function<void(int, const QString&)> write_name_box;
    // Every display of the current bank's name (the model-100 bank strip) follows. Runs
    // after apply_bnames (which the notifier's bank_names_changed starts) and every bank switch.
    std::function<void()> names_applied;
    // The trunk panels show their banks' values again.
    std::function<void()> trunks_applied;

    // Start-up: the model's tree, one tab per bank (and "Search" with the limit grid), the
    // View menu for the model; the bank nodes' counts follow the bank grids from then on.
    void build_for_model();

    // Tree events.
    void node_click();
    void node_double_click() { apply_bnames(); }
    // Tab strip: selecting a tab from code runs its click handling, also when it is the
    // selected tab already. Tabs count from 1; one that does not exist is skipped.
    void select_tab(int tab);
    void tab_click();
    // Menu commands.
    void view_page_item(const QString& caption);
    void view_bank_item(int item);
    void setup_page_item(const QString& caption) { pages_.laatzien(caption); }
    void browser_item(int item);
    // The pop-up commands by caption: "Edit Banknames"/"Bank Names", "Copy Bank",
    // "Paste Bank"; any other shows "no item assigned".
    void popup_command(const QString& caption);
    void bank_names_command();

    // Public methods of the main window that live here.
    void apply_bnames();
    void leeg_status() { status_.leeg_status(doc_); }
    void update_status();
    void update_tree(int bank);
    // Every bank's trunk-system record into its panel ("Apply Trunk: " and the bank in
    // status panel 1), then the panels and the status bar follow. Trunk families only.
    void apply_trunks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire_menus();
    std::vector<int> bank_types() const;

    Document& doc_;
    ShellHost& host_;
    NavTree tree_;
    PageSwitcher pages_;
    StatusPanels status_;
    ViewMenu menu_;
    QTabBar* tabs_;
    QMenu* browser_popup_;
    QMenu* tab_popup_;
    BankClipboard clipboard_;
    BankCountWatch counts_; // the bank nodes' counts follow the edits
};

} // namespace qurel::mainwin
