// The search that each find_mode names, as one table, and what the review window does with
// the mode (the lock-out layout).
#pragma once

#include "core/namespaces.h"
#include "tools/find/tree_dup_search.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

class HitList;

// The search of a mode: a grid search that runs to its end, or a tree-record search that
// the window runs in steps. Neither is set for modes without a search and for the
// current-system tree searches while no system is current.
struct FindSearch {
    std::function<void(Document&, HitList&)> run;
    std::optional<TreeSearchRequest> tree;
};

FindSearch find_search_for_mode(qint16 mode);
// The lock-out review mode, whose window shows Unlock and Select All.
inline constexpr qint16 kLockoutReviewMode = 8;

} // namespace qurel::tools
