/*
 * One dialog serves two tools and two kinds of label source. build reads justify_mode and
 * dynamic_mode once, creates the widgets for every combination and shows those that fit, so the
 * modes must be set before the window is constructed. Apply and Ok both go through apply, which
 * has choice turn the widgets into a TagToolChoice and passes it to apply_tag_tools with the form
 * and the targets. The form is kept by reference and must outlive the window, while the targets
 * are copied.
 */
#include "tools/channeltools/widgets/tag_tools_window.h"

#include "controls/twips_rect.h"
#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/tool_modes.h"
#include "tools/channeltools/channel_tool_state.h"
#include "tools/channeltools/widgets/key_validator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace qurel::tools {

namespace {

constexpr int kClientWidth = 3150;
constexpr int kFrameLeft = 180;
constexpr int kStripLeft = 120;
constexpr int kStripHeight = 495;
constexpr int kBottomMargin = 120;

// A caption with a place in twips, where left and top count from the parent widget, not from the
// window.
struct Place {
    const char* caption;
    int left, top, width, height;
};

// The table is indexed by TagSet, and kKindBoxes below by TreeKind, so rows must stay in the order
// of those enums.
constexpr Place kSetBoxes[kTagSets] = {{"Channel Tags", 180, 300, 2475, 315},
                                       {"Bankname Tags", 180, 660, 2475, 315},
                                       {"TalkGroup Tags", 180, 1020, 2535, 315},
                                       {"Custom Search Tags", 360, 1500, 2535, 255}};
constexpr Place kKindBoxes[kTreeKinds] = {{"System Names", 240, 300, 2475, 255},
                                          {"Site Names", 240, 660, 2475, 255},
                                          {"Group Names", 240, 1020, 2475, 255},
                                          {"Conv frequencies Names", 240, 1380, 2505, 255},
                                          {"Talkgroup Names", 240, 1740, 2505, 255}};
constexpr Place kAligns[] = {
    {"Left", 180, 300, 675, 255}, {"Center", 900, 300, 855, 255}, {"Right", 1860, 300, 795, 255}};
constexpr Place kCases[] = {{"Lower case", 240, 240, 2535, 255},
                            {"Upper case", 240, 480, 2475, 255},
                            {"Proper Case", 240, 720, 2475, 255},
                            {"MiXeD CaSe", 240, 960, 2475, 255}};

// W needs a constructor taking a text and a parent, as the group box, check box and radio button
// have.
template <typename W> W* placed(QWidget* parent, const Place& p) {
    auto* w = new W(QString::fromLatin1(p.caption), parent);
    w->setGeometry(twips(p.left, p.top, p.width, p.height));
    return w;
}

} // namespace

TagToolsWindow::TagToolsWindow(EditorForm& form, const TagToolTargets& targets, QWidget* parent)
    : QDialog(parent), form_(form), targets_(targets) {
    build();
}

