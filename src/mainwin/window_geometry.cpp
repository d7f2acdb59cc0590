/*
 * Turns the geometry texts kept in the settings into usable numbers and works out where the
 * window, browser pane, splitter and work area go. Nothing here keeps state or touches a window;
 * results go back as plain values. Stored positions and sizes may be missing or senseless, so they
 * are tested against the screen and replaced by a fallback when they fail.
 */
#include "mainwin/window_geometry.h"

#include "core/lenient_number.h"
#include "core/number_text.h"

#include <algorithm>
#include <optional>

namespace qurel::mainwin {

namespace {

constexpr int kFallbackPosition = 100;
constexpr int kSizeMargin = 500;    // fallback size: the screen less this
constexpr int kOffScreen = 1000;    // a position must lie this far inside the screen
constexpr int kMinSize = 600;       // a stored size must be above this
constexpr int kSizeOverhang = 1500; // and at most the screen plus this
constexpr int kPaneGap = 60;
constexpr int kPageGap = 30;
constexpr int kPageMargin = 400;
constexpr int kPaneShownFrom = 100;

std::optional<double> number(const QString& text) { return convert_number(text); }

} // namespace

StoredGeometry restore_geometry(const QString& left, const QString& top, const QString& width,
                                const QString& height, const QString& state, int screen_width,
                                int screen_height) {
    StoredGeometry g;
    // Both bounds are exclusive: on a screen 20000 wide 18999 is kept, while 19000, -1000 or a
    // text that is no number gives 100.
    auto position = [](const QString& t, int screen) {
        const auto v = number(t);
        return (v && *v > -kOffScreen && *v < screen - kOffScreen) ? int(*v) : kFallbackPosition;
    };
    // On the same screen 601 and 21500 are kept, while 600 and 21501 give 19500.
    auto size = [](const QString& t, int screen) {
        const auto v = number(t);
        return (v && *v > kMinSize && *v <= screen + kSizeOverhang) ? int(*v)
                                                                    : screen - kSizeMargin;
    };
    g.left = position(left, screen_width);
    g.top = position(top, screen_height);
    g.width = size(width, screen_width);
    g.height = size(height, screen_height);
    if (state == QLatin1String("1"))
        g.window_state = StoredGeometry::State::Normal;
    else if (state == QLatin1String("2"))
        g.window_state = StoredGeometry::State::Maximised;
    return g;
}

FramePlacement place_frame(const QRect& area, const QRect& wanted, const QMargins& frame,
                           const QSize& minimum) {
    const QRect room = area.marginsRemoved(frame);
    // Margins larger than the area make the room negative; the size then stops at 0.
    const QSize size = wanted.size().boundedTo(room.size()).expandedTo(QSize(0, 0));
    // QRect::right() is left + width - 1, hence the + 1. The outer max makes the left edge win if
    // the two limits cross.
    const int x = std::max(std::min(wanted.x(), room.right() - size.width() + 1), room.left());
    const int y = std::max(std::min(wanted.y(), room.bottom() - size.height() + 1), room.top());
    const bool fits = room.width() >= minimum.width() && room.height() >= minimum.height();
    return {QRect(QPoint(x, y), size), !fits};
}

PaneLayout lay_out_panes(int splitter_left, int pane_width, int window_width) {
    PaneLayout p;
    p.pane_visible = splitter_left >= kPaneShownFrom;
    // At 3200 in a window of 15000 the pane gets 3140 and the page starts at 3350, 11460 wide. At
    // 60 or less the caller's pane width is passed back.
    p.pane_width = splitter_left > kPaneGap ? splitter_left - kPaneGap : pane_width;
    p.page_left = splitter_left + kSplitterWidth + kPageGap;
    p.page_width = window_width - kPageMargin - (p.pane_visible ? p.pane_width : 0);
    return p;
}

int splitter_drop(int new_left, int window_width) {
    // The lower limit shrinks with the window: at a width of 2000 both limits are 999, so any drop
    // lands there.
    return std::max(std::min(new_left, window_width / 2 - 1),
                    std::min(kSplitterMin, window_width / 2 - 1));
}

int browser_pos_from_setting(const QString& stored) {
    QString text = stored;
    return int(leading_number(clamp_text(text, kBrowserMin, kBrowserMax, kBrowserDefault)));
}

} // namespace qurel::mainwin
