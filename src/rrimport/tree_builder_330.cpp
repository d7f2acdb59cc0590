/*
 * Builds a trunked system for the navigation tree, the document's tables and a temp grid file.
 * create_data330 gets the system number from the host, derives the type code, and then goes
 * through the ticked rows twice: first to open group slots and count their talkgroups, then to
 * write one line per talkgroup. Two passes are needed because the line with the counts stands
 * ahead of the talkgroup lines in the grid. The system row and the last trunk cells follow, and
 * the number is published in `state` only at the end.
 */
#include "rrimport/tree_builder_330.h"

#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/sys_table.h"
#include "document/document.h"
#include "rrimport/alpha_tag.h"
#include "rrimport/family_330.h"
#include "rrimport/host_tree.h"
#include "rrimport/import_host.h"
#include "rrimport/import_records.h"
#include "rrimport/trunk_info.h"
#include "rrimport/trunk_rows_input.h"
#include "rrimport/trunk_rules.h"

#include <array>

namespace qurel::rrimport {

namespace {

// The images of a system node by the numeric value of its type code.
struct CodeImages {
    // Both ends of the range belong to it.
    int from, to;
    qint16 image, selected;
};
constexpr std::array kCodeImages{CodeImages{1, 7, 12, 13}, CodeImages{8, 10, 14, 15},
                                 CodeImages{11, 11, 10, 11}, CodeImages{13, 13, 20, 21}};

constexpr qint16 kGroupImage = 7;
constexpr qint16 kGroupSelectedImage = 8;
// sys_trunk_table columns.
constexpr int kFleetSizeColumn = 7;
constexpr int kFleetMapColumn = 8;
constexpr int kFirstPlanColumn = 9; // base, spacing, offset of entries 1..3 from column 9
struct TrunkCell {
    int column;
    const char* value;
};
// Stored at the end of the import. They have to come after record_trunk_settings, which clears the
// system's whole row first.
constexpr std::array kClosingTrunkCells{TrunkCell{3, "1"}, TrunkCell{4, "0"}, TrunkCell{6, "1"}};
const QString kFleetMapSize = QStringLiteral("17");
const QString kFirstLineCount = QStringLiteral("250");

// Codes outside the ranges, such as 12, and texts that are not a number (toInt gives 0) get image
// 0 for both states.
CodeImages images_of(const QString& code) {
    const int value = code.toInt();
    for (const CodeImages& c : kCodeImages)
        if (value >= c.from && value <= c.to) return c;
    return {0, 0, 0, 0};
}

// The slot 1..20 of a category: the one holding it, else the first free one (taken now and
// `fresh` set), else -1. Talkgroups without a category share a slot of their own.
int group_slot(std::vector<GroupSlot>& groups, const QString& category, bool& fresh) {
    fresh = false;
    // All slots are searched for the category before a free one is taken, so a category cannot end
    // up in two slots. Slot 0 is not used, so `groups` needs at least kSlots330 + 1 entries.
    for (int g = 1; g <= kSlots330; ++g)
        if (groups[std::size_t(g)].taken && groups[std::size_t(g)].name == category) return g;
    for (int g = 1; g <= kSlots330; ++g) {
        if (groups[std::size_t(g)].taken) continue;
        groups[std::size_t(g)] = {category, 0, true};
        fresh = true;
        return g;
    }
    return -1;
}

void record_trunk_settings(Text2& trunk, int n, const TypeCode330& code, const ImportInput& in) {
    // Clearing first keeps settings of an earlier system with this number from showing through,
    // since the fleet map and the band plan are written only for some types.
    trunk.clear_first(n);
    if (code.fleet_map) {
        trunk.set({n, kFleetSizeColumn}, kFleetMapSize);
        QString map;
        // The block sizes are joined in order without a separator.
        for (const QString& size : in.panel.fleet_blocks)
            map += size;
        trunk.set({n, kFleetMapColumn}, map);
    }
    if (!code.band_plan) return;
    for (int i = 0; i < kPlanRows; ++i) {
        // Three columns per entry: entry 1 starts at column 9, entry 2 at 12 and entry 3 at 15.
        const int column = kFirstPlanColumn + 3 * i;
        trunk.set({n, column}, in.panel.base[std::size_t(i)]);
        trunk.set({n, column + 1}, in.panel.spacing[std::size_t(i)]);
        trunk.set({n, column + 2}, in.panel.offset[std::size_t(i)]);
    }
}

// The CHN line of a talkgroup: the ID (LTR padding, the subfleet when none), the tag and
// the description.
QString talkgroup_line(const TalkgroupRow& row, const TrunkRows& rows, int edition) {
    const QString id =
        talkgroup_id(row.talkgroup, row.subfleet, rows.type_caption, QString(), false);
    // Works on a copy, so the caller's options stay as they are. Blanks are removed only when the
    // short tag is not wanted.
    TagOptions options = rows.tags;
    options.keep_short = false;
    options.remove_spaces = options.remove_spaces && !options.short_tag;
    const QString tag = alpha_tag(row.display, row.description, options, state().alpha_len);
    return chn_line(ChnKind::Talkgroup, edition, {id, tag, clean_description(row.description)})
        .value_or(QString());
}

} // namespace

TypeCode330 type_code_330(const QString& type_caption, const QString& flavor,
                          const QString& band_caption) {
    // "3" is the starting value and the tests below overwrite it in turn, so their order decides:
    // an LTR system with flavor "Type I" ends as "11", not "1". The two flags are set apart from
    // the code: that LTR system still has fleet_map on, and an EDACS system on UHF keeps "9" with
    // band_plan on. The type caption is compared without regard to case, the flavor and band
    // captions exactly.
    TypeCode330 t{QStringLiteral("3")};
    const QString type = type_caption.toUpper();
    if (flavor == QLatin1String("Type I") || flavor == QLatin1String("Type IIi")) {
        t.code = QStringLiteral("1");
        t.fleet_map = true;
    }
    if (type == QLatin1String("LTR")) t.code = QStringLiteral("11");
    if (type == QLatin1String("EDACS")) t.code = QStringLiteral("9");
    const bool vhf = band_caption == QLatin1String("VHF");
    const bool uhf = band_caption == QLatin1String("UHF");
    if (type == QLatin1String("MOTOROLA") && (vhf || uhf))
        t.code = vhf ? QStringLiteral("6") : QStringLiteral("7");
    t.band_plan = vhf || uhf;
    if (type == QLatin1String("PROJECT 25")) t.code = QStringLiteral("13");
    return t;
}

void create_data330(ImportHost& host, Document& doc, const ImportInput& in, TrunkImportState& state,
                    const QString& temp_folder, Prompter& prompter) {
    // Set before the first return, so a caller that finds -1 knows no system was built.
    state.import_sys_index = -1;
    const int n = system_for_import_330(host, prompter);
    if (n < 0) return;
    const int edition = model_profile().modelnumber2;
    const TrunkRows rows = trunk_rows_from(in);
    HostTree* tree = host.TreeView1();
    std::fill(state.import_groups.begin(), state.import_groups.end(), GroupSlot{});

    // The band is judged from the base of the first band-plan entry alone.
    const TypeCode330 code =
        type_code_330(rows.type_caption, in.panel.flavor, band_mark_for(in.panel.base[0]));
    sys_table().set(n, kTypeCodeColumn, code.code);
    record_trunk_settings(doc.sys_trunk_table, n, code, in);
    const CodeImages images = images_of(code.code);
    const QString sys_key = system_key_330(n);
    // The tree may be missing; the tables and the grid file are then still written.
    if (tree) tree->add(sys_key, in.systekst, images.image, images.selected);
    // Must run before the rows are read, because the loop below stores the new group names in this
    // same table.
    reset_group_slots_330(doc.sys_group_table, n);

    int counted = 0;
    for (const TalkgroupRow& row : rows.talkgroups) {
        if (!row.ticked) continue;
        // Only ticked rows count. The 500th is still taken; the 501st brings the message and ends
        // the loop.
        if (++counted > kTalkgroupsPerSystem) {
            prompter.message(QString::fromLatin1(kTalkgroupLimit));
            break;
        }
        bool fresh = false;
        const int g = group_slot(state.import_groups, row.group, fresh);
        if (g < 0) continue;
        // The table entry and the node are made once per category, at its first talkgroup; later
        // rows only raise the count.
        if (fresh) {
            set_group_slot_330(doc.sys_group_table, n, g, row.group, QStringLiteral("0"));
            if (tree)
                tree->add(sys_key, NodeRelation::Child, group_key_330(n, g), row.group, kGroupImage,
                          kGroupSelectedImage);
        }
        ++state.import_groups[std::size_t(g)].count;
    }

    QStringList counts;
    for (int g = 1; g <= kSlots330; ++g)
        counts << QString::number(state.import_groups[std::size_t(g)].count);
    // The grid opens with two "T" lines of one field per slot: "250" in every field, then the real
    // counts. Slots without talkgroups are listed too, which keeps each count at its slot's
    // position.
    QStringList lines{grid_line(QStringLiteral("T"), QStringList(kSlots330, kFirstLineCount)),
                      grid_line(QStringLiteral("T"), counts)};
    int written = 0;
    for (const TalkgroupRow& row : rows.talkgroups) {
        if (!row.ticked) continue;
        if (++written > kTalkgroupsPerSystem) {
            prompter.message(QString::fromLatin1(kTalkgroupLimit));
            break;
        }
        lines << talkgroup_line(row, rows, edition);
    }
    write_temp_grid(temp_folder, n, lines, prompter);

    write_system_row_330(n, in.systekst, quick_key_cell(in.quick_key_item, edition), code.code, 2);
    for (const TrunkCell& c : kClosingTrunkCells)
        doc.sys_trunk_table.set({n, c.column}, QString::fromLatin1(c.value));
    state.import_sys_index = qint16(n);
}

} // namespace qurel::rrimport
