// The grid engine's module state: guard log, focus grid, redraw and busy flags, sort mark,
// the column-width table and the stripe colour.
#pragma once

#include "core/namespaces.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

namespace qurel::grid {

class Grid;

// The column-width table: kinds 0 to 5 by columns 0 to 30 (column 0 is never used).
inline constexpr int kWidthKinds = 6;
inline constexpr int kWidthColumns = 31;

// Colours are written in two orders in this program: stored colour values and the colour
// constants of the old grid are &HBBGGRR ("BGR", blue in the high byte); Grid cells use Qt's
// QRgb 0xRRGGBB (red in the high byte, alpha ignored). Convert at the boundary only.
constexpr QRgb bgr_to_rgb(quint32 bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}
constexpr quint32 rgb_to_bgr(QRgb rgb) { return bgr_to_rgb(rgb & 0xFFFFFF); }

// Stripe colour of the even data rows, &HBBGGRR: light blue (red 222, green 244, blue 255)
// for most models; the start-up gives &HE0FFE0 (light green) to models 135, 136, 137, 444.
inline constexpr quint32 kStripeBgrDefault = 0xFFF4DE;
inline constexpr quint32 kStripeBgrGreen = 0xE0FFE0;

// The guard log keeps at most this many lines, dropping the oldest.
inline constexpr int kGuardLogLimit = 1000;

struct EngineState {
    // Guard log shown by the main window: one line per grid routine handed no grid.
    QStringList List5;
    // The main-window grid that last had the input focus; none until one had it. Whoever
    // destroys a grid calls forget_grid() first.
    Grid* cur_grid = nullptr;
    // -1 while column lookups switch a grid's drawing back on; bulk passes set it to 0.
    qint16 auto_redraw = 0;
    // 1 while g_stripe_rows recolours a grid (and during the main window's start-up).
    qint16 grid_busy = 0;
    // Direction of the last header sort: "" at start, "^" ascending, "v" descending.
    QString sort_mark;
    // Column widths in twips, [kind][column].
    std::array<std::array<qint16, kWidthColumns>, kWidthKinds> col_widths{};
    // Stripe colour as QRgb (0xRRGGBB), converted from kStripeBgrDefault.
    QRgb stripe_color = bgr_to_rgb(kStripeBgrDefault);
    // "Service Type" quick keys: the list position last written (1 to 28) and the key of
    // the last letter jump; the main window clears srvc_lastkey whenever a cell is entered.
    qint16 srvc_index = 0;
    qint16 srvc_lastkey = 0;
    // Added to the row numbers of the search page; 0 for this edition's model.
    qint16 search_label_start = 0;
};

EngineState& engine_state();

// Appends the guard line: the local time "hh:mm:ss" directly followed by the text.
void log_guard(const QString& guard_text);

// Clears cur_grid when it is this grid.
void forget_grid(const Grid* grid);

// Sets the stripe colour from an &HBBGGRR value.
void set_stripe_color_bgr(quint32 bgr);

} // namespace qurel::grid
