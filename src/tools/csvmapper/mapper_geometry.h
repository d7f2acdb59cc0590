// The CSV mapper window's stored position and size (section "csv", in twips) and the checks
// a stored value must pass before it is used.
#pragma once

#include "core/namespaces.h"

#include <optional>

namespace qurel::tools {

// Position and size in twips; a value left empty is not applied.
struct TwipsGeometry {
    std::optional<int> left, top, width, height;
};

// The stored geometry, defaults 100, 100, 11640, 8100. Left and top are used only above 0
// and below the screen's width or height less 1000; width and height only above 1000; a
// value that is not a number is not used.
TwipsGeometry read_mapper_geometry(int screen_width, int screen_height);

// Stores the window's geometry.
void write_mapper_geometry(int left, int top, int width, int height);

} // namespace qurel::tools
