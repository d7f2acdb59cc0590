// Airband 8.33 kHz channel names (118.010 stands for 118.00833 MHz) and the 8.33 kHz mark
// that keeps such channels off the 12.5 and 25 kHz airband rasters.
#pragma once

#include <QStringView>

namespace qurel::core {

struct AirbandName {
    double working = 0; // the working value (100 Hz units), the channel's frequency if converted
    bool converted = false; // the value was a channel name
    bool marked = false;    // the frequency is taken as an 8.33 kHz channel
};

// value: the cleaned frequency text in MHz (digits with one point at most); airband: its
// value in 100 Hz units; working: the working value so far. A name of three integer digits
// between 118 and 135 MHz (both excluded) is converted on models 100, 125, 245, 370 and 1030
// when round_euro ("Round Euro Airband steps") is on; otherwise the value is marked when it
// ends like an 8.33 kHz channel ("083", "166", ... "916").
AirbandName airband_channel_name(QStringView value, double airband, double working, qint16 model,
                                 bool round_euro);

// The last three characters of value are those of an 8.33 kHz channel.
bool has_833_ending(QStringView value);

} // namespace qurel::core
