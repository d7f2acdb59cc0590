/*
 * Adds an imported trunked system to the trunk-system grid, the talkgroup grid and the document's
 * tables under a new system number. create_data500 settles refusals and the free number before it
 * writes, then adds the system's row, any custom band plan and the talkgroup rows, which carry
 * that number. system_type500 turns the captions into the type text of the row and says whether
 * tag filters go off. Columns of the trunk-system grid are found by caption, those of the
 * talkgroup grid by fixed position. Talkgroups without a free row are gathered and told in one
 * closing message.
 */
#include "rrimport/trunk_builder_500.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid.h"
#include "grid/grid_presentation.h"
#include "grid/row_defaults.h"
#include "model/band_plans.h"
#include "rrimport/alpha_tag.h"
#include "rrimport/free_row.h"
#include "rrimport/import_host.h"
#include "rrimport/import_text.h"
#include "rrimport/scan_list_500.h"
#include "rrimport/trunk_info.h"
#include "rrimport/trunk_rows_input.h"
#include "rrimport/trunk_rules.h"

#include <QSet>
#include <array>
#include <climits>

namespace qurel::rrimport {

namespace {

constexpr int kTsInfoNew = 2;    // ts_info_table field set for every new system
constexpr int kRebandedPlan = 9; // the rebanded 800 MHz plan of the band-plan tables
constexpr int kPlanLastChannel = 759;
constexpr int kPlanSplitAbove = 380;
const QString kTTables = QStringLiteral("T-Tables");

// Columns of a talkgroup-grid row.
enum TalkgroupCell {
    tgc_id = 1,
    tgc_tag = 2,
    tgc_scan_list = 3,
    tgc_system_name = 4,
    tgc_kind = 5,
    tgc_on = 15,
    tgc_twenty = 16,
    tgc_system = 21,
    tgc_system2 = 22
};

// Types chosen by the type caption (upper-cased) and, where given, the flavor caption
// (letter case ignored); later rules win.
struct TypeRule {
    const char* type;
    const char* flavor;
    const char* system_type;
    bool clears_tag_filters;
};
// An EDACS system of flavor NARROWBAND matches twice, first as EDACS STANDARD and then as EDACS
// NARROW, so the narrow row must stay below the general one.
constexpr TypeRule kTypeRules[] = {
    {"LTR", nullptr, "LTR", true},
    {"EDACS", nullptr, "EDACS STANDARD", true},
    {"EDACS", "NARROWBAND", "EDACS NARROW", true},
    {"PROJECT 25", nullptr, "P25 AUTO", false},
};
constexpr char kMotorola800[] = "MOT 800/900";
constexpr char kMotorolaVhfUhf[] = "MOT VHF/UHF";

// Captions stand in row 0 and the search starts at column 1, so a found column is above 0, which
// is what the callers test; -1 means no such caption.
int column_of(const Grid& grid, const QString& caption) {
    for (int c = 1; c < grid.cols(); ++c)
        if (grid.text(0, c) == caption) return c;
    return -1;
}

// The cells of the new trunk-system row by column caption.
QList<std::pair<QString, QString>> trunk_row_cells(const QString& type, const QString& name,
                                                   bool rebanded, int system) {
    return {
        {QStringLiteral("System Type"), type},
        {QStringLiteral("Alpha Tag"), name},
        {QStringLiteral("Frequencies"), QStringLiteral("double click")},
        {QStringLiteral("Digital AGC"), QStringLiteral("On")},
        {QStringLiteral("SuperTrack"), QStringLiteral("On")},
        {QStringLiteral("Dwell"), QStringLiteral("0")},
        {QStringLiteral("Multi-Site"), QStringLiteral("Roam")},
        {kTTables, rebanded ? QStringLiteral("Custom") : QStringLiteral("Default")},
        {QStringLiteral("Edit TTables"), QStringLiteral("double click")},
        {QStringLiteral("index"), QString::number(system)},
        {QStringLiteral("Threshold High"), QStringLiteral("95")},
        {QStringLiteral("Threshold Low"), QStringLiteral("75")},
    };
}

// Works from the grid's own captions, so a value whose caption the grid lacks is passed over and
// the column order does not matter.
void write_trunk_row(Grid& ts, int r, const QList<std::pair<QString, QString>>& cells) {
    for (int c = 1; c < ts.cols(); ++c)
        for (const auto& [caption, value] : cells)
            if (ts.text(0, c) == caption) ts.set_text(r, c, value);
}

// The highest channel of a segment: one below the next segment's offset when that lies
// between the split and the last channel, else the last channel.
QString segment_end(const QString& next_offset) {
    const double next = leading_number(next_offset);
    // A next offset of 440 gives 439; an empty one, one up to 380 or one from 759 upward gives
    // 759.
    if (!next_offset.isEmpty() && next > kPlanSplitAbove && next < kPlanLastChannel)
        return written_as_text(next - 1);
    return QString::number(kPlanLastChannel);
}

// Segments 1 to 3 of a VHF or UHF system from the band-plan captions; the segments the
// system had are cleared first.
void write_vhf_uhf_plan(Document& doc, int system, const TrunkCaptions& panel) {
    // Needed because the loop may stop after one segment, and a rebanded system already holds
    // another plan by now.
    reset_bandplan(doc, system);
    for (int i = 0; i < kPlanRows; ++i) {
        const QString offset = import_text(panel.offset[std::size_t(i)]);
        // The first row is written even with an empty offset; after it, an empty offset ends the
        // plan and later captions are ignored.
        if (i > 0 && offset.isEmpty()) break;
        const QString end = i + 1 < kPlanRows ? segment_end(panel.offset[std::size_t(i + 1)])
                                              : QString::number(kPlanLastChannel);
        const std::pair<int, QString> fields[] = {
            {band_lowest, offset},
            {band_highest, end},
            {band_first, offset},
            {band_base, import_text(panel.base[std::size_t(i)])},
            {band_spacing, import_text(panel.spacing[std::size_t(i)])}};
        for (const auto& [field, value] : fields)
            doc.bandplan.set3(system, i + 1, field, value);
    }
}

QString talkgroup_tag(const TalkgroupRow& row, const TagOptions& options) {
    // A copy, because the caller's options serve all rows and keep_short must be off here.
    TagOptions o = options;
    o.keep_short = false;
    return import_text(alpha_tag(row.display, row.description, o, kTag500));
}

// Appends the ticked talkgroups of system n to the talkgroup grid while it has room; gives
// the IDs of those left out.
QStringList append_talkgroups(ImportHost& host, Grid& tg, const ImportInput& in,
                              const TrunkRows& rows, int n) {
    RedrawOff quiet(tg);
    const bool edacs = rows.type_caption.toUpper() == QLatin1String("EDACS");
    QStringList dropped;
    for (const TalkgroupRow& row : rows.talkgroups) {
        if (!row.ticked) continue;
        // Made before a row is looked for, since a talkgroup that finds no room is reported by
        // this ID.
        const QString id = import_text(
            talkgroup_id(row.talkgroup, row.subfleet, rows.type_caption, QString(), edacs));
        const int r = take_free_row(tg, state().grid_row_limit);
        if (r < 0) {
            dropped << id;
            continue;
        }
        const std::pair<int, QString> cells[] = {
            {tgc_id, id},
            {tgc_tag, talkgroup_tag(row, rows.tags)},
            {tgc_scan_list, scan_list_cell(host, in, in.tg_group_filter, row.group)},
            {tgc_system_name, in.systekst},
            {tgc_kind, QStringLiteral("Group")},
            {tgc_on, QStringLiteral("On")},
            {tgc_twenty, QStringLiteral("20")},
            {tgc_system, QString::number(n)},
            {tgc_system2, QString::number(n)}};
        for (const auto& [column, value] : cells)
            tg.set_text(r, column, value);
        g_fill_defaults(&tg, DefaultsTalkgroup, r);
    }
    return dropped;
}

} // namespace

SystemType500 system_type500(const QString& type_caption, const QString& flavor_caption,
                             const QString& band_caption) {
    const QString type = type_caption.toUpper();
    const QString flavor = flavor_caption.toUpper();
    SystemType500 out{QString::fromLatin1(kMotorola800), false};
    for (const TypeRule& rule : kTypeRules) {
        if (type != QLatin1String(rule.type)) continue;
        if (rule.flavor && flavor != QLatin1String(rule.flavor)) continue;
        out.type = QString::fromLatin1(rule.system_type);
        // Once a matching rule has set this it stays set, even when a later rule overwrites the
        // type.
        out.clears_tag_filters = out.clears_tag_filters || rule.clears_tag_filters;
    }
    // The band counts just while the type is still the Motorola default: a PROJECT 25 system on
    // VHF stays P25 AUTO, a Motorola one becomes MOT VHF/UHF.
    if (out.type == QLatin1String(kMotorola800) &&
        (band_caption == QLatin1String("VHF") || band_caption == QLatin1String("UHF")))
        out.type = QString::fromLatin1(kMotorolaVhfUhf);
    return out;
}

int new_trunk_system(const Grid& tsgrid) {
    QSet<int> used;
    // Without an index column the set stays empty and the answer is 1.
    const int index = column_of(tsgrid, QStringLiteral("index"));
    for (int r = 1; index > 0 && r < tsgrid.rows(); ++r)
        used.insert(int(leading_number(tsgrid.text(r, index))));
    // With 1 and 3 in use this gives 2; the highest number given out is kFamilySystems - 1.
    for (int n = 1; n < kFamilySystems; ++n)
        if (!used.contains(n)) return n;
    return -1;
}

void create_data500(ImportHost& host, Document& doc, const ImportInput& in, bool rebanded,
                    TrunkImportState& state, Prompter& prompter) {
    // Set before the checks so that each early return leaves no current system behind.
    state.cur_system = -1;
    // A refusal noted in the state by an earlier call ends this one without asking for a scan list
    // again.
    if (state.scan_list_refused || !host_available(host, prompter)) return;
    if (!scan_list_chosen(in, prompter)) {
        state.scan_list_refused = true;
        return;
    }
    Grid* ts = host.tsgrid();
    const int n = ts ? new_trunk_system(*ts) : -1;
    // Neither grids nor tables have been written yet, so a missing grid or a lack of free numbers
    // ends the import with just the message.
    if (n < 1) {
        prompter.message(QString::fromLatin1(kNoTrunkSystem));
        return;
    }
    state.cur_system = qint16(n);
    doc.ts_info_table.set({n, kTsInfoNew}, QStringLiteral("1"));
    doc.site_freq_table500.clear_first(n);

    const TrunkRows rows = trunk_rows_from(in);
    const QString band = band_mark_for(in.panel.base[0]);
    const SystemType500 type = system_type500(rows.type_caption, in.panel.flavor, band);
    // Switched off for LTR and EDACS; for other types the flag keeps its value.
    if (type.clears_tag_filters) state.use_tag_filters = 0;

    // Without a T-Tables column to show Custom in, the rebanded plan is not filled in either.
    const bool custom = rebanded && column_of(*ts, kTTables) > 0;
    // INT_MAX sets no practical limit here, unlike the talkgroup rows, which are held to
    // grid_row_limit.
    const int ts_row = take_free_row(*ts, INT_MAX);
    write_trunk_row(*ts, ts_row, trunk_row_cells(type.type, in.systekst, custom, n));
    if (custom) fill_bandplan(doc, n, kRebandedPlan);
    g_stripe_rows(ts, 0);
    g_first_gol(ts, 1, 0);

    Grid* tg = host.tgrid1();
    const QStringList dropped = tg ? append_talkgroups(host, *tg, in, rows, n) : QStringList();
    host.maak_tscombo();
    g_stripe_rows(tg, 0);
    g_first_gol(tg, 1, 0);

    // Comes after the row and the rebanded plan on purpose: write_vhf_uhf_plan resets the
    // segments, so the caption plan wins for VHF and UHF, and a Default written into the row above
    // must then become Custom.
    if (band == QLatin1String("VHF") || band == QLatin1String("UHF")) {
        write_vhf_uhf_plan(doc, n, in.panel);
        const int c = column_of(*ts, kTTables);
        if (c > 0) ts->set_text(ts_row, c, QStringLiteral("Custom"));
    }
    if (!dropped.isEmpty())
        prompter.message(QString::fromLatin1(kTalkgroupsDropped) +
                         dropped.join(QStringLiteral(", ")));
}

} // namespace qurel::rrimport
