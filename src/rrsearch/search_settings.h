// The frequency search window's remembered values: the three state choices among the reader
// settings, and the result list's column widths among the program's settings.
#pragma once

#include "core/namespaces.h"
#include "rrsearch/result_list.h"
#include "rrsearch/state_plan.h"

#include <QString>
#include <array>

namespace qurel::rrsearch {

inline constexpr int kDefaultColumnTwips = 1500;
inline constexpr int kMaxColumnTwips = 10000;
inline constexpr char kStatePrompt[] = ">> Select State <<";

using ColumnWidths = std::array<int, kVisibleResultColumns>; // twips

// The stored widths of the visible columns: 1500 for a missing, non-numeric or non-positive
// value, at most 10000.
ColumnWidths load_column_widths();
void save_column_widths(const ColumnWidths& widths);

// The stored texts of the three state lists; the prompt entry when none is stored.
std::array<QString, 3> load_state_texts();
// Writes the three texts and the first list's index and id, only when a state is chosen in
// the first list.
void save_state_choices(const std::array<StateChoice, 3>& lists);

} // namespace qurel::rrsearch
