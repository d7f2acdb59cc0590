/*
 * Maps the columns of the staging records to their keys and tells how many columns a model needs.
 * The key lookups don't ask for the model: column 31 gives "comments" even where the record has
 * only 31 columns, 0 to 30.
 */
#include "model/storage_records.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace qurel::model {

namespace {

constexpr const char* kChannelKeys[] = {
    "",       "freq", "name",  "mode",    "sub",      "submode", "att",   "dly",  "lout",
    "trunk",  "pri",  "car",   "primary", "preset1",  "preset2", "res1",  "res2", "res3",
    "res4",   "res5", "res6",  "res7",    "res8",     "res9",    "res10", "dupl", "offset",
    "filter", "vsc",  "group", "channel", "comments", "aor1",    "aor1",  "aor1", "aor1",
    "aor1",   "aor1", "aor1",  "aor1",    "aor1",
};
// Ties the key list to the enum by length only; two keys swapped in the list would still compile.
static_assert(std::size(kChannelKeys) == rec_aor1_last + 1);

constexpr const char* kTalkgroupKeys[] = {
    "",     "tgid", "name", "lout", "dly",  "trunk", "pri",  "list",  "res1",     "res2",
    "res3", "res4", "res5", "res6", "res7", "res8",  "res9", "res10", "comments",
};
static_assert(std::size(kTalkgroupKeys) == kTalkgroupRecordCols);

constexpr std::array<qint16, 5> kWideModels = {101, 1030, 2300, 5001, 8200};

// The test for a negative column must come before the cast to size_t. Wide records have 55 columns
// but only 41 keys, so 41 to 54 give an empty text.
template <size_t N> QString key_of(const char* const (&keys)[N], int column) {
    return column >= 0 && size_t(column) < N ? QString::fromLatin1(keys[column]) : QString();
}

} // namespace

bool is_wide_record_model(qint16 model) {
    return std::find(kWideModels.begin(), kWideModels.end(), model) != kWideModels.end();
}

int channel_record_cols(qint16 model) {
    return is_wide_record_model(model) ? kWideChannelRecordCols : kChannelRecordCols;
}

QString channel_record_key(int column) { return key_of(kChannelKeys, column); }

QString talkgroup_record_key(int column) { return key_of(kTalkgroupKeys, column); }

} // namespace qurel::model
