// The CTCSS tone and DCS code tables of each model, and the step codes of imported steps.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>

namespace qurel::model {

inline constexpr int kCtcssEntries = 100;    // ctcss_list, entries 0..99
inline constexpr int kCtcssCodeEntries = 57; // ctcss_codes, entries 0..56
inline constexpr int kDcsEntries = 113;      // dcs_list, entries 0..112
inline constexpr int kStandardTones = 50;

struct ToneTables {
    // Entry 0 is "Search"; the model's tones follow from entry 1 in ascending order.
    std::array<QString, kCtcssEntries> ctcss_list{};
    // How many tones follow entry 0.
    qint16 ctcss_count = 0;
    // Model 8200 only: the radio's tone code table, tones at entries 6..55, "Search" at 1.
    std::array<QString, kCtcssCodeEntries> ctcss_codes{};
    // Three-digit DCS codes from entry 1 (112 or 104 of them, or none); entry 0 stays empty.
    std::array<QString, kDcsEntries> dcs_list{};
};

// The tables of a model code, built as the start-up fills them.
ToneTables build_tone_tables(qint16 model);

// The tables of a model code, built once and kept for the run.
const ToneTables& tone_tables(qint16 model);
// The tables of the current model (state().modelnumber).
const ToneTables& tone_tables();

inline const std::array<QString, kCtcssEntries>& ctcss_list(qint16 model) {
    return tone_tables(model).ctcss_list;
}
inline qint16 ctcss_count(qint16 model) { return tone_tables(model).ctcss_count; }
inline const std::array<QString, kDcsEntries>& dcs_list(qint16 model) {
    return tone_tables(model).dcs_list;
}

// The radio's code of a step size in kHz, compared by its numeric value ("12.50" and "12.5"
// give "3"); "-1" for a step without a code or a text that is not a number.
QString step_code(const QString& step);

} // namespace qurel::model
