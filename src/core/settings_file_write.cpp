#include "core/settings_file_write.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qurel::core {

namespace {

// Links followed at most, as the system follows them.
constexpr int kMostLinks = 40;

QString system_error(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

SettingsWrite cannot_write(int error) {
    return {false, QStringLiteral("the file could not be written: ") + system_error(error)};
}

// The file path names once its links are followed; a link to a file not made yet names that
// file.
QString followed(const QString& path) {
    QFileInfo info(path);
    for (int hops = 0; hops < kMostLinks && info.isSymLink(); ++hops)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

QString save_name_of(const QString& target) { return target + QStringLiteral(".saving"); }

bool write_all(int fd, const QByteArray& content) {
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

// The new content's file, made in the folder of the file it replaces: nameless until it is
// whole, where the file system can (a kill leaves nothing then), else under the save name.
struct NewFile {
    int fd = -1;
    bool nameless = false;

    NewFile(const QByteArray& folder, const QByteArray& save_name, mode_t mode) {
        fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        nameless = fd >= 0 && ::access("/proc/self/fd", X_OK) == 0;
        if (fd >= 0 && !nameless) ::close(fd);
        if (!nameless)
            fd = ::open(save_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }
    ~NewFile() {
        if (fd >= 0) ::close(fd);
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Gives the whole file the save name (it has it already where it was made with it).
    bool name(const QByteArray& save_name) const {
        if (!nameless) return true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, save_name.constData(),
                        AT_SYMLINK_FOLLOW) == 0;
    }
};

// The old file's permissions and group for the new one (a settings file shared by a group
// stays shared); what this user may not give it is left as it is.
void keep_access(int fd, const struct stat& old) {
    ::fchmod(fd, old.st_mode & 07777);
    struct stat now {};
    if (::fstat(fd, &now) != 0 || now.st_gid == old.st_gid) return;
    [[maybe_unused]] const int refused = ::fchown(fd, uid_t(-1), old.st_gid);
}

} // namespace

QString settings_save_name(const QString& path) { return save_name_of(followed(path)); }

SettingsWrite replace_settings_file(const QString& path, const QByteArray& content) {
    const QString target = followed(path);
    const QByteArray native = QFile::encodeName(target);
    const QByteArray save_name = QFile::encodeName(save_name_of(target));
    struct stat old {};
    const bool existed = ::stat(native.constData(), &old) == 0;
    // (as this process may write it: a check with the real user's rights lets root through
    // where it gave up the right to override a file's mode)
    if (existed && ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        return cannot_write(errno);
    // What a save cut off before it replaced the file left (only a save of this file makes the
    // name, and the caller holds its lock).
    ::unlink(save_name.constData());
    NewFile file(QFile::encodeName(QFileInfo(target).absolutePath()), save_name,
                 existed ? 0600 : 0666);
    if (file.fd < 0) return cannot_write(errno);
    if (existed) keep_access(file.fd, old);
    if (!write_all(file.fd, content) || ::fsync(file.fd) != 0 || !file.name(save_name)) {
        const int error = errno;
        if (!file.nameless) ::unlink(save_name.constData());
        return cannot_write(error);
    }
    if (std::rename(save_name.constData(), native.constData()) != 0) {
        const int error = errno;
        ::unlink(save_name.constData());
        return cannot_write(error);
    }
    return {true, QString()};
}

} // namespace qurel::core
