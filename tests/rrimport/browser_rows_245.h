// The import window's values as the Import command reads them, taken from a browser for the
// 245 family's end-to-end tests: the five lists with their keys, the two trees with their
// ticks, the trunk panel, the county position and the band plans of the chosen system.
#pragma once

#include "core/item_key.h"
#include "core/tree_items.h"
#include "rrimport/import_browser.h"
#include "rrimport/import_input.h"
#include "rrimport/trunk_info.h"
#include "webservice/rr_county.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_trs_system.h"

#include <QStandardItemModel>

// Copies what a browser holds into an ImportInput, so that a test can run the import on it without
// a window. The helpers turn list models, trees and band plans into plain values, and
// browser_rows_245 gathers them with the chosen names and the trunk panel. The system id and the
// band plans come from the shared web service records, so it has to be called while these still
// hold the chosen system.
inline QList<ImportRow> browser_list_rows(const QStandardItemModel& m) {
    QList<ImportRow> rows;
    for (int r = 0; r < m.rowCount(); ++r) {
        ImportRow row;
        row.key = item_key(m.item(r, 0));
        for (int c = 0; c < m.columnCount(); ++c)
            row.cells << m.index(r, c).data().toString();
        rows << row;
    }
    return rows;
}

inline QList<TreeTick> browser_ticks(const TreeModel& tree) {
    QList<TreeTick> ticks;
    // A partially checked node counts as not ticked.
    for (const QStandardItem* n : tree_nodes(tree))
        ticks << TreeTick{item_key(n), n->checkState() == Qt::Checked};
    return ticks;
}

// Stops at the smaller of count and the plan's size: a count of 3 with two entries gives two, and
// a count of 0 gives none.
inline QList<RecordPlanEntry> plan_entries(const QList<RrTextTriple>& plan, int count) {
    QList<RecordPlanEntry> out;
    for (int i = 0; i < count && i < plan.size(); ++i)
        out << RecordPlanEntry{plan[i].first, plan[i].second, plan[i].third};
    return out;
}

inline ImportInput browser_rows_245(ImportBrowser& b) {
    ImportInput in;
    for (int l = 0; l < kImportLists; ++l)
        in.lists[std::size_t(l)] = browser_list_rows(b.lists[std::size_t(l)]);
    in.tv1 = browser_ticks(b.tv1);
    in.tv2 = browser_ticks(b.tv2);
    in.view_type = b.view_type;
    in.system_text = b.system_index >= 0 ? b.systems.value(b.system_index).text : QString();
    in.county_text = b.county_index >= 0 ? b.counties.value(b.county_index).text : QString();
    in.system_type = b.panel.value(PanelLabel::Type);
    in.flavor_number = b.panel.value(PanelLabel::FlavorNumber);
    in.updated = b.panel.value(PanelLabel::Updated);
    in.band = b.panel.band_mark;
    in.county_position = b.county_position;
    // A county index of 0 or below means that the systems listed are the state's.
    const QList<RrTrsEntry>& systems =
        b.county_index >= 1 ? rr_county_data().county.trsList : rr_geography().state.trsList;
    // system_pos counts from 1, so position 1 reads entry 0; a position outside the list reads a
    // default entry instead of failing.
    in.sys_id = qint16(systems.value(b.system_pos - 1).sid);
    const RrTrsSystem& trs = rr_trs_system();
    in.record_plan = plan_entries(trs.system.bandplan, trs.system.bandplanCount);
    for (int s = 0; s < trs.rr_site_count && s < trs.rr_sites.size(); ++s)
        in.site_plans << plan_entries(trs.rr_sites[s].bandplan, trs.rr_sites[s].bandplanCount);
    return in;
}
