// The mode words the main window's menus set just before a tool window opens, and which
// that window reads when it opens: the enhanced find, the tag justify and the memory manager.
#pragma once

#include <QString>

namespace qurel::core {

struct ToolModes {
    // 1 duplicate frequencies in the current bank, 2 duplicate talkgroups there, 3 the same
    // frequency with equal subtone; 5, 6, 7 those over all banks; 8 lock-out review; 15 to
    // 18 the current-bank, all-banks and subtone modes of the ICOM-style models.
    qint16 find_mode = 0;
    qint16 justify_mode = 0; // 0 justify, 1 case conversion
    QString bankedit_mode;   // "Memory Manager1": bank copy, move and swap
};

ToolModes& tool_modes();

// Back to the state of program start (tests call it between cases).
void reset_tool_modes();

} // namespace qurel::core
