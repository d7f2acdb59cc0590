// Reading a text file for the CSV mapper: bytes to characters, characters to lines, with caps
// on the number of lines, the length of a line and the size of the file, and a refusal of files
// that hold no text.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qurel::tools {

// At most this many lines are taken from a file.
inline constexpr int kMaxFileLines = 14501;

// A line longer than this is no line of a channel list.
inline constexpr int kMaxLineChars = 4096;

// A file larger than this is no channel list and is not read at all.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// The file's characters: UTF-16 or UTF-32 when the bytes start with their byte-order mark,
// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark dropped), Windows-1252
// otherwise.
QString decode_file_text(const QByteArray& bytes);

// In a text, no stretch of this many characters holds more than kMaxStretchControls control
// characters other than TAB, CR and LF; binary data (after a text head, say) does.
inline constexpr int kTextStretchChars = 256;
inline constexpr int kMaxStretchControls = 16;

// False when the file holds no text: anywhere in the text a NUL, a surrogate without its
// other half (a UTF-16 file cannot hold one) or a stretch with too many control characters,
// or most of its characters other than CR and LF control characters other than TAB. One pass.
bool looks_like_text(QStringView text);

struct FileLines {
    QStringList lines;
    bool capped = false; // lines past kMaxFileLines were left out
    int long_line = 0;   // the number (from 1) of a line longer than kMaxLineChars; 0: none
};

// The non-empty lines of the text. CR, LF and any run of them end a line; a TAB reads as a
// blank; other control characters are dropped. A line that holds nothing but TABs and
// dropped characters is empty. The lines stop before a line longer than kMaxLineChars, whose
// number (CR LF, CR and LF each ending one line) is given.
FileLines split_file_lines(const QString& text);

// What reading a file gave: its lines, or the message that says why there are none.
struct LinesRead {
    bool ok = false;
    FileLines lines;
    QString error;
};

LinesRead read_file_lines(const QString& path);

} // namespace qurel::tools
