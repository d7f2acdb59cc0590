// The stamp of a file as it lies on disk (identity, size, last change), to notice that
// another program wrote it since the last look.
#pragma once

#include <QString>
#include <QtGlobal>

namespace qurel::core {

struct FileStamp {
    bool exists = false;
    quint64 device = 0, inode = 0;
    qint64 size = 0;
    qint64 changed_ns = 0; // the last change of content or of the file's entry, nanoseconds

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file's stamp now; a missing file gives the stamp with exists false.
FileStamp file_stamp(const QString& path);

} // namespace qurel::core
