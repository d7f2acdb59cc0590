#include "core/node_numbers.h"

#include "core/item_key.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/sys_table.h"
#include "core/tree_items.h"

#include <QStandardItemModel>
#include <optional>
#include <vector>

namespace {

enum class Level { System, Group, Site, Channel };

struct LevelWord {
    const char* word;
    Level level;
};

constexpr LevelWord kLevelWords[] = {
    {"system", Level::System}, {"SYSTEM", Level::System}, {"SYS", Level::System},
    {"sys", Level::System},    {"group", Level::Group},   {"GROUP", Level::Group},
    {"grp", Level::Group},     {"GRP", Level::Group},     {"site", Level::Site},
    {"SITE", Level::Site},     {"SIT", Level::Site},      {"sit", Level::Site},
    {"channel", Level::Channel},
};

// Characters of a key: 1-based first position and count.
struct KeyField {
    int pos;
    int len;
};

struct KeyLayout {
    const char* prefix;
    KeyField system;
    KeyField number;
    int bound; // highest candidate number
    const char* no_system_message;
};

constexpr KeyLayout kSystemLayout{"SYS-", {5, 3}, {5, 3}, 999, nullptr};
constexpr KeyLayout kGroupLayout{"GRP-", {5, 3}, {9, 2}, 99, "error: please click on a system first"};
constexpr KeyLayout kGroupLayout245{"GRP-", {9, 3}, {13, 3}, 999,
                                    "error: please click on a system first"};
constexpr KeyLayout kSiteLayout{"SIT-", {5, 3}, {9, 3}, 999, "error: set sys index!"};
constexpr KeyLayout kChannelLayout{"TID-", {5, 3}, {12, 4}, 999, "error: set sys index!"};

constexpr qint16 kModelWideGroups = 245;

std::optional<Level> level_of(const QString& word) {
    for (const LevelWord& w : kLevelWords) {
        if (word == QLatin1String(w.word))
            return w.level;
    }
    return std::nullopt;
}

const KeyLayout& layout_of(Level level) {
    switch (level) {
    case Level::System:
        return kSystemLayout;
    case Level::Group:
        return state().modelnumber == kModelWideGroups ? kGroupLayout245 : kGroupLayout;
    case Level::Site:
        return kSiteLayout;
    case Level::Channel:
        break;
    }
    return kChannelLayout;
}

// The leading number of a key field; none when the key ends before the field starts.
std::optional<double> field_number(QStringView key, KeyField f) {
    if (f.pos < 1 || f.pos > key.size())
        return std::nullopt;
    const qsizetype start = f.pos - 1;
    return leading_number(key.sliced(start, qMin<qsizetype>(f.len, key.size() - start)));
}

// Marks the number a node carries when its key has the layout's prefix and, when `sys`
// is given, names that system.
void mark_taken(const QStandardItem* node, const KeyLayout& layout, std::optional<qint16> sys,
                std::vector<bool>& taken) {
    const QString key = item_key(node);
    if (!key.startsWith(QLatin1String(layout.prefix)))
        return;
    if (sys && field_number(key, layout.system) != double(*sys))
        return;
    const std::optional<double> n = field_number(key, layout.number);
    if (n && *n >= 1 && *n <= layout.bound && *n == double(qint64(*n)))
        taken[size_t(*n)] = true;
}

int lowest_free(const std::vector<bool>& taken, int bound) {
    for (int n = 1; n <= bound; ++n) {
        if (!taken[size_t(n)])
            return n;
    }
    return -1;
}

} // namespace

int g_n_i(const QString& level, const QStandardItemModel& tree, qint16 sys) {
    const QList<QStandardItem*> nodes = tree_nodes(tree);
    if (nodes.size() > kTreeNodeLimit) {
        prompter().message(QStringLiteral("ERROR: Out of storage space"));
        return -1;
    }
    const std::optional<Level> kind = level_of(level);
    if (!kind) {
        // No node belongs to an unknown level, so its first number is free.
        prompter().message(QStringLiteral("error in routine g_n_i"));
        return 1;
    }
    const KeyLayout& layout = layout_of(*kind);
    std::vector<bool> taken(size_t(layout.bound) + 1, false);

    if (*kind == Level::System) {
        if (nodes.isEmpty()) {
            sys_table().set(1, 0, QStringLiteral("1"));
            return 1;
        }
        const QStandardItem* root = tree.invisibleRootItem();
        for (int row = 0; row < root->rowCount(); ++row)
            mark_taken(root->child(row), layout, std::nullopt, taken);
        return lowest_free(taken, layout.bound);
    }

    if (sys == 0) {
        prompter().message(QLatin1String(layout.no_system_message));
        return -1;
    }
    for (const QStandardItem* node : nodes)
        mark_taken(node, layout, sys, taken);
    return lowest_free(taken, layout.bound);
}
