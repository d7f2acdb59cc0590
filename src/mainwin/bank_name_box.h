// BankNameBox: the "Bank Name:" label, the name box and its length label of a bank strip,
// bound to one bank's entry of bank_names.
#pragma once

#include "core/namespaces.h"

#include <QObject>
#include <functional>

class QLabel;
class QWidget;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

class FilteredEdit;

class BankNameBox : public QObject {
    Q_OBJECT
public:
    // The three controls go into `strip` at the bank strip's positions.
    BankNameBox(Document& doc, QWidget* strip, int bank);

    // Shows another bank's name (the model-100 strip follows the current bank).
    void show_bank(int bank);
    int bank() const { return bank_; }
    // Writes a text into the box as a typed change would: the name and length follow, and the
    // document is marked changed where the bank's name changed.
    void set_name(const QString& text);

    FilteredEdit* box() const { return box_; }
    QLabel* length_label() const { return length_; }
    QLabel* caption_label() const { return caption_; }

    std::function<void()> on_enter;              // apply_bnames
    std::function<void()> on_caption_dblclick;   // the bank-name edit command
    std::function<void(const QString&)> on_help; // help text for the status bar

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void store(const QString& text);

    Document& doc_;
    int bank_;
    QLabel* caption_;
    FilteredEdit* box_;
    QLabel* length_;
};

} // namespace qurel::mainwin
