/*
 * Edits ten rows of start, end and tag against the document, each row with a preset list that can
 * fill it. The constructor reads the presets, builds the controls and then shows the document's
 * rows; the order matters, since build() makes the list entries from records_ and show_rows()
 * needs the boxes to exist. After that the boxes hold the working values, and store(), run by Ok,
 * checks, formats and writes them back.
 */
#include "tools/searcheditor/widgets/search_events_dialog.h"

#include "controls/tool_window_look.h"
#include "controls/twips_rect.h"
#include "core/freq_check.h"
#include "core/key_filters.h"
#include "core/modified_flag.h"
#include "core/services.h"
#include "document/document.h"
#include "model/src_table.h"
#include "tools/searcheditor/widgets/filter_box.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qurel::tools {

const QString kSearchEventsCaption = QStringLiteral("Search Events:");

namespace {

constexpr int kFreqLength = 9;
constexpr int kFirstTagLength = 16; // the top row's box; the others take any length
constexpr int kRowTop = 360;
constexpr int kRowStep = 405;
constexpr int kBoxHeight = 315;
constexpr int kStartLeft = 480;
constexpr int kEndLeft = 1740;
constexpr int kTagLeft = 3000;
constexpr int kPresetLeft = 5100;
constexpr int kFreqWidth = 1140;
constexpr int kTagWidth = 1980;
constexpr int kPresetWidth = 4200;
// With ten rows this comes to 360 + 10 * 405 + 120 = 4530, so the buttons move down by themselves
// when kEventRows grows.
constexpr int kButtonsTop = kRowTop + kEventRows * kRowStep + 120;
constexpr int kButtonStep = 1140;
// Comes to 480 + 3 * 1140 + 120 = 4020; the last button ends at 480 + 2 * 1140 + 1035 = 3795,
// which leaves a gap before the note.
constexpr int kNoteLeft = kStartLeft + 3 * kButtonStep + 120; // after the three buttons

QLabel* label(const QString& text, QWidget* parent, const QRect& rect) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(rect);
    return l;
}

// Leaving a start or end box puts it through the frequency check.
void check_on_leave(FilterBox* box) {
    // The box keeps this hook itself, so the captured pointer is not used after the box is gone.
    box->on_focus_out = [box] {
        QString text = box->text();
        box->setText(check_freq(text));
    };
}

} // namespace

SearchEventsDialog::SearchEventsDialog(Document& doc, const QString& src_path, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    // The table has to be loaded before preset_records() is asked, or records_ would not belong to
    // the presets read from src_path.
    load_src_table(src_path);
    records_ = preset_records();
    build();
    show_rows(load_event_rows(doc_));
}

