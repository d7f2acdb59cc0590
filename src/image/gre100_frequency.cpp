/*
 * Converts between frequency text in MHz and the three-byte count stored in channel slots and
 * priority fields. Encoding chooses the air-band or the plain step by the whole MHz, and decoding
 * leaves that choice to raw3_to_mhz_100.
 */
#include "image/gre100_frequency.h"

#include "core/lenient_number.h"
#include "core/raw_codecs.h"

#include <cmath>

namespace qurel::image {

namespace {

constexpr double kAirBaseHz = 108000000;
constexpr double kAirStepHz = 8333.3333333;
constexpr double kCountLimit = 16777216; // 2^24

} // namespace

std::optional<quint32> gre100_count(const QString& mhz) {
    const auto value = convert_number(mhz);
    // A NaN would pass both range comparisons below and reach the integer cast.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    const double f = *value;
    const double whole = std::floor(f);
    const bool air = whole >= 108 && whole <= 136;
    // In the air band 108.1 MHz lies 12 steps above the base and gives 86412.
    double count = round_half_even(air ? kAirFirstCount100 + (f * 1000000 - kAirBaseHz) / kAirStepHz
                                       : f * 100000 / 125);
    // 136.9959 MHz and above would round past the last air-band channel onto a count that
    // means 112.350 MHz: they take the last channel, 136.9917 MHz.
    if (air && count > kAirLastCount100) count = kAirLastCount100;
    // The count must fit three bytes, because a slot's fourth byte holds the flags.
    if (count < 0 || count >= kCountLimit) return std::nullopt;
    return quint32(count);
}

QByteArray gre100_count_bytes(quint32 count) {
    QByteArray out(3, '\0');
    out[0] = char(count & 0xFF);
    out[1] = char((count >> 8) & 0xFF);
    out[2] = char((count >> 16) & 0xFF);
    return out;
}

QString gre100_freq_text(quint32 count) {
    return raw3_to_mhz_100(int(count & 0xFF), int((count >> 8) & 0xFF), int((count >> 16) & 0xFF));
}

} // namespace qurel::image
