#include "core/widgets/window_place.h"

#include <QWidget>

int set_topmost(QWidget* window, bool on) {
    if (!window) return 0;
    QWidget* top = window->window();
    if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
        // Changing the flags hides a shown window; show it again where it was.
        const bool visible = top->isVisible();
        const QRect geometry = top->geometry();
        top->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) {
            top->setGeometry(geometry);
            top->show();
        }
    }
    return on ? 1 : 0;
}
