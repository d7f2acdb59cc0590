#include "tools/find/find_dispatch.h"

#include "tools/find/dup_freq_search.h"
#include "tools/find/dup_sorted_search.h"
#include "tools/find/dup_talkgroup_search.h"
#include "tools/find/lockout_review.h"

#include <map>

namespace {

std::function<void(Document&, HitList&)> freq(FreqMatch kind, BankScope scope) {
    return [kind, scope](Document& doc, HitList& list) { find_dup_freq(doc, list, kind, scope); };
}

std::function<void(Document&, HitList&)> talkgroups(BankScope scope) {
    return [scope](Document& doc, HitList& list) { find_dup_talkgroups(doc, list, scope); };
}

std::function<void(Document&, HitList&)> sorted(BankScope scope, bool with_tone) {
    return [scope, with_tone](Document& doc, HitList& list) {
        find_dup_sorted(doc, list, scope, with_tone);
    };
}

// Every mode that names a search; entries without a function name a search still to come.
const std::map<qint16, std::function<void(Document&, HitList&)>>& mode_table() {
    static const std::map<qint16, std::function<void(Document&, HitList&)>> table = {
        {1, freq(FreqMatch::Value, BankScope::Current)},
        {5, freq(FreqMatch::Value, BankScope::All)},
        {3, freq(FreqMatch::ValueAndSubtone, BankScope::Current)},
        {7, freq(FreqMatch::ValueAndSubtone, BankScope::All)},
        {2, talkgroups(BankScope::Current)},
        {6, talkgroups(BankScope::All)},
        {8, [](Document& doc,
               HitList& list) { review_lockouts(doc, list, LockoutGrids::Both, BankScope::All); }},
        {15, sorted(BankScope::Current, false)},
        {16, sorted(BankScope::All, false)},
        {17, sorted(BankScope::Current, true)},
        {18, sorted(BankScope::All, true)},
        {10, {}},
        {11, {}},
        {12, {}},
        {13, {}},
    };
    return table;
}

} // namespace

FindSearch find_search_for_mode(qint16 mode) {
    const auto it = mode_table().find(mode);
    if (it == mode_table().end() || !it->second) return {};
    return {true, it->second};
}

bool mode_names_search(qint16 mode) { return mode_table().count(mode) > 0; }
