// The lenient number rules the program's texts rely on: leading number, whole-text
// conversion, rounding half to even, 16-bit overflow and the shortest number texts.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace qurel::core {

// The leading number of a text: blanks, tabs and line feeds are skipped, then an optional
// sign, digits with at most one point and an optional exponent ("E" or "D") are read;
// "&H" or "&O" start a hexadecimal or octal number. Reading stops at the first other
// character; a text that does not start with a number reads as 0 (".5" 0.5, "12:30" 12).
double leading_number(QStringView text);

// The whole text as a number, with "." as the decimal point whatever the locale: blanks
// around it, a sign, digits with at most one point, an exponent, or "&H"/"&O" forms.
// Anything else, or an empty text, fails.
std::optional<double> convert_number(QStringView text);

// Nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double round_half_even(double value);

// Rounded half to even into a 16-bit or 32-bit integer; no value when it overflows.
std::optional<qint16> to_int16(double value);
std::optional<qint32> to_int32(double value);

// The shortest decimal form (at most 15 significant digits), no exponent, no blank, "."
// as the point: 0.6, 6250, -12.5.
QString written_as_text(double value);

// As written_as_text, but a blank before a number that is not negative and no zero before
// the point of a fraction: " 12.5", " .6", "-.5".
QString written_as_number(double value);

} // namespace qurel::core
