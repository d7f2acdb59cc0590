// The print dialog "Let's Print...": all banks, the current bank, a chosen bank, the
// bank-name sticker or the search ranges, the printer set-up, and the print action.
#pragma once

#include "core/namespaces.h"
#include "tools/printing/print_plan.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qurel::document {
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

extern const QString kPrintDialogCaption;

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrintDialog(EditorForm& host, QWidget* parent = nullptr);

    PrintChoice print_choice() const { return choice_; }
    QRadioButton* option(PrintChoice choice) const { return options_[size_t(choice)]; }
    QComboBox* bank_list() const { return banks_; }
    QComboBox* size_list() const { return sizes_; }
    QCheckBox* item_box(int k) const { return items_[size_t(k)]; }
    QPushButton* setup_button() const { return setup_; }
    QPushButton* cancel_button() const { return cancel_; }
    QPushButton* print_button() const { return print_; }

    // "Print": prints the choice on the printer service's printer and closes, or stays
    // open when the printing failed or the user gave up.
    void print();
    // The PDF file the last print went to, or "" when it went to a printer or nowhere.
    QString pdf_file() const { return pdf_file_; }

private:
    void build();
    void load();

    EditorForm& host_;
    PrintChoice choice_ = PrintChoice::bank;
    std::array<QRadioButton*, 5> options_{};
    QButtonGroup* group_ = nullptr;
    QComboBox* banks_ = nullptr;
    QComboBox* sizes_ = nullptr;
    QLabel* items_label_ = nullptr;
    std::array<QCheckBox*, 2> items_{};
    QPushButton* setup_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* print_ = nullptr;
    QString pdf_file_;
};

// File > "Print" and the command bar's "Print": shows the print dialog modally. Returns the
// PDF file printed to, or "" when nothing was printed to a file.
QString show_print_dialog(QWidget* parent, EditorForm& host);

} // namespace qurel::tools
