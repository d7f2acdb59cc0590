/*
 * Puts the search tables a caller passes in back to a known start. reset_search_settings() sets
 * the defaults and calls clear_lockouts() itself, but it does not touch the FIPS list, which needs
 * its own call to clear_fips().
 */
#include "model/search_defaults.h"

#include "model/model_state.h"

namespace qurel::model {

namespace {
constexpr qint16 kDefaultServiceFlag = 4;
constexpr qint16 kDefaultMask = 255;
constexpr int kBlankedLimitEntries = 11; // entries 0..10
constexpr int kBlankedLimitFields = 3;   // fields 0..2
} // namespace

void reset_search_settings(SearchTables& tables) {
    SearchSettings& s = tables.search_settings;
    // Each flag text is built at its full channel count, because one character stands for one
    // channel.
    s.marine_flags = QString(SearchSettings::kMarineChannels, QLatin1Char('2'));
    s.cb_flags = QString(SearchSettings::kCbChannels, QLatin1Char('2'));
    s.frs_flags = QString(SearchSettings::kFrsChannels, QLatin1Char('2'));
    s.sr_flags.fill(kDefaultServiceFlag);
    s.sr_masks.fill(kDefaultMask);
    s.sr_extra.fill(0);
    s.limit_low = QStringLiteral("144.000");
    s.limit_high = QStringLiteral("146.000");
    s.limit_name = QStringLiteral("Search Limit");
    clear_lockouts(tables);
    // Only 11 of the 41 entries and 3 of the 6 fields are blanked.
    for (int entry = 0; entry < kBlankedLimitEntries; ++entry)
        for (int field = 0; field < kBlankedLimitFields; ++field)
            tables.search_limits.set(entry, field, QString());
}

void clear_lockouts(SearchTables& m) {
    for (int list = 0; list < kLockoutLists; ++list) {
        for (int entry = 0; entry < kLockoutEntries; ++entry)
            m.lockout_lists.set(list, entry, QString());
        // The count is reset together with the cells, so it can't point at entries that are now
        // blank.
        m.lockout_counts[size_t(list)] = 0;
    }
}

void clear_fips(SearchTables& tables) {
    for (int entry = 0; entry < kFipsEntries; ++entry)
        for (int field = 0; field < kFipsFields; ++field)
            tables.fips_list.set(entry, field, QString());
}

} // namespace qurel::model
