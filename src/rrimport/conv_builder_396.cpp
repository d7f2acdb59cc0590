/*
 * Adds one conventional system to the host's data tree, node by node as the ticked rows are read.
 * The system node and its two fixed children come first, then a group node when a subcategory
 * first appears, with the frequency nodes below it. Rows that find no group slot are collected and
 * reported in one message at the end. Host, tree, system number and room are checked before the
 * document or the system table is marked, so a failed check leaves those two unchanged.
 */
#include "rrimport/conv_builder_396.h"

#include "core/services.h"
#include "core/sys_table.h"
#include "document/document.h"
#include "model/tone_tables.h"
#include "rrimport/host_tree.h"
#include "rrimport/tree_limit.h"
#include "rrimport/import_host.h"
#include "rrimport/import_input.h"
#include "rrimport/import_records.h"
#include "rrimport/import_text.h"
#include "rrimport/tone_rules.h"
#include "rrimport/tree_builder_396.h"

#include <algorithm>

namespace qurel::rrimport {

namespace {

constexpr qint16 kModel396 = 396;
constexpr int kGroupNameLength = 16;
constexpr int kDcsCodes = 104; // dcs_list entries 0..103

const QString kTrnPlaceholder = QStringLiteral("TRN data:");

// The system name by the bank-name choice, else "New System: " and the number.
QString system_name(const ImportInput& in, int n) {
    if (in.name_choice == BankNameChoice::DontChange)
        return QStringLiteral("New System: ") + QString::number(n);
    // Passes on only the three naming fields; everything else create_systekst could read from the
    // input stays at its default.
    ImportInput names;
    names.name_choice = in.name_choice;
    names.name_text = in.name_text;
    names.custom_text = in.custom_text;
    return create_systekst(names);
}

// The group record: the row's own position, else the county's, else none.
QString group_record(const ImportInput& in, const ImportListRow& row, const QString& name) {
    const QString short_name = name.left(kGroupNameLength);
    const QString gps = row.cell(conv_gps);
    // These two exact texts count as no position, so the county's can take over.
    if (!gps.isEmpty() && gps != u"0,0,0" && gps != u",,") {
        QStringList parts = gps.split(QLatin1Char(','));
        // Pads to three parts so the indexing below stays in range: "52.1,4.3" gives an empty
        // third part. Parts beyond the third are ignored.
        while (parts.size() < 3)
            parts << QString();
        return build_record(RecordKind::Gin396ConvGps, {short_name, parts[0], parts[1], parts[2]});
    }
    const auto& county = in.county_position;
    // Only the first two county values are required; the third may be empty.
    if (!county[0].isEmpty() && !county[1].isEmpty())
        return build_record(RecordKind::Gin396ConvGps,
                            {short_name, county[0], county[1], county[2]});
    return build_record(RecordKind::Gin396Conv, {short_name, QString()});
}

// The tone as the radio's code when it is one of its standard CTCSS tones or DCS codes.
QString tone_code(const QString& value) {
    if (value.isEmpty()) return QString();
    const auto& ctcss = ctcss_list(kModel396);
    const auto& dcs = dcs_list(kModel396);
    // Entry 0 of the CTCSS list is skipped by the search, so the end lies one further than the
    // number of standard tones; the minimum keeps it within a shorter list.
    const auto ctcss_end = ctcss.begin() + std::min<int>(kStandardTones + 1, int(ctcss.size()));
    const auto dcs_end = dcs.begin() + std::min<int>(kDcsCodes, int(dcs.size()));
    // Compares text, not numbers: "100" does not match an entry "100.0".
    if (std::find(ctcss.begin() + 1, ctcss_end, value) != ctcss_end) return value;
    if (std::find(dcs.begin(), dcs_end, value) != dcs_end) return value;
    return QString();
}

// The tone kind decides three fields together. CTCSS and DCS give "Analog" even when the value is
// not a listed one and the code stays empty; P25 fills the NAC field instead of the code; other
// kinds leave "All" with both empty.
QString frequency_record(const ImportListRow& row, const QString& tag) {
    const Tone tone = read_tone(ToneFamily::Tree396, row.cell(conv_tone));
    QString code, mode = QStringLiteral("All"), nac;
    switch (tone.kind) {
    case ToneKind::Ctcss:
    case ToneKind::Dcs:
        code = tone_code(tone.value);
        mode = QStringLiteral("Analog");
        break;
    case ToneKind::Search:
        code = QStringLiteral("Search");
        mode = QStringLiteral("Analog");
        break;
    case ToneKind::P25:
        mode = QStringLiteral("Digital");
        nac = tone.value;
        break;
    default:
        break;
    }
    return build_record(RecordKind::Frq396, {row.cell(conv_freq), tag, code, mode, nac});
}

} // namespace

void maak_detemp396(ImportHost& host, Document& doc, const ImportInput& in, Prompter& prompter) {
    if (!host_available(host, prompter)) return;
    HostTree* tree = host.tv_data();
    if (!tree) return;
    const int n = new_system_number(*tree, prompter);
    if (n < 1) return;
    LimitedTree nodes(*tree, prompter);
    // Has to come before the lines that mark the system as changed and used.
    if (!nodes.room()) return;
    doc.sys_dirty.set({n}, true);
    sys_table().set(n, 0, QStringLiteral("1"));
    const QString sys_key = node_key(QStringLiteral("SYS-"), {n});
    nodes.add_top(sys_key, build_record(RecordKind::Sin396, {QStringLiteral("Conventional"),
                                                             system_name(in, n), in.quick_key}));
    nodes.add_child(sys_key, node_key(QStringLiteral("TRN-"), {n}), kTrnPlaceholder);
    nodes.add_child(sys_key, node_key(QStringLiteral("QGL-"), {n}),
                    build_record(RecordKind::Qgl396, {}));

    std::vector<GroupSlot> groups(kGroups396);
    DroppedItems dropped;
    for (const ImportListRow& row : in.list(ImportListId::ConvFreqs)) {
        if (!row.checked) continue;
        const QString subcategory = row.cell(conv_subcategory);
        bool opened = false;
        const int g = group_396(groups, subcategory, opened);
        // Goes on with the next row instead of stopping, since later rows may belong to a
        // subcategory that already has a slot.
        if (g < 0) {
            dropped.add(subcategory, row.cell(conv_freq));
            continue;
        }
        const QString group_key = group_key_396(n, g);
        // The group node must exist before its frequencies are added under its key. The row that
        // opens the group also supplies its position.
        if (opened) nodes.add_child(sys_key, group_key, group_record(in, row, subcategory));
        // Numbers run from 1 within each group and are part of the node key, which keeps the keys
        // of one group distinct.
        const int number = ++groups[std::size_t(g)].count;
        nodes.add_child(group_key, group_child_key_396(QStringLiteral("FRQ-"), n, g, number),
                        frequency_record(row, import_tag(row, in)));
    }
    host.create_browser_tree();
    dropped.tell(prompter);
}

} // namespace qurel::rrimport
