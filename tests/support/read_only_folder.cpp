/*
 * Makes a folder or a file read-only by its modes and, for root, by lowering the capabilities that
 * override modes. The guards lower them last and raise them first as they go, because changing the
 * mode of another user's file needs one of them. Guard and destructor must run on the same thread,
 * as capabilities belong to a thread.
 */
#include "read_only_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr QFile::Permissions kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions kReadOnlyFolder =
    kReadOnlyFile | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// The capabilities that let root write what its modes forbid.
constexpr quint32 kOverrides =
    (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Raises or lowers the overrides in this thread's effective set; false when the call fails.
bool set_overrides(bool on) {
    // Version 3 keeps each set in two 32-bit words, hence two data entries. The overrides are all
    // in the first, and pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    if (on)
        data[0].effective |= kOverrides & data[0].permitted;
    else
        data[0].effective &= ~kOverrides;
    // The permitted set stays as it was, which is what lets a later call raise the overrides
    // again.
    return syscall(SYS_capset, &header, data) == 0;
}

QStringList files_in(const QString& folder) {
    QStringList out;
    // Hidden files and subfolders are not listed, so their modes stay as they are.
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
        out << f.filePath();
    return out;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& folder) : folder_(folder) {
    for (const QString& f : files_in(folder_))
        QFile::setPermissions(f, kReadOnlyFile);
    QFile::setPermissions(folder_, kReadOnlyFolder);
    if (geteuid() == 0) caps_lowered_ = set_overrides(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (caps_lowered_) set_overrides(true);
    QFile::setPermissions(folder_, kReadOnlyFolder | QFile::WriteOwner);
    for (const QString& f : files_in(folder_))
        QFile::setPermissions(f, kReadOnlyFile | QFile::WriteOwner);
}

bool ReadOnlyFolder::holds() const {
    QFile probe(folder_ + QStringLiteral("/.probe"));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
}

ReadOnlyFile::ReadOnlyFile(const QString& file) : file_(file) {
    QFile::setPermissions(file_, kReadOnlyFile);
    if (geteuid() == 0) caps_lowered_ = set_overrides(false);
}

ReadOnlyFile::~ReadOnlyFile() {
    if (caps_lowered_) set_overrides(true);
    QFile::setPermissions(file_, kReadOnlyFile | QFile::WriteOwner);
}

bool ReadOnlyFile::holds() const {
    QFile probe(file_);
    // Append does not truncate, so the file keeps its content even where it can be written.
    return !probe.open(QIODevice::Append);
}
