/*
 * Carries tree ticks over to list rows that share a key, then numbers the groups of the ticked
 * conventional rows. build_groupienumbers250 reads the rows' checked flags, so the tree ticks
 * count there once sync_listviews has run.
 */
#include "rrimport/selection_sync.h"

#include <QHash>

namespace qurel::rrimport {

namespace {

using KeyIndex = QHash<QString, QList<int>>;

KeyIndex index_by_key(const QList<ImportListRow>& rows) {
    KeyIndex index;
    // A key may occur in several rows; all their positions are kept, so one ticked node ticks them
    // all.
    for (int i = 0; i < rows.size(); ++i)
        index[rows[i].key].append(i);
    return index;
}

// Ticks the rows of each list whose key a ticked node carries.
void tick_from(const QList<TreeTick>& nodes, ImportInput& in,
               std::initializer_list<ImportListId> targets) {
    for (ImportListId id : targets) {
        QList<ImportListRow>& rows = in.list(id);
        const KeyIndex index = index_by_key(rows);
        for (const TreeTick& node : nodes) {
            if (!node.checked) continue;
            const auto it = index.constFind(node.key);
            if (it == index.constEnd()) continue;
            for (int i : *it)
                rows[i].checked = true;
        }
    }
}

} // namespace

void sync_listviews(ImportInput& in) {
    // Clearing comes first because tick_from can set ticks but not remove them.
    for (auto& rows : in.lists)
        for (ImportListRow& r : rows)
            r.checked = false;
    if (in.view_type != 0) {
        tick_from(in.tv1, in, {ImportListId::ConvFreqs});
        return;
    }
    tick_from(in.tv1, in, {ImportListId::SiteFreqs, ImportListId::Sites});
    tick_from(in.tv2, in, {ImportListId::Talkgroups, ImportListId::TalkgroupCats});
}

GroupTable build_groupienumbers250(const ImportInput& in) {
    GroupTable t;
    int n = 0;
    for (const ImportListRow& row : in.list(ImportListId::ConvFreqs)) {
        if (!row.checked) continue;
        const QString g = row.cell(conv_group);
        // The search stops at the n names in use, so an empty group name does not match an unused
        // slot. Rows of groups A, B, A give name[1] = A with count 2 and name[2] = B with count 1.
        const auto known = std::find(t.name.begin() + 1, t.name.begin() + 1 + n, g);
        if (known != t.name.begin() + 1 + n) {
            ++t.count[std::size_t(known - t.name.begin())];
        } else if (n < kManagedGroups) {
            ++n;
            t.name[std::size_t(n)] = g;
            t.count[std::size_t(n)] = 1;
        } else if (!t.left_out.contains(g)) {
            t.left_out.append(g);
        }
    }
    return t;
}

} // namespace qurel::rrimport
