#include "rrsearch/search_freq.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"

namespace qurel::rrsearch {

namespace {

constexpr qint16 kPointPos = 5;
constexpr qint16 kFourDecimals = 8;
constexpr qint16 kFiveDecimals = 9;
constexpr int kKeptDecimals = 5;
// Endings of four-decimal 6.25 kHz channels that lost their last "5".
constexpr const char* kQuarterEndings[] = {"12", "62", "37", "87"};

// The number of digits typed after the point of the leading number.
int typed_decimals(const QString& typed) {
    const qsizetype point = typed.indexOf(u'.');
    if (point < 0) return 0;
    int n = 0;
    for (qsizetype i = point + 1; i < typed.size() && typed[i].isDigit(); ++i)
        ++n;
    return n;
}

} // namespace

QString normalise_search_freq(const QString& typed) {
    QString text = typed;
    if (typed_decimals(typed) >= kKeptDecimals) return format_freq(text, kFiveDecimals, kPointPos);
    QString shaped = format_freq(text, kFourDecimals, kPointPos);
    const QString ending = shaped.right(2);
    for (const char* e : kQuarterEndings)
        if (ending == QLatin1String(e)) return shaped + u'5';
    return shaped;
}

bool search_freq_usable(const QString& typed) {
    return !typed.isEmpty() && leading_number(typed) != 0;
}

} // namespace qurel::rrsearch
