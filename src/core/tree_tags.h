// Justifying and changing the case of one comma-separated field of a tree node's text.
#pragma once

#include <QString>

namespace qurel::core {

class TreeModel;

// Rewrites field `field` (0-based) of the text of the node with this key: mode 0 trims its
// blanks, 1 centres it, 2 right-aligns it in the tag width. Other modes, a field the text
// does not have, or a key no node has leave the text as it was.
void tree_justify_node(TreeModel& tree, const QString& key, int field, int mode);

// As tree_justify_node, with mode 0 lower case, 1 upper case, 2 proper case (the first
// letter of each word upper case, the other letters lower case).
void tree_case_node(TreeModel& tree, const QString& key, int field, int mode);

// The first letter of each blank-separated word upper case, every other letter lower case.
QString proper_case(const QString& text);

} // namespace qurel::core
