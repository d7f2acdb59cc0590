#include "core/settings/file_write.h"
#include "core/settings/companions.h"
#include "core/settings/test_hooks.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qurel::core {

namespace {

// Links followed at most, as the system follows them.
constexpr int kMostLinks = 40;

QString system_error(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString not_written(const QString& why) {
    return QStringLiteral("the file could not be written: ") + why;
}

SettingsWrite cannot_write(int error) { return {false, not_written(system_error(error))}; }

// The folder path lies in, as it really is (its links followed); empty where it is not there.
QByteArray real_folder(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : path.left(slash);
    char real[PATH_MAX];
    if (!::realpath(folder.constData(), real)) return QByteArray();
    return QByteArray(real);
}

// Clears what a save cut off before it replaced the file left, and gives the name the new
// content takes: the fixed one, or this user's own where another user's file holds the fixed
// one (a sticky folder lets no other user remove it). Only a save of this file makes the
// names, and the caller holds its lock. Empty where neither name can be had.
QByteArray free_save_name(const QByteArray& target) {
    QByteArray chosen;
    for (const QByteArray& name :
         {settings_save_name_of(target), settings_user_save_name_of(target)}) {
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0 && ::unlink(name.constData()) != 0 &&
            S_ISDIR(st.st_mode))
            ::rmdir(name.constData()); // (an empty folder of that name)
        if (chosen.isEmpty() && ::lstat(name.constData(), &st) != 0 && errno == ENOENT)
            chosen = name;
    }
    return chosen;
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

// The names of the extended attributes of the file at path (open as fd where path is empty).
QList<QByteArray> attribute_names(const QByteArray& path, int fd = -1) {
    const auto list = [&](char* names, size_t size) {
        return path.isEmpty() ? ::flistxattr(fd, names, size)
                              : ::listxattr(path.constData(), names, size);
    };
    const ssize_t size = list(nullptr, 0);
    if (size <= 0) return {};
    QByteArray names(size, '\0');
    const ssize_t got = list(names.data(), size_t(names.size()));
    if (got <= 0) return {};
    names.truncate(got);
    QList<QByteArray> split = names.split('\0');
    split.removeAll(QByteArray());
    return split;
}

// The old file's owner, permissions, access list and other extended attributes for the new
// one, and none it lacks (an access list the folder gives new files by default): a settings
// file shared by a group stays shared, one root saves for its user stays the user's, and no
// one may do more with it than before. The owner is kept where this process may give it (root;
// a user who saves a group's file makes it the user's own, as any save that writes a new file
// does); an attribute this user may not set is left out.
void keep_access(int fd, const QByteArray& old, const struct stat& st) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
        struct stat now {};
        if (::fstat(fd, &now) == 0 && now.st_gid != st.st_gid) {
            [[maybe_unused]] const int refused = ::fchown(fd, uid_t(-1), st.st_gid);
        }
    }
    const QList<QByteArray> kept = attribute_names(old);
    for (const QByteArray& name : attribute_names(QByteArray(), fd))
        if (!kept.contains(name)) ::fremovexattr(fd, name.constData());
    ::fchmod(fd, st.st_mode & 07777);
    for (const QByteArray& name : kept) {
        const ssize_t length = ::getxattr(old.constData(), name.constData(), nullptr, 0);
        if (length < 0) continue;
        QByteArray value(length, '\0');
        if (::getxattr(old.constData(), name.constData(), value.data(), size_t(length)) != length)
            continue;
        ::fsetxattr(fd, name.constData(), value.constData(), size_t(length), 0);
    }
}

} // namespace

SettingsTarget settings_target(const QString& path) {
    QByteArray at = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QList<QByteArray> passed; // the links followed (at most 40)
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        const QByteArray folder = real_folder(at);
        if (folder.isEmpty())
            return {QString(), not_written(QStringLiteral("its folder is not there"))};
        const QByteArray name = at.mid(at.lastIndexOf('/') + 1);
        const QByteArray full = folder == "/" ? "/" + name : folder + '/' + name;
        struct stat st {};
        if (::lstat(full.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {QFile::decodeName(full), QString()};
        if (passed.contains(full))
            return {QString(), not_written(QStringLiteral("its links lead round in a loop"))};
        passed.append(full);
        char link[PATH_MAX];
        const ssize_t length = ::readlink(full.constData(), link, sizeof link);
        if (length <= 0 || size_t(length) >= sizeof link)
            return {QString(), not_written(system_error(errno))};
        const QByteArray to(link, length);
        at = to.startsWith('/') ? to : folder + '/' + to;
    }
    return {QString(), not_written(system_error(ELOOP))}; // (more links than the system follows)
}

namespace {

// Why the file a settings path leads to cannot be replaced now ("" where it can).
QString write_problem_of(const SettingsTarget& target) {
    if (!target.problem.isEmpty()) return target.problem;
    const QByteArray file = QFile::encodeName(target.path);
    struct stat st {};
    if (::stat(file.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return not_written(QStringLiteral("it is not a plain file"));
        // (no write permission at all keeps root out too; otherwise as this process may write
        // it, with its effective rights)
        if ((st.st_mode & 0222) == 0 ||
            ::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0)
            return not_written(system_error(EACCES));
    }
    const QByteArray folder = real_folder(file);
    if (folder.isEmpty()) return not_written(QStringLiteral("its folder is not there"));
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return not_written(QStringLiteral("its folder %1: %2")
                               .arg(QFile::decodeName(folder), system_error(errno)));
    return QString();
}

} // namespace

QString settings_file_write_problem(const QString& path) {
    return write_problem_of(settings_target(path));
}

QString settings_save_name(const QString& path) {
    return QFile::decodeName(settings_save_name_of(QFile::encodeName(settings_target(path).path)));
}

QString settings_save_name_of_user(const QString& path) {
    return QFile::decodeName(
        settings_user_save_name_of(QFile::encodeName(settings_target(path).path)));
}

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

SettingsWrite replace_settings_file(const QString& path, const QByteArray& content) {
    const SettingsTarget target = settings_target(path);
    if (const QString problem = write_problem_of(target); !problem.isEmpty())
        return {false, problem};
    const QByteArray native = QFile::encodeName(target.path);
    struct stat old {};
    const bool existed = ::stat(native.constData(), &old) == 0;
    const QByteArray save_name = free_save_name(native);
    if (save_name.isEmpty()) return cannot_write(EEXIST);
    NewFile file(QFile::encodeName(QFileInfo(target.path).absolutePath()), save_name,
                 existed ? 0600 : 0666);
    if (file.fd < 0) return cannot_write(errno);
    if (existed) keep_access(file.fd, native, old);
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
