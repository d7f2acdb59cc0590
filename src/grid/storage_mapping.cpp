#include "grid/storage_mapping.h"

#include "core/program_state.h"
#include "core/services.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "model/model_state.h"
#include "model/storage_records.h"

#include <algorithm>
#include <array>

namespace qurel::grid {

namespace {

// The channel record's columns past "channel" on the wide models.
enum WideRecordColumn {
    rec_nb = 32,
    rec_step_adjust,
    rec_afc,
    rec_tone_eli,
    rec_protect,
    rec_dtmf,
    rec_notch,
    rec_dtcs_polarity,
    rec_dpmr_scrambler,
    rec_dpmr_key,
    rec_nxdn_encryption,
    rec_nxdn_key,
    rec_dcr_encryption,
    rec_dcr_key,
};
static_assert(int(rec_nb) == int(rec_aor1_first));
static_assert(int(rec_dpmr_scrambler) == int(rec_aor1_last));

constexpr int res(int n) { return rec_res1 + n - 1; }   // channel record res1..res10
constexpr int tres(int n) { return trec_res1 + n - 1; } // talkgroup record res1..res10

// The model codes a map row is looked up on.
struct Models {
    std::array<qint16, 4> codes{};
    int count = 0;
    bool except = true; // true: every model but the listed ones
    bool applies(qint16 model) const {
        const bool listed =
            std::find(codes.begin(), codes.begin() + count, model) != codes.begin() + count;
        return listed != except;
    }
};
constexpr Models kEvery{};
constexpr Models kAor{{2300, 5001, 8200}, 3, false};
constexpr Models kAor101{{101, 2300, 5001, 8200}, 4, false};
constexpr Models kOnly101{{101}, 1, false};
constexpr Models kNot101{{101}, 1, true};
constexpr Models kOnly5001{{5001}, 1, false};
constexpr Models kNot5001{{5001}, 1, true};

// One live caption and the record column it is stored in. A caption may name a caption
// variable (kAlphaCaptionRef ...). Rows with restore_1030_only are saved on every model
// but loaded back only on model 1030.
struct MapRow {
    int record_col;
    const char* caption;
    Models on = kEvery;
    bool restore_1030_only = false;
};

// In save order: where several captions share a record column, the last one present in
// the grid wins. On model 101 (and 5001 for column 9) a synonym replaces a caption.
const MapRow kChannelMap[] = {
    {rec_nb, "NB", kAor},
    {rec_nb, "NR", kOnly101},
    {rec_step_adjust, "Step Adjust", kAor},
    {rec_step_adjust, "Offset", kOnly101},
    {rec_afc, "AFC", kAor},
    {rec_afc, "AGC", kOnly101},
    {rec_tone_eli, "ToneEli.", kAor},
    {rec_tone_eli, "RF Gain", kOnly101},
    {rec_protect, "Protect", kAor101},
    {rec_dtmf, "DTMF", kAor},
    {rec_dtmf, "NXDN", kOnly101},
    {rec_notch, "Notch", kAor101},
    {rec_freq, "Frequency"},
    {rec_name, kAlphaCaptionRef},
    {rec_mode, "Mode"},
    {rec_submode, "Tone"},
    {rec_submode, "SQ Code"},
    {rec_sub, kToneCaptionRef},
    {rec_att, "Attenuator"},
    {rec_dly, kDelayCaptionRef},
    {rec_lout, kLoutstringRef},
    {rec_lout, "Select"},
    {rec_trunk, "Trunk", kNot5001},
    {rec_trunk, "AutoMode", kOnly5001},
    {rec_pri, "Priority"},
    {rec_car, "Pass"},
    {rec_primary, "Antenna"},
    {rec_preset1, "IF Bandwidth"},
    {rec_preset2, "Step"},
    {res(1), "RF Amplifier"},
    {res(2), "Tone L/Out"},
    {res(3), "P25NAC", kNot101},
    {res(5), "P25NAC", kOnly101},
    {res(3), "DCS"},
    {res(4), "SQ Mode"},
    {res(4), "AudioType"},
    {res(5), "NumberTag"},
    {res(6), "Volume Offset"},
    {res(7), "DMR Color"},
    {res(7), "dPMR CC"},
    {res(8), "DMR Slot"},
    {rec_protect, "Tetra Slot"},
    {res(9), "NXDN Ran"},
    {res(10), "Squelch"},
    {rec_dupl, "Duplex"},
    {rec_offset, "Offset Frequency"},
    {res(7), "Alert Light"},
    {res(8), "Alert Pattern"},
    {res(9), "Alert Tone"},
    {res(10), "Alert Level"},
    {rec_dupl, "Record"},
    {rec_vsc, "VSC"},
    {rec_comments, "Comments"},
    {rec_tone_eli, "RF-Gain"},
    {rec_dtcs_polarity, "DTCS Polarity", kEvery, true},
    {rec_protect, "GPS", kEvery, true},
    {rec_dtmf, "Latitude", kEvery, true},
    {rec_notch, "Longitude", kEvery, true},
    {rec_dpmr_scrambler, "dPMR Scrambler", kEvery, true},
    {rec_dpmr_key, "dPMR Scr. Key", kEvery, true},
    {rec_nxdn_encryption, "NXDN Encryption", kEvery, true},
    {rec_nxdn_key, "NXDN Enc. Key", kEvery, true},
    {rec_dcr_encryption, "DCR Encryption", kEvery, true},
    {rec_dcr_key, "DCR Enc. Key", kEvery, true},
};

// The same on every model; record columns dly, trunk, list and res10 have no caption.
const MapRow kTalkgroupMap[] = {
    {trec_tgid, "Talkgroup"},   {trec_name, kAlphaCaptionRef},
    {trec_lout, "LockOut"},     {trec_pri, "Priority"},
    {tres(1), "Alert Light"},   {tres(2), "Alert Pattern"},
    {tres(3), "Alert Tone"},    {tres(4), "Alert Level"},
    {tres(5), "AudioType"},     {tres(6), "NumberTag"},
    {tres(7), "Volume Offset"}, {tres(8), "Record"},
    {tres(9), "DMR Tslot"},     {trec_comments, kCommentsCaptionRef},
};

enum class Direction {
    Save,
    Load
};

bool row_applies(const MapRow& row, Direction dir) {
    const qint16 model = state().modelnumber;
    if (!row.on.applies(model)) return false;
    return dir == Direction::Save || !row.restore_1030_only || model == 1030;
}

// Copies column from_col of rows 1 to rows - 1 into column to_col; rows that either grid
// lacks are left alone.
void copy_column(const Grid& from, int from_col, Grid& to, int to_col, int rows) {
    if (from_col < 1 || from_col >= from.cols() || to_col < 1 || to_col >= to.cols()) return;
    const int last = std::min({rows, from.rows(), to.rows()}) - 1;
    for (int r = 1; r <= last; ++r)
        to.set_text(r, to_col, from.text(r, from_col));
}

template <size_t N> void save_rows(const MapRow (&map)[N], const Grid& live, Grid& record) {
    record.clear();
    RedrawOff redraw_off(record);
    record.set_rows(live.rows());
    for (const MapRow& row : map)
        if (row_applies(row, Direction::Save)) {
            const int c = caption_column(live, resolve_caption(row.caption));
            if (c > 0) copy_column(live, c, record, row.record_col, live.rows());
        }
}

template <size_t N> void load_rows(const MapRow (&map)[N], Grid& live, const Grid& record) {
    g_clear_grid(&live);
    RedrawOff redraw_off(live);
    for (const MapRow& row : map)
        if (row_applies(row, Direction::Load)) {
            const int c = g_get_colnum(&live, resolve_caption(row.caption));
            if (c > 0) copy_column(record, row.record_col, live, c, live.rows());
        }
}

const QString kGuard = QStringLiteral("g_r_elines no_invoer");

} // namespace

void g_save_convgrid(const Grid* grid, Grid& savegrid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    if (model_state().loutstring.isEmpty()) {
        // Without it the lock-out flags would not be found; the rest is still copied.
        prompter().message(QStringLiteral("set loutstring"));
    }
    save_rows(kChannelMap, *grid, savegrid);
}

void g_load_convgrid(Grid* grid, const Grid& opengrid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    load_rows(kChannelMap, *grid, opengrid);
}

void g_save_trunkgrid(const Grid* grid, Grid& tsavegrid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    save_rows(kTalkgroupMap, *grid, tsavegrid);
}

void g_load_trunkgrid(Grid* grid, const Grid& topengrid) {
    if (!grid) {
        log_guard(kGuard);
        return;
    }
    load_rows(kTalkgroupMap, *grid, topengrid);
}

} // namespace qurel::grid
