/*
 * Builds the nodes of one trunked site in the host's data tree. create_site245 needs the system
 * node first, named by import_sys_index, and stops with a message when there is none. It resolves
 * the site's position and band texts, adds the SIT- node and, where a record results, an MCP- node
 * beside it under the system, then hangs TFQ- nodes below the site. A LimitedTree stands between
 * this code and the tree and tells when there is no room left.
 */
#include "rrimport/site_builder_245.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/services.h"
#include "core/text_clean.h"
#include "rrimport/import_host.h"
#include "rrimport/import_records.h"
#include "rrimport/tree_limit.h"
#include "rrimport/trunk_rules.h"
#include "webservice/rr_county.h"

#include <algorithm>
#include <cmath>

namespace qurel::rrimport {

namespace {

constexpr int kSiteNameLength = 64;
constexpr int kFreqsPerSite = 100;
constexpr double kDefaultRange = 25;
// Compared as text with the result of format_freq(text, 10, 5), so this constant and those two
// arguments have to change together.
const QString kNoFrequency = QStringLiteral("0000.000000");

// Types whose trunk frequencies are written by channel number in plain mode.
bool channel_type(const QString& upper_type) {
    return upper_type == QLatin1String("EDACS") || upper_type == QLatin1String("LTR") ||
           upper_type == QLatin1String("NXDN") || upper_type == QLatin1String("DMR");
}

// Latitude, longitude and range of the site record.
struct SitePosition {
    QString lat;
    QString lon;
    QString range;
};

// The county is asked only when both coordinates are exactly the text "0", the county id converts
// to 1 or more and a lookup was given. An id that does not convert becomes 0 and so asks nothing.
// A county answer replaces all three values together, never just some of them.
SitePosition site_position(const SiteRow& row, const CountyLookup& county) {
    SitePosition p{row.lat, row.lon, row.range};
    const std::optional<double> id_number = convert_number(row.county);
    const qint32 id = id_number ? to_int32(*id_number).value_or(0) : 0;
    if (p.lat == QLatin1String("0") && p.lon == QLatin1String("0") && id >= 1 && county) {
        const std::optional<CountyPosition> c = county(id);
        if (c && std::isfinite(c->lat) && std::isfinite(c->lon) && std::isfinite(c->range))
            p = {written_as_text(c->lat), written_as_text(c->lon), written_as_text(c->range)};
    }
    // Runs after the county step, so a range of 0 from either source ends as 25.
    if (leading_number(p.range) == 0) p.range = written_as_text(kDefaultRange);
    return p;
}

// The band-plan text and width text of the site record; the last test that holds decides.
struct SiteBand {
    QString plan = QStringLiteral("Standard");
    QString width = QStringLiteral("Wide");
};

SiteBand site_band(const TrunkRows& rows, const SiteRows& sites, const SiteRow& row,
                   const SiteCall& site) {
    const QString custom = QStringLiteral("Custom/Rebanded");
    SiteBand band;
    // The order is the rule here. A custom plan is dropped again for Project 25, rebanding brings
    // it back and cancels the splinter mark, and flavor 10 or 11 overrides everything before it: a
    // rebanded site with flavor 10 ends as Standard and Narrow.
    if (!sites.system_plan.isEmpty()) band.plan = custom;
    if (!row.plan.isEmpty()) band.plan = custom;
    if (rows.type_caption == QLatin1String("Project 25")) band = SiteBand{};
    bool splinter = site.splinter;
    if (site.rebanded) {
        splinter = false;
        band.plan = custom;
    }
    if (splinter) band = {QStringLiteral("Splinter"), QStringLiteral("Wide")};
    const double flavor = convert_number(rows.flavor_number).value_or(0);
    if (flavor == 10 || flavor == 11) band = {QStringLiteral("Standard"), QStringLiteral("Narrow")};
    return band;
}

// Whether a site frequency belongs to the site: by key when the site has one, by its
// "Site:" text otherwise.
bool of_site(const SiteFreqRow& freq, const SiteRow& row, const SiteCall& site) {
    // The "d" closes the site key, so key "12" takes "12d3" but not "123d1", which a bare prefix
    // test would also accept.
    if (!row.key.isEmpty()) return freq.key.startsWith(row.key + QLatin1Char('d'));
    return freq.site == site.text;
}

bool control_channel(const SiteFreqRow& freq) {
    return freq.use == QLatin1String("d") || freq.use == QLatin1String("a");
}

// Whether control-channel mode takes a ticked frequency of the site.
bool taken_as_control(const SiteFreqRow& freq, const SiteRows& sites) {
    if (sites.all || (!sites.primary && !sites.alternate)) return true;
    return (freq.use == QLatin1String("d") && sites.primary) ||
           (freq.use == QLatin1String("a") && sites.alternate);
}

} // namespace

// The record is read from the shared county data after the request has succeeded; on failure that
// data is not looked at.
std::optional<CountyPosition> service_county_position(qint32 county_id) {
    if (!get_county_record(county_id)) return std::nullopt;
    const RrCountyRecord& c = rr_county_data().county;
    return CountyPosition{c.lat, c.lon, c.range};
}

void create_site245(ImportHost& host, const TrunkRows& rows, const SiteRows& sites,
                    const TrunkImportState& state, const SiteCall& site, const CountyLookup& county,
                    Prompter& prompter) {
    if (!host_available(host, prompter)) return;
    HostTree* tree = host.tv_data();
    if (!tree) return;
    const int n = state.import_sys_index;
    if (n < 1) {
        prompter.message(QString::fromLatin1(kNoSystemForSite));
        return;
    }
    // A row number outside the list still makes a site: its position is zero, no county is asked,
    // and site_position gives it the default range of 25.
    const bool listed = site.row >= 1 && site.row <= sites.sites.size();
    const SiteRow row =
        listed
            ? sites.sites[site.row - 1]
            : SiteRow{{}, site.text, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                      {}, {}};
    const SitePosition position = site_position(row, county);
    const QString name = clean_text(site.text).left(kSiteNameLength);
    const SiteBand band = site_band(rows, sites, row, site);
    const QString sif = build_record(
        RecordKind::Sif245, {QString::number(site.row), QString::number(rows.sys_id), name,
                             position.lat, position.lon, position.range, band.plan, band.width});

    LimitedTree nodes(*tree, prompter);
    const QString sys_key = node_key(QStringLiteral("SYS-"), {n});
    const QString site_key = node_key(QStringLiteral("SIT-"), {n, site.row});
    // A failed add ends the work only when the tree is also out of room; with room left, the
    // band-plan and frequency nodes are still tried.
    if (!nodes.add_child(sys_key, site_key, sif, 1, 2) && !nodes.room()) return;
    const std::optional<QString> mcp =
        mcp_record(choose_mcp(site.row, row.plan, sites.system_plan, site.rebanded), row.plan,
                   sites.system_plan);
    if (mcp) nodes.add_child(sys_key, node_key(QStringLiteral("MCP-"), {n, site.row}), *mcp, 1, 2);

    const QString type = rows.type_caption.toUpper();
    // Looks at the ticked frequencies of the whole list, not just this site's. One marked row
    // elsewhere is therefore enough for the "all" option to put this site in control-channel mode.
    const bool any_control =
        std::any_of(sites.freqs.begin(), sites.freqs.end(),
                    [](const SiteFreqRow& f) { return f.ticked && control_channel(f); });
    const bool control_mode =
        !channel_type(type) && (sites.primary || sites.alternate || (sites.all && any_control));
    const bool by_channel = control_mode || channel_type(type);
    int count = 0;
    for (const SiteFreqRow& freq : sites.freqs) {
        if (count >= kFreqsPerSite) break;
        if (!freq.ticked || !of_site(freq, row, site)) continue;
        QString text = freq.freq;
        const QString f = format_freq(text, 10, 5);
        if (f == kNoFrequency) continue;
        if (control_mode && !taken_as_control(freq, sites)) continue;
        // Counted after all the tests, so skipped rows use up neither a node number nor one of the
        // 100 places.
        ++count;
        const QString channel = type == QLatin1String("NXDN") ? freq.ch_id : freq.lcn;
        // In plain mode, types outside channel_type get the running number instead of a channel:
        // the third frequency taken is written as 3, whatever its LCN cell says.
        const QString tfq =
            build_record(RecordKind::Tfq245, {f, by_channel ? channel : QString::number(count),
                                              freq.colour_code, freq.ran});
        nodes.add_child(site_key, node_key(QStringLiteral("TFQ-"), {n, site.row, count}), tfq, 1,
                        2);
    }
}

} // namespace qurel::rrimport
