/*
 * Handles the columns where a key changes a cell relative to what came before instead of writing
 * one fixed value. g_stepped_key picks the handler by caption: service types are stepped through a
 * sorted name list, bank groups take the typed character, and scan lists and groups toggle members
 * of a set. Sets are stored in the cell as numbers that each follow a dash, such as "-1-3-12", and
 * go through read_set and set_text. The position in the service list lives in engine_state, not in
 * the cell, so it carries over from one cell or grid to the next.
 */
#include "grid/stepped_keys.h"

#include "core/lenient_number.h"
#include "grid/column_write.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "core/key_codes.h"
#include "model/value_tables.h"

#include <QStringList>
#include <cmath>

namespace qurel::grid {

namespace {

const QString kServiceType = QStringLiteral("Service Type");
const QString kBankGroup = QStringLiteral("Bank Group");
const QString kScanLists = QStringLiteral("Scan Lists");
const QString kGroups = QStringLiteral("Groups");
const QString kSubBands = QStringLiteral("Sub Bands");

// Highest group digit a row's service accepts, by column and the service in column 1.
struct GroupRange {
    const char* column;
    const char* service;
    int highest;
};
constexpr GroupRange kGroupRanges[] = {
    {"Groups", "Public Safety", 4},    {"Groups", "Aircraft", 3},     {"Groups", "Amateur", 6},
    {"Sub Bands", "Public Safety", 4}, {"Sub Bands", "All Bands", 9},
};

// Column and service must both match exactly; -1 tells groups_key that this service has no groups
// to toggle.
int highest_group(const QString& column, const QString& service) {
    for (const GroupRange& g : kGroupRanges)
        if (column == QLatin1String(g.column) && service == QLatin1String(g.service))
            return g.highest;
    return -1;
}

// The scan list a key toggles (1 to 20), or 0.
int scan_list_of_key(int key) {
    // The position in the string gives the list number: Q is 11, W is 12 and P is 20.
    static constexpr char kUpperRow[] = "QWERTYUIOP"; // scan lists 11 to 20
    if (key >= vk::digit(1) && key <= vk::digit(9)) return key - vk::Digit0;
    if (key >= vk::numpad(1) && key <= vk::numpad(9)) return key - vk::Numpad0;
    if (key == vk::digit(0) || key == vk::numpad(0)) return 10;
    for (int i = 0; i < 10; ++i)
        if (key == kUpperRow[i]) return 11 + i;
    return 0;
}

// Reads dash-separated numbers into a set whose slot 0 stands for the number `first`: "-1-3" sets
// slots 0 and 2 when first is 1, but slots 1 and 3 when it is 0. Text before the first dash is
// ignored, and so are pieces that are empty, not whole numbers or out of range.
template <size_t N> MemberSet<N> read_set(const QString& text, int first) {
    MemberSet<N> set{};
    const QStringList pieces = text.split(QLatin1Char('-'));
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (pieces[i].isEmpty()) continue;
        const std::optional<double> v = convert_number(pieces[i]);
        if (!v || *v != std::floor(*v)) continue;
        const double index = *v - first;
        if (index >= 0 && index < double(N)) set[size_t(index)] = true;
    }
    return set;
}

// Writes the members in ascending order, so a cell reading "-3-1-3" comes back as "-1-3" after a
// round trip. An empty set gives an empty text.
template <size_t N> QString set_text(const MemberSet<N>& set, int first) {
    QString out;
    for (size_t i = 0; i < N; ++i)
        if (set[i]) out += QLatin1Char('-') + QString::number(int(i) + first);
    return out;
}

// The alphabetical service-tag name at a key position; "" when the list does not reach it.
QString service_name(int position) {
    // Position 0 of the list is never handed out; the key positions start at 1.
    const QStringList& names = value_tables().rr_service_tags_sorted;
    return (position >= 1 && position < names.size()) ? names[position] : QString();
}

// Plus and space step forward, minus steps back, and a letter jumps to the first name with that
// initial. Pressing the letter of the last jump again steps forward one position, whatever initial
// the next name has. Stepping wraps at both ends.
void service_type_key(Grid* grid, int key) {
    EngineState& e = engine_state();
    const bool repeat = e.srvc_lastkey > 0 && key == e.srvc_lastkey;
    if (repeat || key == vk::NumpadPlus || key == vk::Space || key == vk::NumpadMinus) {
        if (repeat || key != vk::NumpadMinus)
            e.srvc_index = qint16(e.srvc_index >= kServiceKeyPositions ? 1 : e.srvc_index + 1);
        else
            e.srvc_index = qint16(e.srvc_index <= 1 ? kServiceKeyPositions : e.srvc_index - 1);
        // The position has already moved even when the list is too short to have a name there; the
        // cell then keeps its text and the next press goes on from the new position.
        const QString name = service_name(e.srvc_index);
        if (!name.isEmpty()) write_column_selection(grid, name);
        return;
    }
    // Letter jump: the first name with the key's initial.
    for (int pos = 1; pos <= kServiceKeyPositions; ++pos) {
        const QString name = service_name(pos);
        if (name.isEmpty() || name.at(0).unicode() != key) continue;
        write_column_selection(grid, name);
        e.srvc_lastkey = qint16(key);
        // Remembers the last position that holds the same name, so the next step forward passes
        // duplicates: with one name at positions 4 and 5, the jump stores 5 and the next press
        // goes to 6.
        for (int last = kServiceKeyPositions; last >= pos; --last)
            if (service_name(last) == name) {
                e.srvc_index = qint16(last);
                break;
            }
        return;
    }
}

void bank_group_key(Grid* grid, int key) {
    // Keeps the code within one 16-bit character before the conversion, which would otherwise cut
    // off higher bits and could match a different character.
    if (key <= 0 || key > 0xFFFF) return;
    const QString ch{QChar(char16_t(key))};
    if (value_tables().bank_group_list.contains(ch)) write_column_selection(grid, ch);
}

// Toggles one list in the set read from the cursor's cell, then writes the result to the whole
// selection, so all selected cells end up alike. A key that stands for no list still writes the
// cell's set back in its normal form.
void scan_lists_key(Grid* grid, int key) {
    MemberSet<kScanListCount> set = read_scan_lists(grid->cell_text());
    if (const int list = scan_list_of_key(key)) set[size_t(list - 1)] = !set[size_t(list - 1)];
    write_column_selection(grid, scan_lists_text(set));
}

void groups_key(Grid* grid, const QString& column, int key) {
    // The limit depends on the service in column 1 of the cursor's row: "Aircraft" accepts digits
    // 0 to 3 under "Groups". A digit above the limit toggles nothing.
    const int highest = highest_group(column, grid->text(grid->row(), 1));
    if (highest < 0) return;
    MemberSet<kGroupCount> set = read_groups(grid->cell_text());
    const int group = key - vk::Digit0;
    if (group >= 0 && group <= highest) set[size_t(group)] = !set[size_t(group)];
    write_column_selection(grid, groups_text(set));
}

} // namespace

MemberSet<kScanListCount> read_scan_lists(const QString& text) {
    return read_set<kScanListCount>(text, 1);
}
MemberSet<kGroupCount> read_groups(const QString& text) { return read_set<kGroupCount>(text, 0); }
QString scan_lists_text(const MemberSet<kScanListCount>& set) { return set_text(set, 1); }
QString groups_text(const MemberSet<kGroupCount>& set) { return set_text(set, 0); }

// g_grid_keydown asks this before looking for fixed-value rules, so a caption listed here never
// reaches those rules. Each one needs a branch in g_stepped_key, or its keys do nothing.
bool is_stepped_column(const QString& caption) {
    return caption == kServiceType || caption == kBankGroup || caption == kScanLists ||
           caption == kGroups || caption == kSubBands;
}

void g_stepped_key(Grid* grid, const QString& caption, int key_code) {
    if (!grid) return;
    if (caption == kServiceType)
        service_type_key(grid, key_code);
    else if (caption == kBankGroup)
        bank_group_key(grid, key_code);
    else if (caption == kScanLists)
        scan_lists_key(grid, key_code);
    else if (caption == kGroups || caption == kSubBands)
        groups_key(grid, caption, key_code);
}

} // namespace qurel::grid
