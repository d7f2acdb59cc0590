// The scan-list editor "Edit RS-160/RS-162 ScanLists:": twenty named lists, each with a row
// of 21 numbered boxes, Ok (stores and stays open) and Cancel.
#pragma once

#include "core/namespaces.h"
#include "tools/channeltools/scanlists.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qurel::tools {

class ScanlistWindow : public QDialog {
    Q_OBJECT
public:
    explicit ScanlistWindow(QWidget* parent = nullptr);

    QLineEdit* name_box(int list) const { return names_[size_t(list)]; }
    QCheckBox* box(int list, int column) const { return boxes_[size_t(list)][size_t(column)]; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }

    // "Ok": the names and ticks into the scan-list table; the window stays open.
    void store() const;

private:
    std::array<QLineEdit*, kScanlists> names_{};
    std::array<std::array<QCheckBox*, kScanlistColumns>, kScanlists> boxes_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Setup > "ScanLists": the editor, modal.
void show_scanlists(QWidget* parent);

} // namespace qurel::tools
