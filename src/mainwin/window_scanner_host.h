// WindowScannerHost: the main window's side of the Scanner menu commands (download and
// upload through the transfer window).
#pragma once

#include "core/namespaces.h"
#include "transfer/scanner_host.h"

namespace qurel::mainwin {

class MainWindow;

class WindowScannerHost : public ScannerHost {
public:
    explicit WindowScannerHost(MainWindow& window) : w_(window) {}

    Document& document() override;
    bool confirm_discard() override;
    void apply_bnames() override;
    int valideer() override;
    void view_ververs() override;
    void sub_model_changed() override;
    void show_downloaded() override;

private:
    MainWindow& w_;
};

} // namespace qurel::mainwin
