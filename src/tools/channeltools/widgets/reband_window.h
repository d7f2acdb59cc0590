// The rebanding calculator "Rebanding:": start, stop and shift in MHz, the current bank or
// all banks, Apply and Cancel.
#pragma once

#include "core/namespaces.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

class RebandWindow : public QDialog {
    Q_OBJECT
public:
    explicit RebandWindow(Document& doc, QWidget* parent = nullptr);

    QLineEdit* start_box() const { return start_; }
    QLineEdit* stop_box() const { return stop_; }
    QLineEdit* shift_box() const { return shift_; }
    QRadioButton* current_bank() const { return current_; }
    QRadioButton* all_banks() const { return all_; }
    QPushButton* apply_button() const { return apply_; }
    QPushButton* cancel_button() const { return cancel_; }

    // "Apply": the number of channels moved.
    int apply();

private:
    Document& doc_;
    QLineEdit* start_ = nullptr;
    QLineEdit* stop_ = nullptr;
    QLineEdit* shift_ = nullptr;
    QRadioButton* current_ = nullptr;
    QRadioButton* all_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Options > "Rebanding Calculator": the calculator over the document, modal.
void show_rebanding(QWidget* parent, Document& doc);

} // namespace qurel::tools
