// The Find/Replace dialog: marks the cells of one column of the shown channel or talkgroup
// grid that contain a text, or replaces a text in that column.
#pragma once

#include "core/namespaces.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindReplaceDialog(Document& doc, QWidget* parent = nullptr);

    QLineEdit* find_box() const { return find_; }
    QLineEdit* replace_box() const { return replace_; }
    QComboBox* column_list() const { return columns_; }
    QPushButton* find_button() const { return find_button_; }
    QPushButton* replace_button() const { return replace_button_; }
    QLabel* result_label() const { return result_; }

    // Fills the column list from the shown page when it is empty.
    void init_combo();
    void run_find();
    void run_replace();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Document& doc_;
    QLineEdit* find_ = nullptr;
    QLineEdit* replace_ = nullptr;
    QComboBox* columns_ = nullptr;
    QPushButton* find_button_ = nullptr;
    QPushButton* replace_button_ = nullptr;
    QLabel* result_ = nullptr;
};

// Shows the one Find/Replace dialog (created on first use), modeless and on top.
FindReplaceDialog* show_find_dialog(Document& doc);

} // namespace qurel::tools
