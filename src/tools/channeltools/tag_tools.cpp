/*
 * Aligns or changes the case of labels held in the bank grids, the bank-name table and the custom
 * search table. Both operations go through one routine that takes two callbacks, one for a whole
 * grid and one for a single text, so the ticked sets are walked in the same way for each. The
 * \"Apply\" dispatcher picks the operation from the justify mode and, in dynamic mode, hands the
 * work to the tree tools instead. The window layout is worked out separately, from the mode alone.
 */
#include "tools/channeltools/tag_tools.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/tool_modes.h"
#include "core/tree_tags.h"
#include "document/document.h"
#include "document/editor_form.h"
#include "grid/text_tools.h"
#include "model/model_state.h"
#include "tools/channeltools/channel_tool_state.h"
#include "tools/channeltools/tree_tag_tools.h"

namespace qurel::tools {

const QString kSelectChannelOrBank = QStringLiteral("Please select channel or banktag");

namespace {

constexpr int kSearchTagRows = 10; // the custom search ranges 0 to 9
constexpr int kSearchTagField = 2;

// The grid conversion of each case choice.
constexpr int kConvertOf[] = {ConvertLower, ConvertUpper, ConvertProper, ConvertMixed};

// Shared by the grid pass and the single-text pass so that both use the same conversion; a choice
// outside the table gives -1 instead of reading past its end.
int convert_mode(int case_choice) {
    return case_choice >= 0 && case_choice < int(std::size(kConvertOf)) ? kConvertOf[case_choice]
                                                                        : -1;
}

// Rewrites the bank names and the custom search tags by `change`; true when one changed.
template <typename Change>
bool change_tables(Document& doc, bool names, bool search, Change change) {
    bool changed = false;
    // The flag sits in the loop condition, so an unticked table is skipped whole; the count stops
    // at the smaller of the grid count and the table size.
    for (int i = 0; names && i < doc.bank_grid_count() && i < kBankTableEntries; ++i) {
        QString& name = doc.bank_names[size_t(i)];
        const QString t = change(name);
        // Compared before the assignment below, which would otherwise make old and new equal and
        // hide the change.
        changed = changed || t != name;
        name = t;
    }
    for (int r = 0; search && r < kSearchTagRows; ++r) {
        const QString old = doc.search_limits.at(r, kSearchTagField);
        const QString t = change(old);
        changed = changed || t != old;
        doc.search_limits.set(r, kSearchTagField, t);
    }
    return changed;
}

// Runs `grid_pass` over the ticked grids, then `change` over the ticked tables.
template <typename GridPass, typename Change>
void run_sets(EditorForm& form, const TagToolChoice& c, GridPass grid_pass, Change change) {
    Document& doc = form.doc();
    for (int b = 0; b < doc.bank_grid_count(); ++b) {
        if (c.sets[tags_channel])
            if (Grid* g = doc.convgrid(b)) grid_pass(g);
        if (c.sets[tags_talkgroup])
            if (Grid* g = doc.trunkgrid(b)) grid_pass(g);
    }
    // The two tables are changed in separate calls because only a bank-name change has listeners
    // to tell; a search-tag change just marks the data modified.
    if (change_tables(doc, c.sets[tags_bankname], false, change)) {
        set_data_modified(1);
        emit doc.notifier.bank_names_changed();
    }
    // Runs whenever bank names are ticked, even if none changed, and only after the table holds
    // the new texts.
    if (c.sets[tags_bankname]) form.apply_bnames();
    if (change_tables(doc, false, c.sets[tags_search], change)) set_data_modified(1);
}

} // namespace

QString justified_tag(const QString& text, int alignment) {
    return align_tag_text(text, alignment);
}

QString converted_tag(const QString& text, int case_choice) {
    return convert_tag_text(text, convert_mode(case_choice));
}

void jus1(EditorForm& form, const TagToolChoice& c) {
    run_sets(
        form, c, [&](Grid* g) { g_align_text(g, model_state().alpha_caption, c.alignment); },
        [&](const QString& t) { return justified_tag(t, c.alignment); });
}

void jus3(EditorForm& form, const TagToolChoice& c) {
    const int mode = convert_mode(c.case_choice);
    run_sets(
        form, c,
        [&](Grid* g) {
            // Holds back this grid's drawing until the conversion of the whole grid is done.
            RedrawOff redraw_off(*g);
            g_convert_alpha(g, mode);
        },
        [&](const QString& t) { return converted_tag(t, c.case_choice); });
}

QString apply_tag_tools(EditorForm& form, const TagToolChoice& c, const TagToolTargets& targets) {
    const qint16 model = state().modelnumber;
    const bool dynamic = channel_tool_state().dynamic_mode != 0;
    TreeModel* tree = targets.trunk_tree;
    // Mode 0 aligns and mode 1 changes case. In dynamic mode only models 396 and 245 have a tree
    // operation, and without a tree nothing is done; those cases return an empty message, as a
    // completed run does.
    switch (tool_modes().justify_mode) {
    case 0:
        if (!dynamic)
            jus1(form, c);
        else if (tree && model == 396)
            jus2(*tree, c);
        else if (tree && model == 245)
            jus6(*tree, c, targets.temp_folder);
        return {};
    case 1:
        if (!dynamic) {
            // Returns before any work, so ticking only talkgroup or search tags changes nothing
            // here; aligning has no such condition.
            if (!c.sets[tags_channel] && !c.sets[tags_bankname]) return kSelectChannelOrBank;
            jus3(form, c);
        } else if (tree && model == 396) {
            jus4(*tree, c);
        } else if (tree && model == 245) {
            jus5(*tree, c, targets.temp_folder);
        }
        return {};
    default:
        return {};
    }
}

// Each top builds on the one above it, so the order of the assignments matters. Mode 0 without
// dynamic mode gives 1860, height 735 + 180 = 915, strip at 1860 + 915 + 120 = 2895 and window
// height 2895 + 495 + 600 = 3990. Every other justify mode takes the taller frame.
TagToolsLayout tag_tools_layout(int justify_mode, bool dynamic_mode) {
    constexpr int kFrame2Height = 735;
    constexpr int kFrame4Height = 1280;
    constexpr int kFrameMargin = 180;
    constexpr int kStripGap = 120;
    constexpr int kStripHeight = 495;
    constexpr int kBorder = 600;
    TagToolsLayout l;
    l.picture1_top = dynamic_mode ? 2280 : 1860;
    l.picture1_height = (justify_mode == 0 ? kFrame2Height : kFrame4Height) + kFrameMargin;
    l.picture2_top = l.picture1_top + l.picture1_height + kStripGap;
    l.window_height = l.picture2_top + kStripHeight + kBorder;
    return l;
}

} // namespace qurel::tools
