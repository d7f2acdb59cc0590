/*
 * Finds talkgroup rows that hold the same text and adds them to a hit list, the first row as head
 * and the others as duplicates. The search gathers the non-empty talkgroup cells of the banks in
 * scope, indexes them by text, then walks them in bank and row order. The texts already in the
 * list are kept in a set, so a group found by an earlier search is not listed again.
 */
#include "tools/find/dup_talkgroup_search.h"

#include "core/program_state.h"
#include "document/document.h"
#include "grid/busy_pointer.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "model/model_state.h"
#include "tools/find/hit_list.h"
#include "tools/find/hit_rows.h"

#include <QHash>

namespace qurel::tools {

namespace {

constexpr int kTalkgroupCol = 1;
const QString kTalkgroup = QStringLiteral("Talkgroup");

struct Row {
    int bank;
    int row;
    QString text;
};

// Writes one row hit and enters its Data text in listed, the set the search checks before it lets
// a later row head a group. A key already in the list adds nothing.
void add_hit(Document& doc, HitList& list, const Row& r, bool duplicate, QSet<QString>& listed) {
    Hit* h = list.add(make_hit_key(HitKind::Talkgroup, r.row, duplicate, r.bank), QString());
    if (!h) return;
    Grid* g = doc.trunkgrid(r.bank);
    h->at(HitColumn::Data) = g_get_data(g, r.row, kTalkgroup);
    h->at(HitColumn::Subtone) = g_get_data(g, r.row, model_state().tone_caption);
    h->at(HitColumn::AlphaTag) = g_get_data(g, r.row, model_state().alpha_caption);
    h->at(HitColumn::Bank) = hit_bank_text(doc, r.bank);
    h->at(HitColumn::Channel) = talkgroup_label(r.row);
    h->row_data = r.text;
    listed.insert(h->at(HitColumn::Data));
}

} // namespace

void find_dup_talkgroups(Document& doc, HitList& list, BankScope scope) {
    BusyPointer busy;
    engine_state().auto_redraw = kTrue;
    const auto [first, last] = bank_range(doc, scope);
    std::vector<Row> rows;
    for (int b = first; b <= last; ++b) {
        const Grid* g = doc.trunkgrid(b);
        if (!g || g->cols() <= kTalkgroupCol) continue;
        for (int r = 1; r < g->rows(); ++r)
            if (!g->text(r, kTalkgroupCol).isEmpty())
                rows.push_back({b, r, g->text(r, kTalkgroupCol)});
    }
    QHash<QString, std::vector<size_t>> by_text;
    for (size_t i = 0; i < rows.size(); ++i)
        by_text[rows[i].text].push_back(i);
    QSet<QString> listed;
    for (const Hit& h : list.items())
        listed.insert(h.at(HitColumn::Data));
    for (size_t i = 0; i < rows.size(); ++i) {
        if (listed.contains(rows[i].text)) continue;
        bool head_listed = false;
        // With equal texts at positions 2, 5 and 9, position 2 becomes the head and lists 5 and 9
        // as duplicates. The head waits for a first partner, so a text that occurs once adds no
        // hit.
        for (size_t j : by_text.value(rows[i].text)) {
            if (j == i) continue;
            if (!head_listed) add_hit(doc, list, rows[i], false, listed);
            head_listed = true;
            add_hit(doc, list, rows[j], true, listed);
        }
    }
}

} // namespace qurel::tools
