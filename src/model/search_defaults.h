// Default and empty states of the search settings, the lock-out lists and the FIPS list.
#pragma once

#include "core/namespaces.h"

namespace qurel::model {

struct SearchTables;

// Each routine acts on the search tables it is given (the document's).

// Search settings to their defaults, every lock-out list emptied and search-limit entries
// 0 to 10 (fields 0 to 2) blanked; the other search-limit cells keep their content.
void reset_search_settings(SearchTables& tables);

// Empties the eight lock-out lists and their counts.
void clear_lockouts(SearchTables& tables);

// Blanks the FIPS county codes.
void clear_fips(SearchTables& tables);

} // namespace qurel::model
