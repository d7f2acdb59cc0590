// The conventional builder: the ticked frequencies of the conventional list into the free
// rows of the chosen bank, with tag, mode and tone columns, and the bank named as chosen.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QList>
#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

// What an import into a bank did.
struct ConvImportResult {
    int ticked = 0;   // ticked frequencies
    int written = 0;  // of them written into the bank
    int not_held = 0; // written but outside what the model holds (marked in the grid)
    QList<int> rows;  // the rows written, in order
    bool bank_full = false;
    bool renamed = false; // the bank got a new name
};

// The first row the search starts after: start_text normalised (negative -> chan_base,
// rounded half to even, modulo num_chan) and written back.
int import_start_row(ImportInput& in);

// Writes the ticked rows of the conventional list into bank in.bank of doc; a free row's
// other cells take the model's defaults first. Tells the user when the bank ran full.
ConvImportResult maak_detemp(Document& doc, ImportInput& in);

// Names the bank as chosen and refills the bank list; returns whether a name was written.
bool banknames96(Document& doc, ImportInput& in);

// The bank list entry of bank i.
QString bank_list_entry(const Document& doc, int bank, int bank_base);

} // namespace qurel::rrimport
