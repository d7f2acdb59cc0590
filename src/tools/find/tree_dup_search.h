// The duplicate searches over the trunk records of the tree-based models: repeated
// frequencies or talkgroup numbers among the record nodes of a tree, listed as hits. The
// work runs in steps, so a window can keep its events flowing and stop it between steps.
#pragma once

#include "core/namespaces.h"

#include <QtGlobal>

#include <memory>

namespace qurel::core {
class TreeModel;
} // namespace qurel::core

namespace qurel::tools {

class HitList;

enum class TreeRecordKind {
    Frequency, // "FRQ-" records
    Talkgroup  // "TID-" records
};

enum class TreeSearchVariant {
    // Every record against every record of the same value: the first of a group ("ORG:")
    // followed by the others ("DUP:"), in tree order; the list keeps what it held.
    Groups,
    // The memory-list model's form: the values sorted as fixed texts and equal neighbours
    // listed; the list is emptied first.
    SortedNeighbours
};

struct TreeSearchRequest {
    TreeSearchVariant variant = TreeSearchVariant::Groups;
    TreeRecordKind kind = TreeRecordKind::Frequency;
    qint16 system = -1; // 1 or more: that system only; else every system
};

class TreeDupSearch {
public:
    // Takes a copy of the records' keys and texts, so later changes of the tree do not
    // reach a search under way.
    TreeDupSearch(const TreeModel& tree, const TreeSearchRequest& request);
    ~TreeDupSearch();
    TreeDupSearch(const TreeDupSearch&) = delete;
    TreeDupSearch& operator=(const TreeDupSearch&) = delete;

    // Does up to `budget` units of work (about one record each) into the list; false once
    // the search has ended.
    bool step(HitList& list, int budget);
    bool done() const;
    // The share of the work done, 0 to 100.
    int percent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// Runs a whole search at once.
void run_tree_search(const TreeModel& tree, const TreeSearchRequest& request, HitList& list);

} // namespace qurel::tools
