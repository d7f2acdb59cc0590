/*
 * Lays out the two result lists and fills the frequency list from search hits. list_hits filters
 * each hit, builds its cells in column order and appends the row; the id columns at the end are
 * read back later as numbers through result_id. County names come through a CountyNames cache that
 * the caller shares between listings.
 */
#include "rrsearch/result_list.h"

#include "core/item_key.h"
#include "rrsearch/hit_cells.h"
#include "webservice/rr_county.h"

#include <QStandardItemModel>

namespace qurel::rrsearch {

namespace {

// clear() drops the rows and the old headers as well, so a list can be switched from one column
// set to the other.
void set_columns(QStandardItemModel& list, const QList<ListColumn>& columns) {
    list.clear();
    QStringList captions;
    for (const ListColumn& c : columns)
        captions << QLatin1String(c.caption);
    list.setColumnCount(int(captions.size()));
    list.setHorizontalHeaderLabels(captions);
}

// The item has no owner until appendRow hands it to the model.
QStandardItem* cell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

// The order must match ResultColumn and the row built in list_hits, since cells are found by
// position. The ten visible factors add up to 0.98 of the width, and the id columns have 0.
const QList<ListColumn>& result_columns() {
    static const QList<ListColumn> columns{{"Frequencies:", 0.09},
                                           {"Description:", 0.25},
                                           {"Display:", 0.1},
                                           {"Call Sign", 0.07},
                                           {"Subtone:", 0.07},
                                           {"Mode:", 0.05},
                                           {"Type:", 0.05},
                                           {"Servicetag:", 0.1},
                                           {"County:", 0.1},
                                           {"State:", 0.1},
                                           {"scid:", 0},
                                           {"sid:", 0},
                                           {"aid:", 0},
                                           {"ctid:", 0}};
    return columns;
}

const QList<ListColumn>& tag_columns() {
    static const QList<ListColumn> columns{
        {"Frequencies:", 0.07}, {"Description:", 0.1}, {"Display:", 0.1},
        {"Subtone:", 0.1},      {"Mode:", 0.1},        {"Type:", 0.1},
        {"scid:", 0.1},         {"lastupdated:", 0.1}, {"Call Sign", 0.1}};
    return columns;
}

void set_result_columns(QStandardItemModel& list) { set_columns(list, result_columns()); }
void set_tag_columns(QStandardItemModel& list) { set_columns(list, tag_columns()); }

QString result_cell(const QStandardItemModel& list, int row, ResultColumn column) {
    // Checks the row and the column count first; an item can still be null inside these bounds
    // where no cell was set.
    if (row < 0 || row >= list.rowCount() || int(column) >= list.columnCount()) return QString();
    const QStandardItem* item = list.item(row, int(column));
    return item ? item->text() : QString();
}

// Text that is empty or no number fails toInt, so a row outside the list, a blank cell and a
// negative id all end as 0.
qint32 result_id(const QStandardItemModel& list, int row, ResultColumn column) {
    bool ok = false;
    const qint32 id = result_cell(list, row, column).toInt(&ok);
    return ok && id > 0 ? id : 0;
}

// A failed look-up is stored as an empty name too, so it is not tried again in the same run. The
// ids 7, 7, 0, 7 cost one look-up.
QString CountyNames::name(qint32 ctid) {
    if (ctid <= 0) return QString();
    const auto known = names_.find(ctid);
    if (known != names_.end()) return known->second;
    ++look_ups_;
    const QString found = look_up_(ctid).value_or(QString());
    names_[ctid] = found;
    return found;
}

// Reads the shared county record straight after the call that fills it and returns the name as its
// own value.
std::optional<QString> look_up_county(qint32 ctid) {
    if (!get_county_record(ctid)) return std::nullopt;
    return rr_county_data().county.countyName;
}

void list_hits(QStandardItemModel& list, const QList<RrSearchHit>& hits, int count,
               const HitListing& how, CountyNames& counties) {
    // Takes the smaller of the reported count and the real list size: a count of 5 with 3 hits
    // lists 3, and a count of 0 or less lists nothing.
    const int n = std::min<int>(count, int(hits.size()));
    for (int i = 0; i < n; ++i) {
        const RrSearchHit& h = hits[i];
        // Filtering comes before the cells are built, so a dropped hit costs no county look-up.
        if (!tone_passes(how.tone_index, how.tone_text, h.tone)) continue;
        QList<QStandardItem*> row{cell(freq_cell(h.out)),
                                  cell(h.descr),
                                  cell(h.alpha),
                                  cell(h.callsign),
                                  cell(h.tone),
                                  cell(mode_cell(h.mode)),
                                  cell(h.class_),
                                  cell(tag_cell(h)),
                                  cell(counties.name(h.ctid)),
                                  cell(how.state_text),
                                  cell(QString::number(h.scid)),
                                  cell(QString::number(h.sid)),
                                  cell(QString::number(h.aid)),
                                  cell(QString::number(h.ctid))};
        // The key uses the hit's position in the answer, not its row. If hits 0 and 2 pass, the
        // keys end in 0 and 2.
        row[0]->setData(how.prefix + QString::number(i), kItemKeyRole);
        list.appendRow(row);
        // Called after the append, so the callback already finds the new row in the list.
        if (how.row_added) how.row_added();
    }
}

} // namespace qurel::rrsearch
