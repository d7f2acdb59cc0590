// The look the small tool windows share: Tahoma 8.25 pt on a white background.
#pragma once

class QWidget;

void set_tool_window_look(QWidget* window);
