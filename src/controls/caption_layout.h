// Where the button puts its caption and picture: the placement table by picture alignment,
// with the one-pixel offset of the pressed state.
#pragma once

#include "core/namespaces.h"

#include <QPoint>
#include <QSize>

namespace qurel::controls {

struct CaptionPlacement {
    QPoint picture; // top-left corner of the picture
    QPoint caption; // top-left corner of the caption text
};

// Alignment 0 puts the picture above the caption, 1 below it, 2 at the left, 3 at the
// right (at the corner radius from the edge, 8 pixels when the radius is 0); any other
// alignment places both at (0, 0). State 1 (pressed) moves both one pixel right and down.
CaptionPlacement place_caption_and_picture(int width, int height, QSize picture, QSize caption,
                                           int alignment, int radius, int state);

} // namespace qurel::controls
