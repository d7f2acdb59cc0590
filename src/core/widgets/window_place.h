// Window placement: opening a window centred on its parent or where it was left, and keeping it
// above all others.
#pragma once

#include "core/namespaces.h"

#include <QRect>

class QWidget;

namespace qurel::core {

// Where a window of this size opens: centred on the parent's rectangle (on the screen's free
// area without one), made no larger than that area and moved fully onto it, so that its
// title bar is always in reach. frame: the extra room the title bar and borders take around
// the window (left, top, right, bottom). The result is the window's own rectangle.
QRect placed_rect(const QSize& size, const QRect& parent, const QRect& area,
                  const QMargins& frame = QMargins());

// A window's own rectangle where it was left (wanted), made no larger than the area and moved
// only as far as it takes to lie fully on it with its frame.
QRect fitted_rect(const QRect& wanted, const QRect& area, const QMargins& frame = QMargins());

// Which coordinates of a window's place were stored (and set as its geometry's): along those
// it opens where it was left, along the others centred on its parent.
struct StoredPlace {
    bool left = false;
    bool top = false;
};

// The room a window's frame (title bar and borders) takes around it: none before the window
// manager has framed it.
QMargins frame_margins(const QWidget& window);

// Places a window that is about to be shown as above: on its parent widget's window, or on
// the active window when parent is nullptr and it has none.
void place_on_parent(QWidget* window, QWidget* parent = nullptr);

// Places a window that is about to be shown where it was left along what stored says (its
// geometry holds the stored place), centred on its parent along the rest, and fitted onto the
// screen's free area with its frame as above.
void place_where_left(QWidget* window, QWidget* parent, StoredPlace stored);

// on: keeps the window above all other windows, without moving or resizing it, and returns
// non-zero (0 without a window). Off: releases it and returns 0. A window that is already as
// asked is left alone, so the call can run on every activation.
int set_topmost(QWidget* window, bool on);

} // namespace qurel::core
