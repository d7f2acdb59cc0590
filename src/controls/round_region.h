// The rounded shapes of the button: the corner radius per style, the point-in-rounded-
// rectangle test, the window outline and body regions, and the rounded band of the shine.
#pragma once

#include "core/namespaces.h"

#include <QRegion>
#include <optional>

namespace qurel::controls {

// True when b lies within the vertical chord of a circle of radius r at horizontal offset
// a: h = sqrt(r*r - a*a) rounded half to even, inside when |b - r| < h.
bool in_circle(int a, int b, int r);

// Whether (x, y) lies inside the rounded rectangle with the given left and top edges,
// width, height and corner radius; the rectangle's own boundary lines count as outside.
bool in_round_rect(int x, int y, int left, int top, int width, int height, int r);

// Corner radius of the window outline for a style and whole client size, or none for the
// rectangular styles (0, 1 and any value outside 2..7).
std::optional<int> corner_radius(int style, int width, int height);

// XORs the rectangle with the corners (x1, y1) and (x2, y2), in either order, into the
// region; the right column and the bottom row lie outside the rectangle.
void add_rect_region(QRegion& region, int x1, int y1, int x2, int y2);

// The rounded region of the window outline (left and top 0) or of the body one pixel
// further in (left and top 1): the rectangle from (0, 0) to (left + width, top + height)
// with everything outside the rounded rectangle cut off, row by row, as seen from the
// left half. A radius below 1 counts as 1; effective_radius receives the radius used.
QRegion build_region(int left, int top, int width, int height, int radius,
                     int* effective_radius = nullptr);

// A rectangle with rounded corners whose corner ellipses are ellipse_w wide and ellipse_h
// high; its right column and bottom row lie outside it.
class RoundRectArea {
public:
    RoundRectArea(int x1, int y1, int x2, int y2, int ellipse_w, int ellipse_h);
    bool contains(int x, int y) const;

private:
    int left_, top_, right_, bottom_;
    double rx_, ry_;
};

} // namespace qurel::controls
