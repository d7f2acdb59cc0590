// Window geometry and pane layout in twips, the unit the settings keep: restoring the
// window from the stored values, placing the first window's frame on the screen, the pane
// arithmetic and the splitter's limits.
#pragma once

#include "core/namespaces.h"
#include "core/twips.h"

#include <QMargins>
#include <QRect>
#include <QString>

namespace qurel::mainwin {

// Twips per pixel of the screens the stored values were written for (96 dots per inch).
inline int twips_to_px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline int px_to_twips(int px) { return px * kTwipsPerPixel; }

// The window as restored: position and size in twips, and the state to apply.
struct StoredGeometry {
    int left = 100, top = 100, width = 0, height = 0;
    enum class State {
        Unchanged,
        Normal,
        Maximised
    } window_state = State::Unchanged;
};

// The stored texts ("" when missing) checked against the screen size in twips; each
// value that fails its test gets its fallback.
StoredGeometry restore_geometry(const QString& left, const QString& top, const QString& width,
                                const QString& height, const QString& state, int screen_width,
                                int screen_height);

// Where a window opens whose frame must lie inside the screen's free area: its client
// rectangle, and whether it starts maximised.
struct FramePlacement {
    QRect client;
    bool maximised = false;
};

// Places the frame (the client plus the title bar and borders, `frame`) inside `area`: the
// wanted client rectangle made no larger than the room the frame leaves, and moved only as
// far as it must to lie wholly inside. Where that room is smaller than the window's minimum
// size, the window starts maximised (the client still placed as well as it goes, for the
// day it is restored).
FramePlacement place_frame(const QRect& area, const QRect& wanted, const QMargins& frame,
                           const QSize& minimum);

// The browser pane and the work area laid out from the splitter's place (twips).
struct PaneLayout {
    bool pane_visible = true;
    int pane_width = 0;
    int page_left = 0;
    int page_width = 0;
};
inline constexpr int kSplitterWidth = 120;
PaneLayout lay_out_panes(int splitter_left, int pane_width, int window_width);

// Where a drag leaves the splitter, either way: held to at least 1500 and less than half
// the window's width (the width wins when the window is narrower than 3000).
inline constexpr int kSplitterMin = 1500;
int splitter_drop(int new_left, int window_width);

// The stored browser position clamped to 250..6000 (3200 when nothing is stored).
inline constexpr int kBrowserMin = 250;
inline constexpr int kBrowserMax = 6000;
inline constexpr int kBrowserDefault = 3200;
int browser_pos_from_setting(const QString& stored);

} // namespace qurel::mainwin
