// The alpha-tag tools over the document: aligning or changing the case of channel tags,
// bank names, talkgroup tags and custom search tags, the window's layout per mode, and
// the dispatch of "Apply".
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>

namespace qurel::core {
class TreeModel;
} // namespace qurel::core

namespace qurel::document {
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

// The kinds of labels the grid side offers, in the order the tools treat them.
enum TagSet {
    tags_channel,   // "Channel Tags"
    tags_bankname,  // "Bankname Tags"
    tags_talkgroup, // "TalkGroup Tags"
    tags_search,    // "Custom Search Tags"
    kTagSets
};

// The kinds of names the tree side offers.
enum TreeKind {
    tree_systems, // "System Names"
    tree_sites,   // "Site Names"
    tree_groups,  // "Group Names" ("Department Names" on model 245)
    tree_freqs,   // "Conv frequencies Names"
    tree_tgroups, // "Talkgroup Names"
    kTreeKinds
};

// Alignments ("Left", "Center", "Right") and cases ("Lower case", "Upper case",
// "Proper Case", "MiXeD CaSe") by their option index.
enum TagAlignment {
    align_left,
    align_center,
    align_right
};
enum TagCase {
    case_lower,
    case_upper,
    case_proper,
    case_mixed
};

// What the window holds.
struct TagToolChoice {
    std::array<bool, kTagSets> sets{};
    std::array<bool, kTreeKinds> kinds{};
    int alignment = align_left;
    int case_choice = case_upper;
};

// The message of a case change with neither channel tags nor bank names ticked.
extern const QString kSelectChannelOrBank;

// One label aligned: "Left" trims without cutting; "Center" and "Right" cut to alpha_len,
// trim and put blanks in front. An empty label stays empty.
QString justified_tag(const QString& text, int alignment);

// One label in another case.
QString converted_tag(const QString& text, int case_choice);

// Aligns every ticked kind of grid-side label; bank names are shown again through the
// window's apply_bnames. Marks the document modified when a label changed.
void jus1(EditorForm& form, const TagToolChoice& choice);
// Changes the case of every ticked kind of grid-side label, likewise.
void jus3(EditorForm& form, const TagToolChoice& choice);

// Where the trunk-tree families keep their names: the tree and the folder of the group
// work files (none in this edition).
struct TagToolTargets {
    TreeModel* trunk_tree = nullptr;
    QString temp_folder;
};

// "Apply": by justify_mode and dynamic_mode, the grid-side or tree-side operation; returns
// the message to show instead (convert mode with neither channel tags nor bank names).
QString apply_tag_tools(EditorForm& form, const TagToolChoice& choice,
                        const TagToolTargets& targets);

// The window's layout in twips: the mode frame's holder, the button strip, the window.
struct TagToolsLayout {
    int picture1_top = 0;
    int picture1_height = 0;
    int picture2_top = 0;
    int window_height = 0;
};
TagToolsLayout tag_tools_layout(int justify_mode, bool dynamic_mode);

} // namespace qurel::tools
