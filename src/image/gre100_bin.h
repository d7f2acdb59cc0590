// The JIX100 ".bin" file: a 40-byte header beginning "JIX100", then image records 1 to 116.
#pragma once

#include "core/namespaces.h"
#include "image/bin_file.h"

#include <QByteArray>
#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class Gre100Image;

inline constexpr int kBin100HeaderSize = 40;
inline constexpr int kBin100FileSize = 3752; // header and 116 records of 32 bytes
inline constexpr char kBin100Tag[] = "JIX100";

// Any header is taken; records 1 to 116 follow it.
extern const BinFormat kBin100Format;

// The whole file: the header, then every record padded with blanks or cut to 32 bytes.
QByteArray bin100_bytes(const Gre100Image& image);

// Writes the file in one piece. A write that fails is reported, the old file stays and
// data_modified keeps its value; true when written (data_modified is then cleared).
bool save_bin100(const QString& path, const Gre100Image& image);

// Reads records 1 to 116 of a file into the image (records 0 and 117 stay). Any header is
// taken, and a longer file is read up to its byte 3,752. A file that cannot be read or is
// shorter than 3,752 bytes leaves the image alone and gives the message for the user.
BinRead read_bin100(const QString& path, Gre100Image& image);

// File > Open of a ".bin" file: reads it into the image and decodes it into the document.
// A file that is refused is reported and decodes nothing, so the document stays as it was.
BinRead load_bin100(const QString& path, Document& doc, Gre100Image& image);

} // namespace qurel::image
