#include "core/raw_codecs.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/program_state.h"

#include <QLocale>
#include <cmath>

namespace qurel::core {

namespace {

constexpr qint16 kModel250Hz = 96;
constexpr qint16 kModel1250Hz = 100;

// Air band as the 625 Hz models code it: half 8.33 kHz steps from 108 MHz at this count.
constexpr double kAirBase625 = 172800;
constexpr double kAirHalfStepHz = 4166.6666666;
constexpr double kAirHalfStepKHz = 4.16666666666667;
// The last count that coding writes: 136.999... MHz rounds up to it.
constexpr double kAirLast625 = 179760;

// Air band of the 250 Hz coding: whole 8.33 kHz steps from 108 MHz at this count.
constexpr double kAirBase250 = 393216;
constexpr double kAirStepHz = 8333.3333333;

// Air band of model 100: whole 8.33 kHz steps from 108 MHz (86400 × 1.25 kHz).
constexpr double kAirFirst100 = 86400;
constexpr double kAirLast100 = 89879;
constexpr double kAirStepKHz = 8.33333333333333;

bool in_air_band(double mhz) {
    const double whole = std::floor(mhz);
    return whole >= 108 && whole <= 136;
}

// The count split into bytes, low byte first; no value when it does not fit.
std::optional<QByteArray> count_bytes(double count, int bytes) {
    const double n = round_half_even(count);
    if (!std::isfinite(n) || n < 0 || n >= std::ldexp(1.0, 8 * bytes)) return std::nullopt;
    auto rest = static_cast<quint32>(n);
    QByteArray out;
    for (int i = 0; i < bytes; ++i, rest >>= 8)
        out.append(char(rest & 0xff));
    return out;
}

// Reads the text as a number and codes count(value) into bytes; an empty text gives zeros.
template <typename CountFn>
std::optional<QByteArray> encode(const QString& text, int bytes, CountFn count) {
    if (text.isEmpty()) return QByteArray(bytes, '\0');
    const auto value = convert_number(text);
    if (!value) return std::nullopt;
    return count_bytes(count(*value), bytes);
}

// A frequency in MHz as 8 characters with four decimals, less its leading zeros.
QString mhz_text(double mhz) {
    QString number = written_as_number(mhz);
    QString t = format_freq(number, 8, 5);
    if (t.startsWith(u"00")) t.remove(0, 2);
    if (t.startsWith(u'0')) t.remove(0, 1);
    return t;
}

} // namespace

std::optional<QByteArray> mhz_to_raw3(const QString& mhz) {
    const qint16 model = state().modelnumber;
    return encode(mhz, 3, [model](double f) {
        if (model == kModel250Hz) return f * 100000 / 25;
        if (model == kModel1250Hz) return f * 100000 / 125;
        if (in_air_band(f)) return (f * 1000000 - 108000000) / kAirHalfStepHz + kAirBase625;
        return f * 1000000 / 625;
    });
}

std::optional<QByteArray> mhz_to_raw3_air(const QString& mhz) {
    return encode(mhz, 3, [](double f) {
        if (in_air_band(f)) return (f * 1000000 - 108000000) / kAirStepHz + kAirBase250;
        return f * 100000 / 25;
    });
}

std::optional<QByteArray> num_to_raw2(const QString& number) {
    return count_bytes(leading_number(number), 2);
}

std::optional<QByteArray> khz_to_raw2(const QString& khz) {
    return encode(khz, 2, [](double f) { return f * 1000 / 625; });
}

std::optional<QByteArray> khz_to_raw1_250(const QString& khz) {
    return encode(khz, 1, [](double f) { return f * 100 / 25; });
}

std::optional<QByteArray> khz_to_raw2_250(const QString& khz) {
    return encode(khz, 2, [](double f) { return f * 100 / 25; });
}

QString raw3_to_mhz(int lo, int mid, int hi) {
    const double n = lo + 256.0 * mid + 65536.0 * hi;
    if (state().modelnumber == kModel250Hz) return mhz_text(n * 25 / 100000);
    if (n >= kAirBase625 && n <= kAirLast625)
        return mhz_text(((n - kAirBase625) * kAirHalfStepKHz + 108000) / 1000);
    return mhz_text(n * 625 / 1000000);
}

QString raw3_to_mhz_100(int lo, int mid, int hi) {
    const double n = lo + 256.0 * mid + 65536.0 * hi;
    if (n >= kAirFirst100 && n <= kAirLast100)
        return mhz_text(((n - kAirFirst100) * kAirStepKHz + 108000) / 1000);
    return mhz_text(n * 125 / 100000);
}

QString raw2_to_khz(int lo, int hi) {
    const double n = lo + 256.0 * hi;
    const double khz = state().modelnumber == kModel250Hz ? n * 25 / 100 : n * 625 / 1000;
    QString number = written_as_number(khz);
    return format_freq(number, 4, 3);
}

bool decimal_comma() { return QLocale().toString(2.0 / 3.0).contains(u','); }

} // namespace qurel::core
