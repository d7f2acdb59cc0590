// The opening-message frame (four lines and their three alignment buttons) and the three
// alignment buttons of the bank strip's name box.
#pragma once

#include "core/namespaces.h"

#include <QGroupBox>
#include <QWidget>
#include <array>
#include <functional>

class QToolButton;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

class BankNameBox;
class FilteredEdit;

// Alignment of a text in the tag width: 0 centre, 1 left (blanks trimmed), 2 right.
enum class Align {
    Center = 0,
    Left = 1,
    Right = 2
};
QString aligned(QString text, Align how);

// Three small buttons, tool tips "Align Left", "Align Center", "Align Right".
class AlignButtons : public QWidget {
    Q_OBJECT
public:
    explicit AlignButtons(QWidget* parent = nullptr);
    std::function<void(Align)> on_align;
    QToolButton* button(Align how) const { return buttons_[size_t(how)]; }

private:
    std::array<QToolButton*, 3> buttons_{};
};

class OpeningMessage : public QGroupBox {
    Q_OBJECT
public:
    explicit OpeningMessage(Document& doc, QWidget* parent = nullptr);
    void refresh();
    FilteredEdit* line(int i) const { return lines_[size_t(i)]; }
    AlignButtons* buttons() const { return buttons_; }

private:
    Document& doc_;
    std::array<FilteredEdit*, 4> lines_{};
    AlignButtons* buttons_;
};

// The bank strip's buttons act on the name box of the bank whose settings page is shown,
// or, on any other page, on the box of the strip that holds them.
void align_name_box(BankNameBox& box, Align how);

} // namespace qurel::mainwin
