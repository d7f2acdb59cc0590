// MenuHost: what the Edit, Options, pop-up and alignment menus need of the main window: the
// grid on view, the bank-name and status refreshes, validation, the action log and the tool
// windows. The tool windows of later work say "not available yet" until they exist.
#pragma once

#include "core/namespaces.h"
#include "core/services.h"
#include "mainwin/valideer.h"

#include <QString>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

class MenuHost {
public:
    virtual ~MenuHost() = default;

    virtual Document& doc() = 0;
    // The grid of the page on view (it always yields one).
    virtual Grid* get_wobject() = 0;
    // The double-click and F2 action on the grid's current cell.
    virtual void activate_cell(Grid* grid) = 0;
    virtual ValidationResult run_valideer() = 0;

    virtual void apply_bnames() {}
    virtual void apply_trunks() {}
    virtual void leeg_status() {}
    // The action log of the window ("cut FREQ", "freq pasted FREQ").
    virtual void log_action(const QString& line) { (void)line; }
    // The clicked item's index, kept by the window.
    virtual void set_item_index(int index) { (void)index; }

    // Tool windows: the find/replace dialog (modeless, one instance), the enhanced find
    // (closed and shown anew; it reads find_mode), the memory manager and the easy fill and
    // justify windows (modal).
    virtual void show_find_dialog() { not_available(QStringLiteral("Find and Replace")); }
    virtual void reopen_enhanced_find() { not_available(QStringLiteral("Find Duplicates")); }
    virtual void show_memory_manager() { not_available(QStringLiteral("Memory Manager")); }
    virtual void show_easy_fill() { not_available(QStringLiteral("Easy Fill")); }
    virtual void show_justify() { not_available(QStringLiteral("Justify Alpha Tags")); }

protected:
    static void not_available(const QString& what) {
        prompter().message(what + QStringLiteral(" is not available yet."));
    }
};

} // namespace qurel::mainwin
