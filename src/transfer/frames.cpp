/*
 * Builds upload frames and judges received download streams. Both rest on the same shape: a mark
 * byte, the record, and a 16-bit sum of the record sent low byte first. check_stream walks a
 * stream in fixed 35-byte steps and fills a StreamCheck with counts, records and a verdict.
 * check_download calls it for the chosen variant and, on a corrupt result, again with other
 * variants' lead-ins. stream_failure_text then turns the verdict and counts into the user's
 * message.
 */
#include "transfer/frames.h"

#include "image/gre100_layout.h"
#include "transfer/radio_variants.h"

namespace qurel::transfer {

namespace {

constexpr int kMarkBytes = 1;
constexpr int kSumBytes = 2;

// The sum covers the record alone, not the mark in front of it. A sum of 0x1FE0 goes out as E0,
// then 1F.
void append_sum(QByteArray& frame, QByteArrayView record) {
    const quint16 s = frame_sum(record);
    frame.append(char(s & 0xFF));
    frame.append(char(s >> 8));
}

// "1, 2, 5" with at most a few numbers, then "and n more".
QString frame_list(const QList<int>& frames) {
    constexpr int kShown = 8;
    QStringList parts;
    for (int i = 0; i < frames.size() && i < kShown; ++i)
        parts << QString::number(frames[i]);
    QString text = parts.join(QStringLiteral(", "));
    if (frames.size() > kShown) text += QStringLiteral(" and %1 more").arg(frames.size() - kShown);
    return text;
}

// "1 record", "116 records".
QString count_of(int n, const char* thing) {
    return QString::number(n) + u' ' + QLatin1String(thing) + QLatin1String(n == 1 ? "" : "s");
}

} // namespace

quint16 frame_sum(QByteArrayView record) {
    quint32 s = 0;
    for (char c : record)
        s += quint8(c);
    // Even 64 bytes of 0xFF add up to 16320, so the sum of a 32-byte or 64-byte record never
    // wraps.
    return quint16(s);
}

quint8 frame_xor(QByteArrayView record) {
    quint8 x = 0;
    for (char c : record)
        x ^= quint8(c);
    return x;
}

QByteArray build_frame100(QByteArrayView record) {
    QByteArray frame;
    frame.reserve(int(record.size()) + kMarkBytes + kSumBytes);
    frame.append(kFrameMark);
    frame.append(record);
    append_sum(frame, record);
    return frame;
}

QByteArray build_frame300(QByteArrayView record) {
    QByteArray frame = build_frame100(record);
    // The exclusive or goes after the sum and covers the record only, so the first 67 bytes match
    // what build_frame100 makes of the same 64-byte record.
    frame.append(char(frame_xor(record)));
    return frame;
}

StreamCheck check_stream(QByteArrayView stream, int lead_in, int frames_min, int frames_max) {
    StreamCheck c;
    using V = StreamCheck::Verdict;
    // An empty stream keeps the default verdict, Nothing, which sets silence apart from damage.
    if (stream.isEmpty()) return c;
    // A stream no longer than the lead-in has no place for a mark, so it counts as having none and
    // becomes Corrupt with no frames.
    const qsizetype first = lead_in < stream.size() ? stream.indexOf(kFrameMark, lead_in) : -1;
    if (first < 0) {
        c.skipped = int(std::max<qsizetype>(0, stream.size() - lead_in));
        c.verdict = V::Corrupt;
        return c;
    }
    c.skipped = int(first - lead_in);
    qsizetype pos = first;
    // There is no search for a new mark after a bad frame: the walk keeps its 35-byte step, so one
    // wrong byte spoils one frame, while a lost byte shifts the frames behind it.
    while (pos + kFrameSize100 <= stream.size()) {
        const QByteArrayView frame = stream.sliced(pos, kFrameSize100);
        const QByteArrayView data = frame.sliced(kMarkBytes, kGre100RecordSize);
        const quint16 sent =
            quint16(quint8(frame[kFrameSize100 - 2]) | (quint8(frame[kFrameSize100 - 1]) << 8));
        const bool bad = frame[0] != kFrameMark || sent != frame_sum(data);
        // Up to frames_max a bad frame is counted and reported. Beyond it, bytes that fail the
        // check end the walk and fall into trailing, whereas a frame that checks out is still
        // counted and makes the stream Long.
        if (bad && c.frames >= frames_max) break; // stray bytes after all the radio sends
        ++c.frames;
        if (bad) c.bad_frames << c.frames;
        // Bad frames are stored too, which keeps records[i] in step with frame i + 1.
        c.records.emplace_back(data.toByteArray());
        pos += kFrameSize100;
    }
    c.trailing = int(stream.size() - pos);
    // The order matters: damage outranks any count. With 116 to 117 frames allowed, 116 frames and
    // 10 further bytes are Short, since a 117th may be under way, but 117 frames and 10 bytes are
    // Long.
    if (c.skipped > 0 || !c.bad_frames.isEmpty())
        c.verdict = V::Corrupt;
    else if (c.frames > frames_max || (c.frames == frames_max && c.trailing > 0))
        c.verdict = V::Long;
    else if (c.frames < frames_min || c.trailing > 0)
        c.verdict = V::Short;
    else
        c.verdict = V::Good;
    return c;
}

StreamCheck check_download(QByteArrayView stream, const Variant100& chosen) {
    StreamCheck c = check_stream(stream, chosen.lead_in, chosen.frames_min, chosen.frames_max);
    // Good, Short and Long all mean the frames line up from the chosen lead-in, so other models
    // are tried for Corrupt alone.
    if (c.verdict != StreamCheck::Verdict::Corrupt) return c;
    for (int i = 0; i < kVariantCount100; ++i) {
        const Variant100& v = *variant100(i);
        // The same lead-in would start the search at the same byte and find the same first mark.
        if (v.lead_in == chosen.lead_in) continue;
        // A minimum of 1 lets a partial download still point to the other model; the test below
        // ignores this second verdict and looks at alignment and sums. Only the verdict is carried
        // over, so the counts in c stay those of the chosen variant.
        const StreamCheck other = check_stream(stream, v.lead_in, 1, v.frames_max);
        if (other.frames > 0 && other.skipped == 0 && other.bad_frames.isEmpty()) {
            c.verdict = StreamCheck::Verdict::OtherModel;
            break;
        }
    }
    return c;
}

QString stream_failure_text(const StreamCheck& c, int received, int frames_min, bool all_arrived) {
    using V = StreamCheck::Verdict;
    const QString kept = QStringLiteral(" Nothing was changed.");
    switch (c.verdict) {
    case V::Good:
        return QString();
    case V::Nothing:
        return QStringLiteral("The scanner did not answer. Check the cable and the port, switch "
                              "the scanner on and start the download again.") +
               kept;
    case V::Short:
        return QStringLiteral("The download is incomplete: %1 of %2 records arrived (%3 bytes).")
                   .arg(c.frames)
                   .arg(frames_min)
                   .arg(received) +
               kept;
    case V::Long:
        return QStringLiteral("The scanner sent more than this radio model holds: %1%2%3, %4 "
                              "expected. Check the radio model chosen.")
                   .arg(all_arrived ? QString() : QStringLiteral("at least "),
                        count_of(c.frames, "record"),
                        c.trailing > 0
                            ? QStringLiteral(" and ") + count_of(c.trailing, "further byte")
                            : QString(),
                        count_of(frames_min, "record")) +
               kept;
    case V::OtherModel:
        return QStringLiteral("The scanner's answer does not fit the radio model chosen: its "
                              "length and lead-in are those of another model. Choose the "
                              "scanner's model in this window and download again.") +
               kept;
    case V::Corrupt:
        // The most basic fault is named first: no frame at all, then stray bytes before good
        // frames, then failed checks. When bytes were skipped and checks failed as well, only the
        // failed records are listed.
        if (c.frames == 0)
            return QStringLiteral("The download is damaged: %1 bytes arrived but no record was "
                                  "found in them.")
                       .arg(received) +
                   kept;
        if (c.bad_frames.isEmpty())
            return QStringLiteral("The download is damaged: %1 unexpected bytes came before the "
                                  "first record.")
                       .arg(c.skipped) +
                   kept;
        return QStringLiteral("The download is damaged: the check of record %1 failed (%2 "
                              "records arrived).")
                   .arg(frame_list(c.bad_frames))
                   .arg(c.frames) +
               kept;
    }
    return QString();
}

} // namespace qurel::transfer
