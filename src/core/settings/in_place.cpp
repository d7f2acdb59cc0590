#include "core/settings/in_place.h"

#include "core/settings/companions.h"
#include "core/settings/new_file.h"
#include "core/settings/open_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qurel::core {

namespace {

// The whole content of the plain file at path, or false (errno says why; a file that became
// another kind meanwhile, a FIFO, is none).
bool read_whole(const QByteArray& path, QByteArray& content) {
    const OpenFile opened(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (opened.fd() < 0) return false;
    struct stat st {};
    if (::fstat(opened.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return false;
    }
    content.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(opened.fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0;
        content.append(buffer, n);
    }
}

// Writes content over the file at path, in place, all of it on the disk; false where it could
// not (errno says why).
bool overwrite(const QByteArray& path, const QByteArray& content) {
    const OpenFile opened(::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    return opened.fd() >= 0 && write_all(opened.fd(), content, 0) &&
           ::ftruncate(opened.fd(), content.size()) == 0 && ::fsync(opened.fd()) == 0;
}

// Keeps content whole beside the file under earlier (nameless until it is whole, else made
// under save_name), with the file's permissions; false where it could not (errno says why).
bool keep_earlier(const QByteArray& file, const QByteArray& content, const QByteArray& earlier,
                  const QByteArray& save_name) {
    struct stat st {};
    if (::stat(file.constData(), &st) != 0) return false;
    NewFile kept(QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath()), save_name,
                 st.st_mode & 0666);
    if (kept.fd() < 0) return false;
    ::fchmod(kept.fd(), st.st_mode & 0666); // (as the file, whatever the umask)
    if (!write_all(kept.fd(), content) || ::fsync(kept.fd()) != 0 ||
        (kept.nameless() ? !kept.take_name(earlier)
                         : std::rename(save_name.constData(), earlier.constData()) != 0)) {
        kept.discard(save_name);
        return false;
    }
    return true;
}

QString earlier_left(const QByteArray& earlier, int error) {
    return could_not_write(QStringLiteral("a save that was cut off left its earlier content in "
                                          "%1, which could not be put back (%2): put it back in "
                                          "place of the file yourself, or remove it")
                               .arg(QFile::decodeName(earlier), system_error(error)));
}

} // namespace

SettingsWrite write_in_place(const QByteArray& file, const QByteArray& content,
                             const QByteArray& save_name) {
    const QByteArray earlier = settings_earlier_name_of(file);
    QByteArray before;
    if (!read_whole(file, before) || !keep_earlier(file, before, earlier, save_name))
        return write_failed(errno);
    if (!overwrite(file, content)) {
        const int error = errno;
        if (!overwrite(file, before)) return {false, earlier_left(earlier, errno)};
        ::unlink(earlier.constData());
        return write_failed(error);
    }
    ::unlink(earlier.constData());
    return {true, QString()};
}

QString put_back_earlier(const QByteArray& file) {
    const QByteArray earlier = settings_earlier_name_of(file);
    struct stat st {};
    if (::lstat(earlier.constData(), &st) != 0) return QString();
    QByteArray content;
    if (!S_ISREG(st.st_mode)) return earlier_left(earlier, EINVAL);
    if (::lstat(file.constData(), &st) != 0) // (the file itself removed meanwhile)
        return std::rename(earlier.constData(), file.constData()) == 0
                   ? QString()
                   : earlier_left(earlier, errno);
    if (!read_whole(earlier, content) || !overwrite(file, content))
        return earlier_left(earlier, errno);
    ::unlink(earlier.constData());
    return QString();
}

QString settings_content_path(const QString& file) {
    // (a file that is no link lies where its name says: the earlier content is beside it)
    struct stat st {};
    QByteArray target = QFile::encodeName(file);
    if (::lstat(target.constData(), &st) != 0 || S_ISLNK(st.st_mode)) {
        const SettingsTarget followed = settings_target(file);
        if (!followed.problem.isEmpty()) return file;
        target = QFile::encodeName(followed.path);
    }
    const QByteArray earlier = settings_earlier_name_of(target);
    return ::lstat(earlier.constData(), &st) == 0 && S_ISREG(st.st_mode)
               ? QFile::decodeName(earlier)
               : file;
}

} // namespace qurel::core
