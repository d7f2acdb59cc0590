// FilterBox: a one-line box whose typed and pasted characters pass a key filter, with its
// own Enter and focus-out actions; Enter never reaches the dialog.
#pragma once

#include "core/namespaces.h"

#include <QLineEdit>
#include <functional>

namespace qurel::tools {

class FilterBox : public QLineEdit {
    Q_OBJECT
public:
    using KeyTest = bool (*)(int key);
    // max_length 0: no limit.
    FilterBox(KeyTest test, int max_length, QWidget* parent);

    std::function<void()> on_enter;
    std::function<void()> on_focus_out;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace qurel::tools
