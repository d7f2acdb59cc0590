// The frequency count of the PSR-100/WS1010 image: 1.25 kHz steps, with the air band
// 108-136.x MHz counted in 8.33 kHz steps from the count 86400.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace qurel::image {

inline constexpr quint32 kAirFirstCount100 = 86400;
inline constexpr quint32 kAirLastCount100 = 89879;

// The count of a frequency text in MHz ("." as the point): when the whole MHz are 108 to
// 136, 86400 + (Hz - 108 MHz) / 8333.3333333 (at most 89879), else MHz x 100000 / 125;
// rounded half to even. None for a text that is not a number, or a count below 0 or above 3 bytes.
std::optional<quint32> gre100_count(const QString& mhz);

// The count's 3 bytes, low byte first.
QByteArray gre100_count_bytes(quint32 count);

// The frequency text of a count (86400 to 89879 as air band), four decimals cut, not
// rounded: 117216 gives 146.5200, 0 gives 0.0000.
QString gre100_freq_text(quint32 count);

} // namespace qurel::image
