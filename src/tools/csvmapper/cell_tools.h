// The cell clean-up of the CSV mapper: Apply (replace, lower case, upper case) and Fill
// Down, both over the selected block however it was dragged.
#pragma once

#include "core/namespaces.h"

namespace qurel::tools {

struct CsvMapper;

// Applies the mapper's clean-up choice to every selected cell: Replace swaps each
// occurrence of find_text (exact case, left to right) for replace_text, an empty find_text
// changing nothing; LowerCase and UpperCase change the letters. None changes nothing.
void apply_cleanup(CsvMapper& mapper);

// Copies the top row of the selected block into the block's other rows, column by column.
void Fill_down(CsvMapper& mapper);

} // namespace qurel::tools
