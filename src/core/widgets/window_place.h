// Window placement: opening a window centred on its parent, and keeping it above all others.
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

// The room a window's frame (title bar and borders) takes around it: none before the window
// manager has framed it.
QMargins frame_margins(const QWidget& window);

// Places a window that is about to be shown as above: on its parent widget's window, or on
// the active window when parent is nullptr and it has none.
void place_on_parent(QWidget* window, QWidget* parent = nullptr);

// on: keeps the window above all other windows, without moving or resizing it, and returns
// non-zero (0 without a window). Off: releases it and returns 0. A window that is already as
// asked is left alone, so the call can run on every activation.
int set_topmost(QWidget* window, bool on);

} // namespace qurel::core
