/*
 * Converts typed number texts: decimal ones through the lenient reader, hexadecimal ones digit by
 * digit.
 */
#include "core/number_text.h"

#include "core/lenient_number.h"

#include <cmath>

namespace qurel::core {

QString clamp_text(QString& text, qint16 min, qint32 max, qint16 deflt) {
    if (text.isEmpty()) return written_as_text(deflt);
    text = written_as_text(leading_number(text));
    if (leading_number(text) < min) text = written_as_text(min);
    // Checked last, so max wins if min is the greater.
    if (leading_number(text) > max) text = written_as_text(max);
    return text;
}

HexNumber hex_to_dec(const QString& text) {
    if (text.isEmpty() || text.compare(u"SRCH", Qt::CaseInsensitive) == 0) return {};
    double result = 0;
    double weight = 1;
    // From the last digit leftwards, the weight growing 16-fold: "1F" gives 15 + 1 * 16 = 31.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'A' && c <= u'F')
            digit = c.unicode() - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            digit = c.unicode() - u'a' + 10;
        if (digit < 0) return {HexNumber::Kind::Invalid, 0};
        result += digit * weight;
        weight *= 16;
    }
    // From the 257th digit the weight is infinite, and a 0 digit times it gives NaN; both are
    // refused here.
    if (!std::isfinite(result)) return {HexNumber::Kind::Invalid, 0};
    return {HexNumber::Kind::Number, result};
}

} // namespace qurel::core
