// What the 230/330/996 family's system builders share: the number of the new system, the
// editions with a grid layout, the temp grid file, the tree keys, the group slots and the
// system's row of the system table.
#pragma once

#include "core/namespaces.h"
#include "document/family_tables.h"

#include <QString>
#include <QStringList>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::rrimport {

class ImportHost;

// Messages of the builders.
inline constexpr char kNoFreeSystem[] = "Error, can not create new system: no free system number.";
inline constexpr char kNotDefined[] = "not defined";
inline constexpr char kGridFileFailed[] = "Could not write the grid file ";

// The editions (modelnumber2) whose grid lines are known.
bool edition_known_330(int edition);

// The system number for a new import: the host's free number. -1, with the reason said,
// when the host has no family window, the edition has no grid layout or no number is free;
// then nothing is to be written.
int system_for_import_330(ImportHost& host, Prompter& prompter);

// The temp grid file of a system: "temp" n ".txt" in the work folder.
QString temp_grid_file(const QString& temp_folder, int system);
// Writes the lines, each ended by CR LF, as the system's temp grid file, making the folder
// when missing; a failed write is said, and gives false.
bool write_temp_grid(const QString& temp_folder, int system, const QStringList& lines,
                     Prompter& prompter);

// Navigation-tree keys: "SYSTEM" n, and "group-" n "- " g.
QString system_key_330(int system);
QString group_key_330(int system, int slot);

inline constexpr int kSlots330 = 20;       // group slots 1..20
inline constexpr int kTypeCodeColumn = 10; // the system table's system-type code

// Slots 1..20 of the system set to "not used".
void reset_group_slots_330(Text3& table, int system);
// A slot in use: its name, and the running number of attribute 3 ("0" on trunked systems).
void set_group_slot_330(Text3& table, int system, int slot, const QString& name,
                        const QString& running);

// The quick-key cell of the system row: the item's position, on the 1230 and 1246 its key
// ("10" for key 0); empty for "None" or an item outside the list.
QString quick_key_cell(int item, int edition);

// The columns of the system row both builders write: the name, the quick key, the fixed
// settings, the type code (column 10) and the kind (column 11: 2 trunked, 1 conventional).
void write_system_row_330(int system, const QString& name, const QString& quick_key,
                          const QString& type_code, int kind);

} // namespace qurel::rrimport
