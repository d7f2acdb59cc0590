// A window's start: what it shows once it is shown, framed by the window manager and laid out.
// What the toolkit or the window manager changes while it shows a window (a size below the
// layout's minimum grown, a list's last column stretched, the frame put round the window) is
// no change of its user's, so a window holds its start there.
#pragma once

#include "core/namespaces.h"

#include <functional>

class QWidget;

namespace qurel::core {

class SettingsWrites;

// Runs then once window has shown on the screen (exposed, framed) and what its showing set
// going (layouts, views' delayed layout, the window manager's placing) has run; nothing when
// the window goes first. Once only, at the window's first showing.
void when_settled(QWidget& window, std::function<void()> then);

// when_settled for a window's settings: writes holds its start there.
void hold_once_settled(QWidget& window, SettingsWrites& writes);

// Whether window has settled and its when_settled work has run (tests wait for it).
bool is_settled(const QWidget& window);

} // namespace qurel::core
