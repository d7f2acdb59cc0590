#include "rrimport/tree_builder_245.h"

#include "core/node_numbers.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "core/tree_model.h"
#include "document/document.h"
#include "rrimport/alpha_tag.h"
#include "rrimport/host_tree.h"
#include "rrimport/import_host.h"
#include "rrimport/import_records.h"
#include "rrimport/trunk_rules.h"

#include <QDir>
#include <QMap>

namespace {

constexpr int kOptionGpsDefault = 21;
const QString kGroupPrefix = QStringLiteral("GRP-999-");

// Adds nodes while the tree is below its limit; says the limit once and refuses after it.
class LimitedTree {
public:
    LimitedTree(HostTree& tree, Prompter& prompter) : tree_(tree), prompter_(prompter) {}

    bool room() {
        if (tree_.count() <= kTreeNodeLimit) return true;
        if (!told_) prompter_.message(QString::fromLatin1(kStorageLimit));
        told_ = true;
        return false;
    }
    bool add_child(const QString& parent, const QString& key, const QString& text, qint16 image,
                   qint16 selected) {
        return room() && tree_.add(parent, NodeRelation::Child, key, text, image, selected);
    }
    bool add_top(const QString& key, const QString& text) {
        return room() && tree_.add(key, text, 1, 1);
    }

private:
    HostTree& tree_;
    Prompter& prompter_;
    bool told_ = false;
};

// The slot of a category: the one that holds it, else the first free one (taken now), else -1.
int group_slot(std::vector<GroupSlot>& groups, const QString& category) {
    for (size_t g = 0; g < groups.size(); ++g)
        if (groups[g].taken && groups[g].name == category) return int(g);
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].taken) continue;
        groups[g] = {category, 0, true};
        return int(g);
    }
    return -1;
}

// Latitude, longitude and range of a group: the talkgroup's own, else the county's, else
// none known.
QStringList group_position(const TalkgroupRow& row, const TrunkRows& rows) {
    if (!row.gps.isEmpty() && row.gps != QLatin1String("0,0,0")) {
        QStringList parts = row.gps.split(QLatin1Char(','));
        while (parts.size() < 3)
            parts << QString();
        return parts.mid(0, 3);
    }
    if (!rows.county[0].isEmpty() && !rows.county[1].isEmpty())
        return {rows.county[0], rows.county[1], rows.county[2]};
    return {QStringLiteral("0.000000"), QStringLiteral("-00.000000"), QStringLiteral("0.0")};
}

QString mode_text(const QString& code) {
    const QString upper = code.toUpper();
    if (upper == QLatin1String("A")) return QStringLiteral("Analog");
    if (upper == QLatin1String("D")) return QStringLiteral("Digital");
    return QStringLiteral("All");
}

QString service_name(const QStringList& names, int id) {
    return id >= 0 && id < names.size() ? names[id] : QString();
}

// The talkgroup's group-file line from the ID on, with the slot's running number in front.
QString group_line(const TalkgroupRow& row, const TrunkRows& rows, const QString& id, int number) {
    int tag_id = row.tag.toInt();
    if (service_name(rows.service_tags, tag_id).isEmpty() && rows.untagged_talkgroup_tag > 0)
        tag_id = rows.untagged_talkgroup_tag;
    const QString service = service_name(rows.service_tags, tag_id);
    QString colour, pattern;
    for (const LedRow& led : rows.leds) {
        if (!led.ticked || led.service != service) continue;
        colour = led.colour;
        pattern = led.pattern;
        break;
    }
    const QString tag = alpha_tag(row.display, row.description, rows.tags, state().alpha_len);
    return build_record(RecordKind::GroupLine245, {QString::number(number), id, tag,
                                                   mode_text(row.mode), service, colour, pattern});
}

// Empties the folder of the system's group files from an earlier import of its number.
void drop_old_group_files(QDir& folder, int system) {
    const QString pattern = kGroupPrefix + padded_number(system) + QStringLiteral("-*.tmp");
    for (const QString& name : folder.entryList({pattern}, QDir::Files))
        folder.remove(name);
}

} // namespace

