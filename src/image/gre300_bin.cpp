/*
 * Saves and loads the image as a bin file by handing kBin300Format to the shared bin routines, and
 * decodes a loaded image into the document.
 */
#include "image/gre300_bin.h"

#include "image/gre300_decode.h"
#include "image/gre300_defaults.h"
#include "image/gre300_layout.h"

namespace qurel::image {

namespace {
constexpr BinVariant kVariants300[] = {{"JIX300", kGre300RecordsOld}, {"JIX301", kGre300Records}};
}

const BinFormat kBin300Format{
    .header_size = 40,
    .write_tag = "JIX301",
    .notice = "- PSR-300/PSR-400 memory image",
    .first_record = 1,
    .records = kGre300Records,
    .variants = kVariants300,
    .format_error = "File format error, this is not a JIX300 bin file.",
};

QByteArray bin300_bytes(const Gre300Image& image) { return bin_bytes(image, kBin300Format); }

bool save_bin300(const QString& path, const Gre300Image& image) {
    return save_bin(path, image, kBin300Format);
}

BinRead load_bin300(const QString& path, Document& doc, Gre300Image& image) {
    // The file is read into a copy, so a read that fails halfway cannot leave the caller's image
    // mixed.
    Gre300Image read_into = image;
    const BinRead read = read_bin(path, read_into, kBin300Format);
    report_bin_read(read);
    if (!read.loaded()) return read;
    // After a 798-record file the copy still holds the band plans of the previous image, so they
    // are replaced before decoding.
    if (read.records < kGre300Records) default_band_plan_records300(read_into);
    image = read_into;
    decode_image300(image, doc);
    return read;
}

} // namespace qurel::image
