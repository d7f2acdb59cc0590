// The search that each find_mode names, as one table, and what the review window does with
// the mode (the lock-out layout).
#pragma once

#include <QtGlobal>

#include <functional>

class Document;
class HitList;

// Runs the search of a mode into the list. Modes without a search leave the list empty.
struct FindSearch {
    bool available = false; // built in this program
    std::function<void(Document&, HitList&)> run;
};

// The search of a find_mode; an empty entry (no search) for modes that name none.
FindSearch find_search_for_mode(qint16 mode);
// Whether the mode names any search at all (built or not).
bool mode_names_search(qint16 mode);
// The lock-out review mode, whose window shows Unlock and Select All.
inline constexpr qint16 kLockoutReviewMode = 8;
