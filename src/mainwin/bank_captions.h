// The texts apply_bnames writes: the bank tabs, the View menu's bank items and the tree's
// bank nodes, by the model's branch.
#pragma once

#include "core/namespaces.h"
#include "document/bank_caption.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

struct BankCaptions {
    QStringList tabs;       // tab i + 1 of the bank tab strip belongs to bank i
    QStringList menu_items; // View bank items 0.. (at most 20 in the model-100 branch)
    std::vector<std::pair<int, QString>> tree; // bank index and its node's text
    bool name_boxes = false; // the name boxes get the untrimmed names (trunk families)
    QString message;         // shown first (branch of the sibling families)
    QString search_tab;      // "Search" for the tab after the banks with the limit grid
};

// A tab or menu text that shows every "&" of a name instead of taking it as a mnemonic.
QString no_mnemonic(const QString& caption);

// Whether the current model's tree shows each bank's empty mark or count of filled rows.
bool bank_nodes_counted();

// The text of a bank's tree node there: its caption and "   /Empty", or "   #: " and the
// count of filled rows.
QString counted_node_text(const Document& doc, int bank, int filled_rows);

// What apply_bnames shows for the document on the current model.
BankCaptions bank_captions(const Document& doc);

} // namespace qurel::mainwin
