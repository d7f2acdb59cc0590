#include "webservice/ws_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace qurel::webservice {

namespace {

// Each character of Windows-1252 with its byte, read once from the code page's own decoder:
// a single-byte code page encodes a character to the byte that decodes to it.
const QHash<char16_t, char>& cp1252_bytes() {
    static const QHash<char16_t, char> table = [] {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder("windows-1252");
        const QString chars = decoder(all);
        QHash<char16_t, char> out;
        if (decoder.hasError() || chars.size() != all.size()) return out;
        for (int b = 0; b < 256; ++b)
            if (chars[b] != QChar::ReplacementCharacter) out.insert(chars[b].unicode(), char(b));
        return out;
    }();
    return table;
}

} // namespace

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
    if (info.exists() && info.size() > 0 && info.size() + bytes.size() > kMaxLogBytes) {
        const QString rolled = rolled_log_path(path);
        QFile::remove(rolled);
        if (!QFile::rename(path, rolled)) return false; // never let the log grow unbounded
    }
    return append_to_file(path, bytes);
}

QByteArray log_bytes(const QString& text) {
    const QHash<char16_t, char>& table = cp1252_bytes();
    QByteArray out(text.size(), '?');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto found = table.constFind(text[i].unicode());
        if (found != table.cend()) out[i] = *found;
    }
    return out;
}

} // namespace qurel::webservice
