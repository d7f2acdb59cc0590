// Reading a text file for the CSV mapper: bytes to characters, characters to lines, with a
// cap on the number of lines and on the size of the file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// At most this many lines are taken from a file.
inline constexpr int kMaxFileLines = 14501;

// A file larger than this is no channel list and is not read at all.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// The file's characters: UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark
// dropped), Windows-1252 otherwise.
QString decode_file_text(const QByteArray& bytes);

struct FileLines {
    QStringList lines;
    bool capped = false; // lines past kMaxFileLines were left out
};

// The non-empty lines of the text. CR, LF and any run of them end a line; a TAB reads as a
// blank; other control characters are dropped. A line that holds nothing but TABs and
// dropped characters is empty.
FileLines split_file_lines(const QString& text);

// What reading a file gave: its lines, or the message that says why there are none.
struct LinesRead {
    bool ok = false;
    FileLines lines;
    QString error;
};

LinesRead read_file_lines(const QString& path);
