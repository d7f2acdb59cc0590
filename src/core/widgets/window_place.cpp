/*
 * Works out where a window goes so that it and its frame fit the screen's usable area, and
 * switches its stay-on-top flag. place_where_left picks an owner and a screen, has placed_rect
 * centre the window, swaps in the coordinates that are to be kept and passes the result through
 * fitted_rect. The rectangles exclude the frame, so its margins travel along with them.
 */
#include "core/widgets/window_place.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace qurel::core {

QRect fitted_rect(const QRect& wanted, const QRect& area, const QMargins& frame) {
    const QRect room = area.marginsRemoved(frame);
    const int w = std::min(wanted.width(), room.width());
    const int h = std::min(wanted.height(), room.height());
    // QRect's right() is left + width - 1, hence the + 1: in a room from 0 to 999 a width of 300
    // may start at 700 at most. As w never exceeds the room, the upper bound is not below the
    // lower one, which std::clamp requires.
    const int x = std::clamp(wanted.x(), room.left(), room.right() - w + 1);
    const int y = std::clamp(wanted.y(), room.top(), room.bottom() - h + 1);
    return QRect(x, y, w, h);
}

QRect placed_rect(const QSize& size, const QRect& parent, const QRect& area,
                  const QMargins& frame) {
    // Cut to size before centring, so that the middle is that of the size really used.
    const QSize fits = size.boundedTo(area.marginsRemoved(frame).size());
    const QPoint centre = parent.isValid() ? parent.center() : area.center();
    return fitted_rect(QRect(centre - QPoint(fits.width() / 2, fits.height() / 2), fits), area,
                       frame);
}

QMargins frame_margins(const QWidget& window) {
    const QRect f = window.frameGeometry(), g = window.geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                    f.bottom() - g.bottom());
}

void place_on_parent(QWidget* window, QWidget* parent) {
    place_where_left(window, parent, StoredPlace{});
}

void place_where_left(QWidget* window, QWidget* parent, StoredPlace stored) {
    if (!window) return;
    QWidget* top = window->window();
    QWidget* owner = parent ? parent->window()
                            : (top->parentWidget() ? top->parentWidget()->window()
                                                   : QApplication::activeWindow());
    // The active window may be the very window being placed, and a hidden owner is no guide for
    // the eye. Without an owner the window is centred on the primary screen.
    if (owner == top || (owner && !owner->isVisible())) owner = nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // A window that was given a size keeps it; only one without is sized to its content.
    if (!top->testAttribute(Qt::WA_Resized)) top->adjustSize();
    // Before a window is first shown its frame is unknown: take its owner's.
    const QMargins frame = owner ? frame_margins(*owner) : QMargins();
    // A stored size below what the layout needs grows when the window shows: centre that size.
    const QSize size =
        top->size().expandedTo(top->minimumSizeHint()).expandedTo(top->minimumSize());
    const QRect area = screen->availableGeometry();
    const QRect centred = placed_rect(size, owner ? owner->geometry() : QRect(), area, frame);
    const QRect left = top->geometry();
    // Each coordinate is chosen by itself: with only the left one stored, the top is still
    // centred. The fit below then brings in a stored position that lies off this screen.
    const QRect wanted(stored.left ? left.x() : centred.x(), stored.top ? left.y() : centred.y(),
                       centred.width(), centred.height());
    top->setGeometry(fitted_rect(wanted, area, frame));
}

int set_topmost(QWidget* window, bool on) {
    if (!window) return 0;
    QWidget* top = window->window();
    // Nothing is touched when the flag already matches, so a shown window is not hidden and shown
    // for no change.
    if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
        // Changing the flags hides a shown window; show it again where it was.
        const bool visible = top->isVisible();
        const QRect geometry = top->geometry();
        top->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) {
            top->setGeometry(geometry);
            top->show();
        }
    }
    return on ? 1 : 0;
}

} // namespace qurel::core
