/*
 * Collects a channel range, a start frequency, a step and the values to fill in, and has easy_fill
 * write them to the document. The constructor builds every widget first; adapt_to_model then hides
 * those the model has no use for and fills the lists. A run goes from form(), which copies the
 * widgets into an EasyFillForm, through easy_fill, which may correct that form, to show_corrected,
 * which puts it back on screen. The maps ef_ and ec_ hold the flag boxes and their value lists
 * under the same FlagBox index.
 */
#include "tools/channeltools/widgets/easy_fill_window.h"

#include "core/freq_check.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "core/model_profile.h"
#include "model/model_state.h"
#include "model/value_lists.h"
#include "tools/channeltools/channel_numbers.h"
#include "tools/channeltools/widgets/key_validator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qurel::tools {

const QString kEasyFillCaption = QStringLiteral("Easy Fill Current Bank:");

namespace {

constexpr int kRangeDigits = 4;
constexpr int kStartLength = 10;

const QString kSelectAll = QStringLiteral("Select All");
const QString kUnselectAll = QStringLiteral("Unselect All");

// The on/off boxes, their captions and the fill field each sets.
struct SwitchBox {
    // Two separate numberings: index finds the widgets in ef_ and ec_, field finds the place in
    // the switch arrays of EasyFillForm.
    int index;
    const char* caption;
    FillSwitch field;
};
// build() and form() both loop over this table, so a new row gets its box, its On/Off list and its
// transfer to the form. Hiding it on models without the column has to be added in
// adapt_to_model().
const SwitchBox kSwitchBoxes[] = {
    {EasyFillWindow::ef_attenuator, "Attenuator", switch_attenuator},
    {EasyFillWindow::ef_delay, "Delay On", switch_delay},
    {EasyFillWindow::ef_lockout, "LockOut", switch_lockout},
    {EasyFillWindow::ef_amplifier, "RF Amplifier", switch_amplifier},
};

// The step texts hold digits, "-" and ".".
bool step_key_accepted(int key) { return (key >= '0' && key <= '9') || key == '-' || key == '.'; }

// Looks at the grid of page 0, whichever page is current. A missing grid, an empty caption or a
// result of 0 or less from caption_column counts as no column.
bool has_column(const Document& doc, const QString& caption) {
    const Grid* g = doc.convgrid(0);
    return g && !caption.isEmpty() && caption_column(*g, caption) > 0;
}

} // namespace

EasyFillWindow::EasyFillWindow(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    // build() has to run first, since adapt_to_model() uses the widgets and map entries it
    // creates.
    build();
    adapt_to_model();
}

