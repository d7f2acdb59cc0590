/*
 * Writes points, lines, boxes and ellipses straight into the scan lines of a borrowed QImage,
 * replacing pixels without blending. Boxes, ellipses and horizontal lines end in span, all other
 * lines in point, and these two do the clipping. Both treat a row as an array of QRgb, so the
 * image must use a format of 32 bits per pixel.
 */
#include "controls/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qurel::controls {

void PixelCanvas::point(int x, int y, QRgb color) {
    if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height())
        reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color;
}

void PixelCanvas::span(int y, int x1, int x2, QRgb color) {
    if (y < 0 || y >= image_.height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, image_.width() - 1);
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = x1; x <= x2; ++x)
        row[x] = color;
}

void PixelCanvas::line(int x1, int y1, int x2, int y2, QRgb color) {
    const qint64 dx = qint64(x2) - x1;
    const qint64 dy = qint64(y2) - y1;
    if (dy == 0) {
        // Both directions drop the end point: from 2 to 5 paints 2, 3, 4, while from 5 to 2 paints
        // 5, 4, 3. Equal points paint nothing.
        if (dx > 0)
            span(y1, x1, x2 - 1, color);
        else if (dx < 0)
            span(y1, x2 + 1, x1, color);
        return;
    }
    // One step per pixel of the longer axis leaves no holes in the line.
    const qint64 steps = std::max(std::llabs(dx), std::llabs(dy));
    for (qint64 i = 0; i < steps; ++i) {
        const double x = x1 + double(dx) * double(i) / double(steps);
        const double y = y1 + double(dy) * double(i) / double(steps);
        const double px = std::floor(x + 0.5);
        const double py = std::floor(y + 0.5);
        // Tested while still double, because converting a value outside the range of int is
        // undefined.
        if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) {
            continue;
        }
        point(int(px), int(py), color);
    }
}

void PixelCanvas::box(int x1, int y1, int x2, int y2, QRgb color) {
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), image_.height() - 1);
    for (int y = top; y <= bottom; ++y)
        span(y, std::min(x1, x2), std::max(x1, x2), color);
}

void PixelCanvas::fill_rect(int left, int top, int right, int bottom, QRgb color) {
    if (right <= left || bottom <= top) return;
    box(left, top, right - 1, bottom - 1, color);
}

void PixelCanvas::ellipse(int left, int top, int right, int bottom, QRgb color) {
    if (right <= left || bottom <= top) return;
    const double cx = (double(left) + right) / 2;
    const double cy = (double(top) + bottom) / 2;
    const double rx = (double(right) - left) / 2;
    const double ry = (double(bottom) - top) / 2;
    const int y_first = std::max(top, 0);
    const int y_last = std::min(bottom - 1, image_.height() - 1);
    for (int y = y_first; y <= y_last; ++y) {
        // The row's centre as a fraction of the vertical radius gives the half chord. For a 4 by 4
        // ellipse at 0, row 0 has v = -0.75 and half = 1.32, so pixels 1 and 2 are painted.
        const double v = (y + 0.5 - cy) / ry;
        const double rest = 1.0 - v * v;
        if (rest < 0) continue;
        const double half = rx * std::sqrt(rest);
        // Pixels whose centre lies within the chord.
        const double from = std::ceil(cx - half - 0.5);
        const double to = std::floor(cx + half - 0.5);
        if (to < from || to < 0 || from >= image_.width()) continue;
        // Limited to just outside the image before the conversion to int; span trims the rest.
        span(y, int(std::max(from, -1.0)), int(std::min(to, double(image_.width()))), color);
    }
}

} // namespace qurel::controls
