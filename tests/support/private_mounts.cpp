#include "support/private_mounts.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

// Whether the process's root folder is a mount point (a chroot into a plain folder is none):
// only then can a mount namespace of its own keep its mounts from the rest of the system.
bool root_is_mount_point() {
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (!info.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : info.readAll().split('\n'))
        if (line.split(' ').value(4) == "/") return true;
    return false;
}

} // namespace

QString system_error(const char* what) {
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(strerror(errno));
}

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
