// Window placement: keeping a window above all others.
#pragma once

class QWidget;

// on: keeps the window above all other windows, without moving or resizing it, and returns
// non-zero (0 without a window). Off: releases it and returns 0. A window that is already as
// asked is left alone, so the call can run on every activation.
int set_topmost(QWidget* window, bool on);
