/*
 * Conversions between decimal and hexadecimal text answer a text they cannot convert with an empty
 * string, and two checks tell the input rows which texts may stand in them.
 */
#include "tools/converter/number_convert.h"

#include "core/number_text.h"

#include <algorithm>
#include <limits>

namespace qurel::tools {

namespace {

bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

// The hexadecimal row also takes the blank, as its key filter always did.
bool is_hex_key(QChar c) {
    return is_digit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f') || c == u' ';
}

} // namespace

QString decimal_to_hex(const QString& text) {
    // The digit test comes first because toULongLong by itself would also take surrounding blanks
    // and a plus sign.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), is_digit)) return QString();
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // 4294967295 still gives FFFFFFFF, while 4294967296 gives an empty text.
    if (!ok || value > std::numeric_limits<quint32>::max()) return QString();
    return QString::number(value, 16).toUpper();
}

QString hex_to_decimal(const QString& text) {
    const HexNumber number = hex_to_dec(text);
    if (number.kind != HexNumber::Kind::Number) return QString();
    return QString::number(qulonglong(number.value));
}

// An empty text passes here and in hex_input_ok, so a box can be cleared.
bool decimal_input_ok(const QString& text) {
    return text.size() <= kDecimalDigits && std::all_of(text.begin(), text.end(), is_digit);
}

bool hex_input_ok(const QString& text) {
    return text.size() <= kHexDigits && std::all_of(text.begin(), text.end(), is_hex_key);
}

} // namespace qurel::tools
