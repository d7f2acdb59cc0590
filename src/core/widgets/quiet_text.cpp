/*
 * Blocks the box's signals just while its text is set.
 */
#include "core/widgets/quiet_text.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace qurel::core {

void set_text_quietly(QLineEdit* box, const QString& text) {
    const QSignalBlocker quiet(box);
    box->setText(text);
}

} // namespace qurel::core
