/*
 * Fills the empty cells of one row with the user's preset values. Each row kind has a table that
 * ties a column caption to a slot in the state's default_flags and, where the text is
 * configurable, a slot in default_values. g_fill_defaults picks the worker for a kind, the worker
 * passes its table to fill_fields, and default_text builds the text for each field that is
 * switched on. Cells that already hold text are left as they are, so running it again on a filled
 * row does not replace anything.
 */
#include "grid/row_defaults.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "grid/cell_change.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "model/model_state.h"
#include "model/talkgroup_notation.h"

#include <iterator>
#include <span>

namespace qurel::grid {

namespace {

// Chooses how default_text builds the cell text. The two tag kinds read another column of the same
// row, so that column must be filled before the defaults are applied.
enum class Fill {
    On,           // the text "On"
    Value,        // the value entry
    DashValue,    // "-" and the value entry
    FrequencyTag, // "FR;" and the row's frequency
    TalkgroupTag, // "TG " and the row's talkgroup as agency-fleet-subfleet
};

// The flag and value numbers are positions in two separate arrays of the program state. Changing
// one here makes the field read a different setting, so keep them in step with whatever fills
// those arrays. The value slot stays -1 for fills that do not use it.
struct DefaultField {
    const char* caption; // may name the alpha-tag caption variable
    int flag;            // entry of default_flags
    Fill fill;
    int value = -1; // entry of default_values
};

// "Delay" and "Delay Time" share flag 15, so one switch controls both; the grid's captions decide
// which of them is filled. "Scan Lists" gets its leading dash added here, while the other tables
// write their entry as it is stored.
constexpr DefaultField kChannelFields[] = {
    {kAlphaCaptionRef, 0, Fill::FrequencyTag},
    {"Scan Lists", 1, Fill::DashValue, 0},
    {"SQ Mode", 2, Fill::Value, 1},
    {"SQ Code", 3, Fill::Value, 2},
    {"LockOut", 4, Fill::On},
    {"Priority", 5, Fill::On},
    {"LED Mode", 6, Fill::Value, 3},
    {"LED Color", 7, Fill::Value, 4},
    {"Latch LED", 8, Fill::On},
    {"Backlight", 9, Fill::On},
    {"Alarm", 10, Fill::Value, 5},
    {"Favorite", 11, Fill::On},
    {"Skywarn", 12, Fill::On},
    {"Mode", 13, Fill::Value, 6},
    {"Attenuator", 14, Fill::On},
    {"Delay", 15, Fill::On},
    {"Delay Time", 15, Fill::Value, 7},
    {"Digital AGC", 16, Fill::On},
    {"SuperTrack", 17, Fill::On},
    {"AudioBoost", 18, Fill::On},
};

constexpr DefaultField kTalkgroupFields[] = {
    {kAlphaCaptionRef, 20, Fill::TalkgroupTag},
    {"Scan Lists", 21, Fill::Value, 10},
    {"TType", 22, Fill::Value, 11},
    {"LockOut", 23, Fill::On},
    {"Priority", 24, Fill::On},
    {"LED Mode", 25, Fill::Value, 12},
    {"LED Color", 26, Fill::Value, 13},
    {"Latch LED", 27, Fill::On},
    {"Backlight", 28, Fill::On},
    {"Alarm", 29, Fill::Value, 14},
    {"Favorite", 30, Fill::On},
    {"Skywarn", 31, Fill::On},
    {"Delay", 32, Fill::On},
    {"Delay Time", 32, Fill::Value, 15},
    {"AudioBoost", 33, Fill::On},
};

// The flag numbers are not contiguous: they run from 41 to 48 and go on at 110, so a slot cannot
// be worked out from a field's position in the table.
constexpr DefaultField kTrunkFields[] = {
    {"LockOut", 41, Fill::On},
    {"Attenuator", 42, Fill::On},
    {"Narrow FM", 43, Fill::On},
    {"AudioBoost", 44, Fill::On},
    {"Dwell", 45, Fill::Value, 20},
    {"Digital AGC", 46, Fill::On},
    {"SuperTrack", 47, Fill::On},
    {"Multi-Site", 48, Fill::Value, 21},
    {"Threshold Low", 110, Fill::Value, 22},
    {"Threshold High", 111, Fill::Value, 23},
    {"Fleetmap", 112, Fill::Value, 24},
    {"Edacs Invert", 113, Fill::On},
    {"LTR Automove HR", 114, Fill::On},
};

constexpr DefaultField kSearch3Fields[] = {
    {"Scan Lists", 51, Fill::Value, 30},
    {"LockOut", 52, Fill::On},
    {"LED Mode", 53, Fill::Value, 31},
    {"LED Color", 54, Fill::Value, 32},
    {"Latch LED", 55, Fill::On},
    {"Backlight", 56, Fill::On},
    {"Alarm", 57, Fill::Value, 33},
    {"Favorite", 58, Fill::On},
    {"Mode", 59, Fill::Value, 34},
    {"Attenuator", 60, Fill::On},
    {"Delay", 61, Fill::On},
    {"Delay Time", 61, Fill::Value, 35},
    {"ZeroMatic", 62, Fill::On},
    {"Search Dir", 63, Fill::Value, 36},
};

// Same captions and order as the search3 table, with each flag slot 20 higher and each value slot
// 10 higher: "Mode" uses 59 and 34 there, 79 and 44 here. A field added to one usually needs its
// own slots in the other.
constexpr DefaultField kSearch4Fields[] = {
    {"Scan Lists", 71, Fill::Value, 40},
    {"LockOut", 72, Fill::On},
    {"LED Mode", 73, Fill::Value, 41},
    {"LED Color", 74, Fill::Value, 42},
    {"Latch LED", 75, Fill::On},
    {"Backlight", 76, Fill::On},
    {"Alarm", 77, Fill::Value, 43},
    {"Favorite", 78, Fill::On},
    {"Mode", 79, Fill::Value, 44},
    {"Attenuator", 80, Fill::On},
    {"Delay", 81, Fill::On},
    {"Delay Time", 81, Fill::Value, 45},
    {"ZeroMatic", 82, Fill::On},
    {"Search Dir", 83, Fill::Value, 46},
};

// Differs from the other search tables in having a "Special" field and no "Mode", so its slots are
// not at a fixed distance from theirs.
constexpr DefaultField kSpecialFields[] = {
    {"Scan Lists", 91, Fill::Value, 50},  {"LockOut", 92, Fill::On},
    {"LED Mode", 93, Fill::Value, 51},    {"LED Color", 94, Fill::Value, 52},
    {"Latch LED", 95, Fill::On},          {"Backlight", 96, Fill::On},
    {"Alarm", 97, Fill::Value, 53},       {"Favorite", 98, Fill::On},
    {"Attenuator", 99, Fill::On},         {"Delay", 100, Fill::On},
    {"Delay Time", 100, Fill::Value, 54}, {"ZeroMatic", 101, Fill::On},
    {"Special", 102, Fill::On},           {"Search Dir", 103, Fill::Value, 55},
};

bool flag_on(int slot) {
    const ProgramState& s = state();
    // Only an entry of exactly 1 switches a field on; any other number counts as off, and so does
    // a slot outside the array.
    return slot >= 0 && slot < kDefaultSlots && s.default_flags[size_t(slot)] == 1;
}

QString value_entry(int slot) {
    const ProgramState& s = state();
    // A slot outside the array, such as the default -1, gives an empty text instead of reading
    // past the end.
    return (slot >= 0 && slot < kDefaultSlots) ? s.default_values[size_t(slot)] : QString();
}

// The text a field gets in this row; no value when the field is left alone.
std::optional<QString> default_text(Grid* grid, int row, const DefaultField& f) {
    switch (f.fill) {
    case Fill::On:
        return QStringLiteral("On");
    case Fill::Value:
        return value_entry(f.value);
    case Fill::DashValue:
        // A stored entry "3" becomes "-3", the form in which scan list cells are read: each number
        // follows a dash.
        return QLatin1Char('-') + value_entry(f.value);
    case Fill::FrequencyTag: {
        const int c = g_get_colnum(grid, QStringLiteral("Frequency"));
        if (c < 0) return std::nullopt;
        // A row with frequency "155.1000" gets the tag "FR;155.1000". Without a "Frequency" column
        // the field is left alone.
        return QStringLiteral("FR;") + grid->text(row, c);
    }
    case Fill::TalkgroupTag: {
        const int c = g_get_colnum(grid, QStringLiteral("Talkgroup"));
        if (c < 0) return std::nullopt;
        const QString tg = grid->text(row, c);
        // A talkgroup that contains a dash is not a plain decimal number for dec_to_afs, so no tag
        // is made from it.
        if (tg.contains(QLatin1Char('-'))) return std::nullopt;
        // A talkgroup beyond 16 bits has no agency-fleet-subfleet form: no tag.
        const std::optional<qint16> id = to_int16(leading_number(tg));
        if (!id) return std::nullopt;
        return QStringLiteral("TG ") + dec_to_afs(*id);
    }
    }
    return std::nullopt;
}

// Takes the fields in table order and skips a field whose flag is off, whose caption resolves to
// nothing or is not in this grid, or whose cell is filled. That is why one table can serve grids
// that show only some of its columns. Row 0 is refused so that the captions cannot be overwritten.
void fill_fields(Grid* grid, int row, std::span<const DefaultField> fields) {
    if (!grid || row < 1 || row >= grid->rows()) return;
    for (const DefaultField& f : fields) {
        if (!flag_on(f.flag)) continue;
        // Resolved on every call, since the alpha-tag entry stands for a caption held in a
        // variable and not for a fixed text.
        const QString caption = resolve_caption(f.caption);
        const int c = caption.isEmpty() ? -1 : g_get_colnum(grid, caption);
        if (c < 0 || !grid->text(row, c).isEmpty()) continue;
        if (const std::optional<QString> text = default_text(grid, row, f))
            write_changed_cell(*grid, row, c, *text); // marks the document changed
    }
}

} // namespace

void g_defaults_conv(Grid* grid, int row) { fill_fields(grid, row, kChannelFields); }
void g_defaults_tg(Grid* grid, int row) { fill_fields(grid, row, kTalkgroupFields); }
void g_defaults_trunk(Grid* grid, int row) { fill_fields(grid, row, kTrunkFields); }
void g_defaults_search3(Grid* grid, int row) { fill_fields(grid, row, kSearch3Fields); }
void g_defaults_search4(Grid* grid, int row) { fill_fields(grid, row, kSearch4Fields); }
void g_defaults_special(Grid* grid, int row) { fill_fields(grid, row, kSpecialFields); }

void g_fill_defaults(Grid* grid, int kind, int row) {
    using Worker = void (*)(Grid*, int);
    // Indexed by DefaultsKind, so the order must match the enum: kind 0 is channels and kind 5 is
    // special searches. A new kind needs an entry here and in the enum; the bounds check follows
    // the array size.
    static constexpr Worker kWorkers[] = {g_defaults_conv,    g_defaults_tg,
                                          g_defaults_trunk,   g_defaults_search3,
                                          g_defaults_search4, g_defaults_special};
    if (!grid || kind < 0 || kind >= int(std::size(kWorkers))) return;
    kWorkers[kind](grid, row);
}

} // namespace qurel::grid
