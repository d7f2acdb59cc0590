// The PRO-96 family site builder: the ticked site frequencies into the chosen bank's channel
// rows, by free row or, on EDACS and LTR, by logical channel number.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QList>
#include <QStringList>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

struct Site96Result {
    int written = 0;
    int not_held = 0;            // outside what the model holds (marked)
    int no_room = 0;             // no free row left
    QStringList lcns_not_placed; // their row taken by another frequency, or beyond the bank
    bool control_channels = false;
};

// Free rows for Motorola-type systems (control channels only when the options ask for them,
// with the bank's "Control Channel On" ticked); EDACS and LTR go to row LCN + 1 when that row
// is free or holds the same frequency.
Site96Result create_site96(Document& doc, ImportInput& in);

} // namespace qurel::rrimport
