/*
 * Makes the 68-byte upload frames from the image's records and reverses them. The table comes from
 * the settings as hex text, is checked by the parser, and is then handed to the frame functions by
 * the caller. Without a table the upload result holds a refusal text and no frames.
 */
#include "image/pro97_scramble.h"

#include "core/settings/store.h"
#include "core/settings/writes.h"
#include "image/gre97_layout.h"

#include <QRegularExpression>

namespace qurel::image {

namespace {

constexpr int kRecordSize = 64;

} // namespace

std::optional<ScrambleTable> parse_scramble_table(const QString& text) {
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[\\s,]")));
    static const QRegularExpression kHex(QStringLiteral("^[0-9A-Fa-f]{128}$"));
    // This check must come before fromHex, which drops characters it does not know: a shorter
    // result would make the loop below read past its end.
    if (!kHex.match(digits).hasMatch()) return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(digits.toLatin1());
    ScrambleTable t{};
    for (int j = 0; j < kScrambleEntries; ++j)
        t[size_t(j)] = quint8(bytes[j]);
    return t;
}

std::optional<ScrambleTable> scramble_table97() {
    // The fallback "x" is not hexadecimal, so a missing key parses to no table.
    return parse_scramble_table(read_setting(QString::fromLatin1(kScrambleKey), QStringLiteral("x"),
                                             QString::fromLatin1(kScrambleSection)));
}

void store_scramble_table97(const ScrambleTable& table) {
    QByteArray bytes;
    for (quint8 b : table)
        bytes.append(char(b));
    settings_change([&bytes] {
        write_setting(QString::fromLatin1(kScrambleKey), QString::fromLatin1(bytes.toHex()),
                      QString::fromLatin1(kScrambleSection));
    });
}

// The sum and exclusive or are taken over the padded plain record, before scrambling. For 64
// blanks the sum is 2048 (0x0800) and the exclusive or 0, so each data byte is 0x20 XOR its table
// entry and the frame ends in 00 08 00.
QByteArray scramble_frame97(QByteArrayView record, const ScrambleTable& table) {
    const QByteArray r = record.toByteArray().leftJustified(kRecordSize, ' ', true);
    quint32 sum = 0;
    quint8 x = 0;
    for (char c : r) {
        sum += quint8(c);
        x ^= quint8(c);
    }
    QByteArray frame;
    frame.reserve(kPro97FrameSize);
    frame.append(kPro97FrameMark);
    for (int j = 0; j < kRecordSize; ++j)
        frame.append(char(quint8(r[j]) ^ table[size_t(j)] ^ quint8(sum & 0xFF) ^ x));
    frame.append(char(sum & 0xFF));
    // 64 bytes sum to at most 16320, so the high part fits one byte.
    frame.append(char(sum >> 8));
    frame.append(char(x));
    return frame;
}

// Works because the low sum byte and the exclusive or are sent unscrambled, at offsets 65 and 67.
// Only the frame's length decides whether a record is returned; the mark and the high sum byte are
// not read.
std::optional<QByteArray> descramble_frame97(QByteArrayView frame, const ScrambleTable& table) {
    if (frame.size() != kPro97FrameSize) return std::nullopt;
    const quint8 low = quint8(frame[kRecordSize + 1]), x = quint8(frame[kRecordSize + 3]);
    QByteArray r;
    for (int j = 0; j < kRecordSize; ++j)
        r.append(char(quint8(frame[j + 1]) ^ table[size_t(j)] ^ low ^ x));
    return r;
}

// Must never be empty, since Pro97Upload::ready() takes an empty refusal as permission to send.
QString pro97_refusal_text() {
    const QString section = QString::fromLatin1(kScrambleSection);
    const QString key = QString::fromLatin1(kScrambleKey);
    return QStringLiteral("The PRO-97/PRO-2055 upload is not available: the radio's scrambling "
                          "table is not known to this program. Give its 64 values as 128 "
                          "hexadecimal digits, entry 1 first: close the program and, ") +
           settings_by_hand_advice(section, key, QStringLiteral("0123..."),
                                   QStringLiteral("The row of digits"));
}

Pro97Upload pro97_upload_frames(const Gre97Image& image,
                                const std::optional<ScrambleTable>& table) {
    Pro97Upload up;
    if (!table) {
        up.refusal = pro97_refusal_text();
        return up;
    }
    // Records count from 1; record 0 and those after 795 are not sent.
    for (int r = 1; r <= kGre97Records; ++r)
        up.frames << scramble_frame97(image.record(r), *table);
    return up;
}

} // namespace qurel::image
