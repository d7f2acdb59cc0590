// One memory-manager operation: which banks, Copy, Move or Swap, and which kinds of data.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::tools {

enum class BankOp {
    Copy,
    Move,
    Swap
};

struct BankJob {
    int source = 0; // bank index
    int dest = 0;   // bank index
    BankOp op = BankOp::Copy;
    bool freqs = false;       // the channel grids
    bool tgroups = false;     // the talkgroup grids
    bool tsets = false;       // trunk type, settings and plan
    bool include_tag = false; // the bank names travel with the channels
};

} // namespace qurel::tools
