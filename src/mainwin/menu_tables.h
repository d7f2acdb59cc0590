// The main window's menus as data: every item with its array name, index and caption, the
// items hidden by design, and the per-model configuration of which items show.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <vector>

namespace qurel::mainwin {

struct MainMenuItemDef {
    const char* menu;    // the top-level menu's caption, with its mnemonic
    const char* array;   // the item array ("mnu_setup1") or single item name
    int index;           // the element of the array (0 for single items)
    const char* caption; // "-" is a separator; "&" marks the mnemonic
    bool design_hidden = false;
};

// Every item of the main window's menus, in menu order.
const std::vector<MainMenuItemDef>& menu_items();

// The object name of an item's action: the array and the index ("mnu_setup1_15").
QString menu_item_key(const char* array, int index);

// The captions of Setup > "Scanner Model" for model 100 (index = sub_model).
const std::vector<QString>& scanner_model_captions();

// One change the per-model configuration makes to an item.
struct MenuChange {
    QString key;
    enum class Kind {
        Show,
        Hide,
        Caption
    } kind;
    QString caption; // for Caption
};

// The configuration of the menus for the current model and stored choices, in order.
std::vector<MenuChange> menu_configuration(bool rr_user_stored);

} // namespace qurel::mainwin
