// The easy fill: a run of channels, numbered across all banks, gets ascending frequencies
// and fixed alpha tags, tones, modes and on/off values, as the easy fill window asks.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>
#include <array>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

// The on/off fields of the window, each with its box and its "On"/"Off" list.
enum FillSwitch {
    switch_attenuator, // "Attenuator"
    switch_amplifier,  // "RF Amplifier"
    switch_delay,      // "Delay On"
    switch_lockout,    // "LockOut" (or "Select", "Skip", "Avoid:")
    kFillSwitches
};

// What the window holds; the fill corrects the range, start, stop and step texts and the
// stop and tag boxes in place, as the window shows them afterwards.
struct EasyFillForm {
    QString from = QStringLiteral("1");
    QString to = QStringLiteral("100");
    QString start = QStringLiteral("406.0000"); // MHz
    QString step = QStringLiteral("12.5");      // kHz
    QString stop;                               // MHz
    bool stop_on = false;
    bool freq_on = false; // "Frequency:"
    bool tag_on = false;  // "Alpha Tag:"
    QString tag;
    bool series = false;      // "Fill Series"
    bool freq_as_tag = false; // "Use Frequency As Tag"
    bool tone_on = false;     // "PL/DPL:"
    int tone_index = 0;       // position in tone_list()
    bool auto_increase = false;
    bool mode_on = false; // "Mode:"
    QString mode_value;
    std::array<bool, kFillSwitches> switch_on{};
    std::array<QString, kFillSwitches> switch_value{QStringLiteral("On"), QStringLiteral("On"),
                                                    QStringLiteral("On"), QStringLiteral("On")};
};

struct EasyFillResult {
    int cells_changed = 0;
    QString notice; // what the user should hear (a frequency pass that could not run)
};

// The message when the start frequency gives no frequency.
extern const QString kNoStartFrequency;

// Runs the fill over the document's channel grids. Each grid's views hear of it once; the
// document is marked modified only when a cell changed.
EasyFillResult easy_fill(Document& doc, EasyFillForm& form);

// The steps offered in kHz, and the one selected at first (index 6).
QStringList step_list();
inline constexpr int kDefaultStepIndex = 6;

// The tone list: the first 50 CTCSS tones, then the 112 DCS codes (positions 50 on).
QStringList tone_list();
inline constexpr int kToneListCtcss = 50;

// The tag of one channel of a "Fill Series" run: a number at the end of the tag counted up
// by the channel's distance from the first.
QString series_tag(const QString& tag, int distance);

} // namespace qurel::tools
