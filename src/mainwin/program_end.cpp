#include "mainwin/program_end.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QSessionManager>
#include <QWidget>

namespace qurel::mainwin {

void end_other_windows(const QWidget& main_window) {
    // (a window closed may close, delete or open others: the list is taken anew after each, and
    // each window is ended once, so that none that shows itself again keeps this going)
    QList<const QWidget*> ended;
    for (bool more = true; more;) {
        more = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == &main_window || !window->isVisible() || ended.contains(window)) continue;
            ended.append(window);
            if (!window->close() || window->isVisible()) window->hide();
            more = true;
            break;
        }
    }
}

ProgramEnd::ProgramEnd(QWidget& main_window) : QObject(&main_window), main_window_(main_window) {
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& manager) { commit_data(manager); });
}

bool ProgramEnd::eventFilter(QObject* watched, QEvent* event) {
    // (once the main window has ended, the quit goes on as the application's own)
    if (watched != qApp || event->type() != QEvent::Quit || !main_window_.isVisible()) return false;
    if (!main_window_.close()) event->ignore();
    return true;
}

void ProgramEnd::commit_data(QSessionManager& manager) {
    if (!main_window_.isVisible() || !manager.allowsInteraction()) return;
    if (!main_window_.close()) manager.cancel();
    manager.release();
}

} // namespace qurel::mainwin
