// The model-independent channel and talkgroup records: column numbers and row-0 keys of the
// hidden staging grids.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QtGlobal>

namespace qurel::model {

// Columns of a channel record (column 0 holds the row label).
enum ChannelRecordColumn {
    rec_freq = 1,
    rec_name,
    rec_mode,
    rec_sub,
    rec_submode,
    rec_att,
    rec_dly,
    rec_lout,
    rec_trunk,
    rec_pri,
    rec_car,
    rec_primary,
    rec_preset1,
    rec_preset2,
    rec_res1, // res1..res10 are columns 15..24
    rec_res10 = rec_res1 + 9,
    rec_dupl,
    rec_offset,
    rec_filter,
    rec_vsc,
    rec_group,
    rec_channel,
    rec_comments, // wide models only, like every column from here on
    rec_aor1_first,
    rec_aor1_last = rec_aor1_first + 8,
};

// Columns of a talkgroup record.
enum TalkgroupRecordColumn {
    trec_tgid = 1,
    trec_name,
    trec_lout,
    trec_dly,
    trec_trunk,
    trec_pri,
    trec_list,
    trec_res1, // res1..res10 are columns 8..17
    trec_res10 = trec_res1 + 9,
    trec_comments,
};

inline constexpr int kChannelRecordCols = 31;
inline constexpr int kWideChannelRecordCols = 55;
inline constexpr int kTalkgroupRecordCols = 19;
inline constexpr int kRecordColumnWidth = 500; // twips; the staging grids are never shown

// Models whose channel record has 55 columns: 101, 1030, 2300, 5001, 8200.
bool is_wide_record_model(qint16 model);

// Columns of a channel record on a model: 55 on the wide models, else 31.
int channel_record_cols(qint16 model);

// The row-0 key of a channel-record column ("freq" ... "channel", "comments", "aor1" for
// 32 to 40, empty beyond and outside the record).
QString channel_record_key(int column);

// The row-0 key of a talkgroup-record column ("tgid" ... "comments"; empty outside).
QString talkgroup_record_key(int column);

} // namespace qurel::model
