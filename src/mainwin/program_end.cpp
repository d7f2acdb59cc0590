#include "mainwin/program_end.h"

#include <QApplication>
#include <QEvent>
#include <QSessionManager>
#include <QWidget>

namespace qurel::mainwin {

void end_other_windows(const QWidget& main_window) {
    // (a window closed may close or open others: the list is taken anew after each)
    for (bool ended = true; ended;) {
        ended = false;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window == &main_window || !window->isVisible()) continue;
            if (!window->close()) window->hide();
            ended = true;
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
