/*
 * Moves whole files between disk and memory and hands back a result struct that carries the error
 * text. A text is first turned into Windows-1252 bytes and then takes the same write path as raw
 * bytes. Reads check the limit twice, by the reported size before reading and by the bytes
 * collected afterwards.
 */
#include "core/text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace qurel::core {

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
        // The reason is copied first, because cancelWriting() puts its own error text in its
        // place.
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
    // Set after the write, which returns a fresh result with lossy false; it is filled in even
    // when the write failed.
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
    // The buffer can pass the limit by one chunk at most, and the check after the loop then
    // refuses it; exactly max_bytes is still accepted.
    while (!file.atEnd() && result.bytes.size() <= max_bytes) {
        const QByteArray chunk = file.read(kChunk);
        // An empty chunk can mean the end or a failure; file.error() below tells which.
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
