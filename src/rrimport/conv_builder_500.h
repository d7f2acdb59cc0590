// The 500 family's conventional import: one channel-grid row per ticked frequency, with its
// tag, scan list, mode and tone, appended after the channels already there.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"
#include "rrimport/selection_sync.h"

#include <QString>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::rrimport {

class ImportHost;

inline constexpr char kFrequenciesDropped[] =
    "The channel grid is full. These frequencies were not imported: ";

// The mode and tone cells of a "Subtone:" text: the mode by the marker it carries (" PL"
// CTCSS, " DPL" DCS, " NAC" P25, "CSQ" SEARCH, else none), the tone with the markers and
// every character but the point, slash, digits, the marks ":" to "@" and "A" to "F"
// removed, and empty when its value is 0.
struct ModeTone {
    QString mode;
    QString tone;
};
ModeTone mode_and_tone(const QString& subtone);

// Appends the ticked conventional frequencies of `in` to the host's channel grid; `groups`
// numbers their categories for "Auto-assign scanlist number per category". The host of a
// model without that window says so and nothing is written.
void maak_detemp500(ImportHost& host, const ImportInput& in, const GroupTable& groups,
                    Prompter& prompter);

} // namespace qurel::rrimport
