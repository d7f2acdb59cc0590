// The bodies of the raised default style (0) and the flat toolbar style (1), painted into
// the button's image for one drawing state.
#pragma once

#include "core/namespaces.h"

#include <QImage>
#include <optional>

namespace qurel::controls {

// Drawing states of the button.
enum ButtonState {
    kStateNormal = 0,
    kStatePressed = 1,
    kStateFocused = 2,
    kStateHot = 3,
    kStateChecked = 4
};

// parent: the background colour of the window behind the button, or none when it cannot
// be read (the background is then left as it was).
void draw_style0(QImage& image, int state, std::optional<QRgb> parent);
void draw_style1(QImage& image, int state, std::optional<QRgb> parent);

} // namespace qurel::controls
