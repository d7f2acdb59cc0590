// A flat hash table from keys to tree nodes that reads one cache line of nodes per look-up,
// however many nodes the tree holds: a slot keeps a key, its hash and its first node in one
// line, and a byte per slot, kept apart, tells which slots may hold a key.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <vector>

class QStandardItem;

namespace qurel::core {

class NodeKeyTable {
public:
    // The nodes of one key, in no particular order: one, and a list of further ones (each may
    // be missing).
    struct Nodes {
        QStandardItem* one = nullptr;
        const QList<QStandardItem*>* more = nullptr;
    };

    // Adds a node under its key; a key may have several nodes.
    void add(const QString& key, QStandardItem* node);
    // Takes the node from its key's nodes; a node the key does not have changes nothing.
    void remove(const QString& key, QStandardItem* node);
    Nodes find(const QString& key) const;
    void clear();

    // Longest key a slot holds; longer keys live with the further nodes.
    static constexpr qsizetype kSlotKeyChars = 22;

private:
    struct alignas(64) Slot {
        size_t hash = 0;
        QStandardItem* node = nullptr;
        quint16 size = 0;   // of the key
        bool twins = false; // more nodes have this key (in more_)
        char16_t text[kSlotKeyChars] = {};
    };
    static_assert(sizeof(Slot) == 64, "a slot is one cache line");

    size_t hash_of(const QString& key) const;
    // The slot holding the key, or kNone.
    size_t slot_of(const QString& key, size_t hash) const;
    size_t home(size_t hash) const { return hash & (slots_.size() - 1); }
    void place(Slot&& slot);
    void grow();
    void free_slot(size_t index);
    // Takes the node from the key's further nodes; true when none is left.
    bool take_more(const QString& key, QStandardItem* node);

    static constexpr size_t kNone = size_t(-1);

    // A power of two of slots, at most half in use, and their marks (kFree, or a few bits of
    // the hash of the key held).
    std::vector<Slot> slots_;
    std::vector<quint8> marks_;
    size_t used_ = 0;
    size_t seed_ = 0;
    // Every node of a key too long for a slot, and the further nodes of a key in a slot.
    QHash<QString, QList<QStandardItem*>> more_;
};

} // namespace qurel::core
