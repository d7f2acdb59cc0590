// The ten search ranges of the search events dialog: loading them from the search limits,
// their canonical form, the presets of "SRC.TXT", and the store on "Ok".
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace qurel::model {
struct SearchTables;
} // namespace qurel::model

namespace qurel::tools {

inline constexpr int kEventRows = 10;

struct EventRow {
    QString start;
    QString end;
    QString tag;
    bool operator==(const EventRow&) const = default;
};
using EventRows = std::array<EventRow, kEventRows>;

// Fields 0, 1 and 2 of search-limit rows 0 to 9, unchanged.
EventRows load_event_rows(const SearchTables& tables);

// Each row in canonical form: start and end as their shortest number texts, then three
// integer digits and four decimals ("146.5200", "027.5000", "000.0000"); from 1000 MHz four
// integer digits ("1240.5125"), and above 9999.9999 (an overflow too) 9999.9999. Further
// decimals are cut. A range with a side that is zero in that form (or negative, or
// unreadable) becomes 0 to 0. A second pass changes nothing.
void format_event_rows(EventRows& rows);

// The first row (from 0) that has a usable start but no end, or an end but no start.
std::optional<int> half_open_row(const EventRows& rows);

// The message naming such a row (from 0) for the user.
QString half_open_message(int row);

// "Ok": the rows in canonical form, each side above 0 through the frequency check, into
// search-limit rows 0 to 9 with the tag cut to alpha_len. The rows must have no half-open
// range. Tells whether a field changed.
bool store_event_rows(const EventRows& rows, SearchTables& tables);

// The records of src_table that the preset lists show (start above 0), in record order.
std::vector<int> preset_records();

// The list entry of a record: start, " - ", end, " - ", text.
QString preset_text(int record);

// The row a preset fills: its start and end unchanged, its text cut to alpha_len.
EventRow preset_row(int record);

} // namespace qurel::tools
