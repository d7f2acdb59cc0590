/*
 * Keeps one unowned, process-wide builders pointer, null until set; a later set replaces it.
 */
#include "rrimport/trunk_tree_builders.h"

namespace qurel::rrimport {

namespace {
TrunkTreeBuilders* g_builders = nullptr;
}

TrunkTreeBuilders* trunk_tree_builders() { return g_builders; }
void set_trunk_tree_builders(TrunkTreeBuilders* builders) { g_builders = builders; }

} // namespace qurel::rrimport
