// Colour values of the button (&H00BBGGRR plain colours and system-colour references) and
// the small number routines its painting leans on.
#pragma once

#include "core/namespaces.h"

#include <QRgb>
#include <QtGlobal>

namespace qurel::controls {

// A plain colour is red + 256 * green + 65536 * blue; &H80000000 + n refers to system
// colour n and stands for that colour as the desktop shows it now.
using OleColor = quint32;

constexpr OleColor kOleWhite = 0xFFFFFF;
constexpr OleColor kOleBlack = 0;

constexpr OleColor ole_rgb(int r, int g, int b) {
    return OleColor(r & 0xFF) | OleColor(g & 0xFF) << 8 | OleColor(b & 0xFF) << 16;
}

// min when value < min, otherwise value when value <= max, otherwise max (so the minimum
// wins when the bounds are crossed).
int clamp_value(int value, int min, int max);

// The upper or lower 16 bits of a 32-bit value as a signed number (x low, y high of a
// packed pointer position).
qint16 hi_word(quint32 v);
qint16 lo_word(quint32 v);

// Red, green and blue of a colour. A system-colour reference is translated to the colour
// it stands for; anything that cannot be translated counts as black.
void GetRGB(int& r, int& g, int& B, OleColor Color);

// Each component moved Percentage percent of the way from Color1 to Color2 (truncated
// toward zero). Percentage is clamped to 0..100 first, and the caller's variable keeps the
// clamped value.
OleColor BlendColors(OleColor Color1, OleColor Color2, int& Percentage);
// The same for a percentage that is an expression.
OleColor blend(OleColor Color1, OleColor Color2, int Percentage);

// The colour as an opaque pixel value of an image.
QRgb to_qrgb(OleColor color);

} // namespace qurel::controls
