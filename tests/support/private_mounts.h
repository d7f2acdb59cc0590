// A mount namespace of the test process's own, for file systems the tests mount (a small full
// disk, one with whole-second times): what they mount is seen by nobody else and goes with the
// process. Needs the right to mount; tests skip without it.
#pragma once

#include <QString>

// Moves the process into a mount namespace of its own, once; false (with why_not) where that
// cannot be done whole, and then the process stays where it was.
bool private_mounts(QString& why_not);

// The system's reason for the failure of what, as "what: reason".
QString system_error(const char* what);
