// The number converter's two conversions and the input each of its rows accepts.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::tools {

// Longest input of the decimal and the hexadecimal row.
inline constexpr int kDecimalDigits = 7;
inline constexpr int kHexDigits = 4;

// The decimal text written in upper-case hexadecimal without leading zeros ("0000255" gives
// "FF"); an empty text, or one that is no whole number of at most 32 bits, gives "".
QString decimal_to_hex(const QString& text);

// The hexadecimal text (0-9, A-F, a-f) as a decimal number; "", "SRCH" and a text with any
// other character give "".
QString hex_to_decimal(const QString& text);

// Whether a whole text (typed or pasted) may stand in the decimal or hexadecimal input.
bool decimal_input_ok(const QString& text);
bool hex_input_ok(const QString& text);

} // namespace qurel::tools
