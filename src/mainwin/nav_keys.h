// Keys of the navigation tree's nodes and the shape of each model family's tree, as data.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <vector>

namespace qurel::mainwin {

// Image numbers of the tree's icon list (1-based, as the keys' tables give them).
enum TreeImage : int {
    img_group = 1,
    img_bank_selected = 2,
    img_ltr = 5,
    img_ltr_current = 6,
    img_motorola = 7,
    img_motorola_current = 8,
    img_edacs = 9,
    img_edacs_current = 10,
    img_config_pro = 15,
    img_talkgroups = 24,
    img_frequencies = 26,
    img_search = 27,
    img_settings = 30,
    img_import = 31,
    kTreeImages = 31,
};

// A node added after the banks (or under each bank: then `key` is the prefix the bank
// number follows).
struct TreeNodeSpec {
    const char* key;
    const char* text;
    const char* parent; // nullptr: top level
    int image;
};

// One family's tree.
struct TreeShape {
    const char* builder;   // the builder's name, for messages and tests
    int key_digits;        // width of the bank number in keys
    const char* group_key; // the "Banks" node
    int fixed_banks;       // 0: num_banks bank nodes, else this many
    std::vector<TreeNodeSpec> bank_children;
    bool search_editor_with_lgrid; // "Search Editor" as the last child of "Banks"
    std::vector<TreeNodeSpec> after_banks;
    bool scroll_to_first;
};

// The tree of a model code, or nullptr for a model without a tree.
const TreeShape* tree_shape_for_model(int model);

// The seven family trees, build_tree100 first.
std::vector<const TreeShape*> all_tree_shapes();

// "BNK-" (or another prefix) and the 1-based bank number with leading zeros.
QString bank_node_key(const QString& prefix, int bank_number, int digits);

// The bank number written after "BNK-" of a key beginning with "BNK" (0 for the "Banks"
// node), or -1 when the key does not begin with "BNK" or has no number there.
int bank_number_of_key(const QString& key);

// The number formed by the last two characters of a key, or -1.
int bank_number_of_last_two(const QString& key);

} // namespace qurel::mainwin
