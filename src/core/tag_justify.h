// Centring, right-aligning and alternating the case of alpha tags in the display width.
#pragma once

#include <QString>

namespace qurel::core {

// The tag cut to alpha_len characters and trimmed of blanks, with half the free width (whole
// blanks, rounded down) in front; not padded behind. The caller's text holds the result too.
QString center_text(QString& text);

// As center_text, with all the free width in front: always alpha_len characters long.
QString right_text(QString& text);

// Odd positions upper case, even positions lower case (blanks count); also in the caller's text.
QString mixed_case(QString& text);

} // namespace qurel::core
