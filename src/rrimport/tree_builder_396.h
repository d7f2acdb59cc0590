// The 396 family's trunk-system import: the system, trunk-settings, QGL, group and talkgroup
// nodes of the data tree, and the system's table rows.
#pragma once

#include "core/namespaces.h"
#include "rrimport/trunk_rows.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class HostTree;
class ImportHost;

inline constexpr int kGroups396 = 20;          // categories a system holds
inline constexpr int kTalkgroupLimit396 = 500; // ticked talkgroups one import takes

inline constexpr char kTalkgroupLimitText[] = "TG Limit reached";
inline constexpr char kCategoriesDropped[] =
    "Only 20 categories fit in a system; these were not imported: ";

// A number for a new system of the tree, from the lowest free one; below 1, after saying
// so, when the tree has none.
int new_system_number(HostTree& tree, Prompter& prompter);

// The group node key of system n and group g: "GRP-" n (3 digits) "-" g (2 digits).
QString group_key_396(int system, int group);
// A child key of a group: prefix, system (3 digits), group (2 digits), number (4 digits).
QString group_child_key_396(const QString& prefix, int system, int group, int number);

// The group of a category among the first kGroups396 slots: the one that holds it, else the
// first free one, taken now (an empty category takes a slot of its own too) and `opened`
// set; -1 when all are taken by other categories.
int group_396(std::vector<GroupSlot>& groups, const QString& category, bool& opened);

// Builds the ticked talkgroups of `rows` (at most 500, in at most 20 categories) as a new
// system of the host's data tree; the table rows into `doc` and the global system table;
// the new system number, the tag-filter box and the groups into `state`; empty fleet-map
// codes become "0" in `rows`. Talkgroups of a 21st and later category are named in one
// message and left out. The host of a model without that window says so.
void create_data396(ImportHost& host, Document& doc, TrunkRows& rows, TrunkImportState& state,
                    Prompter& prompter);

// The items of categories that did not fit, as one message: "cat: a, b; cat2: c".
class DroppedItems {
public:
    void add(const QString& category, const QString& item);
    // Says kCategoriesDropped and the list, when anything was left out.
    void tell(Prompter& prompter) const;

private:
    QStringList categories_;
    QList<QStringList> items_;
};

} // namespace qurel::rrimport
