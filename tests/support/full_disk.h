// A small filesystem of the test's own that can be filled up: a tmpfs mounted in a private
// mount namespace of the test process (needs the right to mount; tests skip without it).
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Whether the filesystem is there; if not, why not (for QSKIP).
    bool mounted() const { return mounted_; }
    QString why_not() const { return why_not_; }

    // A file name on the small filesystem.
    QString path(const QString& name) const;

    // Writes a file there (before filling); false when it cannot.
    bool put(const QString& name, const QByteArray& bytes) const;

    // Takes up every free byte, so that the next write fails for want of space; or all but
    // leave bytes, so that a small write still fits and a larger one does not.
    void fill(qint64 leave = 0) const;
    // Gives back what fill() took.
    void make_room() const;

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_not_;
};

// Skips the current test when no small filesystem could be mounted.
#define QUREL_NEED_FULL_DISK(disk)                                                                 \
    do {                                                                                           \
        if (!(disk).mounted())                                                                     \
            QSKIP(qPrintable(QStringLiteral("no full-disk test here: ") + (disk).why_not()));      \
    } while (false)