void TagToolsWindow::build() {
    const bool dynamic = channel_tool_state().dynamic_mode != 0;
    // Zero stands for justifying, any other value for converting case.
    const bool justify = tool_modes().justify_mode == 0;
    layout_ = tag_tools_layout(tool_modes().justify_mode, dynamic);
    setWindowTitle(justify ? QStringLiteral("Justify Alpha Tags:")
                           : QStringLiteral("Convert Alpha Tags:"));
    setStyleSheet(QStringLiteral("QDialog, QGroupBox, QCheckBox, QRadioButton "
                                 "{ background-color: white; }"));

    grid_frame_ = placed<QGroupBox>(this, {"Select:", kFrameLeft, 120, 2835, 1695});
    // The custom search box is a child of the window, so its place includes the frame's offset:
    // left 180 + 180 = 360, and top 120 + 1380 = 1500, one step of 360 below the talkgroup box.
    // The cast gives both branches of the conditional a common type.
    for (int k = 0; k < kTagSets; ++k)
        sets_[size_t(k)] = placed<QCheckBox>(
            k == tags_search ? static_cast<QWidget*>(this) : grid_frame_, kSetBoxes[k]);
    sets_[tags_talkgroup]->setVisible(state().trunk_capable != 0);
    sets_[tags_search]->setVisible(model_profile().has_search_ranges != 0);

    // This frame has the same left, top and width as the grid frame; the dynamic mode decides
    // which of the two is shown.
    tree_frame_ = placed<QGroupBox>(this, {"Select", kFrameLeft, 120, 2835, 2115});
    for (int k = 0; k < kTreeKinds; ++k)
        kinds_[size_t(k)] = placed<QCheckBox>(tree_frame_, kKindBoxes[k]);
    if (state().modelnumber == 245)
        kinds_[tree_groups]->setText(QStringLiteral("Department Names"));
    grid_frame_->setVisible(!dynamic);
    tree_frame_->setVisible(dynamic);

    auto* holder = new QWidget(this);
    holder->setGeometry(twips(60, layout_.picture1_top, 6075, layout_.picture1_height));
    // The alignment and case frames also share one spot inside the holder. Their radio buttons
    // form two independent groups because each set has its own frame as parent.
    align_frame_ = placed<QGroupBox>(holder, {"Alignment:", 120, 60, 2835, 735});
    case_frame_ = placed<QGroupBox>(holder, {"Convert To:", 120, 60, 2835, 1280});
    for (size_t k = 0; k < aligns_.size(); ++k)
        aligns_[k] = placed<QRadioButton>(align_frame_, kAligns[k]);
    for (size_t k = 0; k < cases_.size(); ++k)
        cases_[k] = placed<QRadioButton>(case_frame_, kCases[k]);
    // Both groups get a default, even the one that stays hidden, so choice finds one checked
    // button in each.
    aligns_[align_left]->setChecked(true);
    cases_[case_upper]->setChecked(true);
    align_frame_->setVisible(justify);
    case_frame_->setVisible(!justify);

    apply_ = coloured_button(QStringLiteral("Apply"), kApplyColor, this);
    cancel_ = coloured_button(QStringLiteral("Cancel"), kCancelColor, this);
    ok_ = coloured_button(QStringLiteral("Ok"), kOkColor, this);
    // 60 twips above and below a button of 375 make up the strip height of 495. The Ok button ends
    // at 120 + 2040 + 855 = 3015, level with the right edge of the frames at 180 + 2835.
    const int strip = layout_.picture2_top + 60;
    apply_->setGeometry(twips(kStripLeft, strip, 915, 375));
    cancel_->setGeometry(twips(kStripLeft + 1020, strip, 915, 375));
    ok_->setGeometry(twips(kStripLeft + 2040, strip, 855, 375));
    setFixedSize(
        twips(0, 0, kClientWidth, layout_.picture2_top + kStripHeight + kBottomMargin).size());

    connect(apply_, &QPushButton::clicked, this, &TagToolsWindow::apply);
    connect(ok_, &QPushButton::clicked, this, [this] {
        apply();
        beep();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

TagToolChoice TagToolsWindow::choice() const {
    TagToolChoice c;
    // A box hidden for this model does not count even if it is ticked. isHidden looks at the box's
    // own flag, whereas isVisible would be false for every box until the window itself is shown.
    for (size_t k = 0; k < sets_.size(); ++k)
        c.sets[k] = sets_[k]->isChecked() && !sets_[k]->isHidden();
    for (size_t k = 0; k < kinds_.size(); ++k)
        c.kinds[k] = kinds_[k]->isChecked();
    // The index of the checked button is the value passed on, so kAligns and kCases must keep the
    // order of the alignment and case constants.
    for (size_t k = 0; k < aligns_.size(); ++k)
        if (aligns_[k]->isChecked()) c.alignment = int(k);
    for (size_t k = 0; k < cases_.size(); ++k)
        if (cases_[k]->isChecked()) c.case_choice = int(k);
    return c;
}

// An empty text from apply_tag_tools means success; any other text is shown to the user and turns
// the result to false.
bool TagToolsWindow::apply() {
    const QString message = apply_tag_tools(form_, choice(), targets_);
    if (message.isEmpty()) return true;
    prompter().message(message);
    return false;
}

void show_tag_tools(QWidget* parent, EditorForm& form, const TagToolTargets& targets) {
    TagToolsWindow w(form, targets, parent);
    w.exec();
}

} // namespace qurel::tools
