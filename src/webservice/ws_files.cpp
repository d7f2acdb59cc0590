/*
 * Appends bytes to files, moving a log to a sibling file before it outgrows its limit. log_bytes
 * encodes text for the log; append_to_log checks the size, renames if needed and ends in
 * append_to_file.
 */
#include "webservice/ws_files.h"

#include "core/windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qurel::webservice {

bool append_to_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString rolled_log_path(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString name = suffix.isEmpty()
                             ? info.fileName() + QStringLiteral(".old")
                             : info.completeBaseName() + QStringLiteral(".old.") + suffix;
    return info.dir().filePath(name);
}

bool append_to_log(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // An empty log is never rolled, so a single entry above the limit is still written; a sum of
    // exactly kMaxLogBytes stays in place.
    if (info.exists() && info.size() > 0 && info.size() + bytes.size() > kMaxLogBytes) {
        const QString rolled = rolled_log_path(path);
        // QFile::rename does not overwrite, so the earlier rolled file has to go first.
        QFile::remove(rolled);
        if (!QFile::rename(path, rolled)) return false; // never let the log grow unbounded
    }
    return append_to_file(path, bytes);
}

QByteArray log_bytes(const QString& text) {
    return to_windows1252(text, nullptr, Unencodable::PerUnit);
}

} // namespace qurel::webservice
