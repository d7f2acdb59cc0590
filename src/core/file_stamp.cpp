#include "core/file_stamp.h"

#include <QFile>
#include <algorithm>
#include <sys/stat.h>

namespace qurel::core {

namespace {

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

} // namespace

FileStamp file_stamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return FileStamp{};
    // A write in place changes the modification time, a replacement the inode, and either
    // changes the status time; the latest of the two times is kept.
    const qint64 changed = std::max(nanoseconds(st.st_mtim), nanoseconds(st.st_ctim));
    return FileStamp{true, quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), changed};
}

} // namespace qurel::core
