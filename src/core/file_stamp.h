// Whether a file was written: a stamp of which file lies under a path, its size and the time of
// its last change, to compare before and after.
#pragma once

#include <QString>

namespace qurel::core {

struct FileStamp {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 changed_ns = 0; // the status change time, in nanoseconds

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file under path now; a missing or unreadable path gives the empty stamp. A
// file replaced by another (as a save replaces it), or written in place, gives another stamp.
FileStamp file_stamp(const QString& path);

} // namespace qurel::core
