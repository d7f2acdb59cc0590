// The transfer window's debug log: one line a call, appended to "debug.txt" in the data folder
// while the window's "debug" box is ticked.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::transfer {

// Appends the line and CR LF to the log file; a failure to write is ignored (the log is a
// help for finding faults, never a reason to stop a transfer).
void add_log(const QString& line);

// The log file: "debug.txt" in the edition's data folder under the user's documents, unless a
// path was set (tests); an empty path goes back to that.
QString debug_log_path();
void set_debug_log_path(const QString& path);

} // namespace qurel::transfer
