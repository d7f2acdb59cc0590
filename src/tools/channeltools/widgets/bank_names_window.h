// The bank-names dialog "Setup Banks: (software only!)": 40 name boxes on two pages with
// their counters and enable boxes, "Use Global Banknames", and the four text tools.
#pragma once

#include "core/namespaces.h"
#include "core/settings/writes.h"
#include "tools/channeltools/bank_names.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace qurel::document {
class Document;
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

extern const QString kBankNamesCaption;

class BankNamesWindow : public QDialog {
    Q_OBJECT
public:
    explicit BankNamesWindow(Document& doc, QWidget* parent = nullptr);

    QLineEdit* name_box(int i) const { return boxes_[size_t(i)]; }
    QLabel* counter(int i) const { return counters_[size_t(i)]; }
    QLabel* row_label(int i) const { return labels_[size_t(i)]; }
    QCheckBox* enable_box(int i) const { return enables_[size_t(i)]; }
    QCheckBox* global_box() const { return global_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }
    QPushButton* center_button() const { return center_; }
    QPushButton* left_button() const { return left_; }
    QPushButton* clear_button() const { return clear_; }
    QPushButton* default_button() const { return default_; }
    QPushButton* page_button(int k) const { return pages_buttons_[size_t(k)]; }
    int page() const;

private:
    void build();
    void load();
    template <typename Change> void change_boxes(Change change);
    BankNamesForm form() const;
    void store();

    Document& doc_;
    // What "Ok" stores in the settings, held once the dialog shows the names it opened with.
    SettingsWrites name_writes_{[this] { put_bank_name_settings(form()); }};
    std::array<QLineEdit*, kBankNameBoxes> boxes_{};
    std::array<QLabel*, kBankNameBoxes> counters_{};
    std::array<QLabel*, kBankNameBoxes> labels_{};
    std::array<QCheckBox*, kBankNameBoxes> enables_{};
    std::array<QLabel*, 2> enabled_heads_{};
    std::array<QPushButton*, 2> pages_buttons_{};
    QStackedWidget* pages_ = nullptr;
    QCheckBox* global_ = nullptr;
    QLabel* max_label_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* center_ = nullptr;
    QPushButton* left_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* default_ = nullptr;
};

// The dialog over the document, modal: true unless the user cancelled ("Cancel" sets
// bnames_cancelled).
bool edit_bank_names(QWidget* parent, Document& doc);

// What each opener of the dialog does: clears bnames_cancelled, shows the dialog and, unless
// it was cancelled, shows the names again through the window's apply_bnames.
void open_bank_names(QWidget* parent, EditorForm& form);

} // namespace qurel::tools
