#include "support/memory_folder.h"

#include "support/private_mounts.h"

#include <QDir>
#include <QFileInfo>
#include <sys/mount.h>

namespace {

// Whether /dev/shm is this process's own (mounted anew in its mount namespace), once.
bool own_memory() {
    static const bool own = [] {
        QString why_not;
        return QFileInfo(QStringLiteral("/dev/shm")).isDir() && private_mounts(why_not) &&
               ::mount("tmpfs", "/dev/shm", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") == 0;
    }();
    return own;
}

} // namespace

bool memory_goes_with_test() { return own_memory(); }

std::unique_ptr<QTemporaryDir> folder_in_memory(const QString& name) {
    // (a /dev/shm shared with the machine would keep what a test cut off left, in memory)
    const QString folder = own_memory() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return std::make_unique<QTemporaryDir>(folder + u'/' + name + QStringLiteral("-XXXXXX"));
}
