/*
 * Turns the number of a column kind into its header text by indexing a table.
 */
#include "tools/csvmapper/column_kinds.h"

#include <array>

namespace qurel::tools {

namespace {

// Entry i belongs to the ColumnKind of value i, so both must change together; a missing entry
// would compile and leave an empty caption at the end.
const std::array<QString, kKindCount> kCaptions = {
    QStringLiteral("Unknown"),
    QStringLiteral("Frequency (MHz)"),
    QStringLiteral("Trunk ID"),
    QStringLiteral("Tag/Name"),
    QStringLiteral("Trunk On/Off"),
    QStringLiteral("Trunk Frequency"),
    QStringLiteral("LockOut"),
    QStringLiteral("Delay On/Off"),
    QStringLiteral("Delay Time (Sec.)"),
    QStringLiteral("Mode"),
    QStringLiteral("Step"),
    QStringLiteral("CTCSS"),
    QStringLiteral("DCS"),
    QStringLiteral("Attenuator On/Off"),
    QStringLiteral("Beep On/Off"),
    QStringLiteral("Priority"),
    QStringLiteral("Record On/Off"),
    QStringLiteral("Subtone"),
};

} // namespace

QString kind_caption(int kind) {
    // The check comes before the cast, which would turn -1 into a huge index.
    return (kind >= 0 && kind < kKindCount) ? kCaptions[size_t(kind)] : QString();
}

} // namespace qurel::tools
