// Laying out the channel, list, talkgroup and search-limit grids from the model's column
// set, with the column widths the user left at the end of the last run.
#pragma once

#include "core/namespaces.h"

namespace qurel::grid {

class Grid;

// Given no grid, each routine only logs a guard line.

// Column widths in twips used when none (or 100 or less) is stored.
inline constexpr int kDefaultGridColWidth = 1200;
inline constexpr int kDefaultLimitColWidth = 1300;

// A bank's channel grid (also the bank table): the captions of chan_colnames, num_chan
// rows labelled by chan_numbering and chan_base, widths from "ccol_width<n>" of section
// "colwidth" (kept in col_widths kind 0); on model 100 the tag column is hidden. Every
// earlier cell, size and colour is dropped.
void setup_grid(Grid* grid, int bank);

// The auxiliary list grid: as setup_grid with 10 data rows, labels one higher on
// continuous numbering, and columns 6, 13 and 14 hidden.
void setup_grid_tv(Grid* grid, int bank);

// A talkgroup grid: the captions of tg_colnames, tg_groups x tg_group_size rows labelled
// "group-position", widths from "tcol_width<n>".
void setup_tgrid(Grid* grid);

// The search-limit grid: the captions of limit_colnames, srange_rows rows (caption row
// included) labelled from srange_first + 1, widths from "lcol_width<n>". Without captions
// it leaves the grid alone; sets lgrid_on accordingly.
void setup_lgrid(Grid* grid);

} // namespace qurel::grid
