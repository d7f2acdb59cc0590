/*
 * Mounts a 64 KiB tmpfs over a temporary folder and takes up its space with one filler file. The
 * constructor either mounts it or leaves the reason in why_not_, and the destructor unmounts only
 * what was mounted. fill() writes the filler and make_room() deletes it, so files put there before
 * stay.
 */
#include "support/full_disk.h"

#include "support/private_mounts.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr char kTmpfsOptions[] = "size=64k";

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
    // MNT_DETACH unmounts even while a file there is still open, where a plain unmount would fail
    // as busy.
    if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

QString FullDisk::path(const QString& name) const { return dir_.filePath(name); }

bool FullDisk::put(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    // The flush makes a lack of space show here, not unseen at the close.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

void FullDisk::fill(qint64 leave) const {
    const int fd =
        ::open(QFile::encodeName(path("filler")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    const QByteArray block(4096, 'f');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {}
    const char one = 'f';
    while (::write(fd, &one, 1) > 0) {}
    if (leave > 0) {
        const off_t full = ::lseek(fd, 0, SEEK_END);
        // A leave larger than the filler empties it.
        [[maybe_unused]] const int cut = ::ftruncate(fd, std::max<off_t>(full - off_t(leave), 0));
    }
    ::close(fd);
}

void FullDisk::make_room() const { QFile::remove(path(QStringLiteral("filler"))); }
