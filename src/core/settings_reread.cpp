#include "core/settings_reread.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>

namespace qurel::core {

namespace {

constexpr qint64 kNsPerMs = 1000000;

qint64 msecs_of(const struct timespec& t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / kNsPerMs; }

} // namespace

SettingsFileSeen settings_file_seen(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {true, qint64(st.st_size), msecs_of(st.st_mtim)};
}

void make_settings_read_again(const QString& path, const SettingsFileSeen& seen) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) return; // QSettings reads a new file anyway
    qint64 msecs = msecs_of(st.st_mtim) + 1;
    if (seen.exists && seen.size == qint64(st.st_size) && seen.msecs == msecs) ++msecs;
    struct timespec times[2];
    times[0] = st.st_atim; // the access time as it was (both given: a change of the file's
                           // times, not of its content, as a watcher sees it)
    times[1].tv_sec = time_t(msecs / 1000);
    times[1].tv_nsec = long(msecs % 1000) * kNsPerMs;
    ::utimensat(AT_FDCWD, name.constData(), times, 0);
}

} // namespace qurel::core
