// Frequency, offset and step values of the radios' memory images as little-endian counts.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qurel::core {

// Encoders read the text with "." as the decimal point and return the count's bytes, low
// byte first. An empty text gives zero bytes; an unreadable text or a count that does not fit
// the bytes (negative, or too large) gives no value. Counts are rounded half to even.

// 3 bytes of a frequency in MHz, in the unit of the current model: 250 Hz on model 96,
// 1.25 kHz on model 100, else 625 Hz with 108-136.x MHz coded as air band in half
// 8.33 kHz steps from the count 172800.
std::optional<QByteArray> mhz_to_raw3(const QString& mhz);

// 3 bytes in 250 Hz units with 108-136.x MHz coded in whole 8.33 kHz steps from 393216.
std::optional<QByteArray> mhz_to_raw3_air(const QString& mhz);

// 2 bytes of the leading number of the text.
std::optional<QByteArray> num_to_raw2(const QString& number);

// 2 bytes of a kHz value in 625 Hz units.
std::optional<QByteArray> khz_to_raw2(const QString& khz);

// 1 or 2 bytes of a kHz value in 250 Hz units.
std::optional<QByteArray> khz_to_raw1_250(const QString& khz);
std::optional<QByteArray> khz_to_raw2_250(const QString& khz);

// Decoders take byte values 0-255, low byte first, and give a frequency text with four
// decimals and no leading zeros (146.5200, 27.1850, 0.0000).

// The current model's 3-byte count as MHz; on the 625 Hz models the air-band counts that
// mhz_to_raw3 writes (172800 to 179760) read back as air band.
QString raw3_to_mhz(int lo, int mid, int hi);

// Model 100's 3-byte count: 1.25 kHz units, 86400 to 89879 whole 8.33 kHz air-band steps.
QString raw3_to_mhz_100(int lo, int mid, int hi);

// A 2-byte count as kHz with two decimals (12.50, 05.00): 250 Hz units on model 96, else 625 Hz.
QString raw2_to_khz(int lo, int hi);

// Whether the user's locale writes numbers with a decimal comma.
bool decimal_comma();

} // namespace qurel::core
