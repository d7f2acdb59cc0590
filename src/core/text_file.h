// Whole text files in Windows-1252: read and decoded, or encoded and written through
// QSaveFile so that a failed write leaves the old file whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The text as Windows-1252 bytes; a character the code page lacks becomes "?" and sets
// *lossy when given.
QByteArray to_windows1252(const QString& text, bool* lossy = nullptr);

QString from_windows1252(const QByteArray& bytes);

// What a write did: ok, or the system's reason in error.
struct FileWrite {
    bool ok = false;
    bool opened = false; // false: the file could not be created at all
    bool lossy = false; // some characters were written as "?"
    QString error;
};

// Writes the bytes as the whole new content of the file; the old file stays as it was
// until the new one is complete.
FileWrite write_file_bytes(const QString& path, const QByteArray& bytes);

// The same for a text, encoded as Windows-1252.
FileWrite write_text_file(const QString& path, const QString& text);

// The whole file's bytes; no value (and the reason in *error) when it cannot be read.
std::optional<QByteArray> read_file_bytes(const QString& path, QString* error = nullptr);
