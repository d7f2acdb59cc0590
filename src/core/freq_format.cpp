#include "core/freq_format.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/text_clean.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace qurel::core {

namespace {

// Drops one leading "0" and, after that, a leading "00" (the frequency check's order).
void drop_leading_zeros(const char*& s, int& n) {
    if (n > 0 && s[0] == '0') {
        ++s;
        --n;
    }
    if (n > 1 && s[0] == '0' && s[1] == '0') {
        s += 2;
        n -= 2;
    }
}

// Drops a leading "00", or else a leading "0" (the step and offset cells' order).
QString drop_cell_zeros(QString r) {
    if (r.startsWith(QLatin1String("00")))
        r.remove(0, 2);
    else if (r.startsWith(u'0'))
        r.remove(0, 1);
    return r;
}

bool is_multiple(double n, double of) { return std::fmod(n, of) == 0; }

} // namespace

QString format_freq(QString& text, qint16 digits, qint16 point_pos) {
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'0'))
        ++start;
    QString t = text.mid(start);
    if (!t.contains(u'.')) t += u'.';
    const qsizetype p = t.indexOf(u'.') + 1;
    if (p < point_pos) t.prepend(QString(point_pos - p, u'0'));
    if (t.size() < qsizetype(digits) + 1) t += QString(qsizetype(digits) + 1 - t.size(), u'0');
    text = t;
    return t.left(std::max<qsizetype>(0, qsizetype(digits) + 1));
}

QString check_step(QString& cell) {
    if (cell.isEmpty()) return {};
    if (const auto v = convert_number(cell)) cell = keep_digits_dot(written_as_number(*v));
    if (cell.isEmpty()) return {};

    QString t = cell;
    if (std::floor(leading_number(t)) > 100) t = QStringLiteral("100");
    if (const auto v = convert_number(t)) t = written_as_text(*v * 1000); // Hz
    const double hz = round_half_even(leading_number(t));
    bool acceptable = is_multiple(hz, 2500) || is_multiple(hz, 3125);
    if (state().modelnumber == 200)
        acceptable = acceptable || is_multiple(hz, 1000) || is_multiple(hz, 8330);
    if (!acceptable) {
        const auto v = convert_number(t);
        if (!v || *v < 2500) // a failed test counts as true
            t = QStringLiteral("2500");
        else
            t = written_as_number(std::floor(std::floor(leading_number(t)) / 5000) * 5000);
    }
    if (const auto v = convert_number(t)) t = written_as_text(*v / 1000);
    QString r = format_freq(t, 6, 4);
    if (r.startsWith(QLatin1String("00"))) r.remove(0, 2);
    if (r.startsWith(u'0')) r.remove(0, 1);
    return r;
}

QString check_offset(QString& cell) {
    if (cell.isEmpty()) return {};
    cell = keep_digits_dot(cell);
    if (cell.isEmpty()) return {};
    QString t = cell;
    if (std::floor(leading_number(t)) > 159) t = QStringLiteral("159");
    if (const auto v = convert_number(t)) t = written_as_number(*v);
    return drop_cell_zeros(format_freq(t, 6, 4));
}

int plain_decimal(double value, char (&buf)[kPlainDecimalSize]) {
    if (value == 0 || !std::isfinite(value)) {
        buf[0] = '0';
        buf[1] = '\0';
        return 1;
    }
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(14 - magnitude, 0, 330);
    char* const last = buf + kPlainDecimalSize - 1;
    // The shortest text that reads back as the value, when it has no more decimals than that,
    // is the rounded text too: it lies within half a unit in the last place of the value
    // (under 10^-16 of it), while texts with that many decimals lie at least 10^-15 of the
    // value apart, so none other is as near. This holds for a normal value whose decimals are
    // not held to their bounds.
    if (std::isnormal(value) && decimals == 14 - magnitude) {
        const auto [end, ec] = std::to_chars(buf, last, value, std::chars_format::fixed);
        const char* const point = std::find(buf, end, '.');
        if (ec == std::errc() && (point == end || end - point - 1 <= decimals)) {
            *end = '\0';
            return int(end - buf);
        }
    }
    const auto [end, ec] = std::to_chars(buf, last, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) {
        buf[0] = '0';
        buf[1] = '\0';
        return 1;
    }
    int n = int(end - buf);
    if (std::find(buf, buf + n, '.') != buf + n) {
        while (n > 0 && buf[n - 1] == '0')
            --n;
        if (n > 0 && buf[n - 1] == '.') --n;
    }
    if (n == 2 && buf[0] == '-' && buf[1] == '0') {
        buf[0] = '0';
        n = 1;
    }
    buf[n] = '\0';
    return n;
}

double settle_decimal(double value) {
    // A whole number is written without decimals, digit for digit, and reads back as itself
    // (a negative zero as zero).
    if (std::isfinite(value) && std::trunc(value) == value) return value == 0 ? 0.0 : value;
    char buf[kPlainDecimalSize];
    const int n = plain_decimal(value, buf);
    double out = 0;
    std::from_chars(buf, buf + n, out);
    return out;
}

std::optional<double> read_plain_number(QStringView text) {
    constexpr qsizetype kShort = 96;
    char small[kShort + 2];
    std::string large;
    char* out = small;
    if (text.size() > kShort) {
        large.resize(size_t(text.size()) + 2);
        out = large.data();
    }
    // "5." and ".5" are numbers: the digits around the point are written out in full.
    qsizetype n = 0;
    bool point = false;
    bool digit = false;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digit = true;
        } else if (c == u'.' && !point) {
            point = true;
            if (n == 0) out[n++] = '0';
        } else {
            return std::nullopt;
        }
        out[n++] = char(c.unicode());
    }
    if (!digit) return std::nullopt;
    if (out[n - 1] == '.') --n;
    double value = 0;
    const auto [end, ec] = std::from_chars(out, out + n, value);
    if (ec != std::errc() || end != out + n)
        return std::nullopt; // out of range too: no frequency is that large or that fine
    return value;
}

QString shaped_mhz(double mhz, int digits) {
    constexpr int kPoint = 5;
    char num[kPlainDecimalSize];
    const int len = plain_decimal(mhz, num);
    const char* s = num;
    int n = len;
    while (n > 0 && (*s == ' ' || *s == '0')) {
        ++s;
        --n;
    }
    const char* dot = std::find(s, s + n, '.');
    const bool has_point = dot != s + n;
    const int p = int(dot - s) + 1; // 1-based place of the point, also when it is added
    const int pad = std::max(0, kPoint - p);

    char out[64];
    const int total = std::clamp(digits + 1, 0, int(sizeof out));
    for (int k = 0; k < total; ++k) {
        const int j = k - pad;
        if (j < 0)
            out[k] = '0';
        else if (j < n)
            out[k] = s[j];
        else if (j == n && !has_point)
            out[k] = '.';
        else
            out[k] = '0';
    }
    const char* r = out;
    int rn = total;
    drop_leading_zeros(r, rn);
    return QString::fromLatin1(r, rn);
}

} // namespace qurel::core
