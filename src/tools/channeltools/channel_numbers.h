// Channel numbers across all banks: where a number lies, the range the easy fill proposes
// from a grid selection, and every channel of the document.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <optional>

namespace qurel::tools {

// A channel as bank (from 0) and row (from 1) of that bank's grid.
struct ChannelSpot {
    int bank = 0;
    int row = 0;
};

// From and to channel numbers as the easy fill window shows them.
struct ChannelRange {
    QString from;
    QString to;
};

// The position (from 1 across all banks) of a channel number: the number itself when
// chan_base is not 0, one more when it is.
int position_of_number(int number);

// The bank and row of a position; nothing for positions before the first or past the last
// channel of the last bank.
std::optional<ChannelSpot> spot_of_position(int position);

// The number of the channel at a bank and row: the inverse of the two above, so that the
// number leads back to that very row whatever bank is shown.
int number_of_spot(ChannelSpot spot);

// The number of the last channel of the last bank (200 for 10 banks of 20 from 1).
int last_channel_number();

// The range proposed from a selection of rows row to row_sel (either way round) of the
// current bank's grid: the numbers of those rows; one selected row proposes that bank's
// channels. The numbers run across all banks in every row numbering, as the fill reads them.
ChannelRange proposed_range(int row, int row_sel, int current_page);

// The current bank's channels, as "Default" proposes them.
ChannelRange bank_range(int current_page);

// Every channel of every bank ("All Channels").
ChannelRange all_channels_range();

} // namespace qurel::tools
