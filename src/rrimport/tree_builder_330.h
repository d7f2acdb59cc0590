// The 230/330/996 family's trunk-system import: the system and group nodes of the navigation
// tree, the group slots and trunk settings, the system row, and the talkgroups in the
// system's temp grid file.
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
struct ImportInput;

inline constexpr char kTalkgroupLimit[] = "TG Limit reached";
inline constexpr int kTalkgroupsPerSystem = 500;

// The system-type code of a trunked system and what it records beside it.
struct TypeCode330 {
    QString code;           // "1" Type I/IIi, "3", "6" VHF, "7" UHF, "9" EDACS, "11" LTR, "13" P25
    bool fleet_map = false; // a Type I or Type IIi flavor: the fleet map is kept
    bool band_plan = false; // a VHF or UHF band: the band-plan rows are kept
};
// The code from the type caption, the flavor caption and the band caption. The band
// refines only a Motorola system; every other type keeps its own code.
TypeCode330 type_code_330(const QString& type_caption, const QString& flavor,
                          const QString& band_caption);

// Builds the ticked talkgroups of `in` as a new system of the host's navigation tree, its
// group slots and trunk settings into `doc`, the system row, and the system's temp grid
// file in `temp_folder`. The number comes from the host; it is left in
// `state.import_sys_index` (-1 when nothing was built: no family window, an edition without
// a layout, no free number, each said).
void create_data330(ImportHost& host, Document& doc, const ImportInput& in, TrunkImportState& state,
                    const QString& temp_folder, Prompter& prompter);

} // namespace qurel::rrimport
