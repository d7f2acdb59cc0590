/*
 * Lays out the scanner settings page and keeps its controls and the document's settings values in
 * step. User changes go from a control's signal into the document and mark it modified; changes
 * from the document's side come back through the panel_values_changed notification, which runs
 * refresh. The refreshing_ flag separates the two directions, so that showing a value does not
 * count as editing it.
 */
#include "mainwin/settings_page100.h"

#include "core/modified_flag.h"
#include "core/key_filters.h"
#include "core/program_state.h"
#include "document/document.h"
#include "mainwin/filtered_edit.h"
#include "mainwin/twips_layout.h"
#include "model/widgets/fill_combo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qurel::mainwin {

namespace {

// Frames of the page (twips).
constexpr int kGeneralLeft = 120, kGeneralWidth = 5400;
constexpr int kPriorityLeft = 5640, kPriorityWidth = 3600;
constexpr int kFrameTop = 120, kFrameHeight = 2640;
constexpr int kLowerTop = 2880, kLowerHeight = 2400;

// One tick box: element indexes both the document's chk_prio values and the page's prio_ array;
// the position is in twips within its frame.
struct Box {
    int element;
    const char* caption;
    int left, top, width;
};

constexpr Box kGeneralBoxes[] = {
    {chk_key_beeps_off, "Disable Key Beeps", 180, 300, 2400},
    {chk_dim_backlight, "Dim BackLight (PSR-200 / PRO-404)", 180, 600, 4800},
    {chk_scan_down, "Scan Down", 180, 900, 2400},
    {chk_backlight_on, "Backlight On (PSR-100)", 180, 1200, 2800},
};
constexpr Box kPriorityBoxes[] = {
    {chk_prio_on, "Enabled", 180, 300, 1500},
    {chk_prio_delay, "Delay", 1800, 300, 1500},
};
constexpr const char* kWxCaptions[7] = {"#1: 162.400 ", "#2: 162.425 ", "#3: 162.450",
                                        "#4: 162.475",  "#5: 162.500",  "#6: 162.525",
                                        "#7: 162.550"};

} // namespace

// band_split is cleared first and set only for a stored value of exactly 1. The function reads the
// document and not the box, so the new tick must be stored before the call.
void chk_prio_click(const Document& doc, int element) {
    if (element != chk_dts96) return;
    state().band_split = kFalse;
    if (doc.chk_prio[chk_dts96] == 1) state().band_split = kTrue;
}

void refill_subtones(const QComboBox* mode, QComboBox* subtone) {
    fill_combo(subtone, mode->currentText() == QLatin1String("DCS") ? QStringLiteral("DCS")
                                                                    : QStringLiteral("CTCSS"));
    // Filling an empty combo box can select its first entry by itself, so the selection is removed
    // after the fill.
    subtone->setCurrentIndex(-1);
}

