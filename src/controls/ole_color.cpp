#include "controls/ole_color.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace qurel::controls {

namespace {

constexpr OleColor kSystemColorFlag = 0x80000000u;
constexpr OleColor kPaletteRgbFlag = 0x02000000u;

// System colour numbers of the desktop and the palette role that shows each of them here.
struct SystemColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr std::array<std::optional<SystemColor>, 31> kSystemColors = {{
    SystemColor{kActive, QPalette::Button},          // 0 scroll bar
    SystemColor{kActive, QPalette::Window},          // 1 desktop
    SystemColor{kActive, QPalette::Highlight},       // 2 active caption
    SystemColor{kActive, QPalette::Mid},             // 3 inactive caption
    SystemColor{kActive, QPalette::Window},          // 4 menu
    SystemColor{kActive, QPalette::Base},            // 5 window
    SystemColor{kActive, QPalette::Shadow},          // 6 window frame
    SystemColor{kActive, QPalette::WindowText},      // 7 menu text
    SystemColor{kActive, QPalette::Text},            // 8 window text
    SystemColor{kActive, QPalette::HighlightedText}, // 9 caption text
    SystemColor{kActive, QPalette::Button},          // 10 active border
    SystemColor{kActive, QPalette::Button},          // 11 inactive border
    SystemColor{kActive, QPalette::Dark},            // 12 application workspace
    SystemColor{kActive, QPalette::Highlight},       // 13 highlight
    SystemColor{kActive, QPalette::HighlightedText}, // 14 highlight text
    SystemColor{kActive, QPalette::Button},          // 15 button face
    SystemColor{kActive, QPalette::Dark},            // 16 button shadow
    SystemColor{QPalette::Disabled, QPalette::Text}, // 17 grey text
    SystemColor{kActive, QPalette::ButtonText},      // 18 button text
    SystemColor{kActive, QPalette::Text},            // 19 inactive caption text
    SystemColor{kActive, QPalette::Light},           // 20 button highlight
    SystemColor{kActive, QPalette::Shadow},          // 21 3D dark shadow
    SystemColor{kActive, QPalette::Midlight},        // 22 3D light
    SystemColor{kActive, QPalette::ToolTipText},     // 23 info text
    SystemColor{kActive, QPalette::ToolTipBase},     // 24 info background
    std::nullopt,                                    // 25 not assigned
    SystemColor{kActive, QPalette::Link},            // 26 hot-tracked item
    SystemColor{kActive, QPalette::Highlight},       // 27 active caption gradient
    SystemColor{kActive, QPalette::Mid},             // 28 inactive caption gradient
    SystemColor{kActive, QPalette::Highlight},       // 29 menu highlight
    SystemColor{kActive, QPalette::Window},          // 30 menu bar
}};

// The plain colour a value stands for, when it can be translated.
std::optional<OleColor> translate(OleColor color) {
    const OleColor kind = color & 0xFF000000u;
    if (kind == 0 || kind == kPaletteRgbFlag) // no palette: a palette-relative colour is its RGB
        return color & 0xFFFFFFu;
    if (kind != kSystemColorFlag || !qGuiApp) return std::nullopt;
    const OleColor index = color & 0xFFFFFFu;
    if (index >= kSystemColors.size() || !kSystemColors[index]) return std::nullopt;
    const QColor c =
        QGuiApplication::palette().color(kSystemColors[index]->group, kSystemColors[index]->role);
    return ole_rgb(c.red(), c.green(), c.blue());
}

} // namespace

int clamp_value(int value, int min, int max) {
    if (value < min) return min;
    if (value <= max) return value;
    return max;
}

qint16 hi_word(quint32 v) { return qint16(quint16(v >> 16)); }
qint16 lo_word(quint32 v) { return qint16(quint16(v & 0xFFFFu)); }

void GetRGB(int& r, int& g, int& B, OleColor Color) {
    const OleColor plain = translate(Color).value_or(kOleBlack);
    r = int(plain & 0xFF);
    g = int(plain >> 8 & 0xFF);
    B = int(plain >> 16 & 0xFF);
}

OleColor BlendColors(OleColor Color1, OleColor Color2, int& Percentage) {
    Percentage = clamp_value(Percentage, 0, 100);
    int r1, g1, b1, r2, g2, b2;
    GetRGB(r1, g1, b1, Color1);
    GetRGB(r2, g2, b2, Color2);
    const auto mix = [&](int c1, int c2) { return c1 + (c2 - c1) * Percentage / 100; };
    return ole_rgb(mix(r1, r2), mix(g1, g2), mix(b1, b2));
}

OleColor blend(OleColor Color1, OleColor Color2, int Percentage) {
    return BlendColors(Color1, Color2, Percentage);
}

QRgb to_qrgb(OleColor color) {
    int r, g, b;
    GetRGB(r, g, b, color);
    return qRgb(r, g, b);
}

} // namespace qurel::controls
