// The search range editor's working copy of the search settings: what its grids, boxes,
// lists and range boxes hold, indexed as the window's controls are.
#pragma once

#include "core/namespaces.h"
#include "tools/searcheditor/service_tables.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace qurel::tools {

// The searches with a mode and options: SR3, SR4, SR5, SR6 and Custom.
inline constexpr int kOptionSearches = 5;
// The mode list of every search, in this order.
inline constexpr std::array<const char*, 4> kSearchModes{"AM", "FM", "CTCSS", "DCS"};
// Group boxes (Check3 0..54), "ATT" boxes (Check4 0..23) and option boxes (Check5 0..19).
inline constexpr int kGroupBoxes = 55;
inline constexpr int kAttBoxes = 24;
inline constexpr int kOptionBoxes = 20;
// The lock-out lists the window shows: 0 SR3, 1 SR4, 2 SR5, 3 SR6, 4 Custom, 5 Stalker
// groups, 6 Police/Fire groups of the Stalker search; each holds at most 50 entries.
inline constexpr int kEditorLockoutLists = 7;
inline constexpr int kEditorLockoutEntries = 50;

// Texts of the "Attenuator", "Delay" and "Lock Out" cells of one data row.
using FlagRow = std::array<QString, kFlagColumns>;

// The text that marks a flag cell as on; anything else is off.
inline const QString kFlagOn = QStringLiteral("On");

struct SearchEditorState {
    std::array<std::vector<FlagRow>, kServiceTables> flags; // by ServiceTable, data row 1 first
    std::array<int, kOptionSearches> mode{};                // entry of kSearchModes
    std::array<bool, kOptionBoxes> options{};
    std::array<bool, kGroupBoxes> groups{};
    std::array<bool, kAttBoxes> att{};
    std::array<QStringList, kEditorLockoutLists> lockouts; // each in ascending text order
    QString start;                                         // Custom range "Start:"
    QString stop;                                          // "Stop:"
    QString tag;                                           // "Alpha Tag:"

    bool operator==(const SearchEditorState&) const = default;
};

// The option boxes (Check5) of a search: "Attenuator", "Delay", "Scan Down", "ZeroMatic".
enum SearchOption {
    opt_attenuator,
    opt_delay,
    opt_scan_down,
    opt_zeromatic
};
inline constexpr int kSearchOptions = 4;
inline constexpr std::array<std::array<int, kSearchOptions>, kOptionSearches> kOptionBoxIndex{{
    {3, 0, 1, 2},
    {4, 7, 6, 5},
    {8, 11, 10, 9},
    {12, 15, 14, 13},
    {19, 16, 17, 18},
}};

} // namespace qurel::tools
