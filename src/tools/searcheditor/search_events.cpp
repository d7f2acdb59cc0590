#include "tools/searcheditor/search_events.h"

#include "core/freq_check.h"
#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "model/model_state.h"

#include <algorithm>

namespace qurel::tools {

namespace {

enum EventField {
    field_start = 0,
    field_end = 1,
    field_tag = 2
};

constexpr double kFourDigitMhz = 1000;
constexpr qint16 kDigits = 7; // "146.5200"
constexpr qint16 kPoint = 4;
constexpr qint16 kWideDigits = 8; // "1240.5125"
constexpr qint16 kWidePoint = 5;
// The largest frequency the wide shape holds; anything above it (an overflow too, which reads
// as infinite) is held there, and the frequency check on "Ok" brings it to the top band edge.
constexpr double kLargestShown = 9999.9999;

// The value of a side; zero for a negative one, which is no frequency either.
double side_value(const QString& text) { return std::max(0.0, leading_number(text)); }

// The shape follows the value as written: just below 1000 MHz that can be "1000".
QString canonical(double value) {
    QString text = written_as_text(std::min(value, kLargestShown));
    return leading_number(text) >= kFourDigitMhz ? format_freq(text, kWideDigits, kWidePoint)
                                                 : format_freq(text, kDigits, kPoint);
}

QString cut_tag(const QString& tag) { return tag.left(std::max<qsizetype>(0, state().alpha_len)); }

QString checked(const QString& side) {
    if (side_value(side) <= 0) return side;
    QString value = side;
    return check_freq(value);
}

} // namespace

EventRows load_event_rows(const SearchTables& t) {
    EventRows rows;
    for (int i = 0; i < kEventRows; ++i)
        rows[size_t(i)] = {t.search_limits.at(i, field_start), t.search_limits.at(i, field_end),
                           t.search_limits.at(i, field_tag)};
    return rows;
}

void format_event_rows(EventRows& rows) {
    for (EventRow& row : rows) {
        row.start = canonical(side_value(row.start));
        row.end = canonical(side_value(row.end));
        // Judged on the shapes, so that a side whose shape shows only zeros empties the range
        // now rather than on the next pass.
        if (side_value(row.start) == 0 || side_value(row.end) == 0)
            row.start = row.end = canonical(0);
    }
}

std::optional<int> half_open_row(const EventRows& rows) {
    for (int i = 0; i < kEventRows; ++i)
        if ((side_value(rows[size_t(i)].start) > 0) != (side_value(rows[size_t(i)].end) > 0))
            return i;
    return std::nullopt;
}

QString half_open_message(int row) {
    return QStringLiteral("Search range %1 needs both a start and an end frequency.").arg(row + 1);
}

bool store_event_rows(const EventRows& given, SearchTables& t) {
    EventRows rows = given;
    format_event_rows(rows);
    bool changed = false;
    for (int i = 0; i < kEventRows; ++i) {
        const EventRow& row = rows[size_t(i)];
        const QString fields[] = {checked(row.start), checked(row.end), cut_tag(row.tag)};
        for (int f = field_start; f <= field_tag; ++f) {
            changed = changed || t.search_limits.at(i, f) != fields[f];
            t.search_limits.set(i, f, fields[f]);
        }
    }
    return changed;
}

std::vector<int> preset_records() {
    std::vector<int> records;
    const auto& table = model_state().src_table;
    for (int r = 1; r < kSrcRecords; ++r)
        if (leading_number(table.at(r, field_start)) > 0) records.push_back(r);
    return records;
}

QString preset_text(int record) {
    const auto& table = model_state().src_table;
    return table.at(record, field_start) + QStringLiteral(" - ") + table.at(record, field_end) +
           QStringLiteral(" - ") + table.at(record, field_tag);
}

EventRow preset_row(int record) {
    const auto& table = model_state().src_table;
    return {table.at(record, field_start), table.at(record, field_end),
            cut_tag(table.at(record, field_tag))};
}

} // namespace qurel::tools
