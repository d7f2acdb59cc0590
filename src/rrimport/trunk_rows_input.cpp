#include "rrimport/trunk_rows_input.h"

#include "rrimport/trunk_info.h"

namespace {

TalkgroupRow talkgroup_row(const ImportRow& r) {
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

} // namespace

TrunkRows trunk_rows_from(const ImportInput& in) {
    TrunkRows rows;
    rows.type_caption = in.system_type.isEmpty() ? in.panel.type : in.system_type;
    rows.sys_name = in.systekst.isEmpty() ? in.system_text : in.systekst;
    rows.tags.remove_spaces = in.remove_spaces;
    rows.tags.short_tag = in.short_tag;
    rows.tags.upper_case = in.upper_case;
    rows.tags.afs = in.edacs_afs;
    for (const ImportRow& r : in.list(ImportListId::Talkgroups))
        rows.talkgroups << talkgroup_row(r);
    // 396 family: flavor, band, fleet map and county position.
    rows.flavor = in.panel.flavor;
    rows.flavor_number = in.flavor_number;
    const QString first_base =
        in.record_plan.isEmpty() ? in.panel.base[0] : in.record_plan.first().base;
    rows.band = band_mark_for(first_base);
    for (const QString& block : in.panel.fleet_blocks)
        rows.fleet_blocks << block;
    rows.county = in.county_position;
    return rows;
}
