/*
 * Lets the user copy, move or swap banks in a modal window and then refreshes the main form. build
 * creates the controls, chosen_job turns them into a BankJob, and apply checks that job, runs it
 * on the form's document and reloads both lists. A change of bank or operation sets
 * change_pending_, which enables Apply and makes Ok apply before it closes. The ticks of the data
 * boxes and the bank tag box come from the settings on opening and go back through done, which Ok
 * and Cancel both reach.
 */
#include "tools/memorymanager/widgets/memory_manager_window.h"

#include "controls/tool_window_look.h"
#include "controls/twips_rect.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/settings/store.h"
#include "core/tool_modes.h"
#include "core/widgets/window_settled.h"
#include "document/document.h"
#include "document/editor_form.h"
#include "tools/memorymanager/bank_engines.h"
#include "tools/memorymanager/bank_lists.h"
#include "controls/activation_band.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace qurel::tools {

const QString kMemoryManagerCaption = QStringLiteral("Edit Memory Banks");

namespace {

const QString kSection = QStringLiteral("bankedit");
// Settings keys of the three data boxes and of "Include Bank Tag".
const std::array<QString, 4> kChoiceKeys{QStringLiteral("opt1"), QStringLiteral("opt2"),
                                         QStringLiteral("opt3"), QStringLiteral("opt4")};

struct Placed {
    const char* text;
    QRect rect;
};
// The order must match the DataBox values, since boxes_ is filled and read by the same index.
const std::array<Placed, 3> kDataPlaces{{{"Frequencies", twips(240, 300, 1215, 255)},
                                         {"Talkgroups", twips(1500, 300, 1215, 255)},
                                         {"Trunk Settings", twips(2760, 300, 1395, 255)}}};
// The order must match BankOp: chosen_job casts the index of the checked button straight to a
// BankOp.
const std::array<Placed, 3> kOpButtons{{{"Copy", twips(240, 300, 1095, 255)},
                                        {"Move", twips(1560, 300, 855, 255)},
                                        {"Swap", twips(2880, 300, 915, 255)}}};

constexpr int kBoxGap = 4;      // pixels between two data boxes
constexpr int kFrameMargin = 8; // pixels between the last data box and the frame's edge

// Places the data boxes at their places, each wide enough for its caption in the font at
// hand and clear of the one before; returns the right edge of the last.
int place_data_boxes(const std::array<QCheckBox*, 3>& boxes) {
    int right = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        QRect r = kDataPlaces[i].rect;
        // A box keeps its own place unless the one before reaches into it: if that one ends at
        // 100, a box laid out at 98 moves to 104, while one laid out at 110 stays.
        r.moveLeft(std::max(r.left(), right + kBoxGap));
        r.setWidth(std::max(r.width(), boxes[i]->sizeHint().width()));
        boxes[i]->setGeometry(r);
        // Left plus width is the first pixel after the box; QRect::right() would give one less.
        right = r.x() + r.width();
    }
    return right;
}

QPushButton* face_button(QWidget* parent, const char* text, const QRect& rect, QColor face) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setGeometry(rect);
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(face.name()));
    return b;
}

} // namespace

MemoryManagerWindow::MemoryManagerWindow(EditorForm& form, QWidget* parent)
    : QDialog(parent), form_(form) {
    build();
    // Without trunking the frame is hidden, so the user could not tick anything in it. Frequencies
    // is ticked here, or apply would refuse each job for lack of data.
    if (!state().trunk_capable) {
        data_frame_->hide();
        boxes_[box_freqs]->setChecked(true);
        boxes_[box_tgroups]->setChecked(false);
        boxes_[box_tsets]->setChecked(false);
    }
    fill_lists();
    lists_[0]->setCurrentIndex(0);
    lists_[1]->setCurrentIndex(0);
    change_pending_ = false;
    apply_->setEnabled(false);
    // This must follow the ticks set above: it only adds ticks, so a stored 0 cannot clear
    // Frequencies on a model whose frame is hidden.
    restore_choices();
    hold_once_settled(*this, choice_writes_);
}

