#include "core/settings_file_write.h"

#include "core/file_stamp.h"
#include "core/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qurel::core {

namespace {

QString cannot_write(const QString& why) {
    return QStringLiteral("the file could not be written: ") + why;
}

QString system_error() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A copy of content under a name of its own beside the file. QSettings' memory of a file is
// kept by its name for the whole run, so a new name is always read afresh. The name is removed
// when the copy goes, unless it was moved away.
struct Copy {
    QTemporaryFile file;
    explicit Copy(const QString& path) : file(path + QStringLiteral(".XXXXXX")) {}
    bool make(const QByteArray& content) {
        if (!file.open()) return false;
        const bool whole = file.write(content) == content.size() && file.flush();
        file.close();
        return whole && file.error() == QFileDevice::NoError;
    }
};

// What QSettings wrote of the copy once hand gave it its values: nullopt where it had nothing
// to hand; an empty text where nothing was written.
std::optional<QByteArray> write_copy(const QString& name,
                                     const std::function<bool(QSettings&)>& hand) {
    const FileStamp before = file_stamp(name);
    {
        QSettings settings(name, QSettings::IniFormat);
        if (!hand(settings)) return std::nullopt;
        settings.sync();
    }
    if (file_stamp(name) == before) return QByteArray(); // a write replaces the copy
    const FileRead written = read_file_bytes(name);
    return written.ok() ? written.bytes : QByteArray();
}

// The old file's permissions and group for the new one (a settings file shared by a group
// stays shared); what this user may not give it is left as it is.
void keep_access(const QString& name, const struct stat& old) {
    const QByteArray native = QFile::encodeName(name);
    ::chmod(native.constData(), old.st_mode & 07777);
    struct stat now {};
    if (::stat(native.constData(), &now) != 0 || now.st_gid == old.st_gid) return;
    [[maybe_unused]] const int refused = ::chown(native.constData(), uid_t(-1), old.st_gid);
}

} // namespace

SettingsWrite write_settings_file(const QString& path,
                                  const std::function<bool(QSettings&)>& hand) {
    SettingsWrite result;
    struct stat old {};
    const bool existed = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    QByteArray content;
    if (existed) {
        const FileRead read = read_file_bytes(path);
        if (!read.ok()) {
            result.problem = QStringLiteral("the file could not be read: ") + read.error;
            return result;
        }
        content = read.bytes;
    }
    Copy first(path), second(path);
    for (Copy* copy : {&first, &second})
        if (!copy->make(content)) {
            result.problem = cannot_write(copy->file.errorString());
            return result;
        }
    const std::optional<QByteArray> written = write_copy(first.file.fileName(), hand);
    if (!written) { // nothing to hand
        result.ok = true;
        return result;
    }
    // A write that failed part of the way leaves a shorter file, and two never fail alike.
    const std::optional<QByteArray> again = write_copy(second.file.fileName(), hand);
    if (written->isEmpty() || !written->endsWith('\n') || again != written) {
        result.problem = cannot_write(QStringLiteral("what was written did not read back whole"));
        return result;
    }
    const QString name = first.file.fileName();
    if (existed) keep_access(name, old);
    if (std::rename(QFile::encodeName(name).constData(), QFile::encodeName(path).constData()) !=
        0) {
        result.problem = cannot_write(system_error());
        return result;
    }
    result.ok = true;
    result.written = true;
    return result;
}

} // namespace qurel::core
