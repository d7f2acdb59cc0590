// The button's colour schemes and the colours a new button starts with.
#pragma once

#include "core/namespaces.h"
#include "controls/ole_color.h"

#include <optional>

namespace qurel::controls {

struct ColorSchemeRow {
    OleColor up;
    OleColor hover;
    OleColor down;
    OleColor bright;
};

// The colours of scheme 1 to 6; none for 0 (colours set one by one) and any other value.
std::optional<ColorSchemeRow> color_scheme(int scheme);

// The colours of a button that has none stored.
constexpr OleColor kDefaultColorUp = 0xE99950;
constexpr OleColor kDefaultColorDown = 0xE99950;
constexpr OleColor kDefaultColorHover = 0xFFC090;
constexpr OleColor kDefaultColorBright = 0xFFEDB0;
constexpr OleColor kDefaultHighLiteColor = 0xFF00;

} // namespace qurel::controls
