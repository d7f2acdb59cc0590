// The hidden staging grids laid out as channel and talkgroup records.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// Lays a grid out as a channel record of `rows` channels: every cell cleared, 31 columns
// (55 on the wide models), rows + 1 rows, the keys in row 0, columns 500 twips wide, rows
// labelled 0, 1, 2 ... No grid: nothing happens (a guard line is logged).
void define_savegrid(int rows, Grid* grid);

// The same for a talkgroup record of `rows` talkgroups: 19 columns.
void define_tsavegrid(int rows, Grid* grid);

// Lays out the four staging grids for the current bank size: the channel grids with
// num_chan rows, the talkgroup grids with tg_groups x tg_group_size rows. The main window
// calls it at start-up and again whenever num_chan changes, so that a bank of 30 or 40
// channels fits the staging grids as it fits the live grids.
void define_staging_grids(Grid* savegrid, Grid* opengrid, Grid* tsavegrid, Grid* topengrid);

} // namespace qurel::grid
