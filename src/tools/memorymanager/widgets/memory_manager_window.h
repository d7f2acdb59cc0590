// The memory manager window "Edit Memory Banks": source and destination bank lists, the
// kinds of data, Copy/Move/Swap, "Include Bank Tag", and Apply, Cancel and Ok.
#pragma once

#include "core/namespaces.h"
#include "core/settings/writes.h"
#include "tools/memorymanager/bank_job.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qurel::document {
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

// The caption of the window.
extern const QString kMemoryManagerCaption;

class MemoryManagerWindow : public QDialog {
    Q_OBJECT
public:
    // Data boxes, in the order their engines run.
    enum DataBox {
        box_freqs,
        box_tgroups,
        box_tsets,
        kDataBoxes
    };

    explicit MemoryManagerWindow(EditorForm& form, QWidget* parent = nullptr);

    QComboBox* source_list() const { return lists_[0]; }
    QComboBox* dest_list() const { return lists_[1]; }
    QCheckBox* data_box(DataBox box) const { return boxes_[size_t(box)]; }
    QCheckBox* include_tag_box() const { return include_tag_; }
    QRadioButton* op_button(BankOp op) const { return ops_[size_t(op)]; }
    QPushButton* apply_button() const { return apply_; }
    QPushButton* cancel_button() const { return cancel_; }
    QPushButton* ok_button() const { return ok_; }
    bool change_pending() const { return change_pending_; }

    // Runs the chosen operation (the "Apply" button).
    void apply();

protected:
    void paintEvent(QPaintEvent* event) override;
    void done(int result) override;

private:
    void build();
    void restore_choices();
    void store_choices() const;
    void fill_lists();
    void mark_pending();
    BankJob chosen_job() const;

    EditorForm& form_;
    std::array<QComboBox*, 2> lists_{};
    std::array<QCheckBox*, kDataBoxes> boxes_{};
    std::array<QRadioButton*, 3> ops_{};
    QCheckBox* include_tag_ = nullptr;
    QGroupBox* data_frame_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool change_pending_ = false;
    // The four choices the close stores, held once the window shows the stored ones.
    SettingsWrites choice_writes_{[this] { store_choices(); }};
};

// The Edit menu's "Copy/Move/Swap Banks": validates the document, shows the window modally,
// then lets the trunk panel, the bank names and the occupancy strip show the result.
void open_memory_manager(EditorForm& form, QWidget* parent);

} // namespace qurel::tools
