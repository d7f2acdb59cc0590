/*
 * Works out the texts for tabs, menu items and tree nodes without touching a window; the caller
 * gets them in one BankCaptions. The model number selects one of three branches, and each branch
 * fills the lists it needs, so some lists may stay empty. Names come from bank_caption, and the
 * number of banks comes from the program state.
 */
#include "mainwin/bank_captions.h"

#include "core/program_state.h"
#include "document/document.h"
#include "grid/grid_access.h"

#include <algorithm>

namespace qurel::mainwin {

namespace {

// Named puts captions everywhere and counts in the tree, ChannelRanges labels the tabs with
// channel numbers, and Sibling uses plain captions and adds a message.
enum class NameBranch {
    Named,
    ChannelRanges,
    Sibling
};

constexpr int kModel100Branch[] = {75, 100, 101, 125, 300, 370, 705, 1001, 1030, 5001, 8200};
constexpr int kRangeBranch[] = {1005, 1006, 1020, 1500};
constexpr int kMenuBankItems = 20;
constexpr int kChannelsPerRangeBank = 100;

// A model found in neither table is treated as Sibling, so a new model lands there until it is
// listed.
NameBranch branch_of(int model) {
    if (std::find(std::begin(kModel100Branch), std::end(kModel100Branch), model) !=
        std::end(kModel100Branch))
        return NameBranch::Named;
    if (std::find(std::begin(kRangeBranch), std::end(kRangeBranch), model) !=
        std::end(kRangeBranch))
        return NameBranch::ChannelRanges;
    return NameBranch::Sibling;
}

// The clamp gives an empty set of captions for a negative count and caps the bank index at the
// table size.
int bank_count() { return std::clamp(int(state().num_banks), 0, kBankTableEntries); }

} // namespace

QString no_mnemonic(const QString& caption) {
    QString t = caption;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// This must stay in step with the Named case of bank_captions, the one whose tree nodes carry
// counts.
bool bank_nodes_counted() { return branch_of(state().modelnumber) == NameBranch::Named; }

QString counted_node_text(const Document& doc, int bank, int filled_rows) {
    const QString cap = bank_caption(doc, bank);
    return filled_rows == 0 ? cap + QStringLiteral("   /Empty")
                            : cap + QStringLiteral("   #: ") + QString::number(filled_rows);
}

BankCaptions bank_captions(const Document& doc) {
    const ProgramState& s = state();
    BankCaptions out;
    const int banks = bank_count();
    switch (branch_of(s.modelnumber)) {
    case NameBranch::Named:
        for (int i = 0; i < banks; ++i) {
            const QString cap = bank_caption(doc, i);
            out.tabs << cap;
            if (i < kMenuBankItems) out.menu_items << cap;
            out.tree.emplace_back(i, counted_node_text(doc, i, g_count_rows(doc.convgrid(i))));
        }
        break;
    case NameBranch::ChannelRanges:
        for (int i = 0; i < banks; ++i) {
            // Bank 2 reads "C: 200-299". The step is fixed at 100 and does not follow the model's
            // channels per bank. This branch adds no tree nodes.
            out.tabs << QStringLiteral("C: %1-%2")
                            .arg(i * kChannelsPerRangeBank)
                            .arg((i + 1) * kChannelsPerRangeBank - 1);
            out.menu_items << bank_caption(doc, i);
        }
        break;
    case NameBranch::Sibling:
        out.message = QStringLiteral("apply_bnames ") + QString::number(s.modelnumber);
        out.name_boxes = s.trunk_capable != 0;
        for (int i = 0; i < banks; ++i) {
            const QString cap = bank_caption(doc, i);
            out.tabs << cap;
            out.menu_items << cap;
            out.tree.emplace_back(i, cap);
        }
        break;
    }
    // Set after the switch, so the search tab does not depend on the branch.
    if (s.lgrid_on) out.search_tab = QStringLiteral("Search");
    return out;
}

} // namespace qurel::mainwin
