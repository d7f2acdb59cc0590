// A fault text from the web service cut to size: the first lines for the fault box and the
// status line, the first 64 KB for the fault log.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::webservice {

// The most the fault box shows of one text: lines, then characters.
inline constexpr qsizetype kFaultBoxLines = 20;
inline constexpr qsizetype kFaultBoxChars = 2000;
// The most one fault record of the log keeps of the fault message.
inline constexpr qsizetype kFaultLogChars = 64 * 1024;

// The text's first kFaultBoxLines lines and at most kFaultBoxChars characters, ending in "…"
// when anything was cut.
QString fault_box_text(const QString& text);

// The text's first kFaultLogChars characters; when cut, a note of the full length follows.
QString fault_log_text(const QString& text);

} // namespace qurel::webservice
