/*
 * Draws one-pixel rows from 30 % of the height up to the top, lowering red each time: at height
 * 100, from 254 to 216.
 */
#include "controls/activation_band.h"

#include <QColor>
#include <QPainter>
#include <cmath>

namespace qurel::controls {

void paint_activation_band(QPainter& painter, int width, int height) {
    if (height <= 0) return;
    double red = 255;
    for (int y = int(0.3 * height); y >= 0; --y) {
        red -= 127.0 / height;
        painter.setPen(QColor(int(std::lround(red)), 255, 255));
        painter.drawLine(0, y, width, y);
    }
}

} // namespace qurel::controls
