#include "core/settings/in_place.h"

#include "core/settings/access_list.h"
#include "core/settings/companions.h"
#include "core/settings/new_file.h"
#include "core/settings/open_file.h"
#include "core/settings/test_hooks.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QSet>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qurel::core {

namespace {

// The first line of the earlier content's file, before the number of the file it was kept for.
constexpr char kRecordStart[] = "; earlier content of the settings file numbered ";
constexpr char kRecordEnd[] = ", kept while a save wrote it in place\n";
// The other names: the first one, '-' and eight hexadecimal digits.
constexpr int kOtherNameDigits = 8;
constexpr int kOtherNameTries = 8;

// The whole content of the file open as fd, or false (errno says why).
bool read_whole(int fd, QByteArray& content) {
    content.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0;
        content.append(buffer, n);
    }
}

// Writes content over the file open as fd, in place, all of it on the disk; false where it could
// not (errno says why).
bool overwrite(int fd, const QByteArray& content) {
    return write_all(fd, content, 0) && ::ftruncate(fd, content.size()) == 0 && ::fsync(fd) == 0;
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The earlier content's first name beside the file, and the start of the others' names.
QByteArray first_name(const QByteArray& file) { return settings_earlier_name_of(file); }

// The other names that lie in the file's folder now.
QList<QByteArray> other_names(const QByteArray& file) {
    const QByteArray first = first_name(file);
    const qsizetype slash = first.lastIndexOf('/');
    const QByteArray folder = first.left(slash);
    const QByteArray start = first.mid(slash + 1) + '-';
    QList<QByteArray> names;
    DIR* dir = ::opendir(folder.isEmpty() ? "/" : folder.constData());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.size() == start.size() + kOtherNameDigits && name.startsWith(start))
            names.append(folder + '/' + name);
    }
    ::closedir(dir);
    return names;
}

// Strangers found, by their name and file (device, number), and the words not taken yet.
QSet<QString>& strangers_told() {
    static QSet<QString> told;
    return told;
}
QStringList& strangers_untaken() {
    static QStringList untaken;
    return untaken;
}

void note_stranger(const QByteArray& path, const struct stat& st) {
    const QString name = QFile::decodeName(path);
    const QString stranger = QStringLiteral("%1 %2 %3").arg(st.st_dev).arg(st.st_ino).arg(name);
    if (strangers_told().contains(stranger)) return;
    strangers_told().insert(stranger);
    strangers_untaken().append(
        QStringLiteral("%1 lies beside the settings file, but no user who may write the file made "
                       "it there as its earlier content, so it is left alone and nothing of it "
                       "is read")
            .arg(name));
}

std::function<void()>& in_place_observer() {
    static std::function<void()> observer;
    return observer;
}

// What lies under one of the earlier content's names.
struct Candidate {
    enum class Kind {
        Absent,
        Found,      // the file's earlier content (content)
        Emptied,    // put back by a user who could not remove it: none
        Outdated,   // kept for a file since replaced: none
        Unreadable, // one this user may not read, of a user who may write the file
        Stranger
    };
    Kind kind = Kind::Absent;
    QByteArray path;
    struct stat st {};
    QByteArray content;
    quint64 kept_for = 0; // Found: the number of the file it was kept for
};

// Whether the user uid may write the file (a link's target; there: its status st).
bool a_writer(uid_t uid, const QByteArray& file, bool there, const struct stat& st) {
    if (there) return may_write_file(uid, file, st);
    return uid == 0 || uid == ::geteuid(); // (no file: what only this user or root made)
}

