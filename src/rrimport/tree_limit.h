// The data tree as the import builders fill it: every add first checks the node limit,
// which is said once per build; a full tree refuses every further node.
#pragma once

#include "core/namespaces.h"
#include "rrimport/host_tree.h"

#include <QString>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::rrimport {

inline constexpr char kStorageLimit[] =
    "Out of storage space, reached storage limit (30000 objects).";

// Said when a site's system could not be found or made.
inline constexpr char kNoSystemForSite[] = "error , can not add site.";

class LimitedTree {
public:
    LimitedTree(HostTree& tree, Prompter& prompter) : tree_(tree), prompter_(prompter) {}

    // True while the tree is at or below its limit; says the limit the first time it is not.
    bool room();
    // The node as the last child of `parent`; images 1 and 2 unless given.
    bool add_child(const QString& parent, const QString& key, const QString& text, qint16 image = 1,
                   qint16 selected = 2);
    bool add_top(const QString& key, const QString& text);

private:
    HostTree& tree_;
    Prompter& prompter_;
    bool told_ = false;
};

} // namespace qurel::rrimport
