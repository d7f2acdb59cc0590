// The CSV mapper window's stored place and size (section "csv", in twips: its own rectangle,
// without the frame) and the checks a stored value must pass before it is used.
#pragma once

#include "core/namespaces.h"

#include <optional>

namespace qurel::tools {

// Position and size in twips; a value left empty is not applied.
struct TwipsGeometry {
    std::optional<int> left, top, width, height;
};

// The stored geometry; width and height default to 11640 and 8100. Left and top are used only
// where stored, above 0 and below the screen's width or height less 1000 (none stored: the
// window opens centred on the main window); width and height only above 1000; a value that is
// not a number is not used.
TwipsGeometry read_mapper_geometry(int screen_width, int screen_height);

// Stores the window's geometry.
void write_mapper_geometry(int left, int top, int width, int height);

} // namespace qurel::tools
