/*
 * Supplies the system number, group slots and positions of an import and writes its group lines to
 * disk. Categories map to zero-based slots in a vector the caller owns, and the lines of each slot
 * go out as one file. The clean-up pattern has to match the names that group_file_name builds, so
 * the two must change together.
 */
#include "rrimport/groups_245.h"

#include "core/node_numbers.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "core/tree_model.h"
#include "document/document.h"
#include "rrimport/import_records.h"
#include "rrimport/tree_limit.h"

#include <QDir>

namespace qurel::rrimport {

namespace {

const QString kGroupPrefix = QStringLiteral("GRP-999-");
constexpr int kOptionGpsDefault = 21;

// Empties the folder of the system's group files from an earlier import of its number.
void drop_old_group_files(QDir& folder, int system) {
    // The padding and the hyphen after it keep systems apart: with three digits, system 1 matches
    // GRP-999-001-*.tmp and not the files of system 10.
    const QString pattern = kGroupPrefix + padded_number(system) + QStringLiteral("-*.tmp");
    for (const QString& name : folder.entryList({pattern}, QDir::Files))
        folder.remove(name);
}

} // namespace

int take_system_number(HostTree& tree, LimitedTree& nodes, Prompter& prompter) {
    const int n = g_n_i(QStringLiteral("system"), tree.model(), 0);
    if (n < 1) {
        prompter.message(QString::fromLatin1(kNoNewSystem) + QString::number(n));
        return 0;
    }
    // Tested before the table row is marked, so a full tree leaves no number in use.
    if (!nodes.room()) return 0;
    sys_table().set(n, 0, QStringLiteral("1"));
    return n;
}

int group_slot(std::vector<GroupSlot>& groups, const QString& category) {
    for (size_t g = 0; g < groups.size(); ++g)
        if (groups[g].taken && groups[g].name == category) return int(g);
    // Free slots are tried only after the whole list was searched for the name, so a category held
    // in slot 2 is found there even when slot 0 is free.
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].taken) continue;
        groups[g] = {category, 0, true};
        return int(g);
    }
    return -1;
}

QStringList group_position(const QString& gps, const std::array<QString, 3>& county) {
    if (!gps.isEmpty() && gps != QLatin1String("0,0,0") && gps != QLatin1String(",,")) {
        QStringList parts = gps.split(QLatin1Char(','));
        // A short value such as "1,2" is padded to "1", "2" and "", so the result has three parts;
        // parts after the third are cut.
        while (parts.size() < 3)
            parts << QString();
        return parts.mid(0, 3);
    }
    if (!county[0].isEmpty() && !county[1].isEmpty()) return {county[0], county[1], county[2]};
    return {QStringLiteral("0.000000"), QStringLiteral("-00.000000"), QStringLiteral("0.0")};
}

void fill_tree_header(Document& doc) {
    doc.tree_header.set({0, 0}, QStringLiteral("1"));
    doc.tree_header.set({0, 2}, QStringLiteral("RR import"));
    const bool gps = state().options[kOptionGpsDefault] == QLatin1String("1");
    doc.tree_header.set({0, 5}, gps ? QStringLiteral("1") : QStringLiteral("0"));
}

QString group_file_name(int system, int slot) {
    return node_key(kGroupPrefix, {system, slot}) + QStringLiteral(".tmp");
}

void write_group_files(const QString& temp_folder, int system,
                       const QMap<int, QStringList>& lines_by_slot, Prompter& prompter) {
    QDir folder(temp_folder);
    folder.mkpath(QStringLiteral("."));
    // Must run before the writes: an import with fewer slots would otherwise leave old files
    // beside the new ones.
    drop_old_group_files(folder, system);
    QStringList failed;
    for (auto it = lines_by_slot.cbegin(); it != lines_by_slot.cend(); ++it) {
        const QString name = group_file_name(system, it.key());
        const QString text = it.value().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        // A failure is collected and the loop goes on, so one bad file does not stop the rest.
        if (!write_text_file(folder.filePath(name), text).ok) failed << name;
    }
    if (!failed.isEmpty())
        prompter.message(QString::fromLatin1(kGroupFileFailed) + failed.join(QStringLiteral(", ")));
}

} // namespace qurel::rrimport
