// The logs the web-service client appends to (the fault log), in Windows-1252 and rolled over
// past a few MB; the description copy is replaced through core's atomic writer.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>

namespace qurel::webservice {

// Appends bytes, creating the file when missing; false when any write fails.
bool append_to_file(const QString& path, const QByteArray& bytes);

// The size a log may reach; past it the log is rolled over.
inline constexpr qint64 kMaxLogBytes = 4LL * 1024 * 1024;

// Where a rolled-over log goes: "faultlog.txt" becomes "faultlog.old.txt".
QString rolled_log_path(const QString& path);

// Appends bytes to the log at path. When the log would grow past kMaxLogBytes it first moves
// to rolled_log_path (replacing the earlier one), so the two files together stay bounded.
bool append_to_log(const QString& path, const QByteArray& bytes);

// The text in Windows-1252; every UTF-16 unit the code page lacks becomes "?".
QByteArray log_bytes(const QString& text);

} // namespace qurel::webservice
