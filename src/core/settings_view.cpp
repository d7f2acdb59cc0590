#include "core/settings_view.h"

#include "core/text_file.h"

#include <QFileInfo>
#include <QSettings>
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
    if (::ftruncate(fd, 0) != 0) return false;
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n =
            ::pwrite(fd, content.constData() + done, size_t(content.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    const struct timespec times[2] = {{0, UTIME_OMIT}, {next_view_time(), 0}};
    return ::futimens(fd, times) == 0;
}

} // namespace

SettingsView::SettingsView(const QString& path) : path_(path) {
    fd_ = ::memfd_create("qurel-settings", MFD_CLOEXEC);
    const QString in_memory = QStringLiteral("/proc/self/fd/%1").arg(fd_);
    if (fd_ >= 0 && !QFileInfo::exists(in_memory)) { // no /proc to reach it by
        ::close(fd_);
        fd_ = -1;
    }
    // Where no file in memory can be made, QSettings reads the settings file itself.
    const QString read_from = fd_ >= 0 ? in_memory : path;
    settings_ = std::make_unique<QSettings>(read_from, QSettings::IniFormat);
}

SettingsView::~SettingsView() {
    settings_.reset();
    if (fd_ >= 0) ::close(fd_);
}

SettingsView::Look SettingsView::look(QString* why) {
    FileRead read;
    if (QFileInfo::exists(path_)) {
        read = read_file_bytes(path_);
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
    if (fd_ >= 0 && !replace_content(fd_, content)) return false;
    shown_ = content;
    settings_->sync(); // (where there is no file in memory, QSettings reads the file itself)
    return true;
}

} // namespace qurel::core
