#include "core/node_numbers.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/sys_table.h"
#include "core/tree_model.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace qurel::core {

namespace {

enum class Level {
    System,
    Group,
    Site,
    Channel
};

struct LevelWord {
    const char* word;
    Level level;
};

constexpr LevelWord kLevelWords[] = {
    {"system", Level::System},   {"SYSTEM", Level::System}, {"SYS", Level::System},
    {"sys", Level::System},      {"group", Level::Group},   {"GROUP", Level::Group},
    {"grp", Level::Group},       {"GRP", Level::Group},     {"site", Level::Site},
    {"SITE", Level::Site},       {"SIT", Level::Site},      {"sit", Level::Site},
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
constexpr KeyLayout kGroupLayout{
    "GRP-", {5, 3}, {9, 2}, 99, "error: please click on a system first"};
constexpr KeyLayout kGroupLayout245{
    "GRP-", {9, 3}, {13, 3}, 999, "error: please click on a system first"};
constexpr KeyLayout kSiteLayout{"SIT-", {5, 3}, {9, 3}, 999, "error: set sys index!"};
constexpr KeyLayout kChannelLayout{"TID-", {5, 3}, {12, 4}, 999, "error: set sys index!"};

constexpr qint16 kModelWideGroups = 245;

std::optional<Level> level_of(const QString& word) {
    for (const LevelWord& w : kLevelWords) {
        if (word == QLatin1String(w.word)) return w.level;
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
    if (f.pos < 1 || f.pos > key.size()) return std::nullopt;
    const qsizetype start = f.pos - 1;
    return leading_number(key.sliced(start, qMin<qsizetype>(f.len, key.size() - start)));
}

// The numbers that the keys of one layout use, per system (a layout without a system
// field keeps them under one entry), counted so that a removed duplicate leaves its twin.
class NumberIndex final : public TreeKeyIndex {
public:
    NumberIndex(const KeyLayout& layout, bool by_system, bool top_level_only)
        : layout_(layout), by_system_(by_system), top_level_only_(top_level_only) {}

    void key_added(const QString& key, bool top_level) override { count(key, top_level, 1); }
    void key_removed(const QString& key, bool top_level) override { count(key, top_level, -1); }
    void clear() override { used_.clear(); }

    // The lowest number no key of the system uses, or -1 when all are taken.
    int lowest_free(std::optional<qint16> sys) const {
        const auto it = used_.find(sys ? double(*sys) : 0.0);
        for (int n = 1; n <= layout_.bound; ++n) {
            if (it == used_.end() || it->second[size_t(n)] == 0) return n;
        }
        return -1;
    }

private:
    void count(const QString& key, bool top_level, int step) {
        if (top_level_only_ && !top_level) return;
        if (!key.startsWith(QLatin1String(layout_.prefix))) return;
        double system = 0.0;
        if (by_system_) {
            const std::optional<double> s = field_number(key, layout_.system);
            if (!s) return;
            system = *s;
        }
        const std::optional<double> n = field_number(key, layout_.number);
        if (!n || *n < 1 || *n > layout_.bound || *n != double(qint64(*n))) return;
        std::vector<int>& used = used_[system];
        used.resize(size_t(layout_.bound) + 1, 0);
        used[size_t(*n)] += step;
    }

    const KeyLayout& layout_;
    bool by_system_;
    bool top_level_only_;
    std::map<double, std::vector<int>> used_;
};

// The number index of a layout, made on first use and kept up to date by the tree.
const NumberIndex& number_index(const TreeModel& tree, Level level, const KeyLayout& layout) {
    const QString name = QStringLiteral("node numbers ") + QLatin1String(layout.prefix) +
                         QString::number(layout.system.pos);
    if (const TreeKeyIndex* index = tree.extra_index(name))
        return static_cast<const NumberIndex&>(*index);
    const bool system_level = level == Level::System;
    return static_cast<const NumberIndex&>(*tree.add_extra_index(
        name, std::make_unique<NumberIndex>(layout, !system_level, system_level)));
}

} // namespace

int g_n_i(const QString& level, const TreeModel& tree, qint16 sys) {
    if (tree.node_count() > kTreeNodeLimit) {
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
    if (*kind == Level::System) {
        if (tree.node_count() == 0) {
            sys_table().set(1, 0, QStringLiteral("1"));
            return 1;
        }
        return number_index(tree, *kind, layout).lowest_free(std::nullopt);
    }
    if (sys == 0) {
        prompter().message(QLatin1String(layout.no_system_message));
        return -1;
    }
    return number_index(tree, *kind, layout).lowest_free(sys);
}

} // namespace qurel::core
