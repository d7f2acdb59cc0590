// The busy mouse pointer of long grid passes: a hook the main window installs, and a guard
// that shows the pointer for one pass and always puts it back.
#pragma once

#include "core/namespaces.h"

#include <functional>

namespace qurel::grid {

// Called with true when a pass starts (show the hourglass) and false when it ends. The
// main window installs one; without it nothing is shown.
using BusyPointerHook = std::function<void(bool busy)>;
void set_busy_pointer_hook(BusyPointerHook hook);

// Shows the busy pointer from construction to destruction, however the pass ends.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace qurel::grid
