/*
 * Passes the calls of the scanner transfer on to the main window. The host keeps only a reference,
 * so the window must outlive it.
 */
#include "mainwin/window_scanner_host.h"

#include "mainwin/main_window.h"

namespace qurel::mainwin {

Document& WindowScannerHost::document() { return w_.doc(); }

bool WindowScannerHost::confirm_discard() { return w_.confirm_discard(); }

void WindowScannerHost::apply_bnames() { w_.apply_bnames(); }

// Only the refused part of the run's result reaches the caller.
int WindowScannerHost::valideer() { return w_.run_valideer().refused; }

void WindowScannerHost::view_ververs() { w_.view_ververs(); }

void WindowScannerHost::sub_model_changed() { w_.follow_sub_model(); }

void WindowScannerHost::show_downloaded() {
    w_.naar_eerste_tab();
    w_.laatzien(QStringLiteral("Frequencies"));
    w_.update_status();
}

} // namespace qurel::mainwin
