/*
 * Looks up a preset row of four button colours by its one-based number and returns nothing for a
 * number outside the table.
 */
#include "controls/color_schemes.h"

#include <array>

namespace qurel::controls {

namespace {

constexpr std::array<ColorSchemeRow, 6> kSchemes = {{
    {0xD06720, 0xE99950, 0xA06710, 0xFFEDB0},
    {0xD09060, 0xE06000, 0xA98050, 0xFFFAFA},
    {0x800000, 0xA00000, 0xF00000, 0xFF0000},
    {0x80, 0xA0, 0xF0, 0xFF},
    {0x8000, 0xA000, 0xC000, 0xFF00},
    {0x8080, 0xA0A0, 0xC0C0, 0xFFFF},
}};

} // namespace

std::optional<ColorSchemeRow> color_scheme(int scheme) {
    if (scheme < 1 || scheme > int(kSchemes.size())) return std::nullopt;
    // Scheme 1 is row 0 and scheme 6 is row 5.
    return kSchemes[size_t(scheme - 1)];
}

} // namespace qurel::controls
