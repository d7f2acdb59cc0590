/*
 * Fills one bank's trunk panel, band plan and talkgroup grid from an imported system.
 * create_data96 resets panel fields, then write_band_plan sets the segments and table options,
 * then load_reband replaces segments for a rebanded Motorola system, so the order of these steps
 * matters. Ticked talkgroups pass through talkgroup_id, which formats the ID and, for EDACS, also
 * sets the panel's AFS mode. The bank is named last, after the change signal.
 */
#include "rrimport/trunk96_builder.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid.h"
#include "model/band_plans.h"
#include "model/talkgroup_notation.h"
#include "model/tone_tables.h"
#include "rrimport/conv_builder.h"
#include "rrimport/import_text.h"
#include "rrimport/talkgroup_fields.h"

namespace qurel::rrimport {

namespace {

constexpr qint16 kTypeMotorola = 1;
constexpr qint16 kTypeEdacs = 2;
constexpr qint16 kTypeLtr = 3;
constexpr qint16 kAfs = 1;
constexpr qint16 kDecimal = 0;
constexpr qint16 k3600SingleTable = 2;
constexpr qint16 k3600MultiTables = 3;
constexpr qint16 k9600SingleTable = 1;
constexpr qint16 k9600MultiTables = 2;
constexpr qint16 kSplinterRebanded = 2;
constexpr double kLowestOffset = 380;
constexpr double kHighestOffset = 759;
const QString kTopChannel = QStringLiteral("759");
constexpr int kTgIdColumn = 1;
constexpr int kTgTagColumn = 2;
constexpr qint16 kModelLists = 96;

struct RebandSegment {
    const char* lowest;
    const char* highest;
    const char* first;
    const char* base;
    const char* spacing;
};
// The row position gives the segment number, starting at 1, so moving a row renumbers segments.
constexpr RebandSegment kReband[] = {
    {"440", "559", "440", "851.025", "25.0"}, {"0", "719", "0", "851.0125", "25.0"},
    {"720", "759", "0", "848.000", "25.0"},   {"815", "831", "0", "846.625", "25.0"},
    {"958", "958", "958", "868.975", "25.0"}, {"961", "1022", "0", "843.4", "25.0"},
};

// The highest channel of a segment: the next segment's offset minus 1, or 759.
QString highest_before(const QString& next_offset) {
    const double o = leading_number(next_offset);
    // Both bounds are exclusive: a next offset of 440 gives 439, while 380, 759 or an empty
    // caption gives 759.
    if (!next_offset.isEmpty() && o > kLowestOffset && o < kHighestOffset)
        return written_as_text(o - 1);
    return kTopChannel;
}

void write_segment(TrunkTables& t, int b, int seg, const QString& offset, const QString& highest,
                   const QString& base, const QString& spacing) {
    t.bandplan.set3(b, seg, band_lowest, offset);
    t.bandplan.set3(b, seg, band_highest, highest);
    t.bandplan.set3(b, seg, band_first, offset);
    t.bandplan.set3(b, seg, band_base, base);
    t.bandplan.set3(b, seg, band_spacing, spacing);
}

// The band plan of system b only, from the panel's captions and the record's entries.
void write_band_plan(Document& doc, TrunkPanel& p, int b, const ImportInput& in) {
    const int n = int(std::min<qsizetype>(in.record_plan.size(), kPlanRows));
    // A record without plan entries leaves the stored segments alone, and the table options at the
    // 0 the caller has just set.
    if (n < 1) return;
    // Clears all segments, since the loop below writes just n of them and the rest of a longer
    // earlier plan would survive. Segment 0 stays blank because writing starts at 1.
    for (int seg = 0; seg < kBandSegments; ++seg)
        for (int f = 0; f < kBandFields; ++f)
            doc.bandplan.set3(b, seg, f, QString());
    const TrunkCaptions& c = in.panel;
    for (int i = 0; i < n; ++i) {
        const QString highest =
            i + 1 < kPlanRows ? highest_before(c.offset[std::size_t(i + 1)]) : kTopChannel;
        write_segment(doc, b, i + 1, c.offset[std::size_t(i)], highest, c.base[std::size_t(i)],
                      c.spacing[std::size_t(i)]);
        // The segments above take the panel captions, while these panel fields take the record's
        // own entry at the same index.
        const RecordPlanEntry& e = in.record_plan[i];
        p.txt_fr[std::size_t(i)] = e.base;
        p.txt_off[std::size_t(i)] = e.offset;
        p.cm_step[std::size_t(i)] = qint16(step_code(e.spacing).toInt());
    }
    p.opt_3600 = n >= 2 ? k3600MultiTables : k3600SingleTable;
    p.opt_9600 = n >= 2 ? k9600MultiTables : k9600SingleTable;
}

QString talkgroup_id(const ImportListRow& row, const QString& type, const ImportInput& in,
                     TrunkPanel& p) {
    const QString id = talkgroup_number(row, type);
    if (type != u"EDACS") return import_text(id);
    const double v = round_half_even(leading_number(id));
    // Set for each ticked talkgroup; with none ticked, an EDACS bank keeps the AFS value that
    // create_data96 gave it.
    p.cm_afs = in.edacs_afs ? kAfs : kDecimal;
    // A value that does not fit 16 bits becomes 0 when negative and 2047 otherwise, so 40000
    // reaches dec_to_afs as 2047.
    if (in.edacs_afs) return dec_to_afs(to_int16(v).value_or(v < 0 ? 0 : 2047));
    return written_as_text(leading_number(id));
}

} // namespace

void load_reband(TrunkTables& tables, int system) {
    for (int i = 0; i < int(std::size(kReband)); ++i) {
        const RebandSegment& s = kReband[i];
        write_segment(tables, system, i + 1, QString::fromLatin1(s.lowest),
                      QString::fromLatin1(s.highest), QString::fromLatin1(s.base),
                      QString::fromLatin1(s.spacing));
        // Must follow write_segment, which made the first channel equal to the lowest. That is
        // wrong for some rows: segment 3 runs from 720 to 759 but has first channel 0.
        tables.bandplan.set3(system, i + 1, band_first, QString::fromLatin1(s.first));
    }
}

Trunk96Result create_data96(Document& doc, ImportInput& in) {
    Trunk96Result result;
    const int b = in.bank;
    if (b < 0 || b >= int(doc.trunk_panels.size())) return result;
    TrunkPanel& p = doc.trunk_panels[std::size_t(b)];
    const QString type = in.system_type.toUpper();
    const QString flavor = in.panel.flavor.toUpper();
    // Types other than LTR and EDACS, PROJECT 25 included, are stored as Motorola.
    p.cmb_type = type == u"LTR" ? kTypeLtr : type == u"EDACS" ? kTypeEdacs : kTypeMotorola;
    if (type == u"EDACS") p.cm_afs = kAfs;
    // Zeroed first so that a system without fleet blocks does not keep those of the bank's earlier
    // one.
    p.cm_b.fill(0);
    p.opt_3600 = p.opt_9600 = p.opt_splint = 0;
    if (flavor == u"TYPE I" || flavor == u"TYPE III HYBRID")
        for (int k = 0; k < kFleetBlocks; ++k)
            p.cm_b[std::size_t(k)] =
                to_int16(round_half_even(leading_number(in.panel.fleet_blocks[std::size_t(k)])))
                    .value_or(0);
    write_band_plan(doc, p, b, in);
    // Runs after write_band_plan so that its segments 1 to 6 and 3600 option win; the 9600 option
    // keeps what the plan gave.
    if (type == u"MOTOROLA" && in.system_rebanded) {
        p.opt_3600 = k3600MultiTables;
        p.opt_splint = kSplinterRebanded;
        load_reband(doc, b);
    }
    // Other models start at grid row 1; on model 96 an offset of 50 puts the first ticked
    // talkgroup in row 51.
    if (state().modelnumber != kModelLists) in.tg_list_offset = 0;
    Grid* grid = doc.trunkgrid(b);
    for (const ImportListRow& row : in.list(ImportListId::Talkgroups)) {
        if (!row.checked) continue;
        // Tested before counting, so 150 are taken and the 151st ticked row ends the loop.
        if (result.talkgroups == kTalkgroupLimit) {
            result.limit_hit = true;
            prompter().message(QStringLiteral("TG Limit reached"));
            break;
        }
        ++result.talkgroups;
        const int r = in.tg_list_offset + result.talkgroups;
        const QString id = talkgroup_id(row, type, in, p);
        if (!grid || r >= grid->rows()) continue;
        grid->set_text(r, kTgIdColumn, id);
        grid->set_text(r, kTgTagColumn, talkgroup_tag(row, in));
    }
    emit doc.notifier.panel_values_changed();
    banknames96(doc, in);
    return result;
}

} // namespace qurel::rrimport
