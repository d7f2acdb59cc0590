// The upload frames of the two families and the check of a received download stream.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <vector>

namespace qurel::transfer {

struct Variant100;

// The 16-bit sum of a record's bytes, each taken unsigned.
quint16 frame_sum(QByteArrayView record);
// The exclusive or of a record's bytes.
quint8 frame_xor(QByteArrayView record);

// "U", the record, its sum low byte first (35 bytes for a 32-byte record).
QByteArray build_frame100(QByteArrayView record);
// "U", the record, its sum low byte first and its exclusive or (68 bytes for a 64-byte record).
QByteArray build_frame300(QByteArrayView record);

// What a received download stream holds: frames of "U", 32 data bytes and their sum, one right
// after the other from the first mark after the lead-in.
struct StreamCheck {
    enum class Verdict {
        Good,
        Nothing,
        Short,
        Long,
        Corrupt,
        OtherModel // damaged for the model chosen, but whole frames for another
    };
    Verdict verdict = Verdict::Nothing;
    int frames = 0;                  // whole frames after the first mark
    int skipped = 0;                 // bytes between the lead-in and the first mark
    int trailing = 0;                // bytes after the last whole frame
    QList<int> bad_frames;           // 1-based frames whose mark or sum is wrong
    std::vector<QByteArray> records; // the 32 data bytes of every whole frame, in order

    bool good() const { return verdict == Verdict::Good; }
};

// Checks a stream against the frame count a variant sends (frames_min to frames_max). Past
// frames_max a frame whose check fails ends the frames: the rest are further bytes.
StreamCheck check_stream(QByteArrayView stream, int lead_in, int frames_min, int frames_max);

// Checks a download stream against the variant chosen; a stream that is damaged for it but
// whose frames line up, whole and checked, from another variant's lead-in is OtherModel.
StreamCheck check_download(QByteArrayView stream, const Variant100& chosen);

// The message for a stream that is not good (empty for a good one); the document is never
// changed by such a stream, and the message says so. Unless all_arrived, the stream was
// checked while the radio may still have been sending, and its counts are lower bounds.
QString stream_failure_text(const StreamCheck& check, int received, int frames_min,
                            bool all_arrived);

} // namespace qurel::transfer
