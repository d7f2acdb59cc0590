// The 245 family's conventional import: a "Conventional" system node, a group node per
// sub-category and one group file per group slot with a line per ticked frequency.
#pragma once

#include "core/namespaces.h"
#include "rrimport/trunk_rows.h"

#include <QString>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class ImportHost;

// Builds the ticked frequencies of `rows` as a new system of the host's data tree. Group
// files go to `temp_folder` (made when missing), the system's table rows into `doc`; the
// largest group slot offered to the window is kept in `state`. The host of a model without
// that window says so and nothing is written.
void maak_detemp245(ImportHost& host, Document& doc, const ConvRows& rows, TrunkImportState& state,
                    const QString& temp_folder, Prompter& prompter);

} // namespace qurel::rrimport
