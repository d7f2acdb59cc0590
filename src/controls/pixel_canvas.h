// Drawing on the button's image with the pixel rules its painting assumes: lines leave out
// their end point, boxes include both corners, everything outside the image is clipped.
#pragma once

#include "core/namespaces.h"

#include <QImage>

namespace qurel::controls {

class PixelCanvas {
public:
    explicit PixelCanvas(QImage& image) : image_(image) {}

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    void point(int x, int y, QRgb color);
    // A one-pixel line from (x1, y1) towards (x2, y2); the end point is not painted.
    void line(int x1, int y1, int x2, int y2, QRgb color);
    // Every pixel of the box, both corner points included.
    void box(int x1, int y1, int x2, int y2, QRgb color);
    // The pixels left <= x < right, top <= y < bottom.
    void fill_rect(int left, int top, int right, int bottom, QRgb color);
    // The filled ellipse inscribed in left <= x < right, top <= y < bottom, no outline.
    void ellipse(int left, int top, int right, int bottom, QRgb color);

private:
    void span(int y, int x1, int x2, QRgb color); // x1..x2 inclusive, clipped

    QImage& image_;
};

} // namespace qurel::controls
