// The conventional builders of the families that keep their channels in tables: the ticked
// frequencies of the conventional list into free slots of the chosen bank's channel memory
// (maak_detemp250 for model codes 250 and 433, maak_detemp83 for 83, maak_detemp433 for 95).
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

struct TableImportResult {
    int ticked = 0;
    int written = 0;
    bool bank_full = false; // ticked rows left over: no free slot
    bool no_memory = false; // the bank is not laid out in the channel memory
    bool renamed = false;
};

// From the slot after "Starting at channel:" (slot 1 when empty): tag (short tag and upper
// case as chosen), frequency, tone code and channel kind; then names the bank.
TableImportResult maak_detemp250(Document& doc, ImportInput& in);
// From slot 1 up to slot 20: the description as tag and the frequency; the bank is not
// renamed and stays chosen.
TableImportResult maak_detemp83(Document& doc, ImportInput& in);
// From the slot "Starting at channel:" names ("1" written into an empty box): the
// description as tag, the frequency and the channel kind; then names the bank.
TableImportResult maak_detemp433(Document& doc, ImportInput& in);

// The tone code of a "Subtone:" text: k when the tone is entry k (1..38) of the model's
// CTCSS list, 39 + k when it is entry k (0..103) of its DCS list, else empty (network access
// codes, "CSQ", a zero value).
QString tone_code250(const QString& subtone);

} // namespace qurel::rrimport
