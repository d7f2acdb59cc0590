// Copy Bank and Paste Bank of the tree's pop-up menu: a bank's channel rows copied onto
// another bank's grid, with a question before a filled bank is overwritten.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

// The bank index a tree node key stands for: "BNK-" and n gives n - 1 (the "Banks" node
// -1); kNoBank for a key that is no bank node or names no bank of the model.
inline constexpr int kNoBank = -2;
int bank_index_of_node(const QString& key);

struct BankClipboard {
    int copy_bank = -1;
    int paste_bank = -1;

    // Remembers the bank of the node (the root node clears the choice); other nodes keep it.
    void copy(const QString& node_key);
    // Pastes the copied bank onto the node's bank: nothing for no copied bank, the same bank
    // or the root; asks "Bank not empty. Ok to overwrite?" before a filled bank is written.
    // The data rows from column 1 on are copied and the document is marked as changed.
    // Returns whether a copy was made (paste_bank is then -1 again).
    bool paste(const QString& node_key, Document& doc);
};

} // namespace qurel::mainwin
