#include "core/node_key_table.h"

#include <QStringView>
#include <algorithm>
#include <cstring>

namespace qurel::core {

namespace {

constexpr size_t kFirstSlots = 16;
constexpr quint8 kFree = 0;

// The mark of a slot holding a key of this hash: never kFree.
constexpr int kMarkShift = 57; // the top 7 bits, apart from the bits that choose the slot
constexpr quint8 kMarkUsed = 0x80;
quint8 mark_of(size_t hash) { return quint8(hash >> kMarkShift) | kMarkUsed; }

} // namespace

size_t NodeKeyTable::hash_of(const QString& key) const { return qHash(QStringView(key), seed_); }

size_t NodeKeyTable::slot_of(const QString& key, size_t hash) const {
    if (slots_.empty() || key.size() > kSlotKeyChars) return kNone;
    const size_t mask = slots_.size() - 1;
    const quint8 mark = mark_of(hash);
    for (size_t i = home(hash); marks_[i] != kFree; i = (i + 1) & mask) {
        if (marks_[i] != mark) continue;
        const Slot& s = slots_[i];
        if (s.hash == hash && s.size == key.size() &&
            std::memcmp(s.text, key.utf16(), size_t(s.size) * sizeof(char16_t)) == 0)
            return i;
    }
    return kNone;
}

NodeKeyTable::Nodes NodeKeyTable::find(const QString& key) const {
    const size_t i = slot_of(key, hash_of(key));
    if (i != kNone && !slots_[i].twins) return {slots_[i].node, nullptr};
    const auto more = more_.constFind(key);
    return {i == kNone ? nullptr : slots_[i].node, more == more_.constEnd() ? nullptr : &*more};
}

void NodeKeyTable::add(const QString& key, QStandardItem* node) {
    if (slots_.empty()) seed_ = QHashSeed::globalSeed();
    const size_t hash = hash_of(key);
    const size_t i = slot_of(key, hash);
    if (i != kNone || key.size() > kSlotKeyChars) {
        more_[key].append(node);
        if (i != kNone) slots_[i].twins = true;
        return;
    }
    if ((used_ + 1) * 2 > slots_.size()) grow();
    Slot s{hash, node, quint16(key.size()), false, {}};
    std::memcpy(s.text, key.utf16(), size_t(key.size()) * sizeof(char16_t));
    place(std::move(s));
    ++used_;
}

void NodeKeyTable::remove(const QString& key, QStandardItem* node) {
    const size_t i = slot_of(key, hash_of(key));
    if (i == kNone) {
        take_more(key, node);
        return;
    }
    Slot& s = slots_[i];
    if (!s.twins) {
        if (s.node == node) free_slot(i);
        return;
    }
    if (s.node == node) { // a further node takes the slot
        s.node = more_[key].first();
        node = s.node;
    }
    if (take_more(key, node)) s.twins = false;
}

bool NodeKeyTable::take_more(const QString& key, QStandardItem* node) {
    const auto more = more_.find(key);
    if (more == more_.end()) return false;
    more->removeOne(node);
    if (!more->isEmpty()) return false;
    more_.erase(more);
    return true;
}

void NodeKeyTable::place(Slot&& slot) {
    const size_t mask = slots_.size() - 1;
    size_t i = home(slot.hash);
    while (marks_[i] != kFree)
        i = (i + 1) & mask;
    marks_[i] = mark_of(slot.hash);
    slots_[i] = std::move(slot);
}

// Frees a slot and moves later keys of its run back, so that no look-up meets a gap before
// its key.
void NodeKeyTable::free_slot(size_t index) {
    const size_t mask = slots_.size() - 1;
    for (size_t j = (index + 1) & mask; marks_[j] != kFree; j = (j + 1) & mask) {
        // The key in j stays where it is when its home lies cyclically in (index, j].
        const size_t k = home(slots_[j].hash);
        const bool home_after_gap = index <= j ? (index < k && k <= j) : (index < k || k <= j);
        if (home_after_gap) continue;
        marks_[index] = marks_[j];
        slots_[index] = slots_[j];
        index = j;
    }
    marks_[index] = kFree;
    slots_[index] = Slot{};
    --used_;
}

void NodeKeyTable::grow() {
    const size_t size = std::max(kFirstSlots, 2 * slots_.size());
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    const std::vector<quint8> old_marks = std::exchange(marks_, std::vector<quint8>(size, kFree));
    for (size_t i = 0; i < old.size(); ++i)
        if (old_marks[i] != kFree) place(std::move(old[i]));
}

// The slots stay: a tree that is cleared is mostly filled again to about its old size, and
// its table then neither grows step by step nor is written whole once more. A free slot's
// contents are never read.
void NodeKeyTable::clear() {
    std::fill(marks_.begin(), marks_.end(), kFree);
    used_ = 0;
    more_.clear();
}

} // namespace qurel::core
