// Copying one bank between its live channel or talkgroup grid and the model-independent
// record grids the data file is printed from and read into.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// Replaces the whole content of savegrid (keys and labels included) with the bank in
// channel-record layout: savegrid takes the live grid's row count, each live column found
// by its caption goes to its record column, every other record column stays empty. No
// grid: a guard line, savegrid untouched. An empty loutstring shows "set loutstring".
void g_save_convgrid(const Grid* grid, Grid& savegrid);

// Blanks the live grid, then fills every live column whose caption the channel map knows
// from its record column of opengrid. Live rows past opengrid's last row stay blank.
void g_load_convgrid(Grid* grid, const Grid& opengrid);

// The same for a bank's talkgroups and the talkgroup record grids.
void g_save_trunkgrid(const Grid* grid, Grid& tsavegrid);
void g_load_trunkgrid(Grid* grid, const Grid& topengrid);

} // namespace qurel::grid
