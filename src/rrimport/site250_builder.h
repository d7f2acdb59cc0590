// The 250 family site builder: the ticked site frequencies into the chosen bank's channel
// memory, by running slot, by logical channel number (EDACS, LTR) or, for control channels
// only, into free slots.
#pragma once

#include "rrimport/import_input.h"

#include <QStringList>

class Document;

inline constexpr int kSiteRowsCounted = 100; // the running slot counts up to 100
inline constexpr int kSiteSlotsUsed = 50;    // and stores below 50

struct Site250Result {
    int written = 0;
    int dropped = 0;            // beyond slot 49, or no slot left in the table
    int no_lcn = 0;             // EDACS or LTR rows without a valid channel number
    QStringList lcns_repeated;  // channel numbers ticked twice: the first row kept
    QStringList lcns_not_found; // beyond the bank's slots
    bool control_channels = false;
    bool no_memory = false; // the bank is not laid out in the channel memory
};

// site_freq_index: the running slot counter, set to 0 by the caller and left at its last
// value. No bank chosen or no channel memory: nothing is stored, the rows are still counted.
Site250Result create_site250(Document& doc, const ImportInput& in, int& site_freq_index);
