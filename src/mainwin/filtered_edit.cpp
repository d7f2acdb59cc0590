/*
 * Passes a key press through the Enter hook, then the key filter, then QLineEdit, so a key stopped
 * at an earlier stage leaves the text unchanged.
 */
#include "mainwin/filtered_edit.h"

#include <QKeyEvent>

namespace qurel::mainwin {

namespace {
constexpr int kEnter = 13;
}

FilteredEdit::FilteredEdit(QWidget* parent) : QLineEdit(parent) {}

void FilteredEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && on_enter) {
        on_enter();
        return;
    }
    const QString typed = event->text();
    // Keys that carry no text, such as the arrows, give -1 and skip the filter.
    const int code = enter ? kEnter : typed.isEmpty() ? -1 : int(typed.at(0).unicode());
    if (code >= 0 && key_filter && !key_filter(code)) return;
    QLineEdit::keyPressEvent(event);
}

void FilteredEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (on_focus_out) on_focus_out();
}

} // namespace qurel::mainwin
