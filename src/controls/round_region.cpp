/*
 * Decides which pixels belong to the button's rounded shapes. build_region starts from a full
 * rectangle and cuts the corners away with add_rect_region, asking in_round_rect about each point
 * of the left half; in_round_rect in turn leaves the corners to in_circle. RoundRectArea is a
 * separate test, based on pixel centres and corner ellipses.
 */
#include "controls/round_region.h"

#include "controls/ole_color.h"
#include "core/lenient_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace qurel::controls {

// With r = 5 and a = 3 the half chord is 4, so b from 2 to 8 is inside. The squares are taken in
// 64 bits so that they cannot overflow.
bool in_circle(int a, int b, int r) {
    const qint64 rest = qint64(r) * r - qint64(a) * a;
    if (rest < 0) return false;
    const double h = round_half_even(std::sqrt(double(rest)));
    return std::abs(qint64(b) - r) < h;
}

bool in_round_rect(int x, int y, int left, int top, int width, int height, int r) {
    const int dx = x - left;
    const int dy = y - top;
    if (dx > r && dy > r && dx + r < width && dy + r < height) return true;
    // Each corner is shifted onto a circle whose centre is at a = 0, b = r. At the bottom, height
    // 20 and r 5 turn dy = 15, the centre's row, into 15 - 20 + 10 = 5.
    if (dx < r && dy <= r) return in_circle(dx - r, dy, r);
    if (dx + r > width && dy <= r) return in_circle(dx - width + r, dy, r);
    if (dy + r >= height && dx < r) return in_circle(dx - r, dy - height + 2 * r, r);
    if (dx + r > width && dy + r >= height)
        return in_circle(dx - width + r, dy - height + 2 * r, r);
    return dx > 0 && dx < width && dy > 0 && dy < height;
}

namespace {

// R = clamp_value(H \ height_div + height_add, 1, W \ width_div), or a fixed radius.
struct RadiusRule {
    int style;
    int height_div;
    int height_add;
    int width_div;
    int fixed; // used when height_div is 0
};
constexpr std::array<RadiusRule, 6> kRadiusRules = {{
    {2, 2, 1, 2, 0},
    {3, 0, 0, 0, 12},
    {4, 2, 1, 2, 0},
    {5, 2, 1, 2, 0},
    {6, 3, 0, 3, 0},
    {7, 4, 1, 4, 0},
}};

} // namespace

std::optional<int> corner_radius(int style, int width, int height) {
    for (const RadiusRule& rule : kRadiusRules) {
        if (rule.style != style) continue;
        if (rule.height_div == 0) return rule.fixed;
        // Style 2 at 100 by 30 gives 30 / 2 + 1 = 16, within the limits 1 and 50.
        return clamp_value(height / rule.height_div + rule.height_add, 1, width / rule.width_div);
    }
    return std::nullopt;
}

void add_rect_region(QRegion& region, int x1, int y1, int x2, int y2) {
    // Position and size keep the right column and bottom row out; QRect's form with two corner
    // points would include them.
    const QRect rect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
    // XOR removes an area already covered, which is how build_region trims, but an area cut twice
    // comes back.
    if (!rect.isEmpty()) region = region.xored(QRegion(rect));
}

QRegion build_region(int left, int top, int width, int height, int radius, int* effective_radius) {
    const int r = std::max(radius, 1);
    if (effective_radius) *effective_radius = r;
    const int right = left + width;
    const int bottom = top + height;
    QRegion region;
    add_rect_region(region, 0, 0, right, bottom);
    int last_x = 0;
    int last_y = 0;
    // A row is trimmed only when the next one begins, so the loop runs on to bottom to finish row
    // bottom - 1.
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right / 2; ++x) {
            if (in_round_rect(x, y, left, top, width, height, r)) continue;
            if (y != last_y) {
                // The first outside point of a new row: trim the row before on both sides.
                add_rect_region(region, right - last_x, last_y, width - x, y);
                // The last outside column must be cut too, hence the step. When the two strips
                // already meet in the middle, one more column would overlap the right strip and
                // XOR would restore it.
                if (2 * last_x != right) ++last_x;
                add_rect_region(region, x, y, last_x, last_y);
            }
            last_x = x;
            last_y = y;
        }
    }
    return region;
}

RoundRectArea::RoundRectArea(int x1, int y1, int x2, int y2, int ellipse_w, int ellipse_h)
    : left_(std::min(x1, x2)), top_(std::min(y1, y2)), right_(std::max(x1, x2)),
      bottom_(std::max(y1, y2)) {
    // Capping the ellipse at the rectangle's size keeps opposite corners from overlapping: 20 by
    // 20 in a 40 by 10 rectangle gives radii 10 and 5.
    rx_ = std::min(std::abs(ellipse_w), right_ - left_) / 2.0;
    ry_ = std::min(std::abs(ellipse_h), bottom_ - top_) / 2.0;
}

bool RoundRectArea::contains(int x, int y) const {
    if (x < left_ || x >= right_ || y < top_ || y >= bottom_) return false;
    if (rx_ < 1 || ry_ < 1) return true;
    // Pixel centre against the corner ellipse of the quadrant it lies in.
    const double px = x + 0.5;
    const double py = y + 0.5;
    double dx = 0;
    double dy = 0;
    if (px < left_ + rx_)
        dx = px - (left_ + rx_);
    else if (px > right_ - rx_)
        dx = px - (right_ - rx_);
    if (py < top_ + ry_)
        dy = py - (top_ + ry_);
    else if (py > bottom_ - ry_)
        dy = py - (bottom_ - ry_);
    return (dx * dx) / (rx_ * rx_) + (dy * dy) / (ry_ * ry_) <= 1.0;
}

} // namespace qurel::controls
