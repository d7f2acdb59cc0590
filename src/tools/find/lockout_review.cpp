/*
 * Collects what is locked out into a hit list: channel and talkgroup rows bank by bank, then the
 * banks whose panel is switched off. A row hit carries a key that names its grid row and the row's
 * column 1 text, which delete and unlock use to find the row and check it again. A key that is
 * already in the list is not added a second time.
 */
#include "tools/find/lockout_review.h"

#include "core/program_state.h"
#include "document/document.h"
#include "grid/busy_pointer.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "model/model_state.h"
#include "tools/find/hit_list.h"
#include "tools/find/hit_rows.h"

namespace qurel::tools {

namespace {

constexpr int kDataCol = 1;
const QString kLockOut = QStringLiteral("LockOut");
const QString kSkip = QStringLiteral("Skip");
const QString kOn = QStringLiteral("On");

// The key gets the head marker, so selecting the duplicates leaves these hits unticked.
void add_row_hit(Document& doc, HitList& list, HitKind kind, int bank, int row) {
    Hit* h = list.add(make_hit_key(kind, row, false, bank), QString());
    if (!h) return;
    const bool channel = kind == HitKind::Channel;
    Grid* g = channel ? doc.convgrid(bank) : doc.trunkgrid(bank);
    h->at(HitColumn::Data) =
        channel ? g_get_data(g, row, QStringLiteral("Frequency"))
                : QStringLiteral("ID:") + g_get_data(g, row, QStringLiteral("Talkgroup"));
    h->at(HitColumn::Subtone) = g_get_data(g, row, model_state().tone_caption);
    h->at(HitColumn::AlphaTag) = g_get_data(g, row, model_state().alpha_caption);
    h->at(HitColumn::Bank) = hit_bank_text(doc, bank);
    // Unlike hit_channel_text, this number leaves out the bank whatever chan_numbering says.
    h->at(HitColumn::Channel) =
        channel ? QString::number(row - 1 + state().chan_base) : talkgroup_label(row);
    // For talkgroups the Data column has "ID:" in front, so the bare cell text is stored
    // separately for the later comparison.
    h->row_data = g->text(row, kDataCol);
}

void review_channels(Document& doc, HitList& list, int bank) {
    Grid* g = doc.convgrid(bank);
    if (!g || g->cols() <= kDataCol) return;
    for (int r = 1; r < g->rows(); ++r) {
        // A set LockOut cell reads "On", whereas a set Skip cell holds the word "Skip" itself.
        if (g_get_data(g, r, kLockOut) == kOn || g_get_data(g, r, kSkip) == kSkip)
            add_row_hit(doc, list, HitKind::Channel, bank, r);
    }
}

void review_talkgroups(Document& doc, HitList& list, int bank) {
    Grid* g = doc.trunkgrid(bank);
    if (!g || g->cols() <= kDataCol) return;
    for (int r = 1; r < g->rows(); ++r)
        if (g_get_data(g, r, kLockOut) == kOn) add_row_hit(doc, list, HitKind::Talkgroup, bank, r);
}

} // namespace

void review_lockouts(Document& doc, HitList& list, LockoutGrids kind, BankScope scope) {
    BusyPointer busy;
    engine_state().auto_redraw = kTrue;
    const auto [first, last] = bank_range(doc, scope);
    for (int b = first; b <= last; ++b) {
        if (kind != LockoutGrids::Talkgroups) review_channels(doc, list, b);
        if (kind != LockoutGrids::Channels) review_talkgroups(doc, list, b);
    }
    if (state().trunk_capable == 0) return;
    // Covers panels 0 to num_banks as far as the document has them. The scope plays no part here,
    // so a review of the current bank also lists other banks that are off.
    const int panels = std::min(int(doc.trunk_panels.size()), state().num_banks + 1);
    for (int b = 0; b < panels; ++b) {
        if (doc.trunk_panels[size_t(b)].chk_enabled != 0) continue;
        // A key such as "b03" names no row, so delete and unlock pass over this hit even when it
        // is ticked.
        Hit* h = list.add(QStringLiteral("b%1").arg(b, 2, 10, QLatin1Char('0')), QString());
        if (!h) continue;
        h->at(HitColumn::Data) = QStringLiteral("BANK");
        h->at(HitColumn::Bank) = hit_bank_text(doc, b);
    }
}

} // namespace qurel::tools
