/*
 * Paints two button styles in layers: an optional parent background, then a body of vertical
 * gradients, then a cut-corner outline. Gradients and outline are data whose positions are
 * relative to the last row or column and become pixels only once the image size is known. Later
 * layers overwrite earlier ones, so the paint order is part of the result. Style 0 paints a body
 * in every state and may add a rim, while style 1 paints nothing beyond the background when normal
 * or focused.
 */
#include "controls/paint_flat.h"

#include "controls/pixel_canvas.h"
#include "core/lenient_number.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qurel::controls {

namespace {

struct Rgb {
    int r, g, b;
};

QRgb pixel(Rgb c) { return qRgb(c.r, c.g, c.b); }

// A number given relative to the last row: hl * Hl + add.
struct RowExpr {
    int hl;
    int add;
    int at(int last_row) const { return hl * last_row + add; }
};
constexpr RowExpr fixed(int v) { return {0, v}; }
constexpr RowExpr from_last(int v) { return {1, v}; }

// Rows first_row + i for i = from..to, each a line from x0 to the last column in the
// colour t = i / divisor of the way from start to end (t may run past 1).
struct Band {
    RowExpr from, to, divisor, first_row;
    Rgb start, end;
    int x0;
};

// A zero divisor occurs for the normal style 0 body with hl = 3, whose first band has the single
// step i = 0; it gets the start colour.
double blend_t(int i, int n) { return n == 0 ? 0.0 : double(i) / double(n); }

// With t = 4 / 3, a = 226 and b = 242 the sum is 247.33 and the result 247; the clamp keeps a
// larger overshoot within 0 to 255.
int component(double t, int a, int b) {
    const double v = round_half_even((t * b + a) - t * a);
    return int(std::clamp(v, 0.0, 255.0));
}

QRgb band_color(double t, Rgb a, Rgb b) {
    return qRgb(component(t, a.r, b.r), component(t, a.g, b.g), component(t, a.b, b.b));
}

void paint_band(PixelCanvas& canvas, const Band& band, int wl, int hl) {
    const int n = band.divisor.at(hl);
    for (int i = band.from.at(hl); i <= band.to.at(hl); ++i) {
        const int row = band.first_row.at(hl) + i;
        canvas.line(band.x0, row, wl, row, band_color(blend_t(i, n), band.start, band.end));
    }
}

// The three bands of a pressed or hot body: four rows at the top, the middle, and the
// rows from Hl - 4 down, the last of those at i = last_c.
std::array<Band, 3> three_bands(Rgb a, Rgb b, Rgb c, Rgb d, int last_c) {
    // With hl = 20 the bands cover rows 1 to 4, 4 to 16 and 16 up to 19 or 20, so rows 4 and 16
    // are painted twice and the later band wins. The middle band's t runs from 4 / 14 to 16 / 14,
    // and last_c = 4 takes the last band to t = 4 / 3 on row hl.
    return {{
        {fixed(0), fixed(3), fixed(3), fixed(1), a, b, 0},
        {fixed(4), from_last(-4), from_last(-6), fixed(0), b, c, 0},
        {fixed(0), fixed(last_c), fixed(3), from_last(-4), c, d, 0},
    }};
}

struct OutlineColors {
    Rgb corner, diagonal, edge;
};

// The cut-corner outline: each step paints two single points or one line.
struct OutlineStep {
    bool points;
    RowExpr x1, y1, x2, y2; // RowExpr on the last column for x, the last row for y
    int role;               // 0 corner, 1 diagonal, 2 edge
};
// The steps go clockwise from the top-left corner. Neighbouring lines share end points such as (wl
// - 2, 0), so reordering them can change which colour remains there. The four extreme corner
// pixels are in no step.
constexpr std::array<OutlineStep, 12> kOutline = {{
    {true, fixed(0), fixed(1), fixed(1), fixed(0), 0},
    {false, fixed(0), fixed(2), fixed(2), fixed(0), 1},
    {false, fixed(2), fixed(0), from_last(-2), fixed(0), 2},
    {true, from_last(-1), fixed(0), from_last(0), fixed(1), 0},
    {false, from_last(-2), fixed(0), from_last(0), fixed(2), 1},
    {false, from_last(0), fixed(2), from_last(0), from_last(-2), 2},
    {true, from_last(0), from_last(-1), from_last(-1), from_last(0), 0},
    {false, from_last(0), from_last(-2), from_last(-2), from_last(0), 1},
    {false, from_last(-2), from_last(0), fixed(2), from_last(0), 2},
    {true, fixed(1), from_last(0), fixed(0), from_last(-1), 0},
    {false, fixed(2), from_last(0), fixed(0), from_last(-2), 1},
    {false, fixed(0), from_last(-2), fixed(0), fixed(2), 2},
}};

void paint_outline(PixelCanvas& canvas, const OutlineColors& colors, int wl, int hl) {
    const std::array<Rgb, 3> by_role = {colors.corner, colors.diagonal, colors.edge};
    for (const OutlineStep& s : kOutline) {
        const QRgb c = pixel(by_role[s.role]);
        const int x1 = s.x1.at(wl), y1 = s.y1.at(hl), x2 = s.x2.at(wl), y2 = s.y2.at(hl);
        if (s.points) {
            canvas.point(x1, y1, c);
            canvas.point(x2, y2, c);
        } else {
            canvas.line(x1, y1, x2, y2, c);
        }
    }
}

void paint_background(PixelCanvas& canvas, std::optional<QRgb> parent, int wl, int hl) {
    if (parent) canvas.box(0, 0, wl, hl, *parent);
}

// The two-pixel rim of style 0 while focused or hot.
struct Rim {
    Rgb row1, row2, side_start, side_end, row_hl2, row_hl1;
};
constexpr Rim kFocusRim = {{206, 231, 255}, {188, 212, 246}, {188, 212, 246},
                           {137, 173, 228}, {137, 173, 228}, {105, 130, 238}};
constexpr Rim kHotRim = {{255, 240, 202}, {253, 216, 137}, {253, 216, 137},
                         {248, 178, 48},  {248, 178, 48},  {229, 151, 0}};

void paint_rim(PixelCanvas& canvas, const Rim& rim, int wl, int hl) {
    canvas.line(0, 1, wl, 1, pixel(rim.row1));
    canvas.line(0, 2, wl, 2, pixel(rim.row2));
    // Rows 3 to hl - 3 lie between the two top and two bottom rim rows. Since t is i / hl, the
    // sides do not reach either end colour: hl = 20 gives 0.15 to 0.85.
    for (int i = 3; i <= hl - 3; ++i) {
        const QRgb c = band_color(blend_t(i, hl), rim.side_start, rim.side_end);
        canvas.line(0, i, 3, i, c);
        canvas.line(wl - 2, i, wl, i, c);
    }
    canvas.line(0, hl - 2, wl, hl - 2, pixel(rim.row_hl2));
    canvas.line(0, hl - 1, wl, hl - 1, pixel(rim.row_hl1));
}

} // namespace

