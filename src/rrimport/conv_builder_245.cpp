/*
 * Builds one new system from the ticked conventional rows: a system node, a group node for each
 * sub-category slot in use, and text lines gathered by slot. The lines are collected in memory
 * during the loop over the rows and handed to write_group_files after it. A slot's count in
 * `groups` drives both sides: zero means its node is still to be added, and the raised count is
 * the line's running number. The browser tree is rebuilt last, once nodes and files are done.
 */
#include "rrimport/conv_builder_245.h"

#include "core/freq_format.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "rrimport/groups_245.h"
#include "rrimport/import_host.h"
#include "rrimport/import_records.h"
#include "rrimport/import_text.h"
#include "rrimport/led_rows.h"
#include "rrimport/tone_rules.h"
#include "rrimport/tree_limit.h"

#include <QMap>

namespace qurel::rrimport {

namespace {

constexpr int kGroupNameLength = 64;
const QString kGroupPrefix = QStringLiteral("GRP-999-");

// The alpha tag of a frequency: the short tag when wanted and present, else the description
// (without blanks when long and asked); cleaned, then cut, then upper-cased when asked.
QString frequency_tag(const ConvFreqRow& row, const TagOptions& options, int length) {
    QString description = row.description;
    const bool leave = options.keep_short && description.size() <= length;
    // Blanks go only when the text is too long: at length 16 "Fire Dispatch" (13) keeps its blank,
    // while "County Fire Dispatch" (20) becomes "CountyFireDispatch" and is then cut to
    // "CountyFireDispat".
    if (!leave && options.remove_spaces && description.size() > length)
        description.remove(QLatin1Char(' '));
    const QString tag = (row.display.isEmpty() || !options.short_tag) ? description : row.display;
    // Cutting after the cleaning makes the limit count cleaned characters. A negative length would
    // make left() return the whole text, hence the floor of 0.
    const QString cut = filter_sp(tag).left(qMax(0, length));
    return options.upper_case ? cut.toUpper() : cut;
}

// The frequency's group-file line after its running number: the fields, then a colour and
// pattern pair for each ticked LED row of its service type.
QString frequency_line(const ConvFreqRow& row, const ConvRows& rows, int number) {
    QString text = row.freq;
    const QString freq = format_freq(text, 10, 5);
    const QString tag = row.tag.isEmpty() ? QStringLiteral("0") : row.tag;
    const QString service = item_service(rows.service_tags, tag, rows.untagged_tag);
    const ToneFields tone = tone_fields_245(row.tone, row.mode, row.colour_code);
    QString line =
        build_record(RecordKind::FreqLine245, {QString::number(number), freq,
                                               frequency_tag(row, rows.tags, state().alpha_len),
                                               tone.kind, tone.value, service});
    // Adds two fields per matching LED row, so the line's field count varies with the service
    // type.
    for (const LedRow& led : matching_leds(rows.leds, service))
        line += QLatin1Char(',') + clean_field(led.colour) + QLatin1Char(',') +
                clean_field(led.pattern);
    return line;
}

} // namespace

void maak_detemp245(ImportHost& host, Document& doc, const ConvRows& rows, TrunkImportState& state,
                    const QString& temp_folder, Prompter& prompter) {
    if (!host_available(host, prompter)) return;
    HostTree* tree = host.tv_data();
    if (!tree) return;
    std::vector<GroupSlot> groups(kGroupSlotCount);
    LimitedTree nodes(*tree, prompter);
    const int n = take_system_number(*tree, nodes, prompter);
    if (n < 1) return;
    doc.sys_dirty.set({n}, true);
    const QString sin = rows.named ? build_record(RecordKind::SinConv245,
                                                  {rows.name, QString::number(rows.import_seq)})
                                   : build_record(RecordKind::SinConv245Plain, {});
    const QString sys_key = node_key(QStringLiteral("SYS-"), {n});
    nodes.add_top(sys_key, sin);

    // Keyed by slot, so it holds entries only for slots that got a line, in ascending slot order.
    QMap<int, QStringList> lines; // by slot
    for (const ConvFreqRow& row : rows.freqs) {
        if (!row.ticked) continue;
        const int g = group_slot(groups, row.subcategory);
        if (g < 0) continue;
        // Still 0 only for the slot's first ticked row, so the node is added once and takes its
        // position from that row; later rows' positions are not used.
        if (groups[g].count == 0) {
            const QStringList position = group_position(row.gps, rows.county);
            const QString gin =
                build_record(RecordKind::GinConv245, {groups[g].name.left(kGroupNameLength),
                                                      position[0], position[1], position[2]});
            nodes.add_child(sys_key, node_key(kGroupPrefix, {n, g}), gin, 1, 2);
            // Controls are loaded only above the highest slot so far. The mark lives in the
            // caller's state, so a later import does not load the same ones again.
            if (g > state.group_controls_max) {
                host.load_group_controls(qint16(g));
                state.group_controls_max = qint16(g);
            }
        }
        // Raised before use, so numbers start at 1; this has to stay after the test for 0 above.
        lines[g] << frequency_line(row, rows, ++groups[g].count);
    }
    write_group_files(temp_folder, n, lines, prompter);
    fill_tree_header(doc);
    host.create_browser_tree();
}

} // namespace qurel::rrimport
