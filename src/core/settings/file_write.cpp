#include "core/settings/file_write.h"
#include "core/settings/companions.h"
#include "core/settings/in_place.h"
#include "core/settings/new_file.h"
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
// names, and the caller holds its lock. Empty where neither name can be had (errno says why).
QByteArray free_save_name(const QByteArray& target) {
    QByteArray chosen;
    int error = EEXIST;
    for (const QByteArray& name :
         {settings_save_name_of(target), settings_user_save_name_of(target)}) {
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0 && ::unlink(name.constData()) != 0 &&
            S_ISDIR(st.st_mode))
            ::rmdir(name.constData()); // (an empty folder of that name)
        if (!chosen.isEmpty()) continue;
        if (::lstat(name.constData(), &st) == 0) continue; // (another user's: EEXIST)
        if (errno == ENOENT)
            chosen = name;
        else
            error = errno; // (a name too long for the system, say)
    }
    errno = error;
    return chosen;
}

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

// The old file's owner, group, permissions, access list and other extended attributes for the
// new one, and none it lacks (an access list the folder gives new files by default): a settings
// file shared by a group stays shared, one root saves for its user stays the user's, and no one
// may do more with it than before. False where this process may not give the new file all of
// them (a user who is not the file's owner, or not of its group, an attribute only root may
// set): the save then writes the file in place (settings/in_place.h), which keeps them all.
bool keep_access(int fd, const QByteArray& old, const struct stat& st) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
        [[maybe_unused]] const int refused = ::fchown(fd, uid_t(-1), st.st_gid);
    }
    bool kept = true;
    const QList<QByteArray> names = attribute_names(old);
    for (const QByteArray& name : attribute_names(QByteArray(), fd))
        if (!names.contains(name)) kept = ::fremovexattr(fd, name.constData()) == 0 && kept;
    kept = ::fchmod(fd, st.st_mode & 07777) == 0 && kept;
    for (const QByteArray& name : names) {
        const ssize_t length = ::getxattr(old.constData(), name.constData(), nullptr, 0);
        QByteArray value(std::max<ssize_t>(length, 0), '\0');
        kept =
            length >= 0 &&
            ::getxattr(old.constData(), name.constData(), value.data(), size_t(length)) == length &&
            ::fsetxattr(fd, name.constData(), value.constData(), size_t(length), 0) == 0 && kept;
    }
    struct stat now {};
    return kept && ::fstat(fd, &now) == 0 && now.st_uid == st.st_uid && now.st_gid == st.st_gid &&
           (now.st_mode & 07777) == (st.st_mode & 07777);
}

} // namespace

SettingsTarget settings_target(const QString& path) {
    QByteArray at = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QList<QByteArray> passed; // the links followed (at most 40)
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        const QByteArray folder = real_folder(at);
        if (folder.isEmpty())
            return {QString(), could_not_write(QStringLiteral("its folder is not there"))};
        const QByteArray name = at.mid(at.lastIndexOf('/') + 1);
        const QByteArray full = folder == "/" ? "/" + name : folder + '/' + name;
        struct stat st {};
        if (::lstat(full.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {QFile::decodeName(full), QString()};
        if (passed.contains(full))
            return {QString(), could_not_write(QStringLiteral("its links lead round in a loop"))};
        passed.append(full);
        char link[PATH_MAX];
        const ssize_t length = ::readlink(full.constData(), link, sizeof link);
        if (length <= 0 || size_t(length) >= sizeof link)
            return {QString(), could_not_write(system_error(errno))};
        const QByteArray to(link, length);
        at = to.startsWith('/') ? to : folder + '/' + to;
    }
    return {QString(),
            could_not_write(system_error(ELOOP))}; // (more links than the system follows)
}

namespace {

// Why the file a settings path leads to cannot be replaced now ("" where it can).
QString write_problem_of(const SettingsTarget& target) {
    if (!target.problem.isEmpty()) return target.problem;
    const QByteArray file = QFile::encodeName(target.path);
    struct stat st {};
    if (::stat(file.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return could_not_write(QStringLiteral("it is not a plain file"));
        // (no write permission at all keeps root out too; otherwise as this process may write
        // it, with its effective rights)
        if ((st.st_mode & 0222) == 0 ||
            ::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) != 0)
            return could_not_write(system_error(EACCES));
    }
    // (the names a save keeps beside the file, which add less than kLongestSuffixes to its path)
    constexpr qsizetype kLongestSuffixes = 64;
    if (file.size() + kLongestSuffixes >= PATH_MAX)
        for (const QByteArray& companion :
             {QFile::encodeName(settings_lock_name(target.path)), settings_save_name_of(file),
              settings_user_save_name_of(file),
              settings_earlier_name_of(file) + QByteArray(kEarlierOtherRoom, '0')})
            if (companion.size() >= PATH_MAX)
                return could_not_write(QStringLiteral("its path is too long for the files a save "
                                                      "keeps beside it for a moment (the system "
                                                      "takes paths of %1 bytes at most)")
                                           .arg(PATH_MAX - 1));
    const QByteArray folder = real_folder(file);
    if (folder.isEmpty()) return could_not_write(QStringLiteral("its folder is not there"));
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return could_not_write(QStringLiteral("its folder %1: %2")
                                   .arg(QFile::decodeName(folder), system_error(errno)));
    return QString();
}

} // namespace

QString settings_file_write_problem(const QString& path) {
    return write_problem_of(settings_target(path));
}

QString save_name_beside_settings(const QString& path) {
    return QFile::decodeName(settings_save_name_of(QFile::encodeName(settings_target(path).path)));
}

QString user_save_name_beside_settings(const QString& path) {
    return QFile::decodeName(
        settings_user_save_name_of(QFile::encodeName(settings_target(path).path)));
}

SettingsWrite replace_settings_file(const QString& path, const QByteArray& content) {
    const SettingsTarget target = settings_target(path);
    if (const QString problem = write_problem_of(target); !problem.isEmpty())
        return {false, problem};
    const QByteArray native = QFile::encodeName(target.path);
    if (const QString problem = put_back_earlier(native); !problem.isEmpty())
        return {false, problem};
    struct stat old {};
    const bool existed = ::stat(native.constData(), &old) == 0;
    const QByteArray save_name = free_save_name(native);
    if (save_name.isEmpty()) return write_failed(errno);
    NewFile file(QFile::encodeName(QFileInfo(target.path).absolutePath()), save_name,
                 existed ? 0600 : 0666);
    if (file.fd() < 0) return write_failed(errno);
    if (existed && !keep_access(file.fd(), native, old)) {
        file.discard(save_name);
        return write_in_place(native, content, save_name);
    }
    if (!write_all(file.fd(), content) || ::fsync(file.fd()) != 0 || !file.take_name(save_name)) {
        file.discard(save_name);
        return write_failed(errno);
    }
    if (std::rename(save_name.constData(), native.constData()) != 0) {
        const int error = errno;
        ::unlink(save_name.constData());
        return write_failed(error);
    }
    return {true, QString()};
}

} // namespace qurel::core
