#include "document/text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr char kCodePage[] = "windows-1252";
}

QByteArray to_windows1252(const QString& text, bool* lossy) {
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
    if (file.write(bytes) != bytes.size()) {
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

std::optional<QByteArray> read_file_bytes(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}
