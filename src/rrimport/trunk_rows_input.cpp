/*
 * Converts the import window's values into the plain rows that the trunk builders work on. The
 * three public functions each build one set: trunk system, sites, or conventional frequencies.
 * Small converters turn one list row into one struct by column number, and the tag options and LED
 * rows are shared between the trunk and conventional sets. The input is only read, so what a
 * builder later changes in its rows doesn't reach it.
 */
#include "rrimport/trunk_rows_input.h"

#include "webservice/lookup_tables.h"
#include "rrimport/trunk_info.h"

namespace qurel::rrimport {

namespace {

// Cells are picked by column number, so the enum must stay in step with the order in which the
// listing fills its rows. The running number, slot and date columns are not taken over.
TalkgroupRow talkgroup_row(const ImportListRow& r) {
    TalkgroupRow t;
    t.ticked = r.checked;
    t.talkgroup = r.cell(tg_decimal);
    t.description = r.cell(tg_description);
    t.display = r.cell(tg_alpha);
    t.group = r.cell(tg_group);
    t.subfleet = r.cell(tg_subfleet);
    t.tag = r.cell(tg_tag);
    t.mode = r.cell(tg_mode);
    t.gps = r.cell(tg_gps);
    return t;
}

// 245 family.
QList<LedRow> led_rows_of(const ImportInput& in) {
    QList<LedRow> out;
    for (const ImportLedRow& r : in.led_rows)
        out << LedRow{r.ticked, r.service, r.colour, r.pattern};
    return out;
}

// The order is base, spacing, offset, as computed_mcp needs it; the panel's BandRow has the offset
// second.
BandPlan band_plan_of(const QList<RecordPlanEntry>& entries) {
    BandPlan plan;
    for (const RecordPlanEntry& e : entries)
        plan << PlanEntry{e.base, e.spacing, e.offset};
    return plan;
}

SiteRow site_row(const ImportListRow& r, const QList<RecordPlanEntry>& plan) {
    // Filled by position: the order must follow the members of SiteRow. All but the plan are
    // texts, so a swapped pair would still compile.
    return {r.key,
            r.cell(site_name),
            r.cell(site_lat),
            r.cell(site_lon),
            r.cell(site_range),
            r.cell(site_county),
            band_plan_of(plan)};
}

SiteFreqRow site_freq_row(const ImportListRow& r) {
    SiteFreqRow f;
    f.ticked = r.checked;
    // The key starts with the key of the site, which is how a frequency can be matched to its site
    // row.
    f.key = r.key;
    f.site = r.cell(site_name);
    f.freq = r.cell(site_freq);
    f.lcn = r.cell(site_lcn);
    f.use = r.cell(site_use);
    f.colour_code = r.cell(site_color_code);
    f.ch_id = r.cell(site_ch_id);
    f.ran = r.cell(site_ran);
    return f;
}

ConvFreqRow conv_freq_row(const ImportListRow& r) {
    ConvFreqRow f;
    f.ticked = r.checked;
    f.freq = r.cell(conv_freq);
    f.description = r.cell(conv_description);
    f.display = r.cell(conv_alpha_tag);
    f.tone = r.cell(conv_tone);
    f.tag = r.cell(conv_tag_id);
    f.subcategory = r.cell(conv_subcategory);
    f.mode = r.cell(conv_mode);
    f.gps = r.cell(conv_gps);
    f.colour_code = r.cell(conv_color_code);
    return f;
}

TagOptions tag_options(const ImportInput& in) {
    TagOptions tags;
    tags.remove_spaces = in.remove_spaces;
    tags.short_tag = in.short_tag;
    tags.keep_short = in.keep_short;
    tags.upper_case = in.upper_case;
    tags.afs = in.edacs_afs;
    return tags;
}

} // namespace

TrunkRows trunk_rows_from(const ImportInput& in) {
    TrunkRows rows;
    // The type given in the input wins; the panel's caption is only the fallback for an empty one.
    rows.type_caption = in.system_type.isEmpty() ? in.panel.type : in.system_type;
    rows.sys_name = in.systekst;
    rows.tags = tag_options(in);
    for (const ImportListRow& r : in.list(ImportListId::Talkgroups))
        rows.talkgroups << talkgroup_row(r);
    rows.flavor = in.panel.flavor;
    rows.flavor_number = in.flavor_number;
    rows.updated = in.updated;
    rows.band = in.band;
    rows.county = in.county_position;
    rows.sys_id = in.sys_id;
    // Element 1 is the choice for talkgroups; conv_rows_from takes element 0 for conventional
    // frequencies.
    rows.untagged_talkgroup_tag = in.untagged_tags[1];
    rows.leds = led_rows_of(in);
    rows.service_tags = rr_tables().rr_service_tags;
    for (const QString& block : in.panel.fleet_blocks)
        rows.fleet_blocks << block;
    return rows;
}

SiteRows site_rows_from(const ImportInput& in) {
    SiteRows rows;
    const QList<ImportListRow>& sites = in.list(ImportListId::Sites);
    // Plans are matched to sites by index. A site without a plan gets an empty one, for which
    // choose_mcp turns to the system's plan.
    for (qsizetype i = 0; i < sites.size(); ++i)
        rows.sites << site_row(sites[i], in.site_plans.value(i));
    for (const ImportListRow& r : in.list(ImportListId::SiteFreqs))
        rows.freqs << site_freq_row(r);
    rows.system_plan = band_plan_of(in.record_plan);
    rows.primary = in.cc_options[cc_primary];
    rows.alternate = in.cc_options[cc_alternate];
    rows.all = in.cc_options[cc_all];
    return rows;
}

ConvRows conv_rows_from(const ImportInput& in) {
    ConvRows rows;
    // The name is copied in either case; this flag tells the builder whether it is to be applied.
    rows.named = in.name_choice != BankNameChoice::DontChange;
    rows.name = in.systekst;
    rows.tags = tag_options(in);
    rows.untagged_tag = in.untagged_tags[0];
    rows.leds = led_rows_of(in);
    rows.service_tags = rr_tables().rr_service_tags;
    rows.county = in.county_position;
    for (const ImportListRow& r : in.list(ImportListId::ConvFreqs))
        rows.freqs << conv_freq_row(r);
    return rows;
}

} // namespace qurel::rrimport
