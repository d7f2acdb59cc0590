// The 250 family trunk builder: the trunked system shown into the chosen bank's trunk type
// code, frequency plan, talkgroup slots and setting fields (model codes 250 and 433).
#pragma once

#include "core/namespaces.h"
#include "rrimport/conv_builder.h"
#include "rrimport/import_input.h"

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

inline constexpr int kTalkgroupWarnAt = 100;

struct Trunk250Result {
    int talkgroups = 0;   // stored in slots 1 upward
    int dropped = 0;      // ticked beyond the last slot
    bool renamed = false; // the bank got a new name
    bool wrote = false;   // anything written
};

// Names the bank, then writes its type code (the last matching rule wins), its plan (VHF and
// UHF systems), its talkgroups into slots cleared first, and its setting fields 0 and 7.
// Warns once at the 101st ticked talkgroup. No bank chosen: nothing is written.
Trunk250Result create_data250(Document& doc, ImportInput& in);

// The 250 family names its banks as the PRO-96 family does: the name chosen in the window,
// the bank list refilled.
inline bool banknames250(Document& doc, ImportInput& in) { return banknames96(doc, in); }

} // namespace qurel::rrimport
