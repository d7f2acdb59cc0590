// The 250 family site builder: the ticked site frequencies into the chosen bank's channel
// memory, never over a channel the bank already holds: into free slots below 50, by logical
// channel number (EDACS, LTR) or, for control channels only, into free slots.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QStringList>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

inline constexpr int kSiteRowsCounted = 100; // the running slot counts up to 100
inline constexpr int kSiteSlotsUsed = 50;    // and stores below 50

struct Site250Result {
    int written = 0;
    int dropped = 0;             // beyond the 49th row, or no free slot left below 50
    int no_lcn = 0;              // EDACS or LTR rows without a valid channel number
    QStringList lcns_repeated;   // channel numbers ticked twice: the first row kept
    QStringList lcns_not_placed; // their slot taken by another frequency, or beyond the bank
    bool control_channels = false;
    bool no_memory = false; // the bank is not laid out in the channel memory
};

// site_freq_index: the running counter of the rows (or, for control channels, the slot),
// set to 0 by the caller and left at its last value. An EDACS or LTR row goes to its slot only
// when the slot is free or already holds the same frequency. No bank chosen or no channel
// memory: nothing is stored, the rows are still counted.
Site250Result create_site250(Document& doc, const ImportInput& in, int& site_freq_index);

} // namespace qurel::rrimport
