/*
 * Picks the number for a new system and writes the pieces that carry it, from the temp grid file
 * to the row in the system table. The number has to be obtained first, since the functions that
 * write take it as given and do not test its range. Refusals and failed file writes are told
 * through the prompter, while the table writers report nothing back.
 */
#include "rrimport/family_330.h"

#include "core/model_profile.h"
#include "core/services.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "rrimport/import_host.h"

#include <QDir>
#include <array>

namespace qurel::rrimport {

namespace {

constexpr std::array kEditions{1230, 1246, 1396, 1996};
// Both counts include "None" at item 0, so the items that carry a key run from 1 to 100 here and
// from 1 to 10 on the short list.
constexpr int kQuickKeyItems = 101;     // "None", then "0".."99"
constexpr int kShortQuickKeyItems = 11; // "None", then "0".."9" on the 1230 and 1246

// One preset cell. Columns 1, 2, 10 and 11 are absent from the table below because
// write_system_row_330 fills them from its arguments.
struct Cell {
    int column;
    const char* value;
};
// The fixed columns of the system row.
constexpr std::array kFixedColumns{
    Cell{3, "0"}, Cell{4, "2"}, Cell{5, "2"},   Cell{6, "0"},           Cell{7, "0"},
    Cell{8, "0"}, Cell{9, "0"}, Cell{13, "10"}, Cell{14, "1111111111"}, Cell{17, "8"}};

// The five attributes of a group slot not used.
constexpr std::array<const char*, 5> kSlotUnused{"", "0", "", "0", "0"};

bool short_quick_keys(int edition) { return edition == 1230 || edition == 1246; }

} // namespace

bool edition_known_330(int edition) {
    return std::find(kEditions.begin(), kEditions.end(), edition) != kEditions.end();
}

int system_for_import_330(ImportHost& host, Prompter& prompter) {
    if (!host_available(host, prompter)) return -1;
    if (!edition_known_330(model_profile().modelnumber2)) {
        prompter.message(QString::fromLatin1(kNotDefined));
        return -1;
    }
    const int n = host.free_system_number();
    // Numbers from 0 to kFamilySystems - 1 are accepted; one outside that range is reported as no
    // free system.
    if (n < 0 || n >= kFamilySystems) {
        prompter.message(QString::fromLatin1(kNoFreeSystem));
        return -1;
    }
    return n;
}

QString temp_grid_file(const QString& temp_folder, int system) {
    return QDir(temp_folder).filePath(QStringLiteral("temp%1.txt").arg(system));
}

bool write_temp_grid(const QString& temp_folder, int system, const QStringList& lines,
                     Prompter& prompter) {
    QDir().mkpath(temp_folder);
    const QString path = temp_grid_file(temp_folder, system);
    // The join puts CR LF between lines and the extra one ends the last, so an empty list still
    // writes a single CR LF.
    const FileWrite w =
        write_text_file(path, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (w.ok) return true;
    prompter.message(QString::fromLatin1(kGridFileFailed) + QDir::toNativeSeparators(path) +
                     QStringLiteral(": ") + w.error);
    return false;
}

QString system_key_330(int system) { return QStringLiteral("SYSTEM%1").arg(system); }

// Slot 5 of system 3 gives "group-3- 5"; the space before the slot is part of the key, so a lookup
// must include it.
QString group_key_330(int system, int slot) {
    return QStringLiteral("group-%1- %2").arg(system).arg(slot);
}

void reset_group_slots_330(Text3& table, int system) {
    // Slots and attributes count from 1 in the table, but the array starts at 0, hence a + 1.
    for (int g = 1; g <= kSlots330; ++g)
        for (int a = 0; a < int(kSlotUnused.size()); ++a)
            table.set({system, g, a + 1}, QString::fromLatin1(kSlotUnused[std::size_t(a)]));
}

void set_group_slot_330(Text3& table, int system, int slot, const QString& name,
                        const QString& running) {
    // Attributes 2 and 5 also tell a used slot from an unused one: "10" and "1" here, "0" and "0"
    // after a reset.
    const std::array<QString, 5> used{name, QStringLiteral("10"), running, QStringLiteral("0"),
                                      QStringLiteral("1")};
    for (int a = 0; a < int(used.size()); ++a)
        table.set({system, slot, a + 1}, used[std::size_t(a)]);
}

QString quick_key_cell(int item, int edition) {
    const bool short_keys = short_quick_keys(edition);
    if (item <= 0 || item >= (short_keys ? kShortQuickKeyItems : kQuickKeyItems)) return {};
    if (!short_keys) return QString::number(item);
    // The short list starts with key 0, so item 1 gives "10", item 2 gives "1" and item 10 gives
    // "9".
    return item == 1 ? QStringLiteral("10") : QString::number(item - 1);
}

void write_system_row_330(int system, const QString& name, const QString& quick_key,
                          const QString& type_code, int kind) {
    SysTable& t = sys_table();
    t.set(system, 1, name);
    t.set(system, 2, quick_key);
    for (const Cell& c : kFixedColumns)
        t.set(system, c.column, QString::fromLatin1(c.value));
    t.set(system, kTypeCodeColumn, type_code);
    t.set(system, 11, QString::number(kind));
}

} // namespace qurel::rrimport
