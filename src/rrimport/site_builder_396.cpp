/*
 * Turns one ticked site into tree nodes: a site record and an optional band-plan record under the
 * system, then frequency records under the site. create_site396 checks the host, the tree, the
 * system index and the remaining room before it adds anything. site_record picks the record's form
 * and closing texts, while freq_mode is worked out once and handed to frequency_record for each
 * row. An empty text from frequency_record means the row is left out.
 */
#include "rrimport/site_builder_396.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/services.h"
#include "core/text_clean.h"
#include "rrimport/host_tree.h"
#include "rrimport/tree_limit.h"
#include "rrimport/import_host.h"
#include "rrimport/import_input.h"
#include "rrimport/import_records.h"
#include "rrimport/trunk_rows.h"
#include "rrimport/trunk_rules.h"

namespace qurel::rrimport {

namespace {

// Has to match the shape format_freq gives with kFreqDigits and kFreqPoint, since frequency_record
// compares the two as text.
const QString kNoFrequency = QStringLiteral("0000.0000");
constexpr qint16 kFreqDigits = 8;
constexpr qint16 kFreqPoint = 5;

// The band-plan and width texts that close a site record.
struct SifTail {
    const char* plan;
    const char* width;
};
constexpr SifTail kStandardTail{"800/900 Standard", "Wide(standard)"};
constexpr SifTail kCustomTail{"Custom", "Wide(standard)"};
constexpr SifTail kSplinterTail{"800 Splinter", "Wide(standard)"};
constexpr SifTail kNarrowTail{"800/900 Standard", "Narrow"};

// How the frequencies of a site are taken.
struct FreqMode {
    bool control_channels = false; // only the control channels the boxes ask for
    bool primary = false;
    bool alternate = false;
    bool all = false;
};

// Keeps the caption's own case: sif_tail compares it exactly with "Project 25", while the other
// callers upper-case it first.
QString type_caption(const ImportInput& in) {
    return in.system_type.isEmpty() ? in.panel.type : in.system_type;
}

BandPlan band_plan(const QList<RecordPlanEntry>& entries) {
    BandPlan plan;
    for (const RecordPlanEntry& e : entries)
        plan << PlanEntry{e.base, e.spacing, e.offset};
    return plan;
}

bool narrow_flavor(const QString& flavor_number) {
    const double flavor = leading_number(flavor_number);
    return flavor == 10 || flavor == 11;
}

// The last of the tests that holds decides the tail; a rebanded site is no splinter site.
SifTail sif_tail(const ImportInput& in, const BandPlan& site_plan, const SiteCall396& site) {
    // A Project 25 site with its own plan goes from standard to custom and back to standard; if it
    // is also rebanded it ends as custom. Flavor 10 or 11 is tested last and wins over rebanding
    // and splinter alike.
    SifTail tail = kStandardTail;
    if (!in.record_plan.isEmpty() || !site_plan.isEmpty()) tail = kCustomTail;
    if (type_caption(in) == QLatin1String("Project 25")) tail = kStandardTail;
    if (site.rebanded) tail = kCustomTail;
    if (site.splinter && !site.rebanded) tail = kSplinterTail;
    if (narrow_flavor(in.flavor_number)) tail = kNarrowTail;
    return tail;
}

QString site_record(const ImportInput& in, const ImportListRow& row, const BandPlan& site_plan,
                    const SiteCall396& site) {
    const QString name = clean_text(site.site_text).left(kSiteNameLength396);
    const SifTail tail = sif_tail(in, site_plan, site);
    const QString plan = QString::fromLatin1(tail.plan);
    const QString width = QString::fromLatin1(tail.width);
    // One coordinate of zero is enough to count as unplaced, and the site then gets the shorter
    // record without position or range, even when import_gps is on.
    const bool placed =
        leading_number(row.cell(site_lat)) != 0 && leading_number(row.cell(site_lon)) != 0;
    if (!placed || !in.import_gps)
        return build_record(RecordKind::Sif396, {name, in.quick_key, plan, width});
    // A missing or zero range becomes 25, so the position record does not go out with a range of
    // zero.
    const QString range =
        leading_number(row.cell(site_range)) == 0 ? QStringLiteral("25") : row.cell(site_range);
    // The family's coordinate form is not carried by this program: its two fields stay empty.
    return build_record(RecordKind::Sif396Gps,
                        {name, in.quick_key, QString(), QString(), range, plan, width});
}

FreqMode freq_mode(const ImportInput& in) {
    FreqMode mode;
    mode.primary = in.cc_options[cc_primary];
    mode.alternate = in.cc_options[cc_alternate];
    mode.all = in.cc_options[cc_all];
    bool any_control = false;
    // Scans the ticked rows of the whole list, so a control channel of another site also counts
    // for the "all" option.
    for (const ImportListRow& r : in.list(ImportListId::SiteFreqs))
        if (r.checked && (r.cell(site_use) == u"d" || r.cell(site_use) == u"a")) any_control = true;
    mode.control_channels = mode.primary || mode.alternate || (mode.all && any_control);
    const QString type = type_caption(in).toUpper();
    // Comes after the options are read, so these four types stay plain whatever boxes are ticked.
    for (const char* plain : {"EDACS", "LTR", "DMR", "NXDN"})
        if (type == QLatin1String(plain)) mode.control_channels = false;
    return mode;
}

// The record of one ticked frequency of the site, or an empty text when the mode takes none.
QString frequency_record(const ImportInput& in, const ImportListRow& r, const FreqMode& mode) {
    QString text = r.cell(site_freq);
    const QString freq = format_freq(text, kFreqDigits, kFreqPoint);
    if (freq == kNoFrequency) return QString();
    const QString type = type_caption(in).toUpper();
    const QString channel = type == u"NXDN" ? r.cell(site_ch_id) : r.cell(site_lcn);
    const QString colour = r.cell(site_color_code);
    // Plain mode has two shapes: EDACS and LTR give the LCN rewritten as a number, other types the
    // channel cell as it stands with colour code and RAN.
    if (!mode.control_channels) {
        if (type == u"EDACS" || type == u"LTR")
            return build_record(RecordKind::Tfq396Type1,
                                {freq, written_as_text(leading_number(r.cell(site_lcn)))});
        return build_record(RecordKind::Tfq396Type2, {freq, channel, colour, r.cell(site_ran)});
    }
    const QString use = r.cell(site_use);
    // With "all" off, an asked-for control channel is written with its frequency alone. With "all"
    // on, this test is passed over and the next one takes the row whatever its mark, with channel
    // and colour code added.
    if (!mode.all && ((use == u"d" && mode.primary) || (use == u"a" && mode.alternate)))
        return build_record(RecordKind::Tfq396Type3, {freq});
    if ((!mode.primary && !mode.alternate) || mode.all)
        return build_record(RecordKind::Tfq396Type4, {freq, channel, colour});
    // Reached when a kind was asked for and the row is not of it: with primary on and alternate
    // and "all" off, a row marked "a" ends here.
    return QString();
}

} // namespace

void create_site396(ImportHost& host, const ImportInput& in, const TrunkImportState& state,
                    SiteCall396 site, Prompter& prompter) {
    if (!host_available(host, prompter)) return;
    HostTree* tree = host.tv_data();
    if (!tree) return;
    const int n = state.import_sys_index;
    if (n < 1) {
        prompter.message(QString::fromLatin1(kNoSystemForSite));
        return;
    }
    const QList<ImportListRow>& sites = in.list(ImportListId::Sites);
    const int s = site.site_row;
    // A row number outside the list gives an empty row instead of an index error; site_plans.value
    // likewise gives an empty plan for an index it does not hold.
    const ImportListRow row = s >= 1 && s <= sites.size() ? sites[s - 1] : ImportListRow{};
    const BandPlan site_plan = band_plan(in.site_plans.value(s - 1));
    const QString sif = site_record(in, row, site_plan, site);

    LimitedTree nodes(*tree, prompter);
    if (!nodes.room()) return;
    const QString sys_key = node_key(QStringLiteral("SYS-"), {n});
    const QString site_node = node_key(QStringLiteral("SIT-"), {n, s});
    nodes.add_child(sys_key, site_node, sif);
    const BandPlan system_plan = band_plan(in.record_plan);
    // choose_mcp weighs the site's plan, the system's plan and the rebanded mark; when no record
    // comes of it, the site simply has no MCP- node.
    const std::optional<QString> mcp =
        mcp_record(choose_mcp(s, site_plan, system_plan, site.rebanded), site_plan, system_plan);
    if (mcp) nodes.add_child(sys_key, node_key(QStringLiteral("MCP-"), {n, s}), *mcp);

    // The site's frequencies are the rows keyed below the site's own key.
    const QString own_key = row.key.isEmpty() ? row.cell(site_key) : row.key;
    // Without a key no frequency can be matched to the site, so the work ends here with the site
    // and band-plan nodes already in place.
    if (own_key.isEmpty()) return;
    // The closing "d" keeps similar keys apart: site key "7" matches "7d2" but not "71d2".
    const QString prefix = own_key + QLatin1Char('d');
    const FreqMode mode = freq_mode(in);
    int count = 0;
    for (const ImportListRow& r : in.list(ImportListId::SiteFreqs)) {
        if (count >= kSiteFrequencies396) break;
        const QString key = r.key.isEmpty() ? r.cell(site_freq_key) : r.key;
        if (!r.checked || !key.startsWith(prefix)) continue;
        const QString record = frequency_record(in, r, mode);
        if (record.isEmpty()) continue;
        // count rises only for a record that is really added, so the node numbers run 1, 2, 3
        // without gaps and skipped rows do not use up the limit.
        nodes.add_child(site_node, node_key(QStringLiteral("TFQ-"), {n, s, ++count}), record);
    }
}

} // namespace qurel::rrimport
