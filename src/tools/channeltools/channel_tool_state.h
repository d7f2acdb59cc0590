// The program-wide values only the channel tools use: the flags of the dynamic-memory and
// scan-list families (nothing in this edition sets them) and the scan-list table.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>

namespace qurel::tools {

inline constexpr int kScanlistRows = 41;  // rows 0 to 40
inline constexpr int kScanlistFields = 9; // fields 0 to 8
inline constexpr int kScanlistNameField = 1;
inline constexpr int kScanlistMemberField = 2;

struct ChannelToolState {
    qint16 dynamic_mode = 0;  // the trunk data is held in a tree (never in this edition)
    qint16 has_scanlists = 0; // the model has scan lists (never in this edition)
    std::array<std::array<QString, kScanlistFields>, kScanlistRows> scanlist_table{};
};

ChannelToolState& channel_tool_state();

// Back to program start (tests call it between cases).
void reset_channel_tool_state();

// File > New's part: every cell of the scan-list table empty, while the model has scan lists.
void clear_scanlists_for_new();

} // namespace qurel::tools
