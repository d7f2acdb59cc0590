#include "tools/searcheditor/widgets/filter_box.h"

#include <QKeyEvent>
#include <QValidator>

namespace qurel::tools {

namespace {

constexpr int kFirstPrintable = 32;

// Takes a text only when every character passes the key test (control characters never do),
// so a paste is held to what typing allows.
class KeyTestValidator : public QValidator {
public:
    KeyTestValidator(FilterBox::KeyTest test, QObject* parent) : QValidator(parent), test_(test) {}
    State validate(QString& input, int&) const override {
        for (QChar c : input)
            if (c.unicode() < kFirstPrintable || !test_(c.unicode())) return Invalid;
        return Acceptable;
    }

private:
    FilterBox::KeyTest test_;
};

} // namespace

FilterBox::FilterBox(KeyTest test, int max_length, QWidget* parent) : QLineEdit(parent) {
    setValidator(new KeyTestValidator(test, this));
    if (max_length > 0) setMaxLength(max_length);
}

void FilterBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if (on_enter) on_enter();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FilterBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (on_focus_out) on_focus_out();
}

} // namespace qurel::tools
