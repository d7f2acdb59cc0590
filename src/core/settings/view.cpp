#include "core/settings/view.h"

#include "core/settings/file_write.h"
#include "core/settings/in_place.h"
#include "core/settings/new_file.h"
#include "core/settings/values.h"
#include "core/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qurel::core {

namespace {

// The times the views' files are given, one after the other: none is given twice in a run, so
// QSettings' memory of a view (it keeps it by the file's name, which another view may take
// later) never matches a content it did not read.
time_t next_view_time() {
    static time_t last = 0;
    return ++last;
}

// Replaces the content of the file in memory fd; false where it could not.
bool replace_content(int fd, const QByteArray& content) {
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 || !write_all(fd, content))
        return false;
    const struct timespec times[2] = {{0, UTIME_OMIT}, {next_view_time(), 0}};
    return ::futimens(fd, times) == 0;
}

} // namespace

SettingsView::SettingsView() {
    fd_ = ::memfd_create("qurel-settings", MFD_CLOEXEC);
    QString read_from = QStringLiteral("/proc/self/fd/%1").arg(fd_);
    if (fd_ >= 0 && !QFileInfo::exists(read_from)) { // no /proc to reach it by
        ::close(fd_);
        fd_ = -1;
    }
    // Where no file in memory can be reached, a file of the view's own in the temporary folder.
    if (fd_ < 0) {
        spare_ = std::make_unique<QTemporaryFile>();
        if (spare_->open()) {
            fd_ = ::dup(spare_->handle());
            read_from = spare_->fileName();
        }
    }
    settings_ = std::make_unique<QSettings>(read_from, QSettings::IniFormat);
}

SettingsView::~SettingsView() {
    settings_.reset();
    if (fd_ >= 0) ::close(fd_);
}

SettingsView::Look SettingsView::look(const QString& file, QString* why) {
    FileRead read;
    const QByteArray native = QFile::encodeName(file);
    struct stat st {};
    bool there = ::lstat(native.constData(), &st) == 0;
    const bool linked = there && S_ISLNK(st.st_mode);
    if (linked) there = ::stat(native.constData(), &st) == 0; // (none yet where it leads)
    if (there && !S_ISREG(st.st_mode)) {
        if (why) *why = QStringLiteral("it is not a plain file");
        return Look::Unreadable;
    }
    if (there) {
        // (a file that is no link lies where its name says: the earlier content is beside it)
        const SettingsTarget target = linked ? settings_target(file) : SettingsTarget{file, {}};
        const Earlier earlier =
            target.problem.isEmpty() ? find_earlier(QFile::encodeName(target.path)) : Earlier{};
        if (earlier.kind == Earlier::Kind::Unreadable) {
            if (why)
                *why = QStringLiteral("a save of another user's copy of the program was cut off, "
                                      "and left the file's earlier content in %1, which this "
                                      "user may not read")
                           .arg(earlier.path);
            return Look::Unreadable;
        }
        if (earlier.kind == Earlier::Kind::Found) { // (whole, during a save in place)
            read.outcome = FileRead::Outcome::Read;
            read.bytes = earlier.content;
        } else {
            read = read_file_bytes(file);
        }
        if (!read.ok()) {
            if (why) *why = read.error;
            return Look::Unreadable;
        }
    }
    if (read.bytes == shown_) return Look::Same; // (a new view shows an empty file)
    if (!show(read.bytes)) {
        if (why) *why = QStringLiteral("no room in memory for it");
        return Look::Unreadable;
    }
    return Look::Changed;
}

bool SettingsView::show(const QByteArray& content) {
    if (fd_ < 0 || !replace_content(fd_, content)) return false;
    shown_ = content;
    settings_->sync();
    keys_ = reachable_keys(settings_->allKeys()); // (reads every section)
    return true;
}

} // namespace qurel::core
