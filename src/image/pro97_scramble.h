// The PRO-97 upload frames: each image record scrambled with a table of 64 constants and its
// own check values. The constants are the radio's; the program knows them only when they are
// given to it in the settings, and refuses the upload until then.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace qurel::image {

class Gre97Image;

inline constexpr int kScrambleEntries = 64;
inline constexpr int kPro97FrameSize = 68;
inline constexpr int kPro97Baud = 19200;
inline constexpr char kPro97FrameMark = 0x55;
// Sent once before the frames.
inline const QByteArray kPro97StartCommand = QByteArray::fromHex("552903CDAB");

// Where the table is given: section "com", key "pro97table", 128 hexadecimal digits (blanks
// and commas between them are allowed), entry 1 first.
inline constexpr char kScrambleSection[] = "com";
inline constexpr char kScrambleKey[] = "pro97table";

using ScrambleTable = std::array<quint8, kScrambleEntries>;

// The table of a text of 64 hexadecimal byte values; none for anything else.
std::optional<ScrambleTable> parse_scramble_table(const QString& text);
// The table given in the settings; none while it is not known.
std::optional<ScrambleTable> scramble_table97();
// Stores a table in the settings.
void store_scramble_table97(const ScrambleTable& table);

// One frame: 0x55, byte j of the record XOR entry j XOR (S mod 256) XOR X, then S mod 256,
// S div 256 and X, with S the sum and X the exclusive or of the record's plain bytes. A
// record is padded with blanks or cut to 64 bytes first.
QByteArray scramble_frame97(QByteArrayView record, const ScrambleTable& table);
// The record back from a frame (what the radio does); none for a frame of the wrong size.
std::optional<QByteArray> descramble_frame97(QByteArrayView frame, const ScrambleTable& table);

// What the transfer sends for a PRO-97 upload: the 795 frames in order, or, while the table
// is not known, no frames and the message for the user.
struct Pro97Upload {
    QList<QByteArray> frames;
    QString refusal;
    bool ready() const { return refusal.isEmpty(); }
};
Pro97Upload pro97_upload_frames(const Gre97Image& image, const std::optional<ScrambleTable>& table);

// The message of a refused PRO-97 upload.
QString pro97_refusal_text();

} // namespace qurel::image
