// Whole files: read with a size limit, or written atomically through QSaveFile (every write
// and the final flush checked before the new file replaces the old one); texts in
// Windows-1252.
#pragma once

#include "core/windows1252.h"

#include <QByteArray>
#include <QString>

namespace qurel::core {

// The largest file the readers take whole; far above any real document of the program.
inline constexpr qint64 kMaxReadBytes = 16 * 1024 * 1024;

// What a write did: ok, or the system's reason in error.
struct FileWrite {
    bool ok = false;
    bool opened = false; // false: the file could not be created at all
    bool lossy = false;  // some characters were written as "?"
    QString error;
};

// Writes the bytes as the whole new content of the file. The old file stays as it was
// until the new one is complete: a write or flush that fails (a full disk) is reported and
// the new content is thrown away.
FileWrite write_file_bytes(const QString& path, const QByteArray& bytes);

// The same for a text, encoded as Windows-1252.
FileWrite write_text_file(const QString& path, const QString& text);

// What a read gave: the whole file's bytes, or why there are none.
struct FileRead {
    enum class Outcome {
        Read,
        CannotRead, // missing or unreadable; the system's reason in error
        TooLarge,   // larger than the limit; nothing was read
    };
    Outcome outcome = Outcome::CannotRead;
    QByteArray bytes;
    QString error;
    qint64 size = 0; // the file's size when known
    bool ok() const { return outcome == Outcome::Read; }
};

// Reads the whole file; a file larger than max_bytes is refused before reading it.
FileRead read_file_bytes(const QString& path, qint64 max_bytes = kMaxReadBytes);

// The message for a file refused as too large: names the file and both sizes.
QString too_large_message(const QString& path, qint64 size, qint64 max_bytes = kMaxReadBytes);

} // namespace qurel::core
