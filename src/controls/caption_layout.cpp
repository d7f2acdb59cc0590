/*
 * Computes the top-left corners of a button's picture and caption in integer pixels from their
 * sizes, without painting. The alignment case chooses both corners, and the shift for state 1 is
 * added afterwards, so it applies to the default case's (0, 0) too.
 */
#include "controls/caption_layout.h"

#include <cstdlib>

namespace qurel::controls {

CaptionPlacement place_caption_and_picture(int w, int h, QSize picture, QSize caption,
                                           int alignment, int radius, int state) {
    const int pw = picture.width(), ph = picture.height();
    const int cw = caption.width(), ch = caption.height();
    const int margin = radius == 0 ? 8 : radius;
    // The absolute value keeps the start at or right of column 0 when the caption is wider than
    // the button: w = 40 and cw = 60 give |20 - 30| = 10.
    const int centred_x = std::abs(w / 2 - cw / 2);
    CaptionPlacement p;
    switch (alignment) {
    case 0: // picture above the caption
        p.picture = {(w - pw) / 2 + 1, (h - (ph + ch)) / 2 + 1};
        p.caption = {centred_x, std::abs(h / 2 + ph / 2 - ch / 2)};
        break;
    case 1: // picture below the caption
        p.picture = {(w - pw) / 2, (h - (ph - ch)) / 2 + 1};
        p.caption = {centred_x, std::abs(h / 2 - (ph + ch) / 2)};
        break;
    case 2: // picture at the left
        p.picture = {margin, (h - ph) / 2 + 1};
        p.caption = {centred_x, std::abs(h / 2 - ch / 2)};
        break;
    case 3: // picture at the right
        p.picture = {w - margin - pw, (h - ph) / 2 + 1};
        p.caption = {centred_x, std::abs(h / 2 - ch / 2)};
        break;
    default:
        break;
    }
    if (state == 1) {
        p.picture += QPoint(1, 1);
        p.caption += QPoint(1, 1);
    }
    return p;
}

} // namespace qurel::controls
