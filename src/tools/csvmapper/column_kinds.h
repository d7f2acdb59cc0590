// The column kinds of the CSV mapper: what a mapper column holds, with the caption its
// header shows.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::tools {

// Columns 1 to kKindColumns can carry a kind; later columns never do.
inline constexpr int kKindColumns = 21;

// A column without a kind.
inline constexpr int kNoKind = -1;

enum class ColumnKind {
    Unknown,
    Frequency,
    TrunkId,
    TagName,
    TrunkOnOff,
    TrunkFrequency,
    LockOut,
    DelayOnOff,
    DelayTime,
    Mode,
    Step,
    Ctcss,
    Dcs,
    AttenuatorOnOff,
    BeepOnOff,
    Priority,
    RecordOnOff,
    Subtone,
};

inline constexpr int kKindCount = 18;

// The header caption of a kind ("Frequency (MHz)" ...); empty for kNoKind or out of range.
QString kind_caption(int kind);

} // namespace qurel::tools
