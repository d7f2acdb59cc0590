/*
 * Applies delete and unlock to the grid rows behind ticked hits, and ticks the duplicates of a
 * list. Both actions share one loop that turns a hit's key back into a grid row, checks that the
 * row still holds the text stored at search time, and then runs the action. Hits acted on are
 * marked done, which keeps a later duplicate selection from ticking them again.
 */
#include "tools/find/hit_actions.h"

#include "core/modified_flag.h"
#include "document/document.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "grid/lockout_tools.h"
#include "tools/find/hit_list.h"

#include <QSet>

#include <functional>

namespace qurel::tools {

namespace {

constexpr int kDataCol = 1; // frequency of a channel row, talkgroup of a talkgroup row
const QString kLockOut = QStringLiteral("LockOut");
const QString kDuplicateMark = QStringLiteral("DUP"); // "Data:" of a tree record's duplicate

// The grid row a hit stands for; nullptr when the key names none.
Grid* hit_grid(Document& doc, const Hit& hit, int& row) {
    const auto key = read_hit_key(hit.key);
    if (!key) return nullptr;
    Grid* g = key->kind == QLatin1Char('c') ? doc.convgrid(key->bank) : doc.trunkgrid(key->bank);
    // The grid may have changed size since the search, so the row is checked against its present
    // bounds; row 0 is refused too.
    if (!g || key->row < 1 || key->row >= g->rows() || g->cols() <= kDataCol) return nullptr;
    row = key->row;
    return g;
}

// Runs the action on the row of every ticked hit that still holds the hit's data; the
// action says whether it changed the row.
HitActionResult act_on_checked(Document& doc, HitList& list,
                               const std::function<bool(Grid*, int)>& action) {
    HitActionResult result;
    for (int i = 0; i < list.count(); ++i) {
        Hit& h = list.item(i);
        if (!h.checked) continue;
        int row = 0;
        Grid* g = hit_grid(doc, h, row);
        if (!g) continue;
        // A row with a different text counts as skipped and keeps its tick, while a hit whose key
        // names no row is passed over uncounted.
        if (g->text(row, kDataCol) != h.row_data) {
            ++result.skipped;
            continue;
        }
        if (action(g, row)) ++result.changed;
        // Done even when the action changed nothing, for example on a row that was not locked.
        h.checked = false;
        h.done = true;
    }
    if (result.changed > 0) set_data_modified(1);
    return result;
}

bool row_has_data(const Grid* g, int row) {
    for (int c = 1; c < g->cols(); ++c)
        if (!g->text(row, c).isEmpty()) return true;
    return false;
}

} // namespace

HitActionResult delete_checked_rows(Document& doc, HitList& list) {
    return act_on_checked(doc, list, [](Grid* g, int row) {
        // Read before the clearing, which would remove the evidence.
        const bool had_data = row_has_data(g, row);
        g_clear_row(g, row);
        return had_data;
    });
}

HitActionResult unlock_checked_rows(Document& doc, HitList& list) {
    return act_on_checked(doc, list, [](Grid* g, int row) {
        const bool locked = !g_get_data(g, row, kLockOut).isEmpty();
        g_unlock_row(g, row);
        return locked;
    });
}

void select_duplicate_hits(HitList& list) {
    QSet<QString> seen;
    for (int i = 0; i < list.count(); ++i) {
        Hit& h = list.item(i);
        bool duplicate = false;
        // Hits of groups A, A, B, A come out unticked, ticked, unticked, ticked. A done hit still
        // enters seen, so deleting the first of a group does not make the second its head.
        if (!h.group.isEmpty()) {
            duplicate = seen.contains(h.group);
            seen.insert(h.group);
        } else if (const auto key = read_hit_key(h.key)) {
            duplicate = key->duplicate;
        } else {
            duplicate = h.at(HitColumn::Data).contains(kDuplicateMark);
        }
        h.checked = duplicate && !h.done;
    }
}

QString skipped_message(const HitActionResult& result) {
    if (result.skipped == 0) return {};
    return QStringLiteral("%1 selected row(s) changed since the search and were left alone.")
        .arg(result.skipped);
}

} // namespace qurel::tools
