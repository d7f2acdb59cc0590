// Which states a search asks, in which order, under which row prefix.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace qurel::rrsearch {

// The entry chosen in one of the three state lists: its index (-1 none, 0 the prompt), its
// text and its item data, the service's state id.
struct StateChoice {
    int index = -1;
    QString text;
    qint32 id = 0;
};

struct PlannedSearch {
    qint32 stid = 0;
    QString prefix;     // "result", "result2", "result3"
    QString state_text; // the "State:" cell of its rows
};

// The first state always; the second and the third when chosen and not the first state's
// text (they are not compared with each other). No plan when no first state is chosen.
std::optional<QList<PlannedSearch>> plan_state_searches(const std::array<StateChoice, 3>& lists);

} // namespace qurel::rrsearch
