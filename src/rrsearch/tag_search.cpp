/*
 * Checks the chosen ids, asks the service, then rebuilds the tag list from the shared answer in
 * rr_freq_lists().
 */
#include "rrsearch/tag_search.h"

#include "core/item_key.h"
#include "rrsearch/hit_cells.h"
#include "rrsearch/result_list.h"
#include "webservice/rr_freqs.h"
#include "webservice/soap_client.h"

#include <QStandardItemModel>

namespace qurel::rrsearch {

QString run_tag_search(qint32 ctid, qint32 tag_id, QStandardItemModel& list) {
    if (ctid <= 0 || tag_id <= 0)
        return QStringLiteral("Please choose a county and a service tag first.");
    const bool answered = getCountyFreqsByTag(ctid, tag_id);
    // The old rows go even when the call failed, so an earlier county's hits never stand beside
    // the failure text.
    list.removeRows(0, list.rowCount());
    if (!answered) return QStringLiteral("The service tag search failed: ") + ws().last_error;
    const RrFreqList& found = rr_freq_lists().rr_tag_freqs;
    // The count and the list are separate fields; taking the smaller keeps the index in range.
    const int n = std::min<int>(found.count, int(found.freqs.size()));
    for (int i = 0; i < n; ++i) {
        const RrFreq& f = found.freqs[i];
        QList<QStandardItem*> row;
        for (const QString& text : {freq_cell(f.out), f.descr, f.alpha})
            row << new QStandardItem(text);
        // Blank items fill the remaining columns, so that the loop below makes those cells
        // read-only too.
        while (row.size() < kTagColumns)
            row << new QStandardItem;
        for (QStandardItem* item : row)
            item->setEditable(false);
        row[0]->setData(QStringLiteral("result") + QString::number(i), kItemKeyRole);
        list.appendRow(row);
    }
    return QString();
}

} // namespace qurel::rrsearch
