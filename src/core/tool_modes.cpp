/*
 * Holds one process-wide set of modes, reset by assigning defaults.
 */
#include "core/tool_modes.h"

namespace qurel::core {

namespace {
ToolModes g_modes;
}

ToolModes& tool_modes() { return g_modes; }

void reset_tool_modes() { g_modes = ToolModes{}; }

} // namespace qurel::core
