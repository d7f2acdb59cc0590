// A text from outside (a file line, an answer) cut down to what a message may show.
#pragma once

#include <QString>

namespace qurel::core {

// Control and other non-printable characters dropped, as are U+FFFD (an undecodable byte)
// and the line and paragraph separators; cut to max_chars characters with "..." after it.
inline constexpr int kExcerptChars = 120;
QString printable_excerpt(const QString& text, int max_chars = kExcerptChars);

} // namespace qurel::core
