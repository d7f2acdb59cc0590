// What the Enhanced Find window's buttons do to the hit list and the grids behind it:
// delete, unlock, select the duplicates.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

class HitList;

// How one delete or unlock went: rows changed, and ticked hits left alone because their row
// no longer holds what the hit shows.
struct HitActionResult {
    int changed = 0;
    int skipped = 0;
};

// Blanks the row of every ticked channel or talkgroup hit whose row still holds the hit's
// data text. Hits acted on are unticked and marked done; data_modified is set when a row
// was blanked. Keys that name no row of an existing grid are skipped.
HitActionResult delete_checked_rows(Document& doc, HitList& list);
// Empties the "LockOut" cell of the rows of the ticked hits (same checks as the delete);
// data_modified is set when a cell was emptied.
HitActionResult unlock_checked_rows(Document& doc, HitList& list);

// Ticks exactly the duplicates, the others unticked: the "-b" keys of the grid searches, in
// the tone-code search every hit but the first of each group, and among the tree-record
// hits those whose "Data:" text holds "DUP".
void select_duplicate_hits(HitList& list);

// The message after a delete or unlock that skipped hits; empty when none was skipped.
QString skipped_message(const HitActionResult& result);

} // namespace qurel::tools
