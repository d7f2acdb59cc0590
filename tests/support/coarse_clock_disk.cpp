/*
 * Makes an ext2 image in a temporary folder and mounts it, so that tests work on real files. The
 * constructor runs the steps in order and stops at the first failure, with the reason in why_not_
 * and mounted_ still false. The paths that path() builds lie on the disk only once it is mounted.
 */
#include "support/coarse_clock_disk.h"

#include "support/private_mounts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

constexpr qint64 kImageBytes = 8 * 1024 * 1024;

// Runs a system tool to its end; its words where it failed, else an empty text.
QString run(const QString& tool, const QStringList& args) {
    QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) // the system's folders, which a user's PATH may leave out
        program = QStandardPaths::findExecutable(
            tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (program.isEmpty()) return tool + QStringLiteral(" is not installed");
    QProcess p;
    // Tools tell their errors on stderr; merged, they reach the readAll() below.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(-1)) return tool + QStringLiteral(": ") + p.errorString();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return tool + QStringLiteral(": ") + QString::fromLocal8Bit(p.readAll()).trimmed();
    return QString();
}

} // namespace

CoarseClockDisk::CoarseClockDisk() {
    if (!dir_.isValid()) {
        why_not_ = QStringLiteral("no temporary folder");
        return;
    }
    if (!private_mounts(why_not_)) return;
    const QString image = dir_.filePath(QStringLiteral("disk.img"));
    mount_point_ = dir_.filePath(QStringLiteral("disk"));
    QFile file(image);
    if (!QDir().mkpath(mount_point_) || !file.open(QIODevice::WriteOnly) ||
        !file.resize(kImageBytes)) {
        why_not_ = QStringLiteral("no image file: ") + file.errorString();
        return;
    }
    // Closed at its full size, since mkfs.ext2 is given no size and takes it from the file.
    file.close();
    // 128-byte inodes keep no fraction of a second
    why_not_ =
        run(QStringLiteral("mkfs.ext2"), {QStringLiteral("-q"), QStringLiteral("-F"),
                                          QStringLiteral("-I"), QStringLiteral("128"), image});
    if (why_not_.isEmpty())
        why_not_ = run(QStringLiteral("mount"),
                       {QStringLiteral("-o"), QStringLiteral("loop"), image, mount_point_});
    // The chmod has to follow the mount: it then sets the mode of the new disk's root, not of the
    // folder hidden beneath it.
    if (!why_not_.isEmpty()) return;
    // anyone may write there, as in the temporary folder
    mounted_ = ::chmod(QFile::encodeName(mount_point_).constData(), 01777) == 0;
    if (!mounted_) why_not_ = system_error("chmod");
}

CoarseClockDisk::~CoarseClockDisk() {
    // MNT_DETACH unhooks the disk even while a file on it is open. This body runs before dir_ is
    // destroyed, so the folder's removal does not walk into the mounted disk.
    if (mounted_) umount2(QFile::encodeName(mount_point_).constData(), MNT_DETACH);
}

QString CoarseClockDisk::path(const QString& name) const {
    return mount_point_ + QLatin1Char('/') + name;
}
