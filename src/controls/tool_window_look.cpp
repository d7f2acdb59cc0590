/*
 * Puts one font and one background colour on the given window, leaving its other palette roles
 * alone.
 */
#include "controls/tool_window_look.h"

#include <QWidget>

namespace qurel::controls {

void set_tool_window_look(QWidget* window) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    window->setFont(font);
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    window->setPalette(white);
}

} // namespace qurel::controls
