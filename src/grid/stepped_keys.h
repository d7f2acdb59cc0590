// Quick keys that step through a list or tick members of a set: "Service Type", "Bank
// Group", "Scan Lists", "Groups" and "Sub Bands".
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>

namespace qurel::grid {

class Grid;

// The list positions that the "Service Type" keys reach (1 to 28).
inline constexpr int kServiceKeyPositions = 28;
// Members of the two kinds of set: scan lists 1 to 20, groups or sub-bands 0 to 9.
inline constexpr int kScanListCount = 20;
inline constexpr int kGroupCount = 10;

// True for the five captions handled here (exact comparison).
bool is_stepped_column(const QString& caption);

// Handles a key in one of the five columns; the value goes into the selected cells of the
// cursor's column. Other captions are ignored.
void g_stepped_key(Grid* grid, const QString& caption, int key_code);

// Reading and writing set texts such as "-1-5-12": the piece before the first "-" and empty
// pieces are skipped; pieces that are not whole numbers from `first` to `first` + N - 1
// are ignored.
template <size_t N> using MemberSet = std::array<bool, N>;
MemberSet<kScanListCount> read_scan_lists(const QString& text);
MemberSet<kGroupCount> read_groups(const QString& text);
QString scan_lists_text(const MemberSet<kScanListCount>& set);
QString groups_text(const MemberSet<kGroupCount>& set);

} // namespace qurel::grid
