// The hit list of the Enhanced Find window as data: one item per hit with its key, "#" text,
// sub-items and ticked state, keys unique (or empty), plus the key layout and its reader.
#pragma once

#include "core/namespaces.h"

#include <QSet>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace qurel::tools {

// Columns of a hit after the "#" text.
enum class HitColumn {
    Data = 1,
    Subtone,
    AlphaTag,
    Bank,
    Channel,
    Key,
    TreeKey
};
inline constexpr int kHitSubItems = 7;

struct Hit {
    QString key;
    QString text;                                // the "#" column
    std::array<QString, kHitSubItems + 1> sub{}; // sub-items 1 to 7; entry 0 unused
    bool checked = false;
    bool done = false; // already deleted or unlocked from this list
    // The row's compared text (column 1) when the hit was found: delete and unlock act only
    // on a row that still holds it.
    QString row_data;
    // The compared text of the tone-code search (frequency, and subtone when compared):
    // hits with equal texts are one group. Empty in the other searches.
    QString group;

    const QString& at(HitColumn c) const { return sub[size_t(c)]; }
    QString& at(HitColumn c) { return sub[size_t(c)]; }
};

// What a key names: its kind letter ('c' channel row, 't' talkgroup row, 'b' bank), the grid
// row and the bank index, and whether it marks a duplicate ("-b") rather than a head ("-*").
struct HitKey {
    QChar kind;
    int row = -1;
    int bank = -1;
    bool duplicate = false;
};

enum class HitKind {
    Channel,
    Talkgroup
};

// "c00012-*003": kind, row in five digits, head or duplicate marker, bank in three digits.
QString make_hit_key(HitKind kind, int row, bool duplicate, int bank);
// Reads a row key back: row from characters 2 to 6, bank from 9 to 11, each up to the first
// character that is not a digit (so the four-digit form "c0012-b0003" reads too). Empty when
// the key is not a row key or a number is missing.
std::optional<HitKey> read_hit_key(const QString& key);

class HitList {
public:
    int count() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    // Items by 0-based position.
    const Hit& item(int i) const { return items_[size_t(i)]; }
    Hit& item(int i) { return items_[size_t(i)]; }
    const std::vector<Hit>& items() const { return items_; }

    // Adds an item at the end and returns it; nullptr (nothing added) when the key is taken.
    // Items without a key are always added.
    Hit* add(const QString& key, const QString& text);
    bool has_key(const QString& key) const { return keys_.contains(key); }
    void clear();

    void uncheck_all();
    void check_all();
    bool any_checked() const;

private:
    std::vector<Hit> items_;
    QSet<QString> keys_;
};

// The list as clipboard text: per hit its "#" text and sub-items 1 to last_sub, each cell
// followed by a TAB, each line ended by CR LF.
QString hit_list_text(const HitList& list, int last_sub);

} // namespace qurel::tools
