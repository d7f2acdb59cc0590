// The scan-list editor's work: twenty named lists, each with a membership string of 21
// "0"/"1" characters, column 0 first, in the scan-list table.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>

namespace qurel::tools {

inline constexpr int kScanlists = 20;
inline constexpr int kScanlistColumns = 21;

struct ScanlistForm {
    std::array<QString, kScanlists> names;
    std::array<std::array<bool, kScanlistColumns>, kScanlists> ticks{};
};

// The form from the table: a "1" ticks its column; other characters, and positions past a
// short string, leave it unticked.
ScanlistForm load_scanlists();

// "Ok": the names as typed and every membership string rebuilt from the ticks.
void store_scanlists(const ScanlistForm& form);

} // namespace qurel::tools