void SearchEventsDialog::build() {
    setWindowTitle(kSearchEventsCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    set_tool_window_look(this);
    label(QStringLiteral("Start:"), this, twips(kStartLeft, 120, kFreqWidth, 255));
    label(QStringLiteral("End:"), this, twips(kEndLeft, 120, kFreqWidth, 255));
    label(QStringLiteral("Alpha Tag:"), this, twips(kTagLeft, 120, kTagWidth, 255));
    label(QStringLiteral("Preset Search Ranges:"), this,
          twips(kPresetLeft, 120, kPresetWidth, 255));
    QStringList entries;
    for (int record : records_)
        entries << preset_text(record);
    for (int i = 0; i < kEventRows; ++i) {
        const int top = kRowTop + kRowStep * i;
        label(QString::number(i + 1), this, twips(120, top + 30, 300, 255));
        start_[size_t(i)] = new FilterBox(key_filter_freq, kFreqLength, this);
        end_[size_t(i)] = new FilterBox(key_filter_freq, kFreqLength, this);
        tag_[size_t(i)] = new FilterBox(name_key_accepted, i == 0 ? kFirstTagLength : 0, this);
        start_[size_t(i)]->setGeometry(twips(kStartLeft, top, kFreqWidth, kBoxHeight));
        end_[size_t(i)]->setGeometry(twips(kEndLeft, top, kFreqWidth, kBoxHeight));
        tag_[size_t(i)]->setGeometry(twips(kTagLeft, top, kTagWidth, kBoxHeight));
        check_on_leave(start_[size_t(i)]);
        check_on_leave(end_[size_t(i)]);
        auto* preset = new QComboBox(this);
        preset->setGeometry(twips(kPresetLeft, top, kPresetWidth, kBoxHeight));
        preset->addItems(entries);
        // A combo box selects its first entry when it is filled; -1 takes that back, so no row
        // seems to have a preset chosen that was never applied.
        preset->setCurrentIndex(-1);
        // activated comes from the user's choice alone, also when the same entry is picked again,
        // so a row edited by hand can be filled once more from its preset.
        connect(preset, &QComboBox::activated, this,
                [this, i](int entry) { choose_preset(i, entry); });
        preset_[size_t(i)] = preset;
    }
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    int left = kStartLeft;
    for (QPushButton* b : {ok_, cancel_, clear_}) {
        b->setGeometry(twips(left, kButtonsTop, 1035, 375));
        // Push buttons in a QDialog are auto-default, and Enter pressed in a text box would click
        // one of them without this.
        b->setAutoDefault(false);
        left += kButtonStep;
    }
    QLabel* note = label(
        QStringLiteral("Preset Search ranges are stored in src.txt file.    You "
                       "can edit src.txt in Notepad and add your personal preset "
                       "ranges."),
        this, twips(kNoteLeft, kButtonsTop - 60, kPresetLeft + kPresetWidth - kNoteLeft, 510));
    note->setWordWrap(true);
    QPalette blue = note->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    note->setPalette(blue);
    setFixedSize(twips(0, 0, kPresetLeft + kPresetWidth + 240, kButtonsTop + 660).size());

    connect(ok_, &QPushButton::clicked, this, &SearchEventsDialog::store);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Empties the frequencies but leaves the tags and the preset lists as they are; the document
    // is not touched until Ok.
    connect(clear_, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < kEventRows; ++i) {
            start_[size_t(i)]->clear();
            end_[size_t(i)]->clear();
        }
    });
}

EventRows SearchEventsDialog::rows() const {
    EventRows out;
    for (int i = 0; i < kEventRows; ++i)
        out[size_t(i)] = {start_[size_t(i)]->text(), end_[size_t(i)]->text(),
                          tag_[size_t(i)]->text()};
    return out;
}

void SearchEventsDialog::show_rows(const EventRows& rows) {
    for (int i = 0; i < kEventRows; ++i) {
        const EventRow& row = rows[size_t(i)];
        start_[size_t(i)]->setText(row.start);
        end_[size_t(i)]->setText(row.end);
        // The limit goes up before the text is set, since a longer tag would otherwise be cut on
        // its way in. A tag of 20 characters makes it 20, one of 5 leaves it at 16. The other rows
        // have no limit to raise.
        if (i == 0) tag_[0]->setMaxLength(std::max<int>(kFirstTagLength, row.tag.size()));
        tag_[size_t(i)]->setText(row.tag);
    }
}

void SearchEventsDialog::choose_preset(int row, int entry) {
    // entry is a position in the combo box and so also an index into records_, because build()
    // added the entries in that order; the value found there is the record number that
    // preset_row() takes.
    if (row < 0 || row >= kEventRows || entry < 0 || entry >= int(records_.size())) return;
    const EventRow chosen = preset_row(records_[size_t(entry)]);
    start_[size_t(row)]->setText(chosen.start);
    end_[size_t(row)]->setText(chosen.end);
    tag_[size_t(row)]->setText(chosen.tag);
}

// Works on a copy of the boxes. A half-open row stops it before anything is formatted or written,
// and the dialog stays open with the focus in that row's start box.
void SearchEventsDialog::store() {
    EventRows given = rows();
    if (const auto bad = half_open_row(given)) {
        prompter().message(half_open_message(*bad), kSearchEventsCaption);
        start_[size_t(*bad)]->setFocus();
        return;
    }
    format_event_rows(given);
    show_rows(given);
    // The modified flag is raised only when store_event_rows() returns true; the dialog closes
    // either way.
    if (store_event_rows(given, doc_)) set_data_modified(1);
    accept();
}

} // namespace qurel::tools
