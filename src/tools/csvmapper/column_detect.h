// Column detection: the kind of each mapper column guessed from keywords in its first rows.
#pragma once

#include "core/namespaces.h"

namespace qurel::tools {

struct CsvMapper;

// Rows read per column, from row 1.
inline constexpr int kDetectRows = 20;

// For columns 1 to kKindColumns: the first of rows 1 to kDetectRows (as far as the grid has
// them) in which a keyword occurs (exact case, anywhere in the cell) sets the kind of the
// first keyword of the table found there. Columns without a keyword keep their kind.
void auto_filter(CsvMapper& mapper);

} // namespace qurel::tools
