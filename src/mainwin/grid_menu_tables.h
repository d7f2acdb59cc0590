// The items of the Edit, Options, duplicate, alignment and grid pop-up menus as laid out,
// with the start-up visibility of the current model, and the building of a QMenu from them.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace qurel::mainwin {

struct GridMenuItemDef {
    QString caption; // "-" for a separator
    QString shortcut;
    bool shown = true;
};

QList<GridMenuItemDef> edit_menu_items();       // Edit
QList<GridMenuItemDef> options_menu_items();    // Options
QList<GridMenuItemDef> duplicate_menu_items();  // "Find Duplicates" / "Remove Duplicates"
QList<GridMenuItemDef> justify_menu_items();    // "Justify Alpha Tags"
QList<GridMenuItemDef> align_menu_items();      // "Center" / "Left"
QList<GridMenuItemDef> alpha_tags_menu_items(); // "Alpha Tags"
QList<GridMenuItemDef> popup_menu_items();      // the grids' right-button menu

// Adds the items to the menu as actions (separators for "-", hidden items kept hidden) whose
// trigger calls click with the item's index and caption. Returns the actions by index.
using MenuClick = std::function<void(int index, const QString& caption)>;
QList<QAction*> populate_menu(QMenu* menu, const QList<GridMenuItemDef>& items,
                              const MenuClick& click);

} // namespace qurel::mainwin
