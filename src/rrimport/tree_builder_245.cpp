/*
 * Turns the ticked talkgroups of a trunked system into nodes of the host's data tree and lines of
 * group files. create_data245 first settles the system's kind and number, then adds the system and
 * UID nodes, and then walks the rows, giving each category a slot and collecting the lines by
 * slot. The group files are written after the walk, when the lines are complete, and the tree
 * header and browser tree follow last. The slots in `state` carry the running numbers, so they are
 * cleared before the rows are read.
 */
#include "rrimport/tree_builder_245.h"

#include "core/program_state.h"
#include "core/services.h"
#include "core/sys_table.h"
#include "core/tree_model.h"
#include "document/document.h"
#include "rrimport/alpha_tag.h"
#include "rrimport/groups_245.h"
#include "rrimport/host_tree.h"
#include "rrimport/import_host.h"
#include "rrimport/import_records.h"
#include "rrimport/led_rows.h"
#include "rrimport/tree_limit.h"
#include "rrimport/trunk_rules.h"

#include <QMap>

namespace qurel::rrimport {

namespace {

const QString kGroupPrefix = QStringLiteral("GRP-999-");

QString mode_text(const QString& code) {
    const QString upper = code.toUpper();
    if (upper == QLatin1String("A")) return QStringLiteral("Analog");
    if (upper == QLatin1String("D")) return QStringLiteral("Digital");
    return QStringLiteral("All");
}

// The talkgroup's group-file line from the ID on, with the slot's running number in front.
QString group_line(const TalkgroupRow& row, const TrunkRows& rows, const QString& id, int number) {
    const QString service = item_service(rows.service_tags, row.tag, rows.untagged_talkgroup_tag);
    // The first matching LED row supplies colour and pattern; without a match both fields stay
    // empty but keep their places in the record.
    const QList<LedRow> leds = matching_leds(rows.leds, service);
    const QString colour = leds.isEmpty() ? QString() : leds.first().colour;
    const QString pattern = leds.isEmpty() ? QString() : leds.first().pattern;
    const QString tag = alpha_tag(row.display, row.description, rows.tags, state().alpha_len);
    return build_record(RecordKind::GroupLine245, {QString::number(number), id, tag,
                                                   mode_text(row.mode), service, colour, pattern});
}

} // namespace

void create_data245(ImportHost& host, Document& doc, TrunkRows& rows, TrunkImportState& state,
                    const QString& temp_folder, Prompter& prompter) {
    if (!host_available(host, prompter)) return;
    HostTree* tree = host.tv_data();
    if (!tree) return;
    std::fill(state.import_groups.begin(), state.import_groups.end(), GroupSlot{});

    const SystemKind kind = system_kind(rows.type_caption, rows.flavor_number, rows.band);
    state.use_tag_filters = kind.tag_filters ? 1 : 0;
    LimitedTree nodes(*tree, prompter);
    const int n = take_system_number(*tree, nodes, prompter);
    if (n < 1) return;
    if (rows.updated.isEmpty()) rows.updated = QString::fromLatin1(kDefaultUpdated);

    // A kind without a record ends the import before the system table, the document or the tree
    // gets anything for this system.
    const std::optional<KindRecord> record = kind_record(kind.kind);
    if (!record) return;
    const QString sin = build_record(
        RecordKind::Sin245, {record->sin_type, QString::number(rows.sys_id), rows.sys_name,
                             rows.updated, record->sin_type2, QString::number(rows.import_seq)});
    sys_table().set(n, 10, record->type_code);
    state.import_sys_index = qint16(n);
    // The group nodes below hang from this key too, so the system node has to be added before
    // them.
    const QString sys_key = node_key(QStringLiteral("SYS-"), {n});
    nodes.add_top(sys_key, sin);
    nodes.add_child(sys_key, node_key(QStringLiteral("UID-"), {n, 1}),
                    build_record(RecordKind::Uid245, {}), 1, 2);
    doc.sys_dirty.set({n}, true);

    const bool edacs = rows.type_caption.toUpper() == QLatin1String("EDACS");
    int ticked = 0;
    // Lines are held back per slot because rows of different categories may alternate in the list,
    // while each slot's lines belong together in its file.
    QMap<int, QStringList> lines; // by slot
    for (const TalkgroupRow& row : rows.talkgroups) {
        if (!row.ticked) continue;
        ++ticked;
        const int g = group_slot(state.import_groups, row.group);
        // A row that finds no slot is left out, but it has already been counted as ticked, so it
        // still prevents the placeholder group below.
        if (g < 0) continue;
        const QStringList position = group_position(row.gps, rows.county);
        const QString gin =
            build_record(RecordKind::Gin245,
                         {state.import_groups[g].name, position[0], position[1], position[2]});
        nodes.add_child(sys_key, node_key(kGroupPrefix, {n, g}), gin, 1, 2);
        // Controls are loaded only when a slot number passes the highest one so far. That maximum
        // lives in `state` and, unlike the slots, is not reset here, so controls loaded by an
        // earlier import are not loaded again.
        if (g > state.group_controls_max) {
            host.load_group_controls(qint16(g));
            state.group_controls_max = qint16(g);
        }
        // Raised before use, so the first talkgroup of a cleared slot gets number 1.
        const int number = ++state.import_groups[g].count;
        const QString id = talkgroup_id(row.talkgroup, row.subfleet, rows.type_caption,
                                        rows.flavor_number, edacs && rows.tags.afs);
        lines[g] << group_line(row, rows, id, number);
    }
    // With nothing ticked, the system still gets one department, in slot 0 and with a zero
    // position and range.
    if (ticked == 0)
        nodes.add_child(sys_key, node_key(kGroupPrefix, {n, 0}),
                        build_record(RecordKind::Gin245,
                                     {QStringLiteral("Department: 1 "), QStringLiteral("0.000000"),
                                      QStringLiteral("-00.000000"), QStringLiteral("0.0")}),
                        1, 2);

    write_group_files(temp_folder, n, lines, prompter);

    fill_tree_header(doc);
    host.create_browser_tree();
}

} // namespace qurel::rrimport