QString group_file_name(int system, int slot) {
    return node_key(kGroupPrefix, {system, slot}) + QStringLiteral(".tmp");
}

void create_data245(ImportHost& host, Document& doc, TrunkRows& rows, TrunkImportState& state,
                    const QString& temp_folder, Prompter& prompter) {
    if (!host_available(host, prompter)) return;
    HostTree* tree = host.tv_data();
    if (!tree) return;
    std::fill(state.import_groups.begin(), state.import_groups.end(), GroupSlot{});

    const SystemKind kind = system_kind(rows.type_caption, rows.flavor_number, rows.band);
    state.use_tag_filters = kind.tag_filters ? 1 : 0;
    const int n = g_n_i(QStringLiteral("system"), tree->model(), 0);
    if (n < 1) {
        prompter.message(QString::fromLatin1(kNoNewSystem) + QString::number(n));
        return;
    }
    LimitedTree nodes(*tree, prompter);
    if (!nodes.room()) return;
    sys_table().set(n, 0, QStringLiteral("1"));
    if (rows.updated.isEmpty()) rows.updated = QString::fromLatin1(kDefaultUpdated);

    const std::optional<KindRecord> record = kind_record(kind.kind);
    if (!record) return;
    const QString sin = build_record(
        RecordKind::Sin245, {record->sin_type, QString::number(rows.sys_id), rows.sys_name,
                             rows.updated, record->sin_type2, QString::number(rows.import_seq)});
    sys_table().set(n, 10, record->type_code);
    state.import_sys_index = qint16(n);
    const QString sys_key = node_key(QStringLiteral("SYS-"), {n});
    nodes.add_top(sys_key, sin);
    nodes.add_child(sys_key, node_key(QStringLiteral("UID-"), {n, 1}),
                    build_record(RecordKind::Uid245, {}), 1, 2);
    doc.sys_dirty.set({n}, true);

    const bool edacs = rows.type_caption.toUpper() == QLatin1String("EDACS");
    int ticked = 0;
    QMap<int, QStringList> lines; // by slot
    for (const TalkgroupRow& row : rows.talkgroups) {
        if (!row.ticked) continue;
        ++ticked;
        const int g = group_slot(state.import_groups, row.group);
        if (g < 0) continue;
        const QStringList position = group_position(row, rows);
        const QString gin =
            build_record(RecordKind::Gin245,
                         {state.import_groups[g].name, position[0], position[1], position[2]});
        nodes.add_child(sys_key, node_key(kGroupPrefix, {n, g}), gin, 1, 2);
        if (g > state.group_controls_max) {
            host.load_group_controls(qint16(g));
            state.group_controls_max = qint16(g);
        }
        const int number = ++state.import_groups[g].count;
        const QString id = talkgroup_id(row.talkgroup, row.subfleet, rows.type_caption,
                                        rows.flavor_number, edacs && rows.tags.afs);
        lines[g] << group_line(row, rows, id, number);
    }
    if (ticked == 0)
        nodes.add_child(sys_key, node_key(kGroupPrefix, {n, 0}),
                        build_record(RecordKind::Gin245,
                                     {QStringLiteral("Department: 1 "), QStringLiteral("0.000000"),
                                      QStringLiteral("-00.000000"), QStringLiteral("0.0")}),
                        1, 2);

    QDir folder(temp_folder);
    folder.mkpath(QStringLiteral("."));
    drop_old_group_files(folder, n);
    QStringList failed;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        const QString name = group_file_name(n, it.key());
        const QString text = it.value().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        if (!write_text_file(folder.filePath(name), text).ok) failed << name;
    }
    if (!failed.isEmpty())
        prompter.message(QString::fromLatin1(kGroupFileFailed) + failed.join(QStringLiteral(", ")));

    doc.tree_header.set({0, 0}, QStringLiteral("1"));
    doc.tree_header.set({0, 2}, QStringLiteral("RR import"));
    const bool gps = ::state().options[kOptionGpsDefault] == QLatin1String("1");
    doc.tree_header.set({0, 5}, gps ? QStringLiteral("1") : QStringLiteral("0"));
    host.create_browser_tree();
}
