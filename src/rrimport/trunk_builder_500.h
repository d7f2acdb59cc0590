// The 500 family's trunk-system import: a new row of the window's trunk-system grid, one
// talkgroup-grid row per ticked talkgroup, the scan lists named after their categories and
// the system's custom band plan.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"
#include "rrimport/trunk_rows.h"

#include <QString>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class ImportHost;

// Messages of the builder.
inline constexpr char kNoTrunkSystem[] = "Failed to create new trunk system";
inline constexpr char kTalkgroupsDropped[] =
    "The talkgroup grid is full. These talkgroups were not imported: ";

// The tag length of the 500 family's grids.
inline constexpr int kTag500 = 16;

// The system-type text of the trunk-system grid, and whether the system clears "Use Tag
// Filters". The band caption ("VHF", "UHF") refines only the Motorola type.
struct SystemType500 {
    QString type;
    bool clears_tag_filters = false;
};
SystemType500 system_type500(const QString& type_caption, const QString& flavor_caption,
                             const QString& band_caption);

// The number for a new trunk system: the lowest from 1 that no row of the grid's "index"
// column holds; -1 when none is left.
int new_trunk_system(const Grid& tsgrid);

// Builds the ticked talkgroups of `in` as a new trunk system of the host's grids.
// `rebanded`: a Motorola system whose first ticked site is rebanded. Leaves the system number
// in `state.cur_system` (-1 when none was made). The host of a model without that window
// says so and nothing is written.
void create_data500(ImportHost& host, Document& doc, const ImportInput& in, bool rebanded,
                    TrunkImportState& state, Prompter& prompter);

} // namespace qurel::rrimport
