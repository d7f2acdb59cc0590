// Placing the panels' controls by the twips positions of their layout tables.
#pragma once

#include "core/namespaces.h"
#include "core/twips.h"

class QGroupBox;
class QWidget;

namespace qurel::mainwin {

inline int px(int twips) { return twips / kTwipsPerPixel; }

// Left, top, width and height in twips, counted from the parent's corner.
void place_twips(QWidget* w, int left, int top, int width, int height);

// The header-label look of the panels: white text on blue, centred.
void style_header_label(QWidget* label);

// A frame with a caption at a twips position.
QGroupBox* twips_frame(QWidget* parent, const char* caption, int left, int top, int width,
                       int height);

} // namespace qurel::mainwin
