// The look the small tool windows share: Tahoma 8.25 pt on a white background.
#pragma once

#include "core/namespaces.h"

class QWidget;

namespace qurel::controls {

void set_tool_window_look(QWidget* window);

} // namespace qurel::controls
