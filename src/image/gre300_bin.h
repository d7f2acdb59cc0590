// The JIX300 ".bin" file of the PSR-300 family: a 40-byte header with the tag "JIX301" (813
// records, as written) or "JIX300" (798 records, read only), then the records.
#pragma once

#include "core/namespaces.h"
#include "image/bin_file.h"

#include <QByteArray>
#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class Gre300Image;

inline constexpr int kBin300FileSize = 40 + 813 * 64; // 52,072 bytes

extern const BinFormat kBin300Format;

QByteArray bin300_bytes(const Gre300Image& image);

// Writes records 1 to 813 in one piece; a failed write is reported and keeps data_modified.
bool save_bin300(const QString& path, const Gre300Image& image);

// Reads the file into the image and decodes it into the document. A "JIX300" file leaves
// records 799 to 813 at their factory contents (the band plans it lacks). A file that cannot
// be read, has neither tag, or is shorter than its tag says is reported with "File format
// error, this is not a JIX300 bin file." (or why it cannot be read); then neither the image
// nor the document changes.
BinRead load_bin300(const QString& path, Document& doc, Gre300Image& image);

} // namespace qurel::image
