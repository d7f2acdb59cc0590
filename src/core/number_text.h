// Number texts of input boxes: clamping a numeric text into a range, reading hexadecimal.
#pragma once

#include <QString>

namespace qurel::core {

// Brings text to its leading number, raised to min and lowered to max, and returns it; the
// caller's text holds the same. An empty text stays empty and gives default written as text.
QString clamp_text(QString& text, qint16 min, qint32 max, qint16 deflt);

// The value of a hexadecimal text (0-9, A-F, a-f; the last character counts 1).
struct HexNumber {
    enum class Kind {
        Number,  // value holds the number
        Empty,   // an empty text or "SRCH" in any case: no number
        Invalid, // a character that is no hexadecimal digit, or a value too large
    };
    Kind kind = Kind::Empty;
    double value = 0;
};
HexNumber hex_to_dec(const QString& text);

} // namespace qurel::core
