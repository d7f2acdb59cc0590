// The text of a message box as the box shows it: a word too long for the screen in lines (a
// path of some thousand characters) shortened in its middle, and a word wider than a box breaks
// between any two letters where it must. Nothing is added to the text: a screen reader and a
// copy of the box's text give a path as it is.
#pragma once

#include <QString>

class QMessageBox;

namespace qurel::core {

// The text with each word longer than a box shows in lines (320 characters) cut to its start
// and its end, with "…" for the middle.
QString shown_in_box(const QString& text);

// Sets the box's text to text (as shown_in_box shows it). Where a word is wider than a box on
// its screen may be, a read-only text takes the label's place, which breaks such a word where
// it must, so that the box stays within the screen; the label keeps the text (a copy of the
// box's text gives it).
void set_box_text(QMessageBox& box, const QString& text);

} // namespace qurel::core
