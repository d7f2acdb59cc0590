// The 245 family's trunk-system import: the system, UID and group nodes of the data tree,
// one group file per group slot in the work folder, and the system's table rows.
#pragma once

#include "core/namespaces.h"
#include "rrimport/groups_245.h"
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

// Messages of the builder.

// The updated caption given to a system the service sent without one.
inline constexpr char kDefaultUpdated[] = "10-10-2001 10:10:10";

// Builds the ticked talkgroups of `rows` as a new system of the host's data tree. Group
// files go to `temp_folder` (made when missing); the family tables into `doc`; the new
// system number, the tag-filter box and the group slots into `state`. The host of a model
// without that window says so and nothing is written.
void create_data245(ImportHost& host, Document& doc, TrunkRows& rows, TrunkImportState& state,
                    const QString& temp_folder, Prompter& prompter);

} // namespace qurel::rrimport
