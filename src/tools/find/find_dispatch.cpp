/*
 * Maps a mode number to the search it stands for. A static table, built on the first lookup, holds
 * one callable per mode: a grid search to be run later on a document and hit list, or a builder of
 * a tree-record request. The lookup hands a grid search back unrun but calls a request builder at
 * once, so the current system and model number count as they are at that moment.
 */
#include "tools/find/find_dispatch.h"

#include "core/program_state.h"
#include "tools/find/dup_freq_search.h"
#include "tools/find/dup_sorted_search.h"
#include "tools/find/dup_talkgroup_search.h"
#include "tools/find/lockout_review.h"
#include "tools/find/record_tree.h"

#include <map>

namespace qurel::tools {

namespace {

constexpr qint16 kMemoryListModel = 245; // sorts its tree records and compares neighbours

// A tree-record search: of the current system (none while no system is current), or of
// every system.
std::function<std::optional<TreeSearchRequest>()> tree(TreeRecordKind kind, bool current) {
    // The state is read inside the lambda because the table is built once; read outside it, the
    // system current at the first lookup would be fixed for later ones.
    return [kind, current]() -> std::optional<TreeSearchRequest> {
        TreeSearchRequest request;
        request.kind = kind;
        if (current) {
            if (record_tree_state().tree_sys < 1) return std::nullopt;
            request.system = record_tree_state().tree_sys;
        } else if (state().modelnumber == kMemoryListModel) {
            // Reached only when every system is searched; a current-system search keeps the
            // request's default variant on this model too.
            request.variant = TreeSearchVariant::SortedNeighbours;
        }
        return request;
    };
}

std::function<void(Document&, HitList&)> freq(FreqMatch kind, BankScope scope) {
    return [kind, scope](Document& doc, HitList& list) { find_dup_freq(doc, list, kind, scope); };
}

std::function<void(Document&, HitList&)> talkgroups(BankScope scope) {
    return [scope](Document& doc, HitList& list) { find_dup_talkgroups(doc, list, scope); };
}

std::function<void(Document&, HitList&)> lockouts() {
    return [](Document& doc, HitList& list) {
        review_lockouts(doc, list, LockoutGrids::Both, BankScope::All);
    };
}

std::function<void(Document&, HitList&)> sorted(BankScope scope, bool with_tone) {
    return [scope, with_tone](Document& doc, HitList& list) {
        find_dup_sorted(doc, list, scope, with_tone);
    };
}

struct ModeEntry {
    // Not explicit, so that a table row such as {1, freq(...)} converts to an entry. The type of
    // the callable picks the constructor, and the other member stays empty.
    ModeEntry(std::function<void(Document&, HitList&)> run) : run(std::move(run)) {}
    ModeEntry(std::function<std::optional<TreeSearchRequest>()> tree) : tree(std::move(tree)) {}
    std::function<void(Document&, HitList&)> run;
    std::function<std::optional<TreeSearchRequest>()> tree;
};

// Every mode that names a search.
const std::map<qint16, ModeEntry>& mode_table() {
    static const std::map<qint16, ModeEntry> table = {
        {1, freq(FreqMatch::Value, BankScope::Current)},
        {5, freq(FreqMatch::Value, BankScope::All)},
        {3, freq(FreqMatch::ValueAndSubtone, BankScope::Current)},
        {7, freq(FreqMatch::ValueAndSubtone, BankScope::All)},
        {2, talkgroups(BankScope::Current)},
        {6, talkgroups(BankScope::All)},
        {kLockoutReviewMode, lockouts()},
        {15, sorted(BankScope::Current, false)},
        {16, sorted(BankScope::All, false)},
        {17, sorted(BankScope::Current, true)},
        {18, sorted(BankScope::All, true)},
        {10, tree(TreeRecordKind::Frequency, true)},
        {11, tree(TreeRecordKind::Talkgroup, true)},
        {12, tree(TreeRecordKind::Frequency, false)},
        {13, tree(TreeRecordKind::Talkgroup, false)},
    };
    return table;
}

} // namespace

FindSearch find_search_for_mode(qint16 mode) {
    const auto it = mode_table().find(mode);
    // A mode that is not in the table, such as 4, yields a search with both members empty.
    if (it == mode_table().end()) return {};
    if (it->second.run) return {it->second.run, std::nullopt};
    return {{}, it->second.tree()};
}

} // namespace qurel::tools
