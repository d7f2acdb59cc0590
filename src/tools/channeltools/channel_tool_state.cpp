/*
 * Callers share one static object, built on first use; a reset assigns over it, so references
 * already held stay valid.
 */
#include "tools/channeltools/channel_tool_state.h"

namespace qurel::tools {

ChannelToolState& channel_tool_state() {
    static ChannelToolState s;
    return s;
}

void reset_channel_tool_state() { channel_tool_state() = ChannelToolState{}; }

void clear_scanlists_for_new() {
    ChannelToolState& s = channel_tool_state();
    if (s.has_scanlists) s.scanlist_table = {};
}

} // namespace qurel::tools