void draw_style0(QImage& image, int state, std::optional<QRgb> parent) {
    PixelCanvas canvas(image);
    const int wl = image.width() - 1;
    const int hl = image.height() - 1;
    paint_background(canvas, parent, wl, hl);

    std::vector<Band> body;
    if (state == kStatePressed) {
        const auto bands =
            three_bands({209, 204, 193}, {229, 228, 221}, {226, 226, 218}, {242, 241, 238}, 4);
        body.assign(bands.begin(), bands.end());
    } else {
        // The first band starts at column 1, so pixel (0, 0) keeps the background. The second band
        // then repaints rows hl - 4 and hl - 3 and ends at hl - 1, leaving row hl to the outline.
        body = {
            {fixed(0), from_last(-3), from_last(-3), fixed(0), {255, 255, 255}, {236, 235, 230}, 1},
            {fixed(0), fixed(3), fixed(3), from_last(-4), {236, 235, 230}, {214, 208, 197}, 0},
        };
    }
    for (const Band& band : body)
        paint_band(canvas, band, wl, hl);

    if (state == kStateFocused)
        paint_rim(canvas, kFocusRim, wl, hl);
    else if (state == kStateHot)
        paint_rim(canvas, kHotRim, wl, hl);

    // The outline comes last because the rim and most body lines start at column 0 and run to the
    // last column, across the outline's sides.
    paint_outline(canvas, {{122, 149, 168}, {37, 87, 131}, {0, 60, 116}}, wl, hl);
}

void draw_style1(QImage& image, int state, std::optional<QRgb> parent) {
    PixelCanvas canvas(image);
    const int wl = image.width() - 1;
    const int hl = image.height() - 1;
    paint_background(canvas, parent, wl, hl);

    switch (state) {
    case kStatePressed:
        // Here last_c = 3 stops the gradient at row hl - 1, one row short of the pressed style 0
        // body.
        for (const Band& band :
             three_bands({220, 218, 209}, {231, 230, 224}, {225, 224, 216}, {235, 234, 229}, 3))
            paint_band(canvas, band, wl, hl);
        paint_outline(canvas, {{215, 215, 204}, {179, 179, 168}, {157, 157, 146}}, wl, hl);
        break;
    case kStateHot:
        for (const Band& band :
             three_bands({254, 254, 253}, {252, 252, 249}, {238, 237, 229}, {215, 210, 198}, 3))
            paint_band(canvas, band, wl, hl);
        paint_outline(canvas, {{232, 232, 221}, {216, 216, 205}, {206, 206, 195}}, wl, hl);
        break;
    case kStateChecked:
        canvas.box(1, 1, wl - 1, hl - 1, qRgb(255, 255, 255));
        paint_outline(canvas, {{203, 213, 214}, {152, 175, 190}, {122, 152, 175}}, wl, hl);
        break;
    default: // normal and focused: the background alone
        break;
    }
}

} // namespace qurel::controls
