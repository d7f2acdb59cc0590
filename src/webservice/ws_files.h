// The logs the web-service client appends to (the fault log), in Windows-1252; the
// description copy is replaced through core's atomic writer.
#pragma once

#include <QByteArray>
#include <QString>

// Appends bytes, creating the file when missing; false when any write fails.
bool append_to_file(const QString& path, const QByteArray& bytes);

// The text in Windows-1252; characters the code page lacks become "?".
QByteArray log_bytes(const QString& text);
