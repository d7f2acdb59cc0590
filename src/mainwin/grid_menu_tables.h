// The items of the Edit, Options, duplicate, alignment and grid pop-up menus as laid out,
// with the start-up visibility of the current model, and the building of a QMenu from them.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QMenu;

struct MenuItemDef {
    QString caption; // "-" for a separator
    QString shortcut;
    bool shown = true;
};

QList<MenuItemDef> edit_menu_items();       // Edit
QList<MenuItemDef> options_menu_items();    // Options
QList<MenuItemDef> duplicate_menu_items();  // "Find Duplicates" / "Remove Duplicates"
QList<MenuItemDef> justify_menu_items();    // "Justify Alpha Tags"
QList<MenuItemDef> align_menu_items();      // "Center" / "Left"
QList<MenuItemDef> alpha_tags_menu_items(); // "Alpha Tags"
QList<MenuItemDef> popup_menu_items();      // the grids' right-button menu

// Adds the items to the menu as actions (separators for "-", hidden items kept hidden) whose
// trigger calls click with the item's index and caption. Returns the actions by index.
using MenuClick = std::function<void(int index, const QString& caption)>;
QList<class QAction*> populate_menu(QMenu* menu, const QList<MenuItemDef>& items,
                                    const MenuClick& click);
