// The alpha-tag tools window: "Justify Alpha Tags:" or "Convert Alpha Tags:" by the mode the
// opening menu item set, the kinds of labels to treat, one alignment or one case, and
// Apply, Cancel and Ok.
#pragma once

#include "core/namespaces.h"
#include "tools/channeltools/tag_tools.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qurel::document {
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

class TagToolsWindow : public QDialog {
    Q_OBJECT
public:
    TagToolsWindow(EditorForm& form, const TagToolTargets& targets, QWidget* parent = nullptr);

    QCheckBox* set_box(TagSet set) const { return sets_[size_t(set)]; }
    QCheckBox* kind_box(TreeKind kind) const { return kinds_[size_t(kind)]; }
    QRadioButton* alignment(int i) const { return aligns_[size_t(i)]; }
    QRadioButton* case_option(int i) const { return cases_[size_t(i)]; }
    QGroupBox* grid_frame() const { return grid_frame_; }
    QGroupBox* tree_frame() const { return tree_frame_; }
    QGroupBox* alignment_frame() const { return align_frame_; }
    QGroupBox* case_frame() const { return case_frame_; }
    QPushButton* apply_button() const { return apply_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }
    // The heights the window was laid out with (twips).
    const TagToolsLayout& computed_layout() const { return layout_; }

    // "Apply": false when it ended with the message.
    bool apply();

private:
    void build();
    TagToolChoice choice() const;

    EditorForm& form_;
    TagToolTargets targets_;
    TagToolsLayout layout_;
    std::array<QCheckBox*, kTagSets> sets_{};
    std::array<QCheckBox*, kTreeKinds> kinds_{};
    std::array<QRadioButton*, 3> aligns_{};
    std::array<QRadioButton*, 4> cases_{};
    QGroupBox* grid_frame_ = nullptr;
    QGroupBox* tree_frame_ = nullptr;
    QGroupBox* align_frame_ = nullptr;
    QGroupBox* case_frame_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The two "Advanced >" items: justify_mode is set by the item, then the window, modal.
void show_tag_tools(QWidget* parent, EditorForm& form, const TagToolTargets& targets = {});

} // namespace qurel::tools
