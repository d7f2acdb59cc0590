// The files the web-service client writes: the description copy (whole, replaced atomically)
// and the fault log (appended), in Windows-1252 where they are text.
#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file with bytes; the old file stays whole unless every write and the flush
// succeeded. (Kept here until the program-wide atomic writer serves this layer.)
bool write_whole_file(const QString& path, const QByteArray& bytes);

// Appends bytes, creating the file when missing; false when any write fails.
bool append_to_file(const QString& path, const QByteArray& bytes);

// The text in Windows-1252; characters the code page lacks become "?".
QByteArray log_bytes(const QString& text);
