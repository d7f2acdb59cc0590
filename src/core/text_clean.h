// Text sanitisers for tags, file names, codes, frequencies, talkgroup IDs and pasted text.
#pragma once

#include "core/windows1252.h"

#include <QChar>
#include <QString>

namespace qurel::core {

// Every sanitiser works on the characters' Windows-1252 codes (cp1252_code): a character
// without one matches no range.

// Alpha tags and names: drops control codes, [ \ ] and the upper half; " = ` become "_".
QString clean_text(const QString& text);

// Alpha tags of model 101; blanks become "_" when the stored "filterspace" option is 1.
QString clean_text101(const QString& text);
// The same with the option given by the caller.
QString clean_text101(const QString& text, bool filterspace);

// Default file names: drops characters a file name cannot take (NUL included); "." becomes "_".
QString clean_filename(const QString& text);

// Keeps digits, letters and "*".
QString keep_alnum_star(const QString& text);

// Upper-cased hexadecimal digits and ".".
QString keep_hex(const QString& text);

// Clipboard text before a paste: keeps TAB, LF and CR as separators and drops the other
// control codes, [ \ ] and the upper half; " and ` become "_".
QString clean_paste_text(const QString& text);

// Clipboard text as a paste splits it, in one pass: clean_paste_text, then a final CR LF
// dropped, then every LF dropped.
QString clean_paste_lines(const QString& text);

// Digits, "." and ":" (frequency text before it is parsed).
QString keep_digits_dot(const QString& text);

// Talkgroup IDs: digits, "*", "-" and "i"; a leading "I" moves to the end as "i".
// The second argument is accepted for existing callers and has no effect.
QString clean_tgid(const QString& text, qint16 unused = 0);

// Digits and "-".
QString keep_digits_minus(const QString& text);

} // namespace qurel::core
