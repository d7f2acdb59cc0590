/*
 * Builds a file's stamp from one stat call, which follows a symbolic link to its target.
 */
#include "core/file_stamp.h"

#include <QFile>
#include <sys/stat.h>

namespace qurel::core {

FileStamp file_stamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    // The seconds are widened to 64 bits before scaling; 2 s and 5 ns give 2000000005.
    return FileStamp{true, quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size),
                     qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

} // namespace qurel::core