void EasyFillWindow::build() {
    setWindowTitle(kEasyFillCaption);
    auto* top = new QVBoxLayout(this);

    auto* range = new QGroupBox(QStringLiteral("Select Channel Range:"), this);
    auto* rl = new QGridLayout(range);
    from_ = digits_box(range, kRangeDigits);
    to_ = digits_box(range, kRangeDigits);
    // These two texts remain when the current page has no grid; otherwise adapt_to_model()
    // replaces them with a proposed range.
    from_->setText(QStringLiteral("1"));
    to_->setText(QStringLiteral("100"));
    default_ = new QPushButton(QStringLiteral("Default"), range);
    all_ = new QPushButton(QStringLiteral("All Channels"), range);
    rl->addWidget(new QLabel(QStringLiteral("From channel:"), range), 0, 0);
    rl->addWidget(from_, 0, 1);
    rl->addWidget(default_, 0, 2);
    rl->addWidget(new QLabel(QStringLiteral("To channel:"), range), 1, 0);
    rl->addWidget(to_, 1, 1);
    rl->addWidget(all_, 1, 2);
    top->addWidget(range);

    auto* freqs = new QGroupBox(this);
    auto* fl = new QGridLayout(freqs);
    start_ = freq_box(freqs, kStartLength);
    start_->setText(QStringLiteral("406.0000"));
    // Lets eventFilter() see the box lose the focus, where the frequency is checked.
    start_->installEventFilter(this);
    step_ = new QComboBox(freqs);
    step_->setEditable(true);
    // A step typed by hand is used as text but not added to the list when Enter is pressed.
    step_->setInsertPolicy(QComboBox::NoInsert);
    step_->lineEdit()->setValidator(new KeyValidator(step_key_accepted, step_));
    stop_on_ = new QCheckBox(QStringLiteral("Stop:"), freqs);
    stop_ = freq_box(freqs);
    fl->addWidget(new QLabel(QStringLiteral("Start:"), freqs), 0, 0);
    fl->addWidget(start_, 0, 1);
    fl->addWidget(new QLabel(QStringLiteral("MHz"), freqs), 0, 2);
    fl->addWidget(new QLabel(QStringLiteral("Step:"), freqs), 1, 0);
    fl->addWidget(step_, 1, 1);
    fl->addWidget(new QLabel(QStringLiteral("kHz"), freqs), 1, 2);
    fl->addWidget(stop_on_, 2, 0);
    fl->addWidget(stop_, 2, 1);
    fl->addWidget(new QLabel(QStringLiteral("MHz"), freqs), 2, 2);
    top->addWidget(freqs);

    auto* fill = new QGroupBox(QStringLiteral("Fill Range With:"), this);
    auto* gl = new QGridLayout(fill);
    int row = 0;
    // row is captured by reference, so a box lands in whatever row the caller has reached; the
    // caller moves row on. Each change of the tick enables Apply again, which apply() switches off
    // after a run. apply_ is created further down, which is fine as long as no box is ticked
    // before then.
    auto add_flag = [&](int index, const QString& caption) {
        auto* box = new QCheckBox(caption, fill);
        ef_[index] = box;
        gl->addWidget(box, row, 0);
        connect(box, &QCheckBox::toggled, this, [this] { apply_->setEnabled(true); });
        return box;
    };
    // activated reports choices made by the user and not changes made by code, so filling the
    // lists does not touch Apply.
    auto add_list = [&](int index) {
        auto* list = new QComboBox(fill);
        ec_[index] = list;
        gl->addWidget(list, row, 1);
        connect(list, &QComboBox::activated, this, [this] { apply_->setEnabled(true); });
        return list;
    };
    add_flag(ef_frequency, QStringLiteral("Frequency:"));
    ++row;
    add_flag(ef_tag, QStringLiteral("Alpha Tag:"));
    tag_ = name_box(fill, state().alpha_len + 1);
    gl->addWidget(tag_, row, 1);
    tag_count_ = new QLabel(QStringLiteral("0"), fill);
    tag_count_->setToolTip(QStringLiteral("number of characters"));
    gl->addWidget(tag_count_, row, 2);
    ++row;
    // Both boxes share one row; row moves on with the second.
    series_ = new QCheckBox(QStringLiteral("Fill Series"), fill);
    freq_tag_ = new QCheckBox(QStringLiteral("Use Frequency As Tag"), fill);
    gl->addWidget(series_, row, 1);
    gl->addWidget(freq_tag_, row++, 2);
    // Each list starts at "On", as QComboBox selects the first item added to an empty list that is
    // not editable.
    for (const SwitchBox& s : kSwitchBoxes) {
        add_flag(s.index, QString::fromLatin1(s.caption));
        QComboBox* list = add_list(s.index);
        list->addItems({QStringLiteral("On"), QStringLiteral("Off")});
        ++row;
    }
    add_flag(ef_tone, QStringLiteral("PL/DPL:"));
    // The tone list lives in ctc_, not in ec_. ec_ has no entry for ef_tone, ef_frequency or
    // ef_tag, and value_list() throws std::out_of_range for them.
    ctc_ = new QComboBox(fill);
    gl->addWidget(ctc_, row, 1);
    auto_ = new QCheckBox(QStringLiteral("Auto Increase"), fill);
    auto_->setToolTip(QStringLiteral("Auto Increase Tone Setting"));
    gl->addWidget(auto_, row++, 2);
    add_flag(ef_mode, QStringLiteral("Mode:"));
    add_list(ef_mode);
    top->addWidget(fill);

    auto* buttons = new QHBoxLayout;
    apply_ = coloured_button(QStringLiteral("Apply"), kApplyColor, this);
    ok_ = coloured_button(QStringLiteral("Ok"), kOkColor, this);
    cancel_ = coloured_button(QStringLiteral("Cancel"), kCancelColor, this);
    select_all_ = new QPushButton(kSelectAll, this);
    // Without this, Enter in one of the line edits could press a button and start a fill or close
    // the window.
    for (QPushButton* b : {apply_, ok_, cancel_, select_all_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);

    auto* info = new QGroupBox(QStringLiteral("Info:"), this);
    auto* il = new QVBoxLayout(info);
    for (const char* text :
         {"Example: Start = 88.00 and step = 100 kHz will fill the bank with 88.00 - 88.10 - "
          "88.20 - 88.30 etc.",
          " With Easy Fill you can setup a bank with ascending frequencies. Enter a start "
          "frequency and a step and JIX will calculate all remaining frequencies."}) {
        auto* l = new QLabel(QString::fromLatin1(text), info);
        l->setWordWrap(true);
        il->addWidget(l);
    }
    top->addWidget(info);

    // Connected after the first texts are set and after apply_ exists, because the slot uses
    // apply_ at once.
    connect(from_, &QLineEdit::textChanged, this, [this] { apply_->setEnabled(true); });
    connect(to_, &QLineEdit::textChanged, this, [this] { apply_->setEnabled(true); });
    connect(tag_, &QLineEdit::textChanged, this,
            [this](const QString& t) { tag_count_->setText(QString::number(t.size())); });
    // The toggled state goes straight into setDisabled: ticking greys out the tag box, unticking
    // frees it. Its text is kept, and form() reads it either way.
    connect(freq_tag_, &QCheckBox::toggled, tag_, &QWidget::setDisabled);
    connect(default_, &QPushButton::clicked, this, [this] {
        // The hundreds numbering has no bank range to propose.
        if (state().chan_numbering != 2) set_range(bank_range(state().current_page));
    });
    connect(all_, &QPushButton::clicked, this, [this] { set_range(all_channels_range()); });
    connect(select_all_, &QPushButton::clicked, this, &EasyFillWindow::select_all);
    connect(apply_, &QPushButton::clicked, this, &EasyFillWindow::apply);
    // Runs the fill even if Apply has just done so. A notice from the fill is shown before
    // accept() closes the window.
    connect(ok_, &QPushButton::clicked, this, [this] {
        apply();
        accept();
    });
    // Closes the window and no more: what an earlier Apply filled in stays in the document.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void EasyFillWindow::adapt_to_model() {
    const ProgramState& s = state();
    // The proposal is made from the row and the selected end row of the grid on the current page.
    if (const Grid* g = doc_.convgrid(s.current_page))
        set_range(proposed_range(g->row(), g->row_sel(), s.current_page));
    const bool delay = has_column(doc_, QStringLiteral("Delay"));
    const bool mode = has_column(doc_, QStringLiteral("Mode"));
    const bool tone = has_column(doc_, model_state().tone_caption);
    const bool attenuator = has_column(doc_, QStringLiteral("Attenuator"));
    const bool amplifier = has_column(doc_, QStringLiteral("RF Amplifier"));
    // The tag widgets depend on the model profile, unlike the others, which depend on a column in
    // the grid.
    const bool tags = model_profile().tag_tools != 0;
    for (QWidget* w : {static_cast<QWidget*>(ef_[ef_tag]), static_cast<QWidget*>(tag_),
                       static_cast<QWidget*>(tag_count_), static_cast<QWidget*>(series_),
                       static_cast<QWidget*>(freq_tag_)})
        w->setVisible(tags);
    // The qualified name is needed: inside the class, plain value_list means the member function.
    // The same holds for step_list and tone_list below.
    for (const ComboItem& item : qurel::model::value_list(QStringLiteral("Mode")))
        ec_[ef_mode]->addItem(item.text);
    // Each index listed must be in both ef_ and ec_, since operator[] on a missing one would
    // insert a null pointer that the loop then uses. ef_lockout is not listed and stays visible on
    // all models.
    const std::pair<int, bool> shown[] = {
        {ef_delay, delay}, {ef_mode, mode}, {ef_amplifier, amplifier}, {ef_attenuator, attenuator}};
    for (const auto& [index, on] : shown) {
        ef_[index]->setVisible(on);
        ec_[index]->setVisible(on);
    }
    // The last match wins: "Skip" replaces "Select", and model 245 replaces either with "Avoid:".
    // Only the caption changes; the box keeps its index and its form field.
    QString lock = QStringLiteral("LockOut");
    if (has_column(doc_, QStringLiteral("Select"))) lock = QStringLiteral("Select");
    if (has_column(doc_, QStringLiteral("Skip"))) lock = QStringLiteral("Skip");
    if (s.modelnumber == 245) lock = QStringLiteral("Avoid:");
    ef_[ef_lockout]->setText(lock);
    for (QWidget* w : {static_cast<QWidget*>(ef_[ef_tone]), static_cast<QWidget*>(ctc_),
                       static_cast<QWidget*>(auto_)})
        w->setVisible(tone);
    step_->addItems(qurel::tools::step_list());
    // Has to follow addItems, as an index cannot be selected in a list that is still empty.
    step_->setCurrentIndex(kDefaultStepIndex);
    ctc_->addItems(qurel::tools::tone_list());
}

// A changed text fires textChanged on the box, so a new range also enables Apply.
void EasyFillWindow::set_range(const ChannelRange& range) {
    from_->setText(range.from);
    to_->setText(range.to);
}

void EasyFillWindow::select_all() {
    // The caption of the button is the only record of what the next click does. The attenuator box
    // is left as it is in both directions.
    const bool tick = select_all_->text() == kSelectAll;
    // Only boxes the window offers: a hidden box would write an unseen value.
    for (auto& [index, box] : ef_)
        if (index != ef_attenuator && !box->isHidden()) box->setChecked(tick);
    // Ticks made by hand do not alter the caption: with all boxes ticked one by one, the first
    // click ticks them again and the second clears them.
    select_all_->setText(tick ? kUnselectAll : kSelectAll);
}

// Copies every field whether its box is ticked or not; the on flags tell which ones count.
EasyFillForm EasyFillWindow::form() const {
    EasyFillForm f;
    f.from = from_->text();
    f.to = to_->text();
    f.start = start_->text();
    // currentText gives the typed text of the editable list, so a step that is not in the list
    // gets through.
    f.step = step_->currentText();
    f.stop = stop_->text();
    f.stop_on = stop_on_->isChecked();
    f.freq_on = ef_.at(ef_frequency)->isChecked();
    // A hidden tag box counts as off, and so does a hidden freq_tag_ below. The tone, mode and
    // switch boxes are taken as they are: they start unticked, and select_all() passes over hidden
    // ones.
    f.tag_on = ef_.at(ef_tag)->isChecked() && !ef_.at(ef_tag)->isHidden();
    f.tag = tag_->text();
    f.series = series_->isChecked();
    f.freq_as_tag = freq_tag_->isChecked() && !freq_tag_->isHidden();
    f.tone_on = ef_.at(ef_tone)->isChecked();
    f.tone_index = ctc_->currentIndex();
    f.auto_increase = auto_->isChecked();
    f.mode_on = ef_.at(ef_mode)->isChecked();
    f.mode_value = ec_.at(ef_mode)->currentText();
    // .at is used because the method is const and operator[] of std::map is not.
    for (const SwitchBox& s : kSwitchBoxes) {
        f.switch_on[s.field] = ef_.at(s.index)->isChecked();
        f.switch_value[s.field] = ec_.at(s.index)->currentText();
    }
    return f;
}

// Writes the form back after a fill, so the window shows the values as easy_fill left them.
void EasyFillWindow::show_corrected(const EasyFillForm& f) {
    set_text_quietly(from_, f.from);
    set_text_quietly(to_, f.to);
    start_->setText(f.start);
    stop_->setText(f.stop);
    step_->setEditText(f.step);
    stop_on_->setChecked(f.stop_on);
    // A change of this tick would enable Apply through toggled. The blocker keeps the box silent
    // until the function ends.
    const QSignalBlocker block(ef_[ef_tag]);
    ef_[ef_tag]->setChecked(f.tag_on);
}

// f is not const, as easy_fill may correct it in place and show_corrected displays the outcome.
void EasyFillWindow::apply() {
    EasyFillForm f = form();
    const EasyFillResult result = easy_fill(doc_, f);
    show_corrected(f);
    // Comes after show_corrected, so no signal from the write-back can leave the button enabled. A
    // change to the range, a flag box or one of the lists in ec_ enables it again.
    apply_->setEnabled(false);
    // Shown last, when the fields and the button are already up to date. An empty notice means
    // there is nothing to tell.
    if (!result.notice.isEmpty()) prompter().message(result.notice);
}

// Replaces the start text with the result of check_freq once the box loses the focus, not at each
// key. The event is then passed to QDialog::eventFilter and not swallowed, so the box still
// handles its own loss of focus.
bool EasyFillWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == start_ && event->type() == QEvent::FocusOut) {
        QString text = start_->text();
        start_->setText(check_freq(text));
    }
    return QDialog::eventFilter(watched, event);
}

// exec() blocks until the window closes, and the window keeps a reference to doc, so doc must live
// that long. No result is returned, because a fill goes straight into the document.
void show_easy_fill(QWidget* parent, Document& doc) {
    EasyFillWindow w(doc, parent);
    w.exec();
}

} // namespace qurel::tools
