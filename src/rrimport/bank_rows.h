// Channel rows of a bank as the import builders fill them: free rows, a free row made ready,
// and the frequency written as a typed one is.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::rrimport {

inline constexpr int kFreqColumn = 1;
inline constexpr int kTagColumn = 2;

// A row whose frequency cell reads as 0 (empty, "0", or not a number).
bool free_row(const Grid& g, int r);

// The next free row after `after`, up to `last`; 0 when there is none.
int next_free_row(const Grid& g, int after, int last);

// Every cell of the row emptied, then the model's defaults for a new channel.
void prepare_free_row(Grid& g, int r);

// The frequency checked as a typed one; false when the model cannot hold it (the cell then
// keeps the service's text and is marked).
bool write_frequency(Grid& g, int r, const QString& service_text);

// The text write_frequency puts into the cell for the service's frequency text.
QString grid_frequency(const QString& service_text);

// The last data row the builders may fill: num_chan, within the grid.
int last_bank_row(const Grid& g);

} // namespace qurel::rrimport
