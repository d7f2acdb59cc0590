// Default and empty states of the search settings, the lock-out lists and the FIPS list.
#pragma once

struct SearchTables;

// Search settings to their defaults, every lock-out list emptied and search-limit entries
// 0 to 10 (fields 0 to 2) blanked; the other search-limit cells keep their content.
void reset_search_settings();

// Empties the eight lock-out lists and their counts.
void clear_lockouts();

// Blanks the FIPS county codes.
void clear_fips();

// The same on a given set of tables (the document's); the forms above act on model_state().
void reset_search_settings(SearchTables& tables);
void clear_lockouts(SearchTables& tables);
void clear_fips(SearchTables& tables);
