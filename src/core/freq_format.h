// Fixed-shape frequency texts: format_freq, the step and offset cells, and the plain decimal
// writing and reading the frequency check uses without allocating.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace qurel::core {

// Brings a decimal number text to a fixed shape: leading blanks and zeros go, a point is
// added when missing, zeros are put in front until the point stands at point_pos (1-based)
// and appended until the text is digits + 1 long. The caller's text keeps that padded form;
// the result is its first digits + 1 characters (cut, never rounded): 146.52549 with 8 and 5
// gives 0146.5254. Frequencies use "." whatever the locale.
QString format_freq(QString& text, qint16 digits, qint16 point_pos);

// A channel-step cell in kHz: 2.5 kHz and 3.125 kHz multiples are kept (on model 200 also
// 1 kHz and 8.33 kHz ones), others become 2.5 kHz or go down to a multiple of 5 kHz; at most
// 100 kHz. The cell becomes its plain decimal form. Returns "5.000", "12.500" ..., or an
// empty text for an empty cell.
QString check_step(QString& cell);

// An offset cell in MHz: the cell keeps only digits, "." and ":", at most 159 MHz; returns the
// three-decimal form ("12.500"), or an empty text when nothing remains.
QString check_offset(QString& cell);

// Room for any double written by plain_decimal, with its terminating NUL.
inline constexpr int kPlainDecimalSize = 360;

// value written as text (the shortest form of at most 15 significant digits, "." as the
// point, no exponent: the same text as written_as_text) into buf, NUL-terminated; returns
// its length. Works in any C locale and does not allocate.
int plain_decimal(double value, char (&buf)[kPlainDecimalSize]);

// value written as text and read back: what a frequency becomes when it is kept as a text.
double settle_decimal(double value);

// Reads a text made of digits with at most one "." (at least one digit) as a number, in any
// locale; no value for anything else (":", a second point, NUL, letters, an empty text).
std::optional<double> read_plain_number(QStringView text);

// The frequency in MHz in the shape of the frequency check: format_freq with the point at
// position 5 and the given digits (8, 9 or 10), then one leading "0" removed and after that
// a leading "00": 29 gives "029.0000", 5.5 gives "5.5000", 146.52 gives "146.5200".
QString shaped_mhz(double mhz, int digits);

} // namespace qurel::core
