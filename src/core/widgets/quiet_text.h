// Setting a text box's text from code without its change signals, so that showing a value
// is never taken for the user's edit.
#pragma once

class QLineEdit;
class QString;

void set_text_quietly(QLineEdit* box, const QString& text);
