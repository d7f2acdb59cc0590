#include "core/lenient_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qurel::core {

namespace {

bool is_skipped_blank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// 0-9 and A-F (either case) as 0..15; -1 for anything else.
int digit_value(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    const QChar u = c.toUpper();
    return (u >= u'A' && u <= u'F') ? u.unicode() - u'A' + 10 : -1;
}

// Reads "&H1F" or "&O17" style numbers; pos points at '&'. Returns the digits' value and
// moves pos past them; no value when there is no prefix.
std::optional<double> read_radix(QStringView t, qsizetype& pos) {
    if (pos + 1 >= t.size() || t[pos] != u'&') return std::nullopt;
    const QChar kind = t[pos + 1].toUpper();
    const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
    if (!base) return std::nullopt;
    pos += 2;
    double v = 0;
    while (pos < t.size()) {
        const int d = digit_value(t[pos]);
        if (d < 0 || d >= base) break;
        v = v * base + d;
        ++pos;
    }
    return v;
}

// Reads sign, digits, point and exponent from pos. When skipBlanks is set, blanks inside the
// number are passed over as the leading-number rule does. Returns the text read in C form.
QByteArray read_decimal(QStringView t, qsizetype& pos, bool skipBlanks, bool& anyDigit) {
    QByteArray out;
    auto skip = [&] {
        while (skipBlanks && pos < t.size() && is_skipped_blank(t[pos]))
            ++pos;
    };
    skip();
    if (pos < t.size() && (t[pos] == u'+' || t[pos] == u'-')) out += char(t[pos++].unicode());
    bool point = false;
    anyDigit = false;
    for (skip(); pos < t.size(); skip()) {
        const QChar c = t[pos];
        if (c >= u'0' && c <= u'9') {
            out += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !point) {
            out += '.';
            point = true;
        } else {
            break;
        }
        ++pos;
    }
    if (anyDigit && pos < t.size() && (t[pos].toUpper() == u'E' || t[pos].toUpper() == u'D')) {
        qsizetype p = pos + 1;
        QByteArray exp = "e";
        if (p < t.size() && (t[p] == u'+' || t[p] == u'-')) exp += char(t[p++].unicode());
        bool expDigit = false;
        while (p < t.size() && t[p] >= u'0' && t[p] <= u'9') {
            exp += char(t[p++].unicode());
            expDigit = true;
        }
        if (expDigit) {
            out += exp;
            pos = p;
        }
    }
    return out;
}

// Reads the C-form text that read_decimal built; from_chars ignores the C locale, so a point
// stays a point whatever locale the application runs under.
double to_double(QByteArray c) {
    if (c.startsWith('+')) c.remove(0, 1);
    if (c.isEmpty() || c == "-" || c == "." || c == "-.") return 0;
    double v = 0;
    const auto [end, ec] = std::from_chars(c.constData(), c.constData() + c.size(), v);
    if (ec == std::errc::result_out_of_range) {
        if (c.contains("e-")) // too small: underflows to zero
            return 0;
        return c.startsWith('-') ? -HUGE_VAL : HUGE_VAL;
    }
    return v;
}

} // namespace

double leading_number(QStringView text) {
    qsizetype pos = 0;
    while (pos < text.size() && is_skipped_blank(text[pos]))
        ++pos;
    if (auto v = read_radix(text, pos)) return *v;
    bool anyDigit = false;
    return to_double(read_decimal(text, pos, true, anyDigit));
}

std::optional<double> convert_number(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    qsizetype pos = 0;
    if (t.startsWith(u'&')) {
        auto v = read_radix(t, pos);
        if (!v || pos == 2 || pos != t.size()) return std::nullopt;
        return v;
    }
    bool anyDigit = false;
    const QByteArray c = read_decimal(t, pos, false, anyDigit);
    if (!anyDigit || pos != t.size()) return std::nullopt;
    return to_double(c);
}

double round_half_even(double value) {
    return std::nearbyint(value); // the default rounding mode rounds halves to even
}

std::optional<qint16> to_int16(double value) {
    const double r = round_half_even(value);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0) return std::nullopt;
    return qint16(r);
}

std::optional<qint32> to_int32(double value) {
    const double r = round_half_even(value);
    if (!std::isfinite(r) || r < double(std::numeric_limits<qint32>::min()) ||
        r > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(r);
}

QString written_as_text(double value) {
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    // 15 significant digits, then the plain decimal form without trailing zeros.
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 14 - magnitude);
    QString s = QString::number(value, 'f', std::min(decimals, 330));
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    if (s == u"-0") s = QStringLiteral("0");
    return s;
}

QString written_as_number(double value) {
    QString s = written_as_text(value);
    if (s.startsWith(u"0."))
        s.remove(0, 1);
    else if (s.startsWith(u"-0."))
        s.remove(1, 1);
    return s.startsWith(u'-') ? s : u' ' + s;
}

} // namespace qurel::core
