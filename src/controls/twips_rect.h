// Window layouts given in twips, placed in pixels of a 96 dpi screen.
#pragma once

#include "core/namespaces.h"
#include "core/twips.h"

#include <QRect>

namespace qurel::controls {

inline QRect twips(int left, int top, int width, int height) {
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                 height / kTwipsPerPixel);
}

} // namespace qurel::controls
