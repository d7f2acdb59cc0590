// What the search range editor's grids and lock-out blocks do to their texts: the flag
// toggle, and adding a frequency to a lock-out list.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::tools {

// The text a flag cell gets on a double-click or Space: "", " " and "Off" turn "On", "On"
// turns " ", any other text stays.
QString toggled_flag(const QString& cell);

enum class LockoutAdd {
    Added,     // the frequency is in the list and the box is empty
    Duplicate, // the list holds it already; beeped, the box shows the corrected text
    Full,      // the list holds its 50 entries; beeped, the box shows the corrected text
    Refused    // an empty or unusable frequency; beeped, nothing changed
};

// "Add" of a lock-out block: checks and formats the box's text as a nine-character frequency
// (146.525 gives 0146.5250) and puts it into the sorted list.
LockoutAdd add_lockout(QStringList& list, QString& box);

} // namespace qurel::tools