SettingsPage100::SettingsPage100(Document& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    auto* general = twips_frame(this, "General Settings:", kGeneralLeft, kFrameTop, kGeneralWidth,
                                kFrameHeight);
    for (const Box& b : kGeneralBoxes)
        add_check(general, b.element, b.caption, b.left, b.top, b.width);
    auto* enable = new QLabel(QStringLiteral("Enable Banks:"), general);
    place_twips(enable, 180, 1560, 1500, 255);
    // Bank boxes stand five to a row. For i = 7 the column is 2 and the row 1, which gives left
    // 180 + 1140 = 1320 and top 1860 + 300 = 2160; the box is labelled 8.
    for (int n = chk_bank_first; n <= chk_bank_last; ++n) {
        const int i = n - chk_bank_first;
        add_check(general, n, "", 180 + 570 * (i % 5), 1860 + 300 * (i / 5), 570)
            ->setText(QString::number(i + 1));
    }
    all_on_ = new QPushButton(QStringLiteral("All On"), general);
    all_off_ = new QPushButton(QStringLiteral("All Off"), general);
    place_twips(all_on_, 3180, 1830, 900, 285);
    place_twips(all_off_, 4200, 1830, 900, 285);
    connect(all_on_, &QPushButton::clicked, this, [this] { banks_on(true); });
    connect(all_off_, &QPushButton::clicked, this, [this] { banks_on(false); });

    auto* priority =
        twips_frame(this, "Priority:", kPriorityLeft, kFrameTop, kPriorityWidth, kFrameHeight);
    for (const Box& b : kPriorityBoxes)
        add_check(priority, b.element, b.caption, b.left, b.top, b.width);
    auto* freq_label = new QLabel(QStringLiteral("Frequency:"), priority);
    place_twips(freq_label, 180, 720, 1200, 255);
    priority_freq_ = new FilteredEdit(priority);
    place_twips(priority_freq_, 1440, 690, 1500, 315);
    priority_freq_->key_filter = key_filter_freq;
    // textEdited comes from typing and not from setText, so text put in by the program does not
    // mark the document as modified.
    connect(priority_freq_, &QLineEdit::textEdited, this, [this](const QString& t) {
        doc_.txt_pri[kTxtPriFrequency] = t;
        set_data_modified(1);
    });

    fips_ = twips_frame(this, "FIPS (PRO-series):", kGeneralLeft, kLowerTop, kGeneralWidth,
                        kLowerHeight);
    auto* wx = twips_frame(this, "WX Delay (US models):", kPriorityLeft, kLowerTop, kPriorityWidth,
                           kLowerHeight);
    for (int n = 0; n < 7; ++n) {
        wx_[size_t(n)] = new QCheckBox(QString::fromLatin1(kWxCaptions[n]), wx);
        place_twips(wx_[size_t(n)], 180, 300 + 285 * n, 2400, 255);
        // These boxes have their own handler because their values live in Check6 and not in
        // chk_prio.
        connect(wx_[size_t(n)], &QCheckBox::toggled, this, [this, n](bool on) {
            if (refreshing_) return;
            doc_.Check6[size_t(n)] = on ? 1 : 0;
            set_data_modified(1);
        });
    }
    // The right and lower edges of the frames plus a margin of 120: 9360 by 5400 twips.
    setMinimumSize(px(kPriorityLeft + kPriorityWidth + 120), px(kLowerTop + kLowerHeight + 120));
    connect(&doc.notifier, &DocumentNotifier::panel_values_changed, this, [this] { refresh(); });
    // The first fill comes last, since refresh uses the WX boxes and the frequency box without a
    // null check.
    refresh();
}

QCheckBox* SettingsPage100::add_check(QWidget* frame, int n, const char* caption, int l, int t,
                                      int w) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), frame);
    place_twips(box, l, t, w, 255);
    // The box is registered under its element number, through which refresh, chk_prio and banks_on
    // find it. Elements without a box on this page keep a null pointer.
    prio_[size_t(n)] = box;
    connect(box, &QCheckBox::toggled, this, [this, n](bool on) {
        // During a refresh the value comes from the document, so there is nothing to store and no
        // modification to record.
        if (refreshing_) return;
        doc_.chk_prio[size_t(n)] = on ? 1 : 0;
        set_data_modified(1);
        chk_prio_click(doc_, n);
    });
    return box;
}

// Null for a number out of range and also for an element that has no box here, so callers must
// check the result.
QCheckBox* SettingsPage100::chk_prio(int n) const {
    return n >= 0 && n < int(prio_.size()) ? prio_[size_t(n)] : nullptr;
}

// Works through the boxes' toggled signals, which store the values. Switching on clears the banks
// first, so a box already ticked toggles twice and the document is marked modified even if all
// banks were on. Switching off boxes that are already clear emits nothing.
void SettingsPage100::banks_on(bool on) {
    for (int n = chk_bank_first; n <= chk_bank_last; ++n)
        prio_[size_t(n)]->setChecked(false);
    if (on)
        for (int n = chk_bank_first; n <= chk_bank_last; ++n)
            prio_[size_t(n)]->setChecked(true);
}

// Without the flag, each setChecked that changes a box would write back to the document and mark
// it modified just after a load. A stored value other than 1 shows as not ticked.
void SettingsPage100::refresh() {
    refreshing_ = true;
    for (size_t n = 0; n < prio_.size(); ++n)
        if (prio_[n]) prio_[n]->setChecked(doc_.chk_prio[n] == 1);
    for (size_t n = 0; n < wx_.size(); ++n)
        wx_[n]->setChecked(doc_.Check6[n] == 1);
    set_text_quietly(priority_freq_, doc_.txt_pri[kTxtPriFrequency]);
    refreshing_ = false;
}

} // namespace qurel::mainwin