// Lays out the window in twips first and then widens it where the font needs more room. The
// pointers it fills are used by the rest of the class, so the constructor calls it before anything
// else.
void MemoryManagerWindow::build() {
    setWindowTitle(kMemoryManagerCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(twips(0, 0, 4575, 3885).size());
    set_tool_window_look(this);

    const std::array<Placed, 2> labels{
        {{"&Load Bank:", twips(120, 240, 855, 195)}, {"&Save Bank:", twips(120, 660, 915, 195)}}};
    const std::array<QRect, 2> list_rects{twips(1020, 180, 3375, 315), twips(1020, 600, 3375, 315)};
    for (size_t i = 0; i < lists_.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(labels[i].text), this);
        label->setGeometry(labels[i].rect);
        lists_[i] = new QComboBox(this);
        lists_[i]->setGeometry(list_rects[i]);
        label->setBuddy(lists_[i]);
        // activated fires only on a choice by the user, so refilling the lists or setting their
        // index in code does not mark a change.
        connect(lists_[i], &QComboBox::activated, this, [this] { mark_pending(); });
        // A font wider than the layout was drawn for would cut the caption's colon: the
        // label takes the width it needs and the list gives way on its left.
        const int overlap = label->x() + label->sizeHint().width() - lists_[i]->x();
        if (overlap > 0) {
            label->resize(label->sizeHint().width(), label->height());
            lists_[i]->setGeometry(lists_[i]->geometry().adjusted(overlap, 0, 0, 0));
        }
    }
    include_tag_ = new QCheckBox(QStringLiteral("Include Bank Tag"), this);
    include_tag_->setGeometry(twips(1020, 1020, 2115, 255));

    data_frame_ = new QGroupBox(QStringLiteral("Data:"), this);
    data_frame_->setGeometry(twips(180, 1320, 4215, 675));
    for (size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i] = new QCheckBox(QString::fromLatin1(kDataPlaces[i].text), data_frame_);
    auto* op_frame = new QGroupBox(QStringLiteral("Option:"), this);
    op_frame->setGeometry(twips(180, 2100, 4215, 675));
    for (size_t i = 0; i < ops_.size(); ++i) {
        ops_[i] = new QRadioButton(QString::fromLatin1(kOpButtons[i].text), op_frame);
        ops_[i]->setGeometry(kOpButtons[i].rect);
        // clicked, unlike toggled, stays silent when code checks a button, so the default set
        // below leaves no change pending.
        connect(ops_[i], &QRadioButton::clicked, this, [this] { mark_pending(); });
    }
    ops_[size_t(BankOp::Copy)]->setChecked(true);

    auto* commands = new QGroupBox(QStringLiteral("Commands:"), this);
    commands->setGeometry(twips(180, 2880, 4215, 855));
    apply_ = face_button(commands, "&Apply", twips(180, 300, 915, 435), QColor(192, 255, 255));
    cancel_ = face_button(commands, "Cancel", twips(1620, 300, 975, 435), QColor(255, 192, 192));
    ok_ = face_button(commands, "Ok", twips(3060, 300, 975, 435), QColor(192, 255, 192));

    // With a wider font than the layout was drawn for, the window, its frames and its lists
    // grow so that the data boxes' captions show whole.
    const int extra = std::max(0, place_data_boxes(boxes_) + kFrameMargin - data_frame_->width());
    if (extra > 0) {
        setFixedSize(width() + extra, height());
        for (QWidget* w :
             std::array<QWidget*, 5>{data_frame_, op_frame, commands, lists_[0], lists_[1]})
            w->resize(w->width() + extra, w->height());
    }
    connect(apply_, &QPushButton::clicked, this, &MemoryManagerWindow::apply);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (change_pending_) apply();
        accept();
    });
}

// Clearing a list drops its selection, so a caller that needs the chosen banks afterwards must set
// the indices again, as apply does.
void MemoryManagerWindow::fill_lists() {
    const QStringList entries = list_banks(form_.doc());
    for (QComboBox* list : lists_) {
        list->clear();
        list->addItems(entries);
    }
}

