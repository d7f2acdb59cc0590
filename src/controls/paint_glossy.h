// The rounded, glossy bodies of styles 2 to 7, painted into the button's image in the
// colours of the button's properties.
#pragma once

#include "core/namespaces.h"
#include "controls/ole_color.h"

#include <QImage>
#include <QRegion>
#include <optional>

namespace qurel::controls {

// What the glossy painters read of the button.
struct GlossyLook {
    int style = 2;
    int state = 0;
    OleColor color_up = 0;
    OleColor color_hover = 0;
    OleColor color_down = 0;
    OleColor color_bright = 0;
    bool enabled = true;
    QRegion body; // the inner body region (one pixel inside the window outline)
};

// The shine band and the glow of styles 2, 3, 4, 5 and 7 for a client size and radius.
struct BodyParams {
    int shine_base = 0;
    int shine_slope = 0;
    int shine_left = 0;
    int shine_top = 0;
    int shine_radius = 0;
    int shine_bottom = 0;
    int shine_right = 0;
    int glow_width_pct = 0;
    int glow_height_pct = 0;
    int glow_center_x = 0;
    int glow_center_y = 0;
    int glow_strength = 0;
};
BodyParams body_params(int style, int width, int height, int radius);

// The body colour of a drawing state: up for normal and focused, hover for hot, down for
// pressed and checked; none for any other state.
std::optional<OleColor> body_color(const GlossyLook& look);

// Styles 2, 3, 4, 5 and 7. A radius below 1 is raised to 1 and stored back; a border
// brightness above 100 paints as 100 and is stored back as 100.
void draw_style_n(QImage& image, const GlossyLook& look, int& radius, int& border_brightness);

// Style 6, painted pixel by pixel; the outermost columns and rows are left as they were.
void draw_style6(QImage& image, const GlossyLook& look, int radius);

} // namespace qurel::controls
