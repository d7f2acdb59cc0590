// The main window's grid menus: Edit, Options with their submenus and the grids' pop-up,
// built from their tables and handled by GridMenus; and the window's side of MenuHost.
#include "mainwin/main_window.h"

#include "core/program_state.h"
#include "document/document.h"
#include "mainwin/grid_menu_tables.h"
#include "mainwin/navigator.h"
#include "mainwin/valideer.h"
#include "core/tool_modes.h"
#include "tools/channeltools/widgets/easy_fill_window.h"
#include "tools/channeltools/widgets/tag_tools_window.h"
#include "tools/find/widgets/enhanced_find_window.h"
#include "tools/find/widgets/find_replace_dialog.h"
#include "tools/memorymanager/widgets/memory_manager_window.h"

#include <QAction>
#include <QMenu>

namespace qurel::mainwin {

namespace {

// The shell's own items whose place the grid menus take, by key prefix.
constexpr const char* kShellEdit = "mnu_edit_";
constexpr const char* kShellOptions = "mnu_options1_";

// The item of a built menu with the caption given (nullptr when none).
QAction* item_of(const QList<QAction*>& actions, const QList<GridMenuItemDef>& items,
                 const char* caption) {
    for (qsizetype i = 0; i < items.size() && i < actions.size(); ++i)
        if (items[i].caption == QLatin1String(caption)) return actions[i];
    return nullptr;
}

// A submenu under the item, filled from its table.
QMenu* submenu(QAction* item, const QList<GridMenuItemDef>& items, const MenuClick& click) {
    if (!item) return nullptr;
    auto* menu = new QMenu(qobject_cast<QWidget*>(item->parent()));
    populate_menu(menu, items, click);
    item->setMenu(menu);
    return menu;
}

} // namespace

// Empties a shell menu of the items the grid menus replace: they stay as actions (other
// code may still look them up) but are no longer in the menu.
void MainWindow::adopt_menu(const QString& title, const QStringList& keys_gone) {
    QMenu* menu = menus_by_title_.value(title);
    if (!menu) return;
    for (QAction* a : menu->actions())
        for (const QString& prefix : keys_gone)
            if (a->objectName().startsWith(prefix)) menu->removeAction(a);
}

// Builds (again, after a model change) the Edit, Options and pop-up menus.
void MainWindow::build_grid_menus() {
    QMenu* edit = menus_by_title_.value(QStringLiteral("&Edit"));
    QMenu* options = menus_by_title_.value(QStringLiteral("&Options"));
    if (!edit || !options) return;
    adopt_menu(QStringLiteral("&Edit"), {QString::fromLatin1(kShellEdit)});
    adopt_menu(QStringLiteral("&Options"), {QString::fromLatin1(kShellOptions)});
    for (QMenu* m : {edit, options})
        for (QAction* a : m->actions())
            if (a->property("grid_menu").toBool()) {
                m->removeAction(a);
                a->deleteLater();
            }
    auto mark = [](const QList<QAction*>& actions) {
        for (QAction* a : actions)
            a->setProperty("grid_menu", true);
        return actions;
    };
    mark(populate_menu(edit, edit_menu_items(),
                       [this](int i, const QString& c) { menus_.edit_click(i, c); }));
    const QList<GridMenuItemDef> option_items = options_menu_items();
    const QList<QAction*> option_actions = mark(populate_menu(
        options, option_items, [this](int i, const QString& c) { menus_.options_click(i, c); }));
    const MenuClick duplicates = [this](int i, const QString&) { menus_.duplicates_click(i); };
    submenu(item_of(option_actions, option_items, "Find Duplicates"), duplicate_menu_items(),
            duplicates);
    submenu(item_of(option_actions, option_items, "Remove Duplicates"), duplicate_menu_items(),
            duplicates);
    const QList<GridMenuItemDef> justify_items = justify_menu_items();
    if (QMenu* justify =
            submenu(item_of(option_actions, option_items, "Justify Alpha Tags"), justify_items,
                    [this](int i, const QString&) { menus_.justify_click(i); })) {
        const QList<QAction*> j = justify->actions();
        submenu(item_of(j, justify_items, "Current Grid"), align_menu_items(),
                [this](int i, const QString&) { menus_.align_current_click(i); });
        submenu(item_of(j, justify_items, "All Grids"), align_menu_items(),
                [this](int i, const QString&) { menus_.align_all_click(i); });
    }
    submenu(item_of(option_actions, option_items, "Alpha Tags"), alpha_tags_menu_items(),
            [this](int, const QString& c) { menus_.alpha_tags_click(c); });

    if (!popup_) popup_ = new QMenu(this);
    popup_->clear();
    populate_menu(popup_, popup_menu_items(),
                  [this](int i, const QString& c) { menus_.popup_click(i, c); });
    front_.set_popup_menu(popup_);
}

void MainWindow::activate_cell(Grid* grid) { front_.activate_cell(grid); }

ValidationResult MainWindow::run_valideer() {
    StatusPanels& panels = nav_->status();
    return qurel::mainwin::valideer(doc_, {[&panels](const QString& t) { panels.set_text(1, t); },
                                           [&panels](const QString& t) { panels.set_text(5, t); }});
}

void MainWindow::show_find_dialog() { qurel::tools::show_find_dialog(doc_); }

void MainWindow::reopen_enhanced_find() {
    reopen_enhanced_find_window(doc_, tool_modes().find_mode);
}

void MainWindow::show_memory_manager() { open_memory_manager(*this, this); }

void MainWindow::show_easy_fill() { qurel::tools::show_easy_fill(this, doc_); }

void MainWindow::show_justify() { show_tag_tools(this, *this); }

void MainWindow::log_action(const QString& line) { action_log_ << line; }

void MainWindow::set_item_index(int index) { front_.label10 = QString::number(index); }

} // namespace qurel::mainwin
