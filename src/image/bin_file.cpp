/*
 * Turns a record image into a fixed-size text header followed by equal-sized records, and back, as
 * a BinFormat describes. Reading checks the header and fetches the whole body before it touches
 * the image, so a refused file leaves the image as it was. Saving builds all bytes in memory,
 * writes them at once and clears the modified flag only on success. Failures of a save are shown
 * here, while a failed read is handed back for report_bin_read().
 */
#include "image/bin_file.h"

#include "core/program_state.h"
#include "core/services.h"
#include "core/modified_flag.h"
#include "core/text_file.h"

#include <QDir>
#include <QFile>

namespace qurel::image {

namespace {

const QString kSaveTitle = QStringLiteral("Save File");
const QString kOpenTitle = QStringLiteral("Open File");

// Cut first, then padded, so the result is exactly header_size bytes whatever the length of tag
// and notice; the records start at that offset.
QByteArray header(const BinFormat& f) {
    QByteArray h = QByteArray(f.write_tag) + ' ' + f.notice;
    h.truncate(f.header_size);
    return h.leftJustified(f.header_size, ' ');
}

// The records a header announces; none when it holds no tag of the format.
std::optional<int> records_of(const QByteArray& head, const BinFormat& f) {
    // The first variant in list order whose tag occurs wins, so a tag that contains another one
    // must stand before it.
    if (f.variants.empty()) return f.records;
    for (const BinVariant& v : f.variants)
        if (head.contains(v.tag)) return v.records;
    return std::nullopt;
}

BinRead refused(const QString& error) {
    BinRead r;
    r.error = error;
    return r;
}

} // namespace

QByteArray bin_bytes(const RecordImage& image, const BinFormat& format) {
    const int size = image.shape().record_size;
    QByteArray out = header(format);
    out.reserve(format.header_size + format.records * size);
    for (int r = format.first_record; r < format.first_record + format.records; ++r)
        out.append(image.record(r).leftJustified(size, ' ', true));
    return out;
}

BinRead read_bin(const QString& path, RecordImage& image, const BinFormat& format) {
    const QString unreadable =
        QStringLiteral("This file cannot be read: ") + QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refused(unreadable);
    const QByteArray head = file.read(format.header_size);
    if (file.error() != QFileDevice::NoError) return refused(unreadable);
    const auto records = records_of(head, format);
    // The length is tested too, because a format without variants yields a record count even for
    // an empty file.
    if (head.size() < format.header_size || !records)
        return refused(QString::fromLatin1(format.format_error));
    const int size = image.shape().record_size;
    // The count comes from the tag found, not from format.records; a variant with fewer records
    // leaves the image's later records untouched.
    const qint64 want = qint64(*records) * size;
    const QByteArray body = file.read(want);
    if (file.error() != QFileDevice::NoError) return refused(unreadable);
    if (body.size() < want) return refused(QString::fromLatin1(format.format_error));
    // Record i of the file starts at byte i * size of the body: with size 16, i = 2 takes bytes 32
    // to 47 and goes to first_record + 2.
    for (int i = 0; i < *records; ++i)
        image.set_record(format.first_record + i, body.mid(qsizetype(i) * size, size));
    BinRead r;
    r.outcome = BinRead::Outcome::Loaded;
    r.records = *records;
    return r;
}

bool save_bin(const QString& path, const RecordImage& image, const BinFormat& format) {
    const FileWrite w = write_file_bytes(path, bin_bytes(image, format));
    if (!w.ok) {
        prompter().message(QStringLiteral("The file could not be saved: ") +
                               QDir::toNativeSeparators(path) + QStringLiteral("\n") + w.error,
                           kSaveTitle);
        return false;
    }
    set_data_modified(0);
    return true;
}

void report_bin_read(const BinRead& read) {
    if (!read.loaded()) prompter().message(read.error, kOpenTitle);
}

} // namespace qurel::image
