// What the settings store's tests share: real files in a temporary folder of each test's own,
// a look at a file as it lies on disk, a folder shared with other users, copies of the program
// run as them, and the helpers that write files and locks as other copies leave them.
#pragma once

#include "core/program_state.h"
#include "core/settings/file_write.h"
#include "core/settings/in_place.h"
#include "core/settings/lock.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "core/text_file.h"
#include "support/coarse_clock_disk.h"
#include "support/full_disk.h"
#include "support/helper_process.h"
#include "support/ini_files.h"
#include "support/memory_folder.h"
#include "support/program_reset.h"
#include "support/read_only_folder.h"
#include "support/settings_folder_lock.h"
#include "support/test_folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using namespace qurel::core;
using namespace std::chrono_literals;

inline constexpr uid_t kNobody = 65534;    // the user and group id that owns nothing
inline constexpr uid_t kOtherUser = 65533; // a second user (of the group kNobody) that owns nothing
inline constexpr uid_t kThirdUser = 65532; // a third, of the group kNobody too
inline constexpr uid_t kFourthUser = 65530; // a fourth, of whatever group a test gives it
inline constexpr gid_t kSharedGroup = 4242; // a group none of them is of, unless a test says

// Whether a process of the user uid succeeds at what (it ends with 0), run in a child process:
// of the group gid alone, or where name is given, of that user's groups as the system lists them.
inline bool runs_as(uid_t uid, gid_t gid, const std::function<bool()>& what,
                    const char* name = nullptr) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int grouped = name ? ::initgroups(name, gid) : ::setgroups(0, nullptr);
        if (grouped != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(2);
        ::_exit(what() ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether the user uid (as runs_as) may open the file at path so (flags: O_RDONLY, O_WRONLY),
// without following a link.
inline bool opens_as(uid_t uid, gid_t gid, const QByteArray& path, int flags,
                     const char* name = nullptr) {
    return runs_as(
        uid, gid, [&] { return ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK) >= 0; },
        name);
}

// What a lock file says of a process, as QLockFile writes it: its number, program and machine.
inline QByteArray naming(qint64 pid, const QString& program) {
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// The next answer (a line) of a copy of the program.
inline QString answer(QProcess& copy) {
    // (a copy that waits for good is cut off with the test by the suite's time-out)
    while (!copy.canReadLine())
        if (!copy.waitForReadyRead(-1)) return u"no answer"_qs;
    return QString::fromUtf8(copy.readLine()).trimmed();
}

// Sends a copy of the program a line, and gives its answer.
inline QString ask(QProcess& copy, const QByteArray& line) {
    copy.write(line + '\n');
    return answer(copy);
}

// The extended attribute name of the file at path (empty where it has none).
inline QByteArray attribute(const QByteArray& path, const char* name) {
    QByteArray value(256, '\0');
    const ssize_t n = ::getxattr(path.constData(), name, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray() : value.left(n);
}

// An entry of an access list as the system keeps it: its kind (owner 0x01, a user 0x02, the
// owning group 0x04, a group 0x08, the mask 0x10, others 0x20), permissions and user or group.
struct AccessEntry {
    quint16 tag;
    quint16 perm;
    quint32 id = quint32(-1);
};

// Gives the file at path the access list of entries (in the system's order). False where the
// file system keeps none, or refuses the list.
inline bool set_access_entries(const QByteArray& path, const QList<AccessEntry>& entries,
                               const char* kind = "system.posix_acl_access") {
    QByteArray acl(4 + 8 * entries.size(), '\0');
    qToLittleEndian(quint32(2), acl.data());
    char* at = acl.data() + 4;
    for (const AccessEntry& e : entries) {
        qToLittleEndian(e.tag, at);
        qToLittleEndian(e.perm, at + 2);
        qToLittleEndian(e.id, at + 4);
        at += 8;
    }
    return ::setxattr(path.constData(), kind, acl.constData(), size_t(acl.size()), 0) == 0;
}

// An access list for the file at path: its owner may read and write it, user read and write,
// its group read, others nothing.
inline bool set_access_list(const QByteArray& path, uid_t user,
                            const char* kind = "system.posix_acl_access") {
    return set_access_entries(path, {{0x01, 6}, {0x02, 6, user}, {0x04, 4}, {0x10, 6}, {0x20, 0}},
                              kind);
}

// The file's identity (device and number), which a file made anew under its name lacks.
inline std::pair<dev_t, ino_t> identity(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {0, 0};
    return {st.st_dev, st.st_ino};
}

inline bool write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray read_file(const QString& path) { return read_file_bytes(path).bytes; }

// What QLockFile keeps in a lock file of a process that has ended: its number names no live one.
inline QByteArray dead_process_lock() {
    QProcess gone;
    gone.start(u"true"_qs, QStringList());
    gone.waitForStarted(-1);
    const qint64 pid = gone.processId();
    gone.waitForFinished(-1);
    return naming(pid, u"settings_copy"_qs);
}

// Sets a file's time back by age, as if it had been made that long ago.
inline void age_by(const QString& path, std::chrono::seconds age) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return;
    st.st_mtim.tv_sec -= age.count();
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// The program's writes run as a window's or a command's (settings/writes.h); these are a
// command's.
inline void put(const QString& key, const QString& value, const QString& section) {
    settings_change([&] { write_setting(key, value, section); });
}
inline bool put_text(qint32 root, const QString& path, const QString& name, const QString& text) {
    bool ok = false;
    settings_change([&] { ok = reg_set_text(root, path, name, text); });
    return ok;
}
inline bool put_value(qint32 root, const QString& path, const QString& name,
                      const QVariant& value) {
    bool ok = false;
    settings_change([&] { ok = reg_set_value(root, path, name, value); });
    return ok;
}

// The fixture of a test class of the store (a QObject beside it): init and cleanup call
// set_up and tear_down.
class SettingsStoreFixture {
protected:
    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;
    int looks_ = 0;

    // The file as it lies on disk now. A QSettings on the file itself would share the
    // store's memory of it (one per file in a program), so each look goes through a copy
    // under a name of its own.
    std::unique_ptr<QSettings> on_disk(const QString& path) {
        const QString copy = dir_->filePath(u"look%1.ini"_qs.arg(++looks_));
        if (!QFile::copy(path, copy)) qWarning("no copy of %s", qPrintable(path));
        return std::make_unique<QSettings>(copy, QSettings::IniFormat);
    }

    // The text kept in the file under the edition key (and section).
    QVariant in_file(const QString& group_and_key) {
        sync_settings();
        return on_disk(file_)->value(QStringLiteral("Software/Qurel/JIX404/") + group_and_key);
    }

    // A folder that another user may write, with a settings file that user may write too, as
    // a group shares them. Why not, where no other user can run the copies here.
    QString share_folder(const QString& folder, const QString& file) {
        if (::geteuid() != 0) return u"only root can run a copy as another user"_qs;
        for (QString path = HelperProcess::folder(); path != u"/"_qs;
             path = QFileInfo(path).absolutePath())
            if (!(QFileInfo(path).permissions() & QFile::ExeOther))
                return path + u": another user cannot run the copies from here"_qs;
        const auto open_to_all = [](const QString& path, mode_t mode) {
            return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
        };
        if (!open_to_all(dir_->path(), 0755) || !open_to_all(folder, 0777) ||
            !write_file(file, QByteArray()) || !open_to_all(file, 0666))
            return u"the folder cannot be shared"_qs;
        return QString();
    }
    // (of the group group alone, with the umask mask where one is given)
    static void run_as_another_user(QProcess& p, uid_t user = kNobody, gid_t group = kNobody,
                                    int mask = -1) {
        p.setChildProcessModifier([user, group, mask] {
            if (mask >= 0) ::umask(mode_t(mask));
            if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                ::_exit(126);
        });
    }

    void set_up() {
        reset_state_for_model100();
        dir_ = std::make_unique<QTemporaryDir>();
        file_ = dir_->filePath(QStringLiteral("settings.ini"));
        set_settings_file(file_);
    }
    void tear_down() { set_settings_file(dir_->filePath(QStringLiteral("unused.ini"))); }
};
