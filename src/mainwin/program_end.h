// The program's end is the main window's: every way out (File > Exit, Ctrl+Q, the main window's
// close, the window manager's, the user logging out) goes through the main window's close,
// which asks the one question about unsaved data; once it ends, every other window of the
// program ends with it, so that none outlives it or keeps the program running.
#pragma once

#include "core/namespaces.h"

#include <QObject>

class QSessionManager;
class QWidget;

namespace qurel::mainwin {

// Ends every other shown top-level window of the program (the find windows, the tools, the
// import and search windows, the transfer window, a dialog): each is closed, and where it
// would not close, hidden. What decides for the document is the main window's question alone.
void end_other_windows(const QWidget& main_window);

// Sends a request of the desktop to end the program (the user logging out: the session's
// request to save its data, or the application's quit) to the main window's close while the
// main window is shown: where the user cancels its question, nothing ends and the session is
// told so. Lives as long as the main window.
class ProgramEnd : public QObject {
public:
    explicit ProgramEnd(QWidget& main_window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit_data(QSessionManager& manager);

    QWidget& main_window_;
};

} // namespace qurel::mainwin
