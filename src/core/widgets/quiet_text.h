// Setting a text box's text from code without its change signals, so that showing a value
// is never taken for the user's edit.
#pragma once

#include "core/namespaces.h"

class QLineEdit;
class QString;

namespace qurel::core {

void set_text_quietly(QLineEdit* box, const QString& text);

} // namespace qurel::core
