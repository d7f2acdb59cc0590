#include "core/text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qurel::core {

namespace {
constexpr char kCodePage[] = "windows-1252";

// The code page and Latin-1 agree on every character but those of U+0080 to U+009F.
bool same_in_latin1(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF)) return false;
    }
    return true;
}
} // namespace

QByteArray to_windows1252(const QString& text, bool* lossy) {
    if (same_in_latin1(text)) return text.toLatin1();
    QStringEncoder encode(kCodePage);
    QByteArray out = encode(text);
    if (!encode.hasError()) return out;
    if (lossy) *lossy = true;
    // Again character by character, so that what the code page lacks becomes "?".
    out.clear();
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        QStringEncoder one(kCodePage);
        const QByteArray b = one(QStringView(text).mid(i, n));
        out += one.hasError() ? QByteArray("?") : b;
        i += n - 1;
    }
    return out;
}

QString from_windows1252(const QByteArray& bytes) {
    QStringDecoder decode(kCodePage);
    return decode(bytes);
}

FileWrite write_file_bytes(const QString& path, const QByteArray& bytes) {
    FileWrite result;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    result.opened = true;
    // commit() does not report a flush that fails, so the flush is checked here first.
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        result.error = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

FileWrite write_text_file(const QString& path, const QString& text) {
    bool lossy = false;
    const QByteArray bytes = to_windows1252(text, &lossy);
    FileWrite result = write_file_bytes(path, bytes);
    result.lossy = lossy;
    return result;
}

FileRead read_file_bytes(const QString& path, qint64 max_bytes) {
    FileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    result.size = file.size();
    if (result.size > max_bytes) {
        result.outcome = FileRead::Outcome::TooLarge;
        result.error = too_large_message(path, result.size, max_bytes);
        return result;
    }
    // A file that grows meanwhile (or a device that reports no size) stops past the limit.
    constexpr qint64 kChunk = 64 * 1024;
    while (!file.atEnd() && result.bytes.size() <= max_bytes) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty()) break;
        result.bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        result.bytes.clear();
        return result;
    }
    if (result.bytes.size() > max_bytes) {
        result.outcome = FileRead::Outcome::TooLarge;
        result.size = result.bytes.size();
        result.error = too_large_message(path, result.size, max_bytes);
        result.bytes.clear();
        return result;
    }
    result.outcome = FileRead::Outcome::Read;
    return result;
}

QString too_large_message(const QString& path, qint64 size, qint64 max_bytes) {
    return QStringLiteral("This file is too large to be read (%1 bytes, at most %2 bytes): %3")
        .arg(size)
        .arg(max_bytes)
        .arg(QDir::toNativeSeparators(path));
}

} // namespace qurel::core
