/*
 * Describes the navigation tree of each model family as constant data and converts between node
 * keys and bank numbers. A model code is looked up in a table that points to a shape, and several
 * codes can share one. The shapes are static, so a caller may keep the pointer and must not free
 * it.
 */
#include "mainwin/nav_keys.h"

namespace qurel::mainwin {

namespace {

const TreeNodeSpec kFrequencies{"CNVG-", "Frequencies", nullptr, img_frequencies};
const TreeNodeSpec kTalkgroups{"TRG-", "Talkgroups", nullptr, img_talkgroups};
const TreeNodeSpec kSettings{"SET-", "Settings", nullptr, img_settings};
const TreeNodeSpec kRadioReference{"RAR-00", "RadioReference", nullptr, img_group};
// Has the same key as kImport, so a tree can hold only one of the two. The parent RAR-00 must
// stand earlier in a shape's list, or NavTree::add puts this node at the top level.
const TreeNodeSpec kConventionalImport{"RAR-01", "Conventional Import", "RAR-00", img_import};
const TreeNodeSpec kImport{"RAR-01", "Import", "RAR-00", img_import};
const TreeNodeSpec kSearch{"SEDIT-00", "Search", nullptr, img_search};
const TreeNodeSpec kConfiguration{"CFG-00", "Configuration", nullptr, img_group};
const TreeNodeSpec kConfigurationPro{"CFG-00", "Configuration", nullptr, img_config_pro};

// The group key is written out, not derived from the 3-digit width: here "Banks" is BNK-00 while
// bank 1 is BNK-001.
const TreeShape kTree100{"build_tree100",
                         3,
                         "BNK-00",
                         0,
                         {},
                         false,
                         {kSearch,
                          kRadioReference,
                          kConventionalImport,
                          {"RAR-02", "Frequency Search", "RAR-00", img_search},
                          kConfiguration},
                         false};
const TreeShape kTree160{"build_tree160",
                         2,
                         "BNK-00",
                         0,
                         {kFrequencies, kTalkgroups, kSettings},
                         false,
                         {kRadioReference, kImport},
                         true};
const TreeShape kTree200{
    "build_tree200", 2, "BNK-00", 0, {}, true, {kRadioReference, kConventionalImport}, false};
const TreeShape kTree444{"build_tree444",
                         2,
                         "BNK-00",
                         0,
                         {},
                         false,
                         {kRadioReference, kConventionalImport, kConfiguration},
                         false};
const TreeShape kTree20{
    "build_tree20", 2, "BNK-00", 0, {kFrequencies}, true, {kRadioReference, kConventionalImport},
    false};
const TreeShape kTree96{"build_tree96",
                        2,
                        "BNK-00",
                        10,
                        {kFrequencies, kTalkgroups, kSettings},
                        false,
                        {kConfigurationPro, kSearch, kRadioReference, kImport},
                        true};
const TreeShape kTree300{"build_tree300",
                         3,
                         "BNK-000",
                         10,
                         {kFrequencies, kTalkgroups, kSettings},
                         false,
                         {kConfigurationPro, kRadioReference, kImport},
                         false};

struct ModelTree {
    int model;
    const TreeShape* shape;
};

// These are the codes whose row in model_rows.cpp has tree = true; change both together.
const ModelTree kModelTrees[] = {
    {100, &kTree100}, {160, &kTree160}, {200, &kTree200},  {201, &kTree200}, {444, &kTree444},
    {96, &kTree96},   {2096, &kTree96}, {97, &kTree300},   {163, &kTree300}, {164, &kTree300},
    {300, &kTree300}, {400, &kTree300}, {2055, &kTree300},
};

// The leading decimal number of a text, or -1 when it does not start with a digit.
int leading_digits(const QString& text) {
    // Stops after six digits, so the result is at most 999999 and cannot overflow. "003" gives 3,
    // "12a" gives 12, and "a12" or an empty text gives -1.
    int n = 0, used = 0;
    for (QChar c : text) {
        if (!c.isDigit() || used == 6) break;
        n = n * 10 + c.digitValue();
        ++used;
    }
    return used ? n : -1;
}

} // namespace

std::vector<const TreeShape*> all_tree_shapes() {
    return {&kTree100, &kTree160, &kTree200, &kTree444, &kTree20, &kTree96, &kTree300};
}

const TreeShape* tree_shape_for_model(int model) {
    for (const ModelTree& m : kModelTrees)
        if (m.model == model) return m.shape;
    return nullptr; // build_tree20 serves no model code of this build
}

// The width is a minimum: bank 3 gives BNK-03 with 2 digits and BNK-003 with 3, while bank 100
// with 2 digits still keeps all three.
QString bank_node_key(const QString& prefix, int bank_number, int digits) {
    return prefix + QStringLiteral("%1").arg(bank_number, digits, 10, QLatin1Char('0'));
}

int bank_number_of_key(const QString& key) {
    if (!key.startsWith(QLatin1String("BNK-"))) return -1;
    // Reads on after the four characters of the prefix: BNK-010 gives 10, and a bare "BNK-" gives
    // -1.
    return leading_digits(key.mid(4));
}

// The prefix does not matter, so SET-07 gives 7. Of a longer number only the last two digits
// count: BNK-100 gives 0.
int bank_number_of_last_two(const QString& key) {
    return key.size() < 2 ? -1 : leading_digits(key.right(2));
}

} // namespace qurel::mainwin
