// The radio variants of the PSR-100/WS1010 and PSR-300 families as the wire sees them: window
// captions, start commands, wake-up bytes, record counts and the shape of a download stream.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>

namespace qurel::transfer {

inline constexpr char kFrameMark = 0x55; // "U", first byte of every frame
inline constexpr qint32 kBaud4800 = 4800;
inline constexpr qint32 kBaud19200 = 19200;

// One PSR-100/WS1010 variant (the window's radio choice, index = sub_model 0 to 6).
struct Variant100 {
    const char* caption;
    QByteArray start_command; // sent before the first upload frame
    int upload_records;       // records 1 to n are sent
    bool ws1025;
    bool ws1010uk;
    QByteArray wake; // download wake-up bytes, sent 0.1 s apart
    int lead_in;     // download bytes before the first frame, never examined
    int frames_min;  // a complete download stream holds this many frames ...
    int frames_max;  // ... and at most this many
    int threshold;   // received count from which a quiet line ends the download
};

inline constexpr int kVariantCount100 = 7;

// The variant of a window choice; nullptr outside 0 to 6.
const Variant100* variant100(int index);

// One PSR-300 family choice of the window (its hidden option group).
struct Variant300 {
    const char* caption;
    QByteArray start_command; // empty: none is sent (the PRO-97 entry)
};
inline constexpr int kVariantCount300 = 5;
const Variant300* variant300(int index);

// Frame sizes of the two families.
inline constexpr int kFrameSize100 = 35;
inline constexpr int kFrameSize300 = 68;
inline constexpr int kRecords300 = 813;

} // namespace qurel::transfer
