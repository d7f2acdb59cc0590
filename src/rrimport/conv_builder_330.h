// The 230/330/996 family's conventional import: one system with a group per category of the
// ticked frequencies, in the navigation tree, the group slots, the system row and the
// system's temp grid file.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class ImportHost;
struct GroupTable;
struct ImportInput;

inline constexpr int kNameLength330 = 16;

// A description longer than 16 characters made shorter: blanks removed when asked, then
// the fixed words ("East" ... "Operations") abbreviated wherever they stand.
QString abbreviated_description(const QString& description, bool remove_spaces);

// The tone of a "Subtone:" text as the grid file keeps it, and the mode it gives.
struct Tone330 {
    QString tone; // the number, empty for none or a NAC
    QString mode; // "Analog", "Digital" or empty
};
Tone330 tone_330(const QString& subtone);

// Builds the ticked frequencies of `in`, grouped by `groups`, as a new conventional system
// of the host's navigation tree, its group slots in `doc`, the system row and the system's
// temp grid file in `temp_folder`. The number comes from the host. Returns it, or -1 when
// nothing was built (no family window, an edition without a layout, no free number, each
// said).
int maak_detemp330(ImportHost& host, Document& doc, const ImportInput& in, const GroupTable& groups,
                   const QString& temp_folder, Prompter& prompter);

} // namespace qurel::rrimport
