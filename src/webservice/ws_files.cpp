#include "webservice/ws_files.h"

#include <QFile>
#include <QStringEncoder>

bool append_to_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QByteArray log_bytes(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        QStringEncoder one("windows-1252");
        const QByteArray b = one(QStringView(&c, 1));
        out += (one.hasError() || b.isEmpty()) ? QByteArray("?") : b;
    }
    return out;
}
