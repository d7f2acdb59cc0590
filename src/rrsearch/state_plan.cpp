/*
 * Turns the three state choices into the ordered searches to send, each with the row prefix of its
 * own list.
 */
#include "rrsearch/state_plan.h"

namespace qurel::rrsearch {

namespace {

constexpr const char* kPrefixes[] = {"result", "result2", "result3"};

} // namespace

std::optional<QList<PlannedSearch>> plan_state_searches(const std::array<StateChoice, 3>& lists) {
    const StateChoice& first = lists[0];
    if (first.index < 1) return std::nullopt;
    QList<PlannedSearch> plan;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const StateChoice& c = lists[i];
        // Prefixes follow the list, not the plan: Ohio, Ohio, Texas gives "result" and "result3".
        if (c.index < 1 || (i > 0 && c.text == first.text)) continue;
        plan << PlannedSearch{c.id, QLatin1String(kPrefixes[i]), c.text};
    }
    return plan;
}

} // namespace qurel::rrsearch
