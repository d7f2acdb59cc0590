// The scan list that the 500 family's import gives a channel or talkgroup row, by the
// window's choice, and the naming of a category's scan list in the family window.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QString>
#include <array>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::rrimport {

class ImportHost;

inline constexpr char kSelectScanList[] = "Please select a scan list for import";

// Category names of scan lists 1..20 (entry 0 unused, "" for a list without one).
using ScanListCategories = std::array<QString, kGroupFilterSlots + 1>;

// True when the import may go on: with "Use Single Scanlist" and no list chosen it asks for
// one and gives false.
bool scan_list_chosen(const ImportInput& in, Prompter& prompter);

// The scan-list cell of a row of `category`: the ticked lists' caption; "-" and the number of
// the category's list, the list named after it when "Rename Scanlists" is ticked (an empty
// or unlisted category gets none; names compare as the import writes them, a "," as ";"); or
// "-" and the single list chosen.
QString scan_list_cell(ImportHost& host, const ImportInput& in,
                       const ScanListCategories& categories, const QString& category);

} // namespace qurel::rrimport
