// The light band that fades from cyan at the top edge to white over the top 30 % of a tool
// window.
#pragma once

#include "core/namespaces.h"

class QPainter;

namespace qurel::controls {

// Paints the band over a window of the given outer width and height.
void paint_activation_band(QPainter& painter, int width, int height);

} // namespace qurel::controls
