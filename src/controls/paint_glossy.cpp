/*
 * Paints the coloured button styles from a body colour chosen by the state. draw_style_n fills the
 * image, adds a glow of shrinking ellipses, then overlays a border ring and a fading shine, with
 * geometry from body_params; draw_style6 instead computes a vertical gradient pixel by pixel. Both
 * scan the left half of each row and mirror it, and both leave the image untouched when the state
 * has no colour. draw_style_n may also write corrected values back to the caller's radius and
 * brightness.
 */
#include "controls/paint_glossy.h"

#include "controls/pixel_canvas.h"
#include "controls/round_region.h"
#include "core/lenient_number.h"

#include <algorithm>

namespace qurel::controls {

namespace {

constexpr OleColor kDisabledBody = 0xB0C0C0;

int nearest(double v) { return int(round_half_even(v)); }

// The glow: concentric ellipses from the body colour towards the glow colour, each one
// glow_strength / b percent further than the one around it.
void draw_ellipse(PixelCanvas& canvas, const BodyParams& p, int w, int h, OleColor body,
                  OleColor glow) {
    const int a = nearest(double(w) * p.glow_width_pct / 100);
    const int b = nearest(double(h) * p.glow_height_pct / 100);
    if (a <= 0 || b <= 0) return; // no ellipse to draw (an empty or inverted rectangle)
    // The longer axis shrinks proportionally faster, so both run out at about the same time: a =
    // 300 and b = 18 give step_x = 17 and step_y = 1.
    const float fx = a > b ? float(double(a) / b) : 1.0f;
    const float fy = a > b ? 1.0f : float(double(b) / a);
    const int step_x = std::max(nearest(fx), 1);
    const int step_y = std::max(nearest(fy), 1);
    int left = p.glow_center_x - a, right = p.glow_center_x + a;
    int top = p.glow_center_y - b, bottom = p.glow_center_y + b;
    OleColor brush = body;
    for (int k = 1; right > left && bottom > top;) {
        canvas.ellipse(left, top, right, bottom, to_qrgb(brush));
        left += step_x;
        right -= step_x;
        top += step_y;
        bottom -= step_y;
        ++k;
        // k is raised before the mix, so the first ellipse has the body colour and the second
        // already uses k = 2: strength 120 and b = 18 give 13 percent. Values above 100 are
        // clamped by blend, so at this strength the innermost ellipses share the full glow colour.
        brush = blend(body, glow, nearest(double(p.glow_strength) * k / b));
    }
}

} // namespace

BodyParams body_params(int style, int w, int h, int r) {
    BodyParams p;
    p.glow_center_x = nearest(w / 2.0);
    p.glow_center_y = h;
    p.shine_right = w + 2 * r;
    switch (style) {
    case 2:
        p.shine_slope = 50;
        p.shine_left = r / 2;
        p.shine_top = 1;
        p.shine_radius = r / 2;
        p.shine_bottom = nearest(r * 1.1);
        p.glow_width_pct = 300;
        p.glow_height_pct = 60;
        p.glow_strength = 120;
        break;
    case 3:
        p.shine_slope = 70;
        p.shine_left = r / 3;
        p.shine_radius = 10;
        p.shine_bottom = 12;
        p.glow_width_pct = 200;
        // Low buttons get a flatter glow: h = 20 gives 65 percent, h = 35 or more gives 80, and h
        // = 7 gives 0, for which draw_ellipse draws nothing.
        p.glow_height_pct = h > 0 ? std::min(100 - 700 / h, 80) : 0;
        p.glow_strength = 130;
        break;
    case 4:
        p.shine_slope = 70;
        p.shine_left = r / 3 - 1;
        p.shine_radius = r / 2;
        p.shine_bottom = r;
        p.glow_width_pct = 200;
        p.glow_height_pct = 70;
        p.glow_strength = 130;
        break;
    case 5:
        p.shine_slope = 40;
        p.shine_left = -1 - r / 2;
        p.shine_top = -r;
        p.shine_radius = r;
        p.shine_bottom = r + 1;
        p.glow_width_pct = 60;
        p.glow_height_pct = 60;
        p.glow_strength = 130;
        break;
    case 7:
        p.shine_slope = 50;
        p.shine_left = nearest(r / 2.0);
        p.shine_top = 2;
        p.shine_radius = nearest(r / 2.0);
        p.shine_bottom = r + 1;
        p.shine_right = w - r;
        p.glow_width_pct = 60;
        p.glow_height_pct = 60;
        p.glow_center_y = nearest(h / 2.0);
        p.glow_strength = 100;
        break;
    default:
        break;
    }
    return p;
}

std::optional<OleColor> body_color(const GlossyLook& look) {
    switch (look.state) {
    case 0:
    case 2:
        return look.color_up;
    case 3:
        return look.color_hover;
    case 1:
    case 4:
        return look.color_down;
    default:
        return std::nullopt;
    }
}

void draw_style_n(QImage& image, const GlossyLook& look, int& radius, int& border_brightness) {
    const int w = image.width();
    const int h = image.height();
    // The geometry uses the radius as passed in; only afterwards is it raised to at least 1,
    // because it is the divisor in the shine formula below.
    const BodyParams p = body_params(look.style, w, h, radius);
    std::optional<OleColor> state_body = body_color(look);
    if (!state_body) return;

    radius = std::max(radius, 1);
    OleColor body = *state_body;
    OleColor glow = look.color_bright;
    if (!look.enabled) {
        body = kDisabledBody;
        glow = kOleWhite;
    }
    // The first branch passes the caller's variable, so 130 is stored back as 100; the negative
    // branch mixes towards black with a copy and leaves the variable unchanged.
    const OleColor ring = border_brightness >= 0 ? BlendColors(body, kOleWhite, border_brightness)
                                                 : blend(body, kOleBlack, -border_brightness);
    const RoundRectArea shine(p.shine_left, p.shine_top, p.shine_right, p.shine_bottom,
                              2 * p.shine_radius, 2 * p.shine_radius);

    PixelCanvas canvas(image);
    canvas.fill_rect(0, 0, w, h, to_qrgb(body));
    draw_ellipse(canvas, p, w, h, body, glow);

    // Ring and shine over the left half, mirrored to the right (column x to column w - x).
    const QRgb ring_pixel = to_qrgb(ring);
    bool after_shine = false;
    for (int y = 0; y <= h; ++y) {
        int x = after_shine ? 1 : 0;
        after_shine = false;
        for (; x <= w / 2; ++x) {
            if (!look.body.contains(QPoint(x, y))) {
                canvas.point(x, y, ring_pixel);
                canvas.point(w - x, y, ring_pixel);
            } else if (shine.contains(x, y)) {
                // With shine_slope 50 and radius 10, row 4 adds 20 percent to shine_base, so the
                // shine fades from white towards the body colour on the way down.
                const OleColor c =
                    blend(kOleWhite, body, p.shine_base + p.shine_slope * y / radius);
                canvas.line(x, y, w - x + 1, y, to_qrgb(c));
                after_shine = true; // the next row is scanned from column 1
                break;
            }
        }
    }
}

void draw_style6(QImage& image, const GlossyLook& look, int radius) {
    const std::optional<OleColor> state_body = body_color(look);
    if (!state_body) return;
    const OleColor body = *state_body;
    const int wl = image.width() - 1;
    const int hl = image.height() - 1;
    const int r = radius;
    const QRgb outline = to_qrgb(blend(kOleBlack, body, 50));
    PixelCanvas canvas(image);

    OleColor shine = kOleBlack;
    for (int i = 0; i <= hl; ++i) {
        // The shade is updated only above row r, which also avoids dividing by zero when r = 0;
        // lower rows keep the last value. With r = 10, row 5 is 15 percent of the way from white
        // to the body colour.
        if (i < r) shine = blend(kOleWhite, body, 30 * i / r);
        // 100 on the top and bottom rows, 0 in the middle; a single row counts as both.
        const int row_pct = hl == 0 ? 100 : std::abs(100 * (2 * i - hl) / hl);
        const QRgb gradient = to_qrgb(blend(body, look.color_bright, row_pct));
        const QRgb shine_pixel = to_qrgb(shine);
        for (int j = 0; j <= wl / 2; ++j) {
            QRgb c;
            if (in_round_rect(j, i, 1, 1, wl - 2, hl - 2, r)) {
                // The shine is the first shape minus a copy that differs only in its fourth
                // argument, 2 against r / 2; for r = 4 the two are equal and no shine appears.
                const bool in_shine = in_round_rect(j, i, 4, 2, wl - r, 2 * r - 1, 2 * r / 3) &&
                                      !in_round_rect(j, i, 4, r / 2, wl - r, 2 * r - 1, 2 * r / 3);
                c = in_shine ? shine_pixel : gradient;
            } else if (in_round_rect(j, i, 0, 0, wl, hl, r)) {
                c = outline;
            } else {
                continue;
            }
            canvas.point(j, i, c);
            canvas.point(wl - j, i, c);
        }
    }
}

} // namespace qurel::controls
