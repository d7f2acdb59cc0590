// The lowest free number for a new system, group, site or talkgroup node of a record tree,
// from a number index the tree keeps up to date (no walk over its nodes).
//
// Node keys carry their numbers at fixed 1-based character positions (read as the leading
// number of those characters):
//   system     "SYS-" system 5-7
//   group      "GRP-" system 5-7, group 9-10 (model 245: system 9-11, group 13-15)
//   site       "SIT-" system 5-7, site 9-11
//   talkgroup  "TID-" system 5-7, talkgroup 12-15
// Candidates run from 1 to the widest number the key holds: systems 1..999 (the system
// table holds 0..999), groups 1..99 (1..999 on model 245), sites 1..999, talkgroups 1..999.
#pragma once

#include <QString>

namespace qurel::core {

class TreeModel;

// Most nodes a record tree may hold before new ones are refused.
inline constexpr int kTreeNodeLimit = 30000;

// The lowest number not yet used by a node of `level` ("system", "SYSTEM", "SYS", "sys";
// "group", "GROUP", "grp", "GRP"; "site", "SITE", "SIT", "sit"; "channel" for talkgroups)
// within system `sys` (groups, sites and talkgroups), or -1 when every number is taken.
// The first system of an empty tree also marks system 1 in the system table.
// Messages: a tree past kTreeNodeLimit nodes, an unknown level (which then gives 1), and a
// group, site or talkgroup asked for while sys is 0 (which gives -1).
int g_n_i(const QString& level, const TreeModel& tree, qint16 sys);

} // namespace qurel::core
