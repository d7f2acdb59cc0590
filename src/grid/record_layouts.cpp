/*
 * Rebuilds the hidden staging grids as empty tables, with one column per record key and one row
 * per channel or talkgroup below the header. define_staging_grids takes the row counts from the
 * program state, and both layout routines end in lay_out. Whatever a grid held is wiped on each
 * call, so the state must be up to date beforehand and wanted data already copied out.
 */
#include "grid/record_layouts.h"

#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_presentation.h"
#include "model/storage_records.h"

#include <QString>
#include <algorithm>

namespace qurel::grid {

namespace {

// The largest row count a grid of the program takes (16-bit row numbers).
constexpr int kMaxRecordRows = 32766;

void lay_out(Grid* grid, int rows, int cols, QString (*key)(int)) {
    {
        RedrawOff redraw_off(*grid);
        grid->clear();
        grid->set_cols(cols);
        // The extra row is the header: 30 channels give 31 rows, a negative count leaves the
        // header alone, and the limit of 32766 gives 32767, which still fits a signed 16-bit
        // number.
        grid->set_rows(std::clamp(rows, 0, kMaxRecordRows) + 1);
        for (int c = 1; c < cols; ++c) {
            grid->set_text(0, c, key(c));
            grid->set_col_width(c, kRecordColumnWidth);
        }
    }
    g_first_gol(grid, 0, 0);
}

} // namespace

void define_savegrid(int rows, Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("define_savegrid no_invoer"));
        return;
    }
    lay_out(grid, rows, channel_record_cols(state().modelnumber), channel_record_key);
}

void define_tsavegrid(int rows, Grid* grid) {
    if (!grid) {
        log_guard(QStringLiteral("define_tsavegrid no_invoer"));
        return;
    }
    lay_out(grid, rows, kTalkgroupRecordCols, talkgroup_record_key);
}

void define_staging_grids(Grid* savegrid, Grid* opengrid, Grid* tsavegrid, Grid* topengrid) {
    const ProgramState& s = state();
    const int tg_rows = int(s.tg_groups) * int(s.tg_group_size);
    define_savegrid(s.num_chan, savegrid);
    define_savegrid(s.num_chan, opengrid);
    define_tsavegrid(tg_rows, tsavegrid);
    define_tsavegrid(tg_rows, topengrid);
}

} // namespace qurel::grid
