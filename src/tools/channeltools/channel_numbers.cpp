#include "tools/channeltools/channel_numbers.h"

#include "core/program_state.h"

namespace qurel::tools {

namespace {

// The first number of a bank's numbering scheme: continuous (0), per bank (1), hundreds (2).
int bank_start(int current_page) {
    const ProgramState& s = state();
    switch (s.chan_numbering) {
    case 1:
        return current_page * s.num_chan;
    case 2:
        return current_page * 100;
    default:
        return 0;
    }
}

ChannelRange numbers(int from, int to) { return {QString::number(from), QString::number(to)}; }

} // namespace

int position_of_number(int number) { return state().chan_base != 0 ? number : number + 1; }

std::optional<ChannelSpot> spot_of_position(int position) {
    const ProgramState& s = state();
    if (s.num_chan <= 0 || position < 1) return std::nullopt;
    const int bank = (position - 1) / s.num_chan;
    if (bank >= s.num_banks) return std::nullopt;
    return ChannelSpot{bank, position - bank * s.num_chan};
}

int last_channel_number() {
    const ProgramState& s = state();
    return s.num_chan * s.num_banks - 1 + s.chan_base;
}

ChannelRange bank_range(int current_page) {
    const ProgramState& s = state();
    const int first = bank_start(current_page) + s.chan_base;
    return numbers(first, first + s.num_chan - 1);
}

ChannelRange proposed_range(int row, int row_sel, int current_page) {
    const int start = bank_start(current_page);
    if (row == row_sel) return bank_range(current_page);
    return numbers(start + row - 1, start + row_sel - 1);
}

ChannelRange all_channels_range() { return numbers(state().chan_base, last_channel_number()); }

} // namespace qurel::tools
