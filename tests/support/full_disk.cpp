#include "support/full_disk.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr char kTmpfsOptions[] = "size=64k";

QString system_error(const char* what) {
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(strerror(errno));
}

// Whether the process's root folder is a mount point (a chroot into a plain folder is none):
// only then can a mount namespace of its own keep its mounts from the rest of the system.
bool root_is_mount_point() {
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : info.readAll().split('\n'))
        if (line.split(' ').value(4) == "/") return true;
    return false;
}

// Moves the process into a mount namespace of its own, once; mounts made afterwards are
// seen by nobody else and vanish with the process. Where that cannot be done whole, the
// process stays where it was.
bool private_mounts(QString& why_not) {
    static int state = 0; // 0 not tried, 1 done, -1 refused
    static QString refusal;
    if (state == 0) {
        if (!root_is_mount_point()) {
            refusal = QStringLiteral("the root folder is no mount point (a chroot?)");
            state = -1;
        } else if (unshare(CLONE_NEWNS) != 0) {
            refusal = system_error("unshare");
            state = -1;
        } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            refusal = system_error("mount --make-rprivate");
            state = -1;
        } else {
            state = 1;
        }
    }
    why_not = refusal;
    return state == 1;
}

} // namespace

FullDisk::FullDisk() {
    if (!dir_.isValid()) {
        why_not_ = QStringLiteral("no temporary folder");
        return;
    }
    if (!private_mounts(why_not_)) return;
    const QByteArray where = QFile::encodeName(dir_.path());
    if (mount("tmpfs", where.constData(), "tmpfs", 0, kTmpfsOptions) != 0) {
        why_not_ = system_error("mount tmpfs");
        return;
    }
    mounted_ = true;
}

FullDisk::~FullDisk() {
    if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QString FullDisk::path(const QString& name) const { return dir_.filePath(name); }

bool FullDisk::put(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

void FullDisk::fill() const {
    const int fd =
        ::open(QFile::encodeName(path("filler")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {}
    const char one = 'f';
    while (::write(fd, &one, 1) > 0) {}
    ::close(fd);
}

void FullDisk::make_room() const { QFile::remove(path(QStringLiteral("filler"))); }
