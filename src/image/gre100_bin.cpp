/*
 * Binds the general bin file code to one image type by a single format description. Loading runs
 * from file to image to document, and the document is decoded only after a successful read.
 */
#include "image/gre100_bin.h"

#include "image/gre100_decode.h"
#include "image/gre100_layout.h"

namespace qurel::image {

// The empty variants list means that the record count is always the one given here. That field is
// a count, so the last record's number fits it only with numbering from 1.
const BinFormat kBin100Format{
    .header_size = kBin100HeaderSize,
    .write_tag = kBin100Tag,
    .notice = "- PSR-100/WS1010 memory image",
    .first_record = kGre100FirstRecord,
    .records = kGre100LastRecord,
    .variants = {},
    .format_error = "File format error, this is not a JIX100 bin file.",
};

QByteArray bin100_bytes(const Gre100Image& image) { return bin_bytes(image, kBin100Format); }

bool save_bin100(const QString& path, const Gre100Image& image) {
    return save_bin(path, image, kBin100Format);
}

BinRead read_bin100(const QString& path, Gre100Image& image) {
    return read_bin(path, image, kBin100Format);
}

BinRead load_bin100(const QString& path, Document& doc, Gre100Image& image) {
    const BinRead read = read_bin100(path, image);
    report_bin_read(read);
    if (read.loaded()) decode_image100(image, doc);
    return read;
}

} // namespace qurel::image
