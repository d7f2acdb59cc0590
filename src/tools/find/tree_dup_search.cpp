/*
 * Searches tree records for equal frequencies or talkgroups in small units of work, so that a
 * caller can spread the search over several calls. The constructor copies the keys and texts of
 * the tree's nodes; step then reads the values, groups or sorts them, and compares, one phase
 * after the other. The Groups variant adds heads and their duplicates to what the list already
 * holds, while the other variant clears the list and pairs neighbours among the sorted values.
 */
#include "tools/find/tree_dup_search.h"

#include "core/blank_trim.h"
#include "core/csv_fields.h"
#include "core/freq_format.h"
#include "core/item_key.h"
#include "core/lenient_number.h"
#include "core/sys_table.h"
#include "core/tree_items.h"
#include "core/tree_model.h"
#include "tools/find/hit_list.h"
#include "tools/find/record_tree.h"

#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

namespace qurel::tools {

namespace {

// Record keys: "FRQ-001-002-0003", prefix, system, group and record number.
constexpr int kSystemStart = 4;
// In "FRQ-001-002-0003" the system takes positions 4 to 6 and the group 8 to 10, counted from 0.
constexpr int kGroupStart = 8;
constexpr int kRecordStart = 12;
constexpr int kSystemDigits = 3;
constexpr int kRecordDigits = 4;

// Record text fields.
constexpr qint16 kValueField = 1;
constexpr qint16 kAlphaField = 2;
constexpr qint16 kToneField = 4;
constexpr qint16 kMemoryListToneField = 6;
constexpr int kSystemNameField = 1;
constexpr int kGroupNameCell = 1;

constexpr qint16 kFreqDigits = 8;
constexpr qint16 kFreqPoint = 5;
constexpr int kShownValueChars = 9;

const QString kFirstKey = QStringLiteral("A*");
const QString kOrigin = QStringLiteral("ORG:");
// select_duplicate_hits recognises these hits by the letters DUP in the Data text, so both
// duplicate marks must contain them.
const QString kDuplicate = QStringLiteral("DUP:");
const QString kNeighbourDuplicate = QStringLiteral("DUP: ");

QString prefix_of(TreeRecordKind kind) {
    return kind == TreeRecordKind::Frequency ? QStringLiteral("FRQ-") : QStringLiteral("TID-");
}

// The number a piece of a key begins with.
int key_number(const QString& key, int start, int length) {
    return int(leading_number(QStringView(key).mid(start, length)));
}

// One tree node. The key and text are copied at construction; read fills in the rest, which keeps
// its defaults when the key has another prefix.
struct Record {
    QString key;
    QString text;
    int system = 0;
    int group = 0;
    bool first_candidate = false; // may head a group (the current-system test of its key)
    bool has_value = false;
    double number = 0; // frequency records of the group search
    QString value;     // talkgroup text, or the fixed frequency text
};

} // namespace

struct TreeDupSearch::Impl {
    enum class Phase {
        Read,
        Group,
        Compare,
        Done
    };

    TreeSearchRequest request;
    QString prefix;
    std::vector<Record> records; // the tree's nodes in tree order
    std::vector<int> members;    // record indexes with a value, in compare order
    Phase phase = Phase::Read;
    // Position within the running phase: a record index while reading, then from 0 again a record
    // index (Groups) or an index into members (sorted neighbours).
    size_t next = 0;
    size_t work_done = 0;
    bool started = false;

    // The group search: records by value, each list in tree order, and the keys already in
    // the "Key:" column of the list.
    std::map<std::pair<double, QString>, std::vector<int>> groups;
    QSet<QString> listed;

    bool groups_variant() const { return request.variant == TreeSearchVariant::Groups; }
    bool frequencies() const { return request.kind == TreeRecordKind::Frequency; }
    bool one_system() const { return request.system >= 1; }

    // An estimate: one unit per record for reading, one per record for comparing and one for
    // grouping. The changes of phase cost extra units that are not counted.
    size_t total_work() const { return records.size() * 2 + 1; }