void MemoryManagerWindow::mark_pending() {
    change_pending_ = true;
    apply_->setEnabled(true);
}

// Takes a snapshot of the controls. List positions serve directly as bank indices because
// list_banks gives one entry per bank from 0 up; an empty list yields -1 for both banks, which
// apply turns away as equal.
BankJob MemoryManagerWindow::chosen_job() const {
    BankJob job;
    job.source = lists_[0]->currentIndex();
    job.dest = lists_[1]->currentIndex();
    for (size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i]->isChecked()) job.op = BankOp(i);
    job.freqs = boxes_[box_freqs]->isChecked();
    // A box the model hides runs no engine, whatever the stored choices ticked.
    const bool shown = !data_frame_->isHidden();
    job.tgroups = shown && boxes_[box_tgroups]->isChecked();
    job.tsets = shown && boxes_[box_tsets]->isChecked();
    job.include_tag = include_tag_->isChecked();
    return job;
}

// Runs in three stages: it refuses a job with equal banks or no data, runs the engines, and on
// success brings the window up to date. The job is read once at the start, so the later steps work
// with the banks that were really used.
void MemoryManagerWindow::apply() {
    change_pending_ = false;
    const BankJob job = chosen_job();
    if (job.source == job.dest) {
        prompter().message(QStringLiteral("From and To bank are the same"));
        return;
    }
    if (!job.freqs && !job.tgroups && !job.tsets) {
        prompter().message(QStringLiteral("Please select data to copy"));
        return;
    }
    // An empty text means success. On a problem the text is shown, and the lists and the Apply
    // button stay as they are.
    const QString problem = run_bank_job(form_.doc(), job);
    if (!problem.isEmpty()) {
        prompter().message(QStringLiteral("Error: ") + problem);
        return;
    }
    // Bank names and empty marks may differ after the job, so the entries are rebuilt and the two
    // selections put back from the job.
    fill_lists();
    lists_[0]->setCurrentIndex(job.source);
    lists_[1]->setCurrentIndex(job.dest);
    form_.leeg_status();
    change_pending_ = false;
    apply_->setEnabled(false);
}

void MemoryManagerWindow::restore_choices() {
    // The order of the targets must match kChoiceKeys and the sources in store_choices, or a tick
    // would come back on another box.
    std::array<QCheckBox*, 4> targets{boxes_[0], boxes_[1], boxes_[2], include_tag_};
    for (size_t i = 0; i < targets.size(); ++i)
        if (leading_number(read_setting(kChoiceKeys[i], QStringLiteral("0x"), kSection)) == 1)
            targets[i]->setChecked(true);
}

// Writes "1" or "0" for each box, also for those in a hidden frame. It runs through
// choice_writes_, not by a direct call.
void MemoryManagerWindow::store_choices() const {
    const std::array<const QCheckBox*, 4> sources{boxes_[0], boxes_[1], boxes_[2], include_tag_};
    for (size_t i = 0; i < sources.size(); ++i)
        write_setting(kChoiceKeys[i],
                      sources[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                      kSection);
}

// QDialog's accept and reject both end here, so the choices are handed over for storing even when
// the user cancels.
void MemoryManagerWindow::done(int result) {
    choice_writes_.write();
    QDialog::done(result);
}

void MemoryManagerWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The white ground comes first because it covers the whole window and would wipe out a band
    // painted before it.
    painter.fillRect(rect(), Qt::white);
    paint_activation_band(painter, width(), height());
    QDialog::paintEvent(event);
}

void open_memory_manager(EditorForm& form, QWidget* parent) {
    form.valideer();
    tool_modes().bankedit_mode = QStringLiteral("Memory Manager1");
    MemoryManagerWindow window(form, parent);
    window.exec();
    // These refreshes do not depend on how the window was closed: Apply may already have changed
    // the document before the user pressed Cancel.
    form.apply_trunks();
    form.apply_bnames();
    form.leeg_status();
}

} // namespace qurel::tools