// Judges what lies at path, on what was opened (not on what its name gave before).
Candidate judge(const QByteArray& path, const QByteArray& file) {
    Candidate c;
    c.path = path;
    const OpenFile opened(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (opened.fd() < 0 && errno == ENOENT) return c;
    const int error = errno;
    struct stat file_st {};
    const bool there = ::lstat(file.constData(), &file_st) == 0 && S_ISREG(file_st.st_mode);
    if (opened.fd() < 0) {
        errno = error;
        const bool unreadable = errno == EACCES;
        if (::lstat(path.constData(), &c.st) != 0) return c; // (gone meanwhile)
        c.kind = unreadable && S_ISREG(c.st.st_mode) && c.st.st_nlink == 1 &&
                         a_writer(c.st.st_uid, file, there, file_st)
                     ? Candidate::Kind::Unreadable
                     : Candidate::Kind::Stranger;
        return c;
    }
    c.kind = Candidate::Kind::Stranger;
    if (::fstat(opened.fd(), &c.st) != 0 || !S_ISREG(c.st.st_mode) || c.st.st_nlink != 1 ||
        !a_writer(c.st.st_uid, file, there, file_st) || !read_whole(opened.fd(), c.content))
        return c;
    if (c.content.isEmpty()) {
        c.kind = Candidate::Kind::Emptied;
        return c;
    }
    const qsizetype end = c.content.indexOf('\n');
    if (!c.content.startsWith(kRecordStart) || end < 0) return c;
    const QByteArray line = c.content.left(end + 1);
    const qsizetype digits = qsizetype(sizeof kRecordStart) - 1;
    if (!line.endsWith(kRecordEnd)) return c;
    bool ok = false;
    const quint64 inode =
        line.mid(digits, line.size() - digits - qsizetype(sizeof kRecordEnd) + 1).toULongLong(&ok);
    if (!ok) return c;
    c.content.remove(0, end + 1);
    c.kept_for = inode;
    c.kind = there && quint64(file_st.st_ino) == inode && file_st.st_dev == c.st.st_dev
                 ? Candidate::Kind::Found
                 : Candidate::Kind::Outdated;
    return c;
}

// Everything under the earlier content's names: the first, and where something else holds it,
// the others.
QList<Candidate> candidates(const QByteArray& file) {
    QList<Candidate> found{judge(first_name(file), file)};
    if (found.front().kind == Candidate::Kind::Absent ||
        found.front().kind == Candidate::Kind::Found)
        return found;
    for (const QByteArray& other : other_names(file))
        found.append(judge(other, file));
    return found;
}

// Makes an earlier content go where it was put back, or kept for a file since replaced:
// removed, or where this user may not remove it (another user's, in a sticky folder), emptied.
// False where neither could be done (errno says why).
bool retire(const Candidate& c) {
    struct stat named {};
    if (::lstat(c.path.constData(), &named) != 0 || !same_file(named, c.st)) return true;
    if (::unlink(c.path.constData()) == 0) return true;
    const OpenFile opened(
        ::open(c.path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    return opened.fd() >= 0 && ::fstat(opened.fd(), &st) == 0 && same_file(st, c.st) &&
           ::ftruncate(opened.fd(), 0) == 0 && ::fsync(opened.fd()) == 0;
}

QString earlier_left(const QByteArray& earlier, int error) {
    return could_not_write(QStringLiteral("a save that was cut off left the file's earlier "
                                          "content in %1, which could not be put back (%2): "
                                          "the file is left as it is until it can")
                               .arg(QFile::decodeName(earlier), system_error(error)));
}

// Keeps content whole beside the file (status st) for its earlier content (nameless until it is
// whole, else made under save_name), with the access the file gives; its name, or empty where
// it could not (errno says why).
QByteArray keep_earlier(const QByteArray& file, const struct stat& st, const QByteArray& content,
                        const QByteArray& save_name, NewFile& kept) {
    if (kept.fd() < 0 || !give_access_of(kept.fd(), file, st) ||
        !write_all(kept.fd(), earlier_record(quint64(st.st_ino), content)) ||
        ::fsync(kept.fd()) != 0)
        return QByteArray();
    const QByteArray first = first_name(file);
    for (int tries = 0; tries <= kOtherNameTries; ++tries) {
        const QByteArray name =
            tries == 0 ? first
                       : first + '-' +
                             QByteArray::number(QRandomGenerator::global()->generate(), 16)
                                 .rightJustified(kOtherNameDigits, '0');
        // (never in the place of what lies there: a link where the file system can)
        const bool named = kept.nameless() ? kept.take_name(name)
                                           : ::link(save_name.constData(), name.constData()) == 0 &&
                                                 ::unlink(save_name.constData()) == 0;
        if (named) return name;
        if (errno != EEXIST) break;
    }
    return QByteArray();
}

} // namespace

QByteArray earlier_record(quint64 inode, const QByteArray& content) {
    return kRecordStart + QByteArray::number(inode) + kRecordEnd + content;
}

Earlier find_earlier(const QByteArray& file) {
    Earlier earlier;
    for (const Candidate& c : candidates(file)) {
        if (c.kind == Candidate::Kind::Stranger) note_stranger(c.path, c.st);
        if (earlier.kind != Earlier::Kind::None) continue;
        if (c.kind == Candidate::Kind::Found) {
            earlier = {Earlier::Kind::Found, c.content, QFile::decodeName(c.path)};
        } else if (c.kind == Candidate::Kind::Unreadable) {
            earlier.kind = Earlier::Kind::Unreadable;
            earlier.path = QFile::decodeName(c.path);
        }
    }
    return earlier;
}

SettingsWrite write_in_place(const QByteArray& file, const QByteArray& content,
                             const QByteArray& save_name) {
    const OpenFile target(::open(file.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    QByteArray before;
    if (target.fd() < 0 || ::fstat(target.fd(), &st) != 0 || !read_whole(target.fd(), before))
        return write_failed(errno);
    NewFile kept(QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath()), save_name,
                 0600);
    const QByteArray earlier = keep_earlier(file, st, before, save_name, kept);
    if (earlier.isEmpty()) {
        kept.discard(save_name);
        return write_failed(errno);
    }
    Candidate mine;
    mine.path = earlier;
    ::fstat(kept.fd(), &mine.st);
    if (in_place_observer()) in_place_observer()();
    if (!overwrite(target.fd(), content)) {
        const int error = errno;
        if (!overwrite(target.fd(), before)) return {false, earlier_left(earlier, errno)};
        retire(mine);
        return write_failed(error);
    }
    retire(mine);
    return {true, QString()};
}

QString put_back_earlier(const QByteArray& file) {
    bool put_back = false;
    for (const Candidate& c : candidates(file)) {
        switch (c.kind) {
        case Candidate::Kind::Absent:
            break;
        case Candidate::Kind::Stranger:
            note_stranger(c.path, c.st);
            break;
        case Candidate::Kind::Unreadable:
            return could_not_write(
                QStringLiteral("a save of another user's copy of the program was cut off, and "
                               "left the file's earlier content in %1, which this user may not "
                               "read: that user's copy puts it back at its next save, and then "
                               "the settings can be saved")
                    .arg(QFile::decodeName(c.path)));
        case Candidate::Kind::Found:
            if (!put_back) {
                const OpenFile target(
                    ::open(file.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
                struct stat st {};
                if (target.fd() < 0 || ::fstat(target.fd(), &st) != 0)
                    return earlier_left(c.path, errno);
                // (the file replaced since the look: kept for another, it goes)
                if (quint64(st.st_ino) == c.kept_for && !overwrite(target.fd(), c.content))
                    return earlier_left(c.path, errno);
                put_back = true;
            }
            [[fallthrough]];
        case Candidate::Kind::Emptied:
        case Candidate::Kind::Outdated:
            if (!retire(c) && c.kind != Candidate::Kind::Emptied)
                return earlier_left(c.path, errno);
            break;
        }
    }
    return QString();
}

void set_settings_in_place_observer(std::function<void()> observer) {
    in_place_observer() = std::move(observer);
}

QStringList take_strangers_beside_settings() { return std::exchange(strangers_untaken(), {}); }

} // namespace qurel::core