    void read(size_t i);
    void group();
    void compare(HitList& list, size_t i);
    void list_group_member(HitList& list, const Record& r, bool first);
    void list_neighbour(HitList& list, const Record& r, bool duplicate);
    void write_columns(Hit& h, const Record& r);
    // Frequencies are keyed by number with an empty text, talkgroups by text with the number 0, so
    // one map serves both kinds.
    std::pair<double, QString> group_key(const Record& r) const {
        return {frequencies() ? r.number : 0.0, frequencies() ? QString() : r.value};
    }
};

// Takes the value out of one record and enters the record in members. Records with another prefix,
// another system or an empty value stay out and so can neither head a group nor be a duplicate.
void TreeDupSearch::Impl::read(size_t i) {
    Record& r = records[i];
    if (!r.key.startsWith(prefix)) return;
    r.system = key_number(r.key, kSystemStart, kSystemDigits);
    r.group = key_number(r.key, kGroupStart, kSystemDigits);
    if (one_system()) {
        if (r.system != request.system) return;
        // The number alone is not enough to head a group: the key must also spell the system in
        // three digits. A record that fails this can still be listed as a duplicate.
        r.first_candidate = r.key.startsWith(
            prefix + QStringLiteral("%1").arg(request.system, kSystemDigits, 10, QLatin1Char('0')));
    } else {
        r.first_candidate = true;
    }
    QString line = r.text;
    QString value = trim_blanks(csv_field_raw(line, kValueField));
    // Empty values never match, in either form of the search.
    if (value.isEmpty()) return;
    r.has_value = true;
    if (groups_variant() && frequencies()) {
        r.number = leading_number(value) + 0.0; // -0 groups with 0
        r.value = written_as_text(r.number);
    } else {
        // The sorted form compares texts, so frequencies are first brought to one layout;
        // talkgroups are compared as trimmed.
        if (frequencies()) format_freq(value, kFreqDigits, kFreqPoint);
        r.value = value;
    }
    members.push_back(int(i));
}

void TreeDupSearch::Impl::group() {
    if (groups_variant()) {
        for (int i : members)
            groups[group_key(records[size_t(i)])].push_back(i);
        return;
    }
    // Sorting puts equal values side by side, and its stability keeps them in tree order, so the
    // record that comes first in the tree is the one listed without a mark.
    std::stable_sort(members.begin(), members.end(), [this](int a, int b) {
        return records[size_t(a)].value < records[size_t(b)].value;
    });
}

void TreeDupSearch::Impl::write_columns(Hit& h, const Record& r) {
    QString line = r.text;
    if (frequencies()) {
        const qint16 tone = groups_variant() ? kToneField : kMemoryListToneField;
        h.at(HitColumn::Subtone) = csv_field_raw(line, tone);
    }
    h.at(HitColumn::AlphaTag) = csv_field_raw(line, kAlphaField);
    h.at(HitColumn::Bank) = sys_table().at(r.system, kSystemNameField);
    h.at(HitColumn::Channel) = record_tree_state().cells.at(r.system, r.group, kGroupNameCell);
    h.at(HitColumn::TreeKey) = r.key;
}

void TreeDupSearch::Impl::list_group_member(HitList& list, const Record& r, bool first) {
    const QString n = QString::number(list.count());
    // Only the head gets a key, built from the list length: with 4 hits in the list it is "A*4"
    // and the "#" text is "4". Duplicates have no key, so add cannot refuse them.
    Hit* h = list.add(first ? kFirstKey + n : QString(), n);
    if (!h) return;
    h->at(HitColumn::Data) = (first ? kOrigin : kDuplicate) + r.value;
    write_columns(*h, r);
    listed.insert(r.key);
}

void TreeDupSearch::Impl::list_neighbour(HitList& list, const Record& r, bool duplicate) {
    // In a run of three equal records the middle one comes up twice, first as a duplicate and then
    // as the first of the next pair. Leaving here keeps its mark.
    if (list.has_key(r.key)) return;
    Hit* h = list.add(r.key, QString());
    if (!h) return;
    h->at(HitColumn::Data) =
        (duplicate ? kNeighbourDuplicate : QString()) + r.value.left(kShownValueChars);
    write_columns(*h, r);
}

// One unit of the last phase. In the sorted form i + 1 must also be a valid index into members,
// which step checks before the call.
void TreeDupSearch::Impl::compare(HitList& list, size_t i) {
    if (!groups_variant()) {
        const Record& a = records[size_t(members[i])];
        const Record& b = records[size_t(members[i + 1])];
        if (a.value != b.value) return;
        list_neighbour(list, a, false);
        list_neighbour(list, b, true);
        return;
    }
    const Record& a = records[i];
    if (!a.first_candidate || !a.has_value || listed.contains(a.key)) return;
    bool a_listed = false;
    // With records 0, 3 and 7 equal, record 0 is listed as origin and 3 and 7 as duplicates; when
    // i reaches 3 and 7, the listed test above ends the call.
    for (int m : groups[group_key(a)]) {
        const Record& b = records[size_t(m)];
        // Compared by key, so nodes that share a key do not count as duplicates of each other.
        if (b.key == a.key) continue;
        if (!a_listed) {
            list_group_member(list, a, true);
            a_listed = true;
        }
        list_group_member(list, b, false);
    }
}

TreeDupSearch::TreeDupSearch(const TreeModel& tree, const TreeSearchRequest& request)
    : d_(std::make_unique<Impl>()) {
    d_->request = request;
    d_->prefix = prefix_of(request.kind);
    const QList<QStandardItem*> nodes = tree_nodes(tree);
    d_->records.reserve(size_t(nodes.size()));
    for (const QStandardItem* node : nodes) {
        Record& r = d_->records.emplace_back();
        r.key = item_key(node);
        r.text = node->text();
    }
}

// Defined here, where Impl is a complete type, as the unique_ptr needs to delete it.
TreeDupSearch::~TreeDupSearch() = default;

// Returns true while work is left; the caller repeats it with the same list until it returns
// false. A budget of zero does no units, though the first call still prepares the list.
bool TreeDupSearch::step(HitList& list, int budget) {
    Impl& d = *d_;
    if (!d.started) {
        d.started = true;
        if (d.groups_variant()) {
            // Records already shown in the list will not head a group again.
            for (const Hit& h : list.items())
                d.listed.insert(h.at(HitColumn::TreeKey));
        } else {
            list.clear();
        }
    }
    for (int units = 0; units < budget && d.phase != Impl::Phase::Done; ++units) {
        ++d.work_done;
        switch (d.phase) {
        case Impl::Phase::Read:
            if (d.next < d.records.size()) {
                d.read(d.next++);
            } else {
                d.phase = Impl::Phase::Group;
            }
            break;
        case Impl::Phase::Group:
            // Grouping or sorting counts as one unit whatever the number of records, so a small
            // budget does not limit its time.
            d.group();
            d.next = 0;
            d.phase = Impl::Phase::Compare;
            break;
        case Impl::Phase::Compare: {
            const size_t end = d.groups_variant() ? d.records.size() : d.members.size();
            // The sorted form needs a partner at next + 1. Adding 1 on the left, instead of
            // subtracting it from the unsigned size, keeps an empty members from wrapping round.
            if (d.next + (d.groups_variant() ? 0 : 1) < end) {
                d.compare(list, d.next++);
            } else {
                d.phase = Impl::Phase::Done;
            }
            break;
        }
        case Impl::Phase::Done:
            break;
        }
    }
    return d.phase != Impl::Phase::Done;
}

bool TreeDupSearch::done() const { return d_->phase == Impl::Phase::Done; }

int TreeDupSearch::percent() const {
    if (done()) return 100;
    // Capped because work_done can pass the estimate before the end: with 10 records the Groups
    // form takes 23 units against an estimated 21.
    return int(std::min(d_->work_done * 100 / d_->total_work(), size_t(99)));
}

void run_tree_search(const TreeModel& tree, const TreeSearchRequest& request, HitList& list) {
    TreeDupSearch search(tree, request);
    while (search.step(list, 1 << 30)) {}
}

} // namespace qurel::tools
