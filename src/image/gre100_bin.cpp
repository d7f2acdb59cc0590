#include "image/gre100_bin.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "image/gre100_decode.h"
#include "image/gre100_layout.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString kSaveTitle = QStringLiteral("Save File");
const QString kOpenTitle = QStringLiteral("Open File");

QByteArray header() {
    QByteArray h = QByteArray(kBin100Tag) + " - PSR-100/WS1010 memory image";
    h.truncate(kBin100HeaderSize);
    return h.leftJustified(kBin100HeaderSize, ' ');
}

} // namespace

QByteArray bin100_bytes(const Gre100Image& image) {
    QByteArray out = header();
    out.reserve(kBin100FileSize);
    for (int r = kGre100FirstRecord; r <= kGre100LastRecord; ++r)
        out.append(image.record(r).leftJustified(kGre100RecordSize, ' ', true));
    return out;
}

bool save_bin100(const QString& path, const Gre100Image& image) {
    QSaveFile file(path);
    const QByteArray bytes = bin100_bytes(image);
    const bool ok =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok) {
        prompter().message(QStringLiteral("The file could not be saved: ") +
                               QDir::toNativeSeparators(path) + QStringLiteral("\n") +
                               file.errorString(),
                           kSaveTitle);
        return false;
    }
    set_data_modified(0);
    return true;
}

bool read_bin100(const QString& path, Gre100Image& image, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("This file cannot be read: ") + QDir::toNativeSeparators(path);
        return false;
    }
    const QByteArray bytes = file.read(kBin100FileSize);
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("This file cannot be read: ") + QDir::toNativeSeparators(path);
        return false;
    }
    if (bytes.size() < kBin100FileSize) {
        error = QStringLiteral("File format error, this is not a JIX100 bin file.");
        return false;
    }
    for (int r = kGre100FirstRecord; r <= kGre100LastRecord; ++r)
        image.set_record(
            r, bytes.mid(kBin100HeaderSize + (r - 1) * kGre100RecordSize, kGre100RecordSize));
    return true;
}

bool load_bin100(const QString& path, Document& doc, Gre100Image& image) {
    QString error;
    if (!read_bin100(path, image, error)) {
        prompter().message(error, kOpenTitle);
        return true;
    }
    decode_image100(image, doc);
    return false;
}
