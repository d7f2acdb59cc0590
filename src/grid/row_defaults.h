// Preset values for the empty fields of one row (channels, talkgroups, trunk systems and
// search ranges), switched on field by field in the program's default tables.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// Row kinds of g_fill_defaults.
enum DefaultsKind {
    DefaultsChannel = 0,
    DefaultsTalkgroup = 1,
    DefaultsTrunk = 2,
    DefaultsSearch3 = 3,
    DefaultsSearch4 = 4,
    DefaultsSpecial = 5,
};

// Fills the empty fields of the row that are switched on (flag entry 1); kinds outside 0
// to 5, no grid or a row outside the data rows do nothing. Marks the document changed when
// a cell changed.
void g_fill_defaults(Grid* grid, int kind, int row);

// The workers of the six kinds.
void g_defaults_conv(Grid* grid, int row);
void g_defaults_tg(Grid* grid, int row);
void g_defaults_trunk(Grid* grid, int row);
void g_defaults_search3(Grid* grid, int row);
void g_defaults_search4(Grid* grid, int row);
void g_defaults_special(Grid* grid, int row);

} // namespace qurel::grid
