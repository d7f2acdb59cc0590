/*
 * Changes the case or the alignment of names in the tree nodes of the ticked kinds. The four jus
 * routines check the choice where they need to and then hand tree_pass the last kind, the field
 * number and a node routine. Nodes are addressed by key text, not by pointer: system keys are
 * generated, the other keys are collected from the tree first. jus5 and jus6 follow with
 * file_pass, which hands on the names found by group_work_files together with a code word.
 */
#include "tools/channeltools/tree_tag_tools.h"

#include "core/item_key.h"
#include "core/tree_model.h"
#include "core/tree_tags.h"
#include "tools/channeltools/tag_tools.h"

#include <QDir>
#include <QFile>
#include <QStandardItem>
#include <functional>

namespace qurel::tools {

namespace {

constexpr int kSystems = 500;
constexpr int kPrefixLength = 4;
constexpr int kNameField396 = 2;
constexpr int kNameField245 = 4;
const QString kScratchFile = QStringLiteral("temp.tmp");

// The key prefix of each tree kind past the systems.
const char* const kKindPrefix[kTreeKinds] = {nullptr, "SIT-", "GRP-", "FRQ-", "TID-"};

// The codes the per-file routines get, by option index.
const char* const kCaseCodes[] = {"low", "up", "sp"};
const char* const kJustifyCodes[] = {"Left", "Center", "Right"};

using NodeRoutine = void (*)(TreeModel&, const QString&, int, int);

// Every node key in tree order.
QStringList node_keys(const TreeModel& tree) {
    QStringList keys;
    // A std::function, because the lambda calls itself by name. Each key is added before those of
    // its children; only column 0 of a row is looked at.
    std::function<void(const QStandardItem*)> walk = [&](const QStandardItem* parent) {
        for (int r = 0; r < parent->rowCount(); ++r) {
            const QStandardItem* node = parent->child(r);
            if (!node) continue;
            keys << item_key(node);
            walk(node);
        }
    };
    walk(tree.invisibleRootItem());
    return keys;
}

// One pass over the systems by number and over the nodes of each other ticked kind.
void tree_pass(TreeModel& tree, const TagToolChoice& c, int last_kind, NodeRoutine routine,
               int field, int mode) {
    // System keys are built, not looked up: 7 gives SYS-007 and 500 gives SYS-500. The routine is
    // called for all 500 numbers without a test that the tree holds the key.
    if (c.kinds[tree_systems])
        for (int i = 1; i <= kSystems; ++i)
            routine(tree, QStringLiteral("SYS-%1").arg(i, 3, 10, QLatin1Char('0')), field, mode);
    bool any = false;
    for (int k = tree_sites; k <= last_kind; ++k)
        any = any || c.kinds[size_t(k)];
    if (!any) return;
    // The keys are copied out once, before a routine touches the tree, so the walk is finished
    // when nodes start to change.
    const QStringList keys = node_keys(tree);
    for (int k = tree_sites; k <= last_kind; ++k) {
        if (!c.kinds[size_t(k)]) continue;
        const QLatin1String prefix(kKindPrefix[k]);
        for (const QString& key : keys)
            if (key.left(kPrefixLength) == prefix) routine(tree, key, field, mode);
    }
}

void file_pass(const TagToolChoice& c, const QString& temp_folder, const char* code,
               void (*routine)(const QString&, const QString&, int, int)) {
    // Either of these two kinds starts the file pass; jus5 and jus6 end their tree pass at
    // tree_groups.
    if (!c.kinds[tree_freqs] && !c.kinds[tree_tgroups]) return;
    for (const QString& name : group_work_files(temp_folder))
        routine(name, QString::fromLatin1(code), 0, 0);
}

} // namespace

void jus2(TreeModel& tree, const TagToolChoice& c) {
    tree_pass(tree, c, tree_tgroups, tree_justify_node, kNameField396, c.alignment);
}

void jus4(TreeModel& tree, const TagToolChoice& c) {
    if (c.case_choice > case_proper) return;
    tree_pass(tree, c, tree_tgroups, tree_case_node, kNameField396, c.case_choice);
}

void jus5(TreeModel& tree, const TagToolChoice& c, const QString& temp_folder) {
    // Both ends are tested before any work, as case_choice also indexes kCaseCodes below.
    if (c.case_choice < case_lower || c.case_choice > case_proper) return;
    tree_pass(tree, c, tree_groups, tree_case_node, kNameField245, c.case_choice);
    file_pass(c, temp_folder, kCaseCodes[c.case_choice], convert_tmpfile);
}

void jus6(TreeModel& tree, const TagToolChoice& c, const QString& temp_folder) {
    // The alignment indexes kJustifyCodes, so a value outside left to right leaves tree and files
    // alone.
    if (c.alignment < align_left || c.alignment > align_right) return;
    tree_pass(tree, c, tree_groups, tree_justify_node, kNameField245, c.alignment);
    file_pass(c, temp_folder, kJustifyCodes[c.alignment], justify_tmpfile);
}

QStringList group_work_files(const QString& temp_folder) {
    // Only the program's own work folder is ever looked at, never the current folder.
    if (temp_folder.isEmpty() || QDir::isRelativePath(temp_folder)) return {};
    const QDir dir(temp_folder);
    if (!dir.exists()) return {};
    // The result of the removal is ignored; if the file stays, the name test in the loop still
    // keeps it out of the list.
    QFile::remove(dir.filePath(kScratchFile));
    QStringList names;
    for (const QString& name : dir.entryList({QStringLiteral("*.tmp")}, QDir::Files, QDir::Name))
        if (!name.contains(u'/') && !name.contains(u'\\') && name != kScratchFile) names << name;
    return names;
}

void convert_tmpfile(const QString&, const QString&, int, int) {}
void justify_tmpfile(const QString&, const QString&, int, int) {}

} // namespace qurel::tools
