// The ".bin" file of a record image: a text header of fixed size, then the records of the
// image byte for byte, with the variants a family's tags select.
#pragma once

#include "core/namespaces.h"
#include "image/record_image.h"

#include <QString>
#include <span>

namespace qurel::image {

// A header tag and the number of records (from BinFormat::first_record on) a file with it holds.
struct BinVariant {
    const char* tag;
    int records;
};

struct BinFormat {
    int header_size = 40;
    const char* write_tag = ""; // written at the start of every header ...
    const char* notice = "";    // ... after a blank, the rest padded with blanks
    int first_record = 1;       // the first record stored
    int records = 0;            // records written
    // The tags a reader looks for anywhere in the header; empty: any header is taken and the
    // file holds `records` records.
    std::span<const BinVariant> variants;
    const char* format_error = ""; // the message for a file the reader refuses
};

// What a read did.
struct BinRead {
    enum class Outcome {
        Loaded, // the file's records are in the image
        Failed, // nothing changed; error holds the message for the user
    };
    Outcome outcome = Outcome::Failed;
    QString error;
    int records = 0; // records taken from the file
    bool loaded() const { return outcome == Outcome::Loaded; }
};

// The whole file: the header, then every record padded with blanks or cut to its size.
QByteArray bin_bytes(const RecordImage& image, const BinFormat& format);

// Reads a file's records into the image. A file that cannot be read, whose header holds no
// tag of the format, or that is shorter than its tag says is refused and changes nothing;
// bytes past the records are ignored (and not read).
BinRead read_bin(const QString& path, RecordImage& image, const BinFormat& format);

// Writes the file in one piece: a write that fails is reported ("The file could not be
// saved: " with the path and the reason, titled "Save File"), the old file stays and
// data_modified keeps its value; true when written (data_modified is then cleared).
bool save_bin(const QString& path, const RecordImage& image, const BinFormat& format);

// The message of a refused read shown to the user, titled "Open File".
void report_bin_read(const BinRead& read);

} // namespace qurel::image
