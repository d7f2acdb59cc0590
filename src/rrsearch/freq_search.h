// The frequency search: normalise and check the entry, ask up to three states, and list the
// hits that pass the subtone filter.
#pragma once

#include "core/namespaces.h"
#include "rrsearch/result_list.h"
#include "rrsearch/state_plan.h"

#include <QString>
#include <array>
#include <functional>

class QStandardItemModel;

namespace qurel::rrsearch {

// The search kinds of the window's option buttons; only the state search is reachable.
enum class SearchScope {
    County,
    State,
    Metro,
};

struct SearchRequest {
    QString typed; // the frequency box
    SearchScope scope = SearchScope::State;
    qint32 county_id = 0; // the county list's chosen entry (nothing fills it)
    std::array<StateChoice, 3> states;
    int tone_index = -1; // the subtone list's choice
    QString tone_text;
    std::function<void()> row_added;
};

struct SearchOutcome {
    QString normalised; // what the search sent (the hidden box shows it)
    QString message;    // a message box for the user, or ""
    QString status;     // the status line when a state search failed, or ""
    int county_look_ups = 0;
};

// Runs the search into list (emptied once the entry is usable), with look_up for the county
// names. A state search that fails lists nothing and is named in the status.
SearchOutcome run_freq_search(const SearchRequest& request, QStandardItemModel& list,
                              const CountyNames::LookUp& look_up = look_up_county);

} // namespace qurel::rrsearch
