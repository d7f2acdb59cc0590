// FilteredEdit: a one-line text box whose typed keys pass a key filter (a rejected key is
// swallowed), with hooks for Enter and for losing the focus.
#pragma once

#include "core/namespaces.h"
#include "core/widgets/quiet_text.h"

#include <QLineEdit>
#include <functional>

namespace qurel::mainwin {

class FilteredEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FilteredEdit(QWidget* parent = nullptr);

    // Takes the typed character code (control keys included, Enter is 13); false swallows.
    std::function<bool(int)> key_filter;
    // Enter pressed (the key itself is swallowed when this is set).
    std::function<void()> on_enter;
    std::function<void()> on_focus_out;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace qurel::mainwin
