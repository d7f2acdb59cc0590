// EditorForm: the main window's public methods as the document, image, transfer, import
// and tool code call them; the main window implements it, tests use a fake.
#pragma once

#include "core/namespaces.h"
#include "core/editor_host.h"

#include <QString>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {

class Document;

class EditorForm : public EditorHost {
public:
    // The document the window shows.
    virtual Document& doc() = 0;
    // Bank names into the tabs, the View menu and the tree, with empty marks and counts.
    virtual void apply_bnames() = 0;
    // Empties the status bar's panels.
    virtual void leeg_status() = 0;
    // The grid of the page shown (channel, talkgroup, search-limit or FIPS grid).
    virtual Grid* get_wobject() = 0;
    // Validates every grid and the bank settings, reporting problems itself.
    virtual void valideer() = 0;
    // Shows the page again after its data changed.
    virtual void view_ververs() = 0;
    // Shows the page with the given tab caption ("Frequencies" ...).
    virtual void laatzien(const QString& page) = 0;
    // The per-model set-up of the profile, menus and grids.
    virtual void set_scanner() = 0;
    // Selects the first bank's tab (after a document was opened or created).
    virtual void naar_eerste_tab() = 0;
    // Refreshes the status bar's counts.
    virtual void update_status() = 0;
    // Trunk-system records into the panels (trunk-capable models).
    virtual void apply_trunks() = 0;
};

// The program's main window as EditorForm, or nullptr while none is up.
EditorForm* editor_form();
// Installs (or, with nullptr, removes) the window; it becomes the core host too.
void set_editor_form(EditorForm* form);

} // namespace qurel::document
