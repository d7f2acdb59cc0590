// The one table of the main window's commands: every menu item key to what it does (or to
// the clear "not available yet" of a window still to come), and its wiring to the actions.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <functional>
#include <vector>

namespace qurel::mainwin {

class MainWindow;

struct WindowCommand {
    const char* key;                      // menu item key ("mnu_about_8")
    std::function<void(MainWindow&)> run; // what the item does
    const char* later = nullptr;          // instead: the window still to come, named in its message
};

const std::vector<WindowCommand>& window_commands();

// The Edit and Options items by their shell keys ("mnu_edit_2"), run through the grid menus.
const std::vector<WindowCommand>& grid_menu_commands();

// The row of a key in either table, or nullptr.
const WindowCommand* find_window_command(const QString& key);

// Connects every action of the window that has a row.
void connect_window_commands(MainWindow& window);

// Help > "Shortcuts Overview".
QString shortcuts_text(bool p25);

// What a Linux user does instead of a Windows tool the menu names.
QString linux_tool_text(const QString& key);

} // namespace qurel::mainwin
