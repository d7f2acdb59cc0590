// A small disk of the test's own whose file times are whole seconds, as on ext2 made with
// 128-byte inodes (FAT keeps two seconds): an image mounted through a loop device in the
// test's own mount namespace (needs the right to mount and mkfs.ext2; tests skip without).
#pragma once

#include <QString>
#include <QTemporaryDir>

class CoarseClockDisk {
public:
    CoarseClockDisk();
    ~CoarseClockDisk();
    CoarseClockDisk(const CoarseClockDisk&) = delete;
    CoarseClockDisk& operator=(const CoarseClockDisk&) = delete;

    // Whether the disk is there; if not, why not (for QSKIP).
    bool mounted() const { return mounted_; }
    QString why_not() const { return why_not_; }

    // A file name on the disk.
    QString path(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString mount_point_;
    bool mounted_ = false;
    QString why_not_;
};

// Skips the current test when no such disk could be mounted.
#define QUREL_NEED_COARSE_CLOCK_DISK(disk)                                                         \
    do {                                                                                           \
        if (!(disk).mounted())                                                                     \
            QSKIP(qPrintable(QStringLiteral("no disk with whole-second times here: ") +            \
                             (disk).why_not()));                                                   \
    } while (false)
