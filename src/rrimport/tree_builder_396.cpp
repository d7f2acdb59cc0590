/*
 * Adds a trunked system to the host's data tree with its trunk, quick-key, group and talkgroup
 * nodes. create_data396 clears the result in `state`, settles kind, number, room and record, and
 * only then writes to the system table and the tree. Parents are added before their children, and
 * a group node appears at the first talkgroup of its category. Talkgroups whose category finds no
 * slot are gathered in DroppedItems and told in one message at the end, so that a long list does
 * not bring a prompt per row.
 */
#include "rrimport/tree_builder_396.h"

#include "core/node_numbers.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/sys_table.h"
#include "document/document.h"
#include "rrimport/alpha_tag.h"
#include "rrimport/host_tree.h"
#include "rrimport/tree_limit.h"
#include "rrimport/import_host.h"
#include "rrimport/import_records.h"
#include "rrimport/tree_builder_245.h"
#include "rrimport/trunk_rules.h"

#include <array>

namespace qurel::rrimport {

namespace {

// The system record's type text and the system-type code of each kind.
struct KindRecord396 {
    const char* kind;
    const char* sin_type;
    const char* type_code;
};
const std::array kKindRecords396{
    KindRecord396{"MOT 800/900", "Motorola", "1"},
    KindRecord396{"MOT VHF/UHF", "Motorola", "1"},
    KindRecord396{"EDACS STANDARD", "Edacs Narrow/Wide", "2"},
    KindRecord396{"EDACS NARROW", "Edacs Narrow/Wide", "2"},
    KindRecord396{"LTR", "LTR", "4"},
    KindRecord396{"P25 AUTO", "P25 Standard", "5"},
    KindRecord396{"MotoTRBO", "Mototrbo", "7"},
    KindRecord396{"Nxdn", "NXDN", "9"},
};

// Points into the constant table, so the caller does not own the result. Null means the kind has
// no record, and create_data396 then stops.
const KindRecord396* kind_record_396(const QString& kind) {
    for (const KindRecord396& record : kKindRecords396)
        if (kind == QLatin1String(record.kind)) return &record;
    return nullptr;
}

// Flavors whose fleet map the trunk settings carry.
bool has_fleet_map(const QString& flavor) {
    const QString upper = flavor.toUpper();
    return upper == QLatin1String("TYPE I") || upper == QLatin1String("TYPE III HYBRID");
}

// The tag of a talkgroup: blanks go from a long description only when the short tag is not
// wanted.
QString talkgroup_tag(const TalkgroupRow& row, const TagOptions& options) {
    // A copy, because the options belong to the rows being imported and serve the next talkgroup
    // as well.
    TagOptions own = options;
    own.remove_spaces = options.remove_spaces && !options.short_tag;
    return alpha_tag(row.display, row.description, own, state().alpha_len);
}

} // namespace

int new_system_number(HostTree& tree, Prompter& prompter) {
    // Any result below 1 counts as no number; it is added to the message so the user can see which
    // one came back.
    const int n = g_n_i(QStringLiteral("system"), tree.model(), 0);
    if (n < 1) prompter.message(QString::fromLatin1(kNoNewSystem) + QString::number(n));
    return n;
}

// The group is padded to two digits, so group 3 ends the key as "-03".
QString group_key_396(int system, int group) {
    return node_key(QStringLiteral("GRP-"), {system}) + QLatin1Char('-') + padded_number(group, 2);
}

// With group 3 and number 12 the key ends in "-03-0012". The number has to be unique within its
// group, which the running count in create_data396 provides.
QString group_child_key_396(const QString& prefix, int system, int group, int number) {
    return node_key(prefix, {system}) + QLatin1Char('-') + padded_number(group, 2) +
           QLatin1Char('-') + padded_number(number, 4);
}

int group_396(std::vector<GroupSlot>& groups, const QString& category, bool& opened) {
    opened = false;
    // Slots start at 0 here, and the smaller of the two sizes bounds the search, so a short vector
    // is not overrun.
    const int usable = qMin(int(groups.size()), kGroups396);
    // `taken` is tested beside the name because a cleared slot can have an empty name, which would
    // otherwise match a talkgroup without a category.
    for (int g = 0; g < usable; ++g)
        if (groups[std::size_t(g)].taken && groups[std::size_t(g)].name == category) return g;
    for (int g = 0; g < usable; ++g) {
        if (groups[std::size_t(g)].taken) continue;
        groups[std::size_t(g)] = {category, 0, true};
        opened = true;
        return g;
    }
    return -1;
}

void DroppedItems::add(const QString& category, const QString& item) {
    // The two lists run in parallel: items_[i] holds the items of categories_[i]. They must grow
    // together, as the branch below does.
    qsizetype i = categories_.indexOf(category);
    if (i < 0) {
        categories_ << category;
        items_ << QStringList();
        i = categories_.size() - 1;
    }
    items_[i] << item;
}

void DroppedItems::tell(Prompter& prompter) const {
    if (categories_.isEmpty()) return;
    QStringList parts;
    // Two categories read as "Fire: 101, 102; Police: 200", in the order in which they were first
    // dropped.
    for (qsizetype i = 0; i < categories_.size(); ++i)
        parts << categories_[i] + QStringLiteral(": ") + items_[i].join(QStringLiteral(", "));
    prompter.message(QString::fromLatin1(kCategoriesDropped) + parts.join(QStringLiteral("; ")));
}

void create_data396(ImportHost& host, Document& doc, TrunkRows& rows, TrunkImportState& state,
                    Prompter& prompter) {
    if (!host_available(host, prompter)) return;
    HostTree* tree = host.tv_data();
    if (!tree) return;
    // Every return from here to the line that stores `n` leaves -1, which marks an import that
    // built nothing.
    state.import_sys_index = -1;
    std::fill(state.import_groups.begin(), state.import_groups.end(), GroupSlot{});

    const SystemKind kind = system_kind(rows.type_caption, rows.flavor_number, rows.band);
    state.use_tag_filters = kind.tag_filters ? 1 : 0;
    const int n = new_system_number(*tree, prompter);
    if (n < 1) return;
    LimitedTree nodes(*tree, prompter);
    // Asked before the first table write, so a full tree does not leave a table row without its
    // nodes.
    if (!nodes.room()) return;
    const KindRecord396* record = kind_record_396(kind.kind);
    if (!record) return;
    sys_table().set(n, 0, QStringLiteral("1"));
    sys_table().set(n, 10, QString::fromLatin1(record->type_code));
    state.import_sys_index = qint16(n);
    const QString sys_key = node_key(QStringLiteral("SYS-"), {n});
    nodes.add_top(sys_key, build_record(RecordKind::Sin396, {QString::fromLatin1(record->sin_type),
                                                             rows.sys_name, QStringLiteral(".")}));
    doc.sys_dirty.set({n}, true);

    // Flavors without a fleet map still get the field, filled with eight zeros.
    const QString map =
        has_fleet_map(rows.flavor) ? fleet_map(rows.fleet_blocks) : QStringLiteral("00000000");
    nodes.add_child(sys_key, node_key(QStringLiteral("TRN-"), {n}),
                    build_record(RecordKind::Trn396, {map}));
    nodes.add_child(sys_key, node_key(QStringLiteral("QGL-"), {n}),
                    build_record(RecordKind::Qgl396, {}));

    const bool edacs = rows.type_caption.toUpper() == QLatin1String("EDACS");
    const RecordKind tid = edacs ? RecordKind::Tid396Edacs : RecordKind::Tid396;
    DroppedItems dropped;
    int ticked = 0;
    for (const TalkgroupRow& row : rows.talkgroups) {
        if (!row.ticked) continue;
        // Dropped talkgroups count towards the limit too, since the count is raised before a slot
        // is looked for. Leaving the loop here still reaches the message about dropped categories.
        if (++ticked > kTalkgroupLimit396) {
            prompter.message(QString::fromLatin1(kTalkgroupLimitText));
            break;
        }
        // The 396 family writes IDs without the flavor-36 form.
        const QString id = talkgroup_id(row.talkgroup, row.subfleet, rows.type_caption, QString(),
                                        edacs && rows.tags.afs);
        // The ID has been built by now, so a talkgroup without a slot can be named in the message.
        bool opened = false;
        const int g = group_396(state.import_groups, row.group, opened);
        if (g < 0) {
            dropped.add(row.group, id);
            continue;
        }
        const QString group_key = group_key_396(n, g);
        // `opened` is true only for the row that took the slot, so the group node is added once,
        // and before the talkgroup node that needs it as parent.
        if (opened)
            nodes.add_child(sys_key, group_key,
                            build_record(RecordKind::Gin396, {row.group, QString()}));
        const int number = ++state.import_groups[std::size_t(g)].count;
        const QString tag = talkgroup_tag(row, rows.tags);
        nodes.add_child(group_key, group_child_key_396(QStringLiteral("TID-"), n, g, number),
                        build_record(tid, {id, tag, talkgroup_mode_text(row.mode)}));
    }
    dropped.tell(prompter);
}

} // namespace qurel::rrimport
