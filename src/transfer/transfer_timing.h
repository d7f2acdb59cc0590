// The timing of the transfers: every wait and poll goes through one scale factor, so tests run
// the same steps faster than the radio's real pace.
#pragma once

#include "core/namespaces.h"

#include <algorithm>
#include <cmath>

namespace qurel::transfer {

struct TransferTiming {
    double scale = 1.0; // 1 is the radio's real pace

    // A wait in seconds as scaled milliseconds.
    int ms(double seconds) const { return std::max(0, int(std::lround(seconds * 1000 * scale))); }
};

// The timing new transfer windows and dialogs use (tests lower it).
TransferTiming& default_transfer_timing();

// The waits of the transfers, in seconds.
inline constexpr double kSettleWait = 2.0;   // after opening the port
inline constexpr double kCommandWait = 1.0;  // after the start command or the wake-up
inline constexpr double kFrameWait = 0.1;    // after each upload frame (and between wake bytes)
inline constexpr double kPollInterval = 2.0; // the download's poll
// After a download has reached its frame count, the line must stay quiet this long: a radio
// still sending at 480 bytes a second would have sent more meanwhile.
inline constexpr double kQuietAfterCount = 0.25;
// A radio that has sent nothing this long after the wake-up does not answer.
inline constexpr double kSilenceTimeout = 6.0;

} // namespace qurel::transfer
