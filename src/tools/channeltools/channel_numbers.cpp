/*
 * Converts between a channel's number, its position across all banks and its bank and row.
 * Positions count from 1, bank after bank. Bank size, bank count and chan_base are read from the
 * shared program state on every call, so a spot kept across a change there may no longer fit.
 */
#include "tools/channeltools/channel_numbers.h"

#include "core/program_state.h"

#include <algorithm>

namespace qurel::tools {

namespace {

ChannelRange numbers(int from, int to) { return {QString::number(from), QString::number(to)}; }

} // namespace

int position_of_number(int number) { return state().chan_base != 0 ? number : number + 1; }

std::optional<ChannelSpot> spot_of_position(int position) {
    const ProgramState& s = state();
    if (s.num_chan <= 0 || position < 1) return std::nullopt;
    // One is taken off first because positions start at 1: with 20 channels a bank, position 40
    // gives bank 1, row 20, and 41 gives bank 2, row 1.
    const int bank = (position - 1) / s.num_chan;
    if (bank >= s.num_banks) return std::nullopt;
    return ChannelSpot{bank, position - bank * s.num_chan};
}

int last_channel_number() {
    const ProgramState& s = state();
    return s.num_chan * s.num_banks - 1 + s.chan_base;
}

int number_of_spot(ChannelSpot spot) {
    const ProgramState& s = state();
    const int position = spot.bank * s.num_chan + spot.row;
    return s.chan_base != 0 ? position : position - 1;
}

ChannelRange bank_range(int current_page) {
    return numbers(number_of_spot({current_page, 1}),
                   number_of_spot({current_page, state().num_chan}));
}

ChannelRange proposed_range(int row, int row_sel, int current_page) {
    if (row == row_sel) return bank_range(current_page);
    return numbers(number_of_spot({current_page, std::min(row, row_sel)}),
                   number_of_spot({current_page, std::max(row, row_sel)}));
}

ChannelRange all_channels_range() { return numbers(state().chan_base, last_channel_number()); }

} // namespace qurel::tools
