// ScannerHost: what the Scanner menu commands need of the main window.
#pragma once

#include "core/namespaces.h"

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::transfer {

class ScannerHost {
public:
    virtual ~ScannerHost() = default;
    virtual Document& document() = 0;
    // File > New's question about unsaved changes (Yes saves, No goes on); false when the user
    // cancelled. It does not clear the document: a download clears it only when a good image
    // has arrived.
    virtual bool confirm_discard() = 0;
    // Bank names into the tree, the page tabs, the bank menu and the bank-name box.
    virtual void apply_bnames() = 0;
    // Validates every grid and the bank settings, with its own messages; the number of cells
    // it refused.
    virtual int valideer() = 0;
    // Drawing on again for every bank grid.
    virtual void view_ververs() = 0;
    // The sub-model menu's check mark follows state().sub_model and the bank grids have been
    // laid out again.
    virtual void sub_model_changed() = 0;
    // After a download: the first tab of each page strip, the "Frequencies" page, the bank
    // occupancy strip of the status bar.
    virtual void show_downloaded() = 0;
};

} // namespace qurel::transfer
