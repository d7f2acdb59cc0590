#include "rrimport/browser_input.h"

#include "core/item_key.h"
#include "rrimport/import_browser.h"
#include "webservice/rr_county.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_trs_system.h"

namespace qurel::rrimport {

namespace {

bool ticked(const QModelIndex& i) { return i.data(Qt::CheckStateRole).toInt() == Qt::Checked; }

QList<ImportListRow> rows_of(const QStandardItemModel& list) {
    QList<ImportListRow> rows;
    rows.reserve(list.rowCount());
    for (int r = 0; r < list.rowCount(); ++r) {
        ImportListRow row;
        const QModelIndex first = list.index(r, 0);
        row.key = first.data(kItemKeyRole).toString();
        row.checked = ticked(first);
        for (int c = 0; c < list.columnCount(); ++c)
            row.cells << list.index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

// The nodes under parent in tree order, each before its children.
void collect_ticks(const QStandardItemModel& tree, const QModelIndex& parent,
                   QList<TreeTick>& out) {
    for (int r = 0; r < tree.rowCount(parent); ++r) {
        const QModelIndex node = tree.index(r, 0, parent);
        out << TreeTick{node.data(kItemKeyRole).toString(), ticked(node)};
        collect_ticks(tree, node, out);
    }
}

QList<TreeTick> ticks_of(const QStandardItemModel& tree) {
    QList<TreeTick> out;
    collect_ticks(tree, QModelIndex(), out);
    return out;
}

// The chosen entry's text; "" while none is chosen, as an empty list box shows.
QString chosen_text(const QList<ChoiceEntry>& entries, int index) {
    return index >= 0 && index < entries.size() ? entries[index].text : QString();
}

TrunkCaptions captions_of(const TrunkInfoPanel& p) {
    TrunkCaptions c;
    c.type = p.value(PanelLabel::Type);
    c.flavor = p.value(PanelLabel::Flavor);
    c.fleet_blocks = p.fleet_sizes;
    c.band_mark = p.band_mark;
    for (std::size_t i = 0; i < std::size_t(kPlanRows); ++i) {
        const BandRow& row = p.band_labels[i];
        c.base[i] = row.base;
        c.offset[i] = row.offset;
        c.spacing[i] = row.step;
    }
    return c;
}

// The first `count` entries of a band plan that are there.
QList<RecordPlanEntry> plan_of(const QList<RrTextTriple>& entries, qsizetype count) {
    QList<RecordPlanEntry> plan;
    const qsizetype n = std::min<qsizetype>(count, entries.size());
    for (qsizetype i = 0; i < n; ++i) {
        const RrTextTriple& e = entries[i];
        plan << RecordPlanEntry{e.first, e.second, e.third};
    }
    return plan;
}

// 245 family: the service's id of the chosen trunked system, 0 when none is chosen.
qint32 chosen_sid(const ImportBrowser& b) {
    const bool county = b.county_index >= 1;
    const QList<RrTrsEntry>& list =
        county ? rr_county_data().county.trsList : rr_geography().state.trsList;
    const qsizetype count =
        county ? rr_county_data().county.trsCount : rr_geography().state.trsCount;
    const qsizetype pos = b.system_pos - 1;
    return pos >= 0 && pos < count && pos < list.size() ? list[pos].sid : 0;
}

// The band plan of each site of the chosen system, by site-list row.
QList<QList<RecordPlanEntry>> site_plans_of(const RrTrsSystem& trs) {
    QList<QList<RecordPlanEntry>> plans;
    const qsizetype sites = std::min<qsizetype>(trs.rr_site_count, trs.rr_sites.size());
    for (qsizetype s = 0; s < sites; ++s)
        plans << plan_of(trs.rr_sites[s].bandplan, trs.rr_sites[s].bandplanCount);
    return plans;
}

QList<RecordPlanEntry> record_plan_of(const RrSystemRecord& s) {
    return plan_of(s.bandplan, s.bandplanCount);
}

} // namespace

ImportInput import_input_from(const ImportBrowser& b) {
    // the browser's lists and the input's lists are numbered alike
    static_assert(kImportLists == kListCount);
    static_assert(int(ImportList::ConvFreqs) == int(ImportListId::ConvFreqs) &&
                  int(ImportList::Sites) == int(ImportListId::Sites) &&
                  int(ImportList::TalkgroupCats) == int(ImportListId::TalkgroupCats));
    ImportInput in;
    for (std::size_t l = 0; l < std::size_t(kImportLists); ++l)
        in.lists[l] = rows_of(b.lists[l]);
    in.tv1 = ticks_of(b.tv1);
    in.tv2 = ticks_of(b.tv2);
    in.view_type = b.view_type;
    in.system_text = chosen_text(b.systems, b.system_index);
    in.county_text = chosen_text(b.counties, b.county_index);
    in.panel = captions_of(b.panel);
    in.system_type = in.panel.type;
    in.record_plan = record_plan_of(rr_trs_system().system);
    in.system_rebanded = b.system_rebanded;
    // The trunk-tree families: the captions, the county position and the sites' band plans.
    in.flavor_number = b.panel.value(PanelLabel::FlavorNumber);
    in.updated = b.panel.value(PanelLabel::Updated);
    in.band = b.panel.band_mark;
    in.county_position = b.county_position;
    in.sys_id = chosen_sid(b);
    in.site_plans = site_plans_of(rr_trs_system());
    return in;
}

} // namespace qurel::rrimport
