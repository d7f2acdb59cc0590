#include "core/program_state.h"
#include "core/settings/file_write.h"
#include "core/settings/lock.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "core/text_file.h"
#include "support/coarse_clock_disk.h"
#include "support/full_disk.h"
#include "support/helper_process.h"
#include "support/ini_files.h"
#include "support/memory_folder.h"
#include "support/program_reset.h"
#include "support/read_only_folder.h"
#include "support/settings_folder_lock.h"
#include "support/test_folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSysInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <array>
#include <map>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using namespace qurel::core;
using namespace std::chrono_literals;

namespace {

constexpr uid_t kNobody = 65534;    // the user and group id that owns nothing
constexpr uid_t kOtherUser = 65533; // a second user (of the group kNobody) that owns nothing

// What a lock file says of a process, as QLockFile writes it: its number, program and machine.
QByteArray naming(qint64 pid, const QString& program) {
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

// Sends a copy of the program a line, and gives its answer (a line).
QString ask(QProcess& copy, const QByteArray& line) {
    copy.write(line + '\n');
    // (a copy that waits for good is cut off with the test by the suite's time-out)
    while (!copy.canReadLine())
        if (!copy.waitForReadyRead(-1)) return u"no answer"_qs;
    return QString::fromUtf8(copy.readLine()).trimmed();
}

// The extended attribute name of the file at path (empty where it has none).
QByteArray attribute(const QByteArray& path, const char* name) {
    QByteArray value(256, '\0');
    const ssize_t n = ::getxattr(path.constData(), name, value.data(), size_t(value.size()));
    return n < 0 ? QByteArray() : value.left(n);
}

// An access list for the file at path, as the system keeps it: its owner may read and write it,
// user read and write, its group read, others nothing. False where the file system keeps none.
bool set_access_list(const QByteArray& path, uid_t user,
                     const char* kind = "system.posix_acl_access") {
    const auto entry = [](quint16 tag, quint16 perm, quint32 id) {
        QByteArray e(8, '\0');
        qToLittleEndian(tag, e.data());
        qToLittleEndian(perm, e.data() + 2);
        qToLittleEndian(id, e.data() + 4);
        return e;
    };
    QByteArray acl(4, '\0');
    qToLittleEndian(quint32(2), acl.data());
    acl += entry(0x01, 6, quint32(-1)) + entry(0x02, 6, user) + entry(0x04, 4, quint32(-1)) +
           entry(0x10, 6, quint32(-1)) + entry(0x20, 0, quint32(-1));
    return ::setxattr(path.constData(), kind, acl.constData(), size_t(acl.size()), 0) == 0;
}

// The file's identity (device and number), which a file made anew under its name lacks.
std::pair<dev_t, ino_t> identity(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {0, 0};
    return {st.st_dev, st.st_ino};
}

bool write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray read_file(const QString& path) { return read_file_bytes(path).bytes; }

// What QLockFile keeps in a lock file of a process that has ended: its number names no live one.
QByteArray dead_process_lock() {
    QProcess gone;
    gone.start(u"true"_qs, QStringList());
    gone.waitForStarted(-1);
    const qint64 pid = gone.processId();
    gone.waitForFinished(-1);
    return QByteArray::number(pid) + "\nsettings_copy\n" + QSysInfo::machineHostName().toUtf8() +
           '\n';
}

// Sets a file's time back by age, as if it had been made that long ago.
void age_by(const QString& path, std::chrono::seconds age) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return;
    st.st_mtim.tv_sec -= age.count();
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// The program's writes run as a window's or a command's (settings/writes.h); these are a
// command's.
void put(const QString& key, const QString& value, const QString& section) {
    settings_change([&] { write_setting(key, value, section); });
}
bool put_text(qint32 root, const QString& path, const QString& name, const QString& text) {
    bool ok = false;
    settings_change([&] { ok = reg_set_text(root, path, name, text); });
    return ok;
}
bool put_value(qint32 root, const QString& path, const QString& name, const QVariant& value) {
    bool ok = false;
    settings_change([&] { ok = reg_set_value(root, path, name, value); });
    return ok;
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString file_;
    int looks_ = 0;

    // The file as it lies on disk now. A QSettings on the file itself would share the
    // store's memory of it (one per file in a program), so each look goes through a copy
    // under a name of its own.
    std::unique_ptr<QSettings> on_disk(const QString& path) {
        const QString copy = dir_->filePath(u"look%1.ini"_qs.arg(++looks_));
        if (!QFile::copy(path, copy)) qWarning("no copy of %s", qPrintable(path));
        return std::make_unique<QSettings>(copy, QSettings::IniFormat);
    }

    // The text kept in the file under the edition key (and section).
    QVariant in_file(const QString& group_and_key) {
        sync_settings();
        return on_disk(file_)->value(QStringLiteral("Software/Qurel/JIX404/") + group_and_key);
    }

    // A folder that another user may write, with a settings file that user may write too, as
    // a group shares them. Why not, where no other user can run the copies here.
    QString share_folder(const QString& folder, const QString& file) {
        if (::geteuid() != 0) return u"only root can run a copy as another user"_qs;
        for (QString path = HelperProcess::folder(); path != u"/"_qs;
             path = QFileInfo(path).absolutePath())
            if (!(QFileInfo(path).permissions() & QFile::ExeOther))
                return path + u": another user cannot run the copies from here"_qs;
        const auto open_to_all = [](const QString& path, mode_t mode) {
            return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
        };
        if (!open_to_all(dir_->path(), 0755) || !open_to_all(folder, 0777) ||
            !write_file(file, QByteArray()) || !open_to_all(file, 0666))
            return u"the folder cannot be shared"_qs;
        return QString();
    }
    static void run_as_another_user(QProcess& p, uid_t user = kNobody) {
        p.setChildProcessModifier([user] {
            if (::setgid(kNobody) != 0 || ::setuid(user) != 0) ::_exit(126);
        });
    }

private slots:
    void init() {
        reset_state_for_model100();
        dir_ = std::make_unique<QTemporaryDir>();
        file_ = dir_->filePath(QStringLiteral("settings.ini"));
        set_settings_file(file_);
    }
    void cleanup() { set_settings_file(dir_->filePath(QStringLiteral("unused.ini"))); }

    void writeThenRead_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("plain") << "abc"
                               << "abcx"
                               << "abc";
        QTest::newRow("empty") << ""
                               << "x"
                               << "";
        QTest::newRow("blanks") << "  ab "
                                << "ab x"
                                << "ab ";
        QTest::newRow("number stays text") << "1200"
                                           << "1200x"
                                           << "1200";
        QTest::newRow("comma and at") << "@a, b"
                                      << "@a, bx"
                                      << "@a, b";
        QTest::newRow("beyond latin1")
            << u"Zürich \u20ac"_qs << u"Zürich \u20acx"_qs << u"Zürich \u20ac"_qs;
        // pasted from elsewhere: what UTF-8 cannot give back is written by its code
        QTest::newRow("led by U+FEFF") << u"\uFEFFab"_qs << u"\uFEFFabx"_qs << u"\uFEFFab"_qs;
        const QString half = u"half "_qs + QChar(0xD800) + u" a pair"_qs;
        QTest::newRow("half a surrogate pair") << half << half + u'x' << half;
    }
    void writeThenRead() {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(QString, read);
        put(QStringLiteral("name"), value, QStringLiteral("general"));
        QCOMPARE(state().reg_last_result, kRegOk);
        QCOMPARE(in_file(QStringLiteral("general/name")).toString(), stored);
        QCOMPARE(
            read_setting(QStringLiteral("name"), QStringLiteral("x"), QStringLiteral("general")),
            read);
        // Still there after the file was closed and opened again.
        set_settings_file(dir_->filePath(QStringLiteral("other.ini")));
        set_settings_file(file_);
        QCOMPARE(
            read_setting(QStringLiteral("name"), QStringLiteral("x"), QStringLiteral("general")),
            read);
    }

    void missingValueGivesDefault_data() {
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("read");
        QTest::newRow("Truex") << "Truex"
                               << "True";
        QTest::newRow("100x") << "100x"
                              << "100";
        QTest::newRow("x") << "x"
                           << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("without x") << "2"
                                   << "";
    }
    void missingValueGivesDefault() {
        QFETCH(QString, fallback);
        QFETCH(QString, read);
        QCOMPARE(read_setting(QStringLiteral("absent"), fallback, QStringLiteral("com")), read);
        QCOMPARE(state().reg_last_result, kRegNotFound);
        // A stored empty text counts as missing too.
        put_value(kRootCurrentUser, setting_key_path(QStringLiteral("com")),
                  QStringLiteral("blank"), QStringLiteral("   "));
        QCOMPARE(read_setting(QStringLiteral("blank"), fallback, QStringLiteral("com")), read);
    }

    void namesWithoutCase() {
        put(QStringLiteral("ccol_Width3"), QStringLiteral("1500"), QStringLiteral("ColWidth"));
        QCOMPARE(read_setting(QStringLiteral("CCOL_WIDTH3"), QStringLiteral("x"),
                              QStringLiteral("colwidth")),
                 QStringLiteral("1500"));
        put(QStringLiteral("ccol_width3"), QStringLiteral("900"), QStringLiteral("COLWIDTH"));
        // The value kept its first spelling and was replaced, not doubled.
        sync_settings();
        const auto raw = on_disk(file_);
        raw->beginGroup(QStringLiteral("Software/Qurel/JIX404"));
        QCOMPARE(raw->childGroups(), QStringList{QStringLiteral("ColWidth")});
        raw->beginGroup(QStringLiteral("ColWidth"));
        QCOMPARE(raw->childKeys(), QStringList{QStringLiteral("ccol_Width3")});
        QCOMPARE(raw->value(QStringLiteral("ccol_Width3")).toString(), QStringLiteral("900x"));
        // The key path itself is matched without case as well.
        QCOMPARE(reg_get_value(kRootCurrentUser,
                               QStringLiteral("SOFTWARE\\qurel\\jix404\\colwidth"),
                               QStringLiteral("Ccol_width3")),
                 QVariant(QStringLiteral("900x")));
    }

    // Names are found in the file in use: one written elsewhere with two spellings of a
    // group (the first in sorted order holds), groups made by writes, and after a switch of
    // file the other file's own names.
    void namesFollowTheFileInUse() {
        {
            QSettings raw(file_, QSettings::IniFormat);
            raw.setValue(QStringLiteral("SOFTWARE/Qurel/JIX404/Grid/Width"), u"700x"_qs);
            raw.setValue(QStringLiteral("software/qurel/jix404/grid/Height"), u"50x"_qs);
        }
        const QString other = dir_->filePath(QStringLiteral("other.ini"));
        set_settings_file(other);
        set_settings_file(file_);
        QCOMPARE(read_setting(u"WIDTH"_qs, u"x"_qs, u"grid"_qs), u"700"_qs);
        QCOMPARE(read_setting(u"height"_qs, u"nonex"_qs, u"grid"_qs), u"none"_qs);
        put(u"Made"_qs, u"1"_qs, u"NewSection"_qs);
        put(u"MADE"_qs, u"2"_qs, u"newsection"_qs);
        QCOMPARE(read_setting(u"made"_qs, u"x"_qs, u"NEWSECTION"_qs), u"2"_qs);

        set_settings_file(other);
        QCOMPARE(read_setting(u"made"_qs, u"nonex"_qs, u"newsection"_qs), u"none"_qs);
        put(u"MADE"_qs, u"3"_qs, u"NEWSECTION"_qs);
        sync_settings();
        QCOMPARE(on_disk(other)->allKeys(),
                 QStringList{u"Software/Qurel/JIX404/NEWSECTION/MADE"_qs});

        set_settings_file(file_);
        QCOMPARE(read_setting(u"made"_qs, u"x"_qs, u"newsection"_qs), u"2"_qs);
        QCOMPARE(in_file(u"NewSection/Made"_qs), QVariant()); // the file's own spelling holds
        QCOMPARE(on_disk(file_)->value(u"SOFTWARE/Qurel/JIX404/NewSection/Made"_qs).toString(),
                 u"2x"_qs);
    }

    // Another instance of the program writes the file while ours has it open: after our next
    // sync (sync_settings, or the one the event loop runs after a write of ours) its new names
    // are found and a name it spelled anew is found in its new spelling, which our next write
    // keeps. A name of ours it removed comes back: the program removes no single name, so one
    // the file lacks was lost with the file.
    void writesOfAnotherInstanceAreSeen_data() {
        QTest::addColumn<bool>("replaced"); // the file replaced, else a second QSettings on it
        QTest::addColumn<bool>("event_loop");
        QTest::newRow("second QSettings, sync_settings") << false << false;
        QTest::newRow("second QSettings, event loop") << false << true;
        QTest::newRow("file replaced, sync_settings") << true << false;
        QTest::newRow("file replaced, event loop") << true << true;
    }
    void writesOfAnotherInstanceAreSeen() {
        QFETCH(bool, replaced);
        QFETCH(bool, event_loop);
        const QString grid = QStringLiteral("grid");
        put(u"Kept"_qs, u"1"_qs, grid);
        put(u"Gone"_qs, u"2"_qs, grid);
        put(u"Spelled"_qs, u"3"_qs, grid);
        QVERIFY(sync_settings());
        QCOMPARE(read_setting(u"new"_qs, u"nonex"_qs, grid), u"none"_qs);

        // The other instance: a copy written elsewhere and moved over the file, or a second
        // QSettings object on the file itself.
        const QString other = replaced ? dir_->filePath(u"elsewhere.ini"_qs) : file_;
        if (replaced) QVERIFY(QFile::copy(file_, other));
        {
            QSettings raw(other, QSettings::IniFormat);
            raw.beginGroup(u"Software/Qurel/JIX404"_qs);
            raw.setValue(u"grid/New"_qs, u"5x"_qs);
            raw.setValue(u"Fresh/Made"_qs, u"6x"_qs);
            raw.remove(u"grid/Gone"_qs);
            raw.remove(u"grid/Spelled"_qs);
            raw.setValue(u"grid/SPELLED"_qs, u"7x"_qs);
        }
        if (replaced)
            QVERIFY(std::rename(QFile::encodeName(other).constData(),
                                QFile::encodeName(file_).constData()) == 0);

        if (event_loop) {
            put(u"Ours"_qs, u"9"_qs, grid);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        } else {
            QVERIFY(sync_settings());
        }
        QCOMPARE(read_setting(u"NEW"_qs, u"nonex"_qs, grid), u"5"_qs);
        QCOMPARE(read_setting(u"made"_qs, u"nonex"_qs, u"fresh"_qs), u"6"_qs);
        QCOMPARE(read_setting(u"gone"_qs, u"nonex"_qs, grid), u"2"_qs);
        QCOMPARE(read_setting(u"spelled"_qs, u"nonex"_qs, grid), u"7"_qs);
        QCOMPARE(read_setting(u"kept"_qs, u"nonex"_qs, grid), u"1"_qs);
        put(u"spelled"_qs, u"8"_qs, grid);
        QVERIFY(sync_settings());
        const auto raw = on_disk(file_);
        raw->beginGroup(u"Software/Qurel/JIX404/grid"_qs);
        QStringList expected{u"Gone"_qs, u"Kept"_qs, u"New"_qs, u"SPELLED"_qs};
        if (event_loop) expected << u"Ours"_qs;
        expected.sort();
        QStringList keys = raw->childKeys();
        keys.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(raw->value(u"SPELLED"_qs).toString(), u"8x"_qs);
    }

    // Copies store keys of their own in one file at the same time, many keys a few milliseconds
    // apart or one key each at once (as when both close together), or many copies saving back to
    // back: every sync of every copy says true, and every key of all is in the file afterwards,
    // however their writes fall. Many runs, since a lost key depends on how the writes happen to
    // meet. A copy waits its turn behind every other, whose saves take the longer the more copies
    // share the processor (and a busy machine may give a waiting copy the processor only after
    // others took the lock again): the copies' patience has no bound of its own, the suite's
    // time-out binds.
    void instancesWritingAtOnceLoseNothing_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("keys"); // each
        QTest::addColumn<int>("gap_ms");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("two_users"); // in a folder they may not list (the lock file alone)
        QTest::newRow("100 keys each, a few ms apart") << 2 << 100 << 2 << 3 << false;
        QTest::newRow("one key each, at once") << 2 << 1 << 0 << 20 << false;
        QTest::newRow("twelve copies saving back to back") << 12 << 150 << 0 << 1 << false;
        QTest::newRow("six copies of two users, in a folder they may not list")
            << 6 << 100 << 0 << 2 << true;
    }
    void instancesWritingAtOnceLoseNothing() {
        QFETCH(int, copies);
        QFETCH(int, keys);
        QFETCH(int, gap_ms);
        QFETCH(int, runs);
        QFETCH(bool, two_users);
        QStringList prefixes;
        for (int i = 0; i < copies; ++i)
            prefixes << QString(QChar(u'a' + i));
        const auto folder = folder_in_memory(u"tst_settings_store"_qs);
        QVERIFY(folder->isValid());
        if (two_users) {
            if (const QString why =
                    share_folder(folder->path(), folder->filePath(u"shared.ini"_qs));
                !why.isEmpty())
                QSKIP(qPrintable(why));
            QVERIFY(::chmod(QFile::encodeName(folder->path()).constData(), 0733) == 0);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QUREL_SETTINGS_PATIENCE_MS"_qs, QString::number(kNoBound));
        for (int run = 0; run < runs; ++run) {
            const QString shared = folder->filePath(u"shared%1.ini"_qs.arg(run));
            std::vector<HelperProcess> writers(static_cast<size_t>(copies));
            if (two_users)
                QVERIFY(write_file(shared, QByteArray()) &&
                        ::chmod(QFile::encodeName(shared).constData(), 0666) == 0);
            for (qsizetype i = 0; i < copies; ++i) {
                writers[size_t(i)].setProcessEnvironment(environment);
                if (two_users)
                    run_as_another_user(writers[size_t(i)], i % 2 ? kNobody : kOtherUser);
            }
            for (qsizetype i = 0; i < copies; ++i)
                writers[size_t(i)].start_helper(
                    u"settings_writer",
                    {shared, prefixes[i], QString::number(keys), QString::number(gap_ms)});
            for (HelperProcess& w : writers) // "ready": the file is open
                QVERIFY2(w.waitForReadyRead(-1), qPrintable(w.errorString()));
            for (HelperProcess& w : writers)
                w.write("go\n");
            for (HelperProcess& w : writers) // all go before any is waited for
                QVERIFY(w.waitForBytesWritten(-1));
            for (HelperProcess& w : writers) // (one that failed says why, and fails the test)
                QVERIFY(w.waitForFinished(-1));
            const auto raw = on_disk(shared);
            raw->beginGroup(u"Software/Qurel/JIX404/writers"_qs);
            QStringList lost;
            for (const QString& prefix : prefixes)
                for (int k = 0; k < keys; ++k)
                    if (raw->value(prefix + QString::number(k)) != prefix + QString::number(k))
                        lost << prefix + QString::number(k);
            QVERIFY2(lost.isEmpty(), qPrintable(u"run %1 lost %2 keys: %3"_qs.arg(run)
                                                    .arg(lost.size())
                                                    .arg(lost.mid(0, 10).join(u' '))));
        }
    }

    // Two copies on a new user's first day, the file missing: this copy starts, reading the
    // defaults, fills one value in itself (as the data folder is) and changes another; the
    // other copy writes three values and ends. This copy's end writes back what it started
    // with: the other copy's values stay, this copy's change is written, and a value it never
    // changed is not, though the file lacks it.
    void aSecondCopysFirstRunLeavesTheOthersValues() {
        const QString shared = dir_->filePath(u"first-day.ini"_qs);
        set_settings_file(shared);
        const QString section = u"writers"_qs;
        QStringList started;
        for (int k = 0; k < 4; ++k)
            started << read_setting(u"b%1"_qs.arg(k), u"oldx"_qs, section);
        QCOMPARE(started, QStringList(4, u"old"_qs));
        note_setting_start(u"b1"_qs, u"filled"_qs, section);
        HelperProcess other;
        other.start_helper(u"settings_writer", {shared, u"b"_qs, u"3"_qs, u"0"_qs});
        QVERIFY2(other.waitForReadyRead(-1), qPrintable(other.errorString()));
        other.write("go\n");
        QVERIFY(other.waitForFinished(-1));
        QCOMPARE(other.exitCode(), 0);
        for (const auto& [key, value] :
             {std::pair{"b0", "old"}, {"b1", "filled"}, {"b2", "changed"}, {"b3", "old"}})
            put(QLatin1String(key), QLatin1String(value), section);
        QVERIFY(sync_settings());
        const auto raw = on_disk(shared);
        raw->beginGroup(u"Software/Qurel/JIX404/writers"_qs);
        QCOMPARE(raw->value(u"b0"_qs).toString(), u"b0"_qs);
        QCOMPARE(raw->value(u"b1"_qs).toString(), u"b1"_qs);
        QCOMPARE(raw->value(u"b2"_qs).toString(), u"changedx"_qs);
        QVERIFY(!raw->contains(u"b3"_qs));
    }

    // An instance that writes back at its end the values it read at its start and never changed
    // (as the options are written at exit) leaves the change another instance made meanwhile.
    void unchangedValuesLeaveAnotherInstancesChange() {
        const QString shared = dir_->filePath(u"shared.ini"_qs);
        set_settings_file(shared);
        const QString path = u"Software\\Qurel\\JIX404\\writers"_qs;
        for (int k = 0; k < 3; ++k)
            QVERIFY(put_text(kRootCurrentUser, path, u"b%1"_qs.arg(k), u"old"_qs));
        QVERIFY(sync_settings());
        HelperProcess late;
        late.start_helper(u"settings_writer",
                          {shared, u"b"_qs, u"3"_qs, u"0"_qs, u"write-back"_qs});
        QVERIFY2(late.waitForReadyRead(-1), qPrintable(late.errorString())); // it has read them
        QVERIFY(put_text(kRootCurrentUser, path, u"b1"_qs, u"new"_qs));
        QVERIFY(sync_settings());
        late.write("go\n");
        QVERIFY(late.waitForFinished(-1));
        QCOMPARE(late.exitCode(), 0);
        const auto raw = on_disk(shared);
        raw->beginGroup(u"Software/Qurel/JIX404/writers"_qs);
        QCOMPARE(raw->value(u"b0"_qs).toString(), u"old"_qs);
        QCOMPARE(raw->value(u"b1"_qs).toString(), u"new"_qs);
    }

    // A write that failed does not keep later ones from being tried: once the folder can be
    // written again, a write is taken and the next sync writes it and what the failed sync
    // could not. Whether a sync wrote the file is told by the file, whatever QSettings met
    // before: a line it could not read when it opened the file, or a write between the
    // failure and the folder's return, which is kept for it (a folder away is no file that
    // cannot be written). The folder is made unwritable by a file in its place (file modes do
    // not stop every user).
    void writesAreTriedAgainAfterAFailure_data() {
        QTest::addColumn<bool>("failed_sync");       // else: unwritable from the start
        QTest::addColumn<QByteArray>("opened_on");   // the file as it was opened
        QTest::addColumn<bool>("call_while_failed"); // a write between the failure and the return
        QTest::newRow("unwritable from the start") << false << QByteArray() << false;
        QTest::newRow("after a sync that failed") << true << QByteArray() << false;
        QTest::newRow("a write while it cannot be written") << true << QByteArray() << true;
        QTest::newRow("a stray word in the file")
            << true << QByteArray("[General]\nstray\n") << false;
        QTest::newRow("a section without ]")
            << true << QByteArray("[General]\na=1x\n[section\nb=2x\n") << true;
    }
    void writesAreTriedAgainAfterAFailure() {
        QFETCH(bool, failed_sync);
        QFETCH(QByteArray, opened_on);
        QFETCH(bool, call_while_failed);
        const QString folder = dir_->filePath(u"conf"_qs);
        const QString away = dir_->filePath(u"away"_qs);
        const QString path = folder + u"/settings.ini"_qs;
        QVERIFY(QDir().mkpath(away));
        auto block = [&] { // the folder goes away, a file takes its place
            QVERIFY(QDir().rename(folder, away + u"/conf"_qs) || !QFileInfo::exists(folder));
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        };
        auto unblock = [&] {
            QVERIFY(QFile::remove(folder));
            QVERIFY(QFileInfo::exists(away + u"/conf"_qs)
                        ? QDir().rename(away + u"/conf"_qs, folder)
                        : QDir().mkpath(folder));
        };
        if (!opened_on.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(opened_on);
        }
        set_settings_file(path);
        if (failed_sync) {
            QVERIFY(QDir().mkpath(folder));
            put(u"k1"_qs, u"one"_qs, QString());
            QVERIFY(sync_settings());
            block();
            put(u"k2"_qs, u"two"_qs, QString());
            QVERIFY(!sync_settings());
            QVERIFY(!settings_write_problem().isEmpty());
            if (call_while_failed) { // the store is called again before the folder is back
                put(u"k4"_qs, u"four"_qs, QString());
                QCOMPARE(state().reg_last_result, kRegOk); // kept for the folder's return
                QVERIFY(!sync_settings());
            }
        } else {
            block();
            put(u"k2"_qs, u"two"_qs, QString());
            QCOMPARE(state().reg_last_result, kRegAccessDenied);
        }
        unblock();
        put(u"k3"_qs, u"three"_qs, QString());
        QCOMPARE(state().reg_last_result, kRegOk);
        QVERIFY(sync_settings());
        QVERIFY(sync_settings());
        QCOMPARE(settings_write_problem(), QString());
        const auto raw = on_disk(path);
        QCOMPARE(raw->value(u"Software/Qurel/JIX404/k3"_qs).toString(), u"threex"_qs);
        if (failed_sync) {
            QCOMPARE(raw->value(u"Software/Qurel/JIX404/k1"_qs).toString(), u"onex"_qs);
            QCOMPARE(raw->value(u"Software/Qurel/JIX404/k2"_qs).toString(), u"twox"_qs);
        }
        if (call_while_failed)
            QCOMPARE(raw->value(u"Software/Qurel/JIX404/k4"_qs).toString(), u"fourx"_qs);
    }

    // Two copies of the program, each a process of its own on one file, in turns: a change of
    // either is never lost while its sync says true. Steps: "A|B read <key> <expected>",
    // "A|B write <key> <value>", "A|B sync <expected>", "A|B end", "A|B deny" and "A|B allow"
    // (the folder read-only for that copy, and writable again); "remove" (the file), "away" and
    // "back" (its folder moved off and back), "no folder" (none was made in its place), "full"
    // and "room" (the disk, a small one of the test's own, full and with room again; "nearly full" leaves
    // a page); "file
    // <key> <text>" or "lacks <key>" (the file at the end). A third copy, the test itself, does
    // what a copy's sync does, a step at a time: "hold" (it takes the lock every copy takes
    // for its sync), "A|B sync waits" (that copy's sync, which must wait for the lock),
    // "write <key> <value>" (into the file, as a sync writes), "let go", and "A|B synced
    // <expected>" (what the waiting sync said). "A|B no temp" (first) starts that copy with a
    // temporary folder it cannot use, "A|B quick" with a patience of a fraction of a second for
    // the locks (the others wait as long as a test may take). The test also takes QSettings' own
    // lock file as a live process holds it ("settings lock", "settings unlock"), leaves one of a
    // copy that died ("dead lock"), lets the file be written in a folder that cannot ("file
    // writable"), and notes the file's time to set it back later ("stamp", "set back"), as a
    // file system whose clock ticks seldom gives two writes one time.
    void twoCopiesLoseNoChange_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("file removed, the copy that synced before ends last") << QStringList{
            "B write k2 two", "B sync true", "A write k0 zero", "remove",       "A end",
            "B sync true",    "B end",       "file k2 twox",    "file k0 zerox"};
        QTest::newRow("file removed, both write again")
            << QStringList{"A write k0 zero", "B write k2 two", "A sync true", "B sync true",
                           "remove",          "A sync true",    "B sync true", "A end",
                           "B end",           "file k0 zerox",  "file k2 twox"};
        QTest::newRow("set back after the other copy's change")
            << QStringList{"A write k old", "A sync true",    "B write k other", "B sync true",
                           "A sync true",   "A read k other", "A write k old",   "A sync true",
                           "A end",         "B end",          "file k oldx"};
        QTest::newRow("read after its own write, written back unchanged")
            << QStringList{"A write k mine",  "A sync true", "B write k theirs",
                           "B sync true",     "A sync true", "A read k theirs",
                           "B write k newer", "B sync true", "A write k theirs",
                           "A sync true",     "A end",       "B end",
                           "file k newerx"};
        QTest::newRow("folder away for a while") << QStringList{
            "A write k1 one", "A sync true",  "B read k1 one", "away",  "A sync true",
            "A write k2 two", "A sync false", "A read k1 one", "back",  "B write k1 newer",
            "B sync true",    "A sync true",  "A end",         "B end", "file k1 newerx",
            "file k2 twox"};
        QTest::newRow("folder away at the end") << QStringList{
            "A write k1 one", "A sync true", "away", "A write k2 two", "A sync false", "A end",
            "B end",          "no folder",   "back", "file k1 onex",   "lacks k2"};
        QTest::newRow("file removed after reading the other copy's value")
            << QStringList{"A write k mine", "A sync true", "B write k theirs", "B sync true",
                           "A sync true",    "remove",      "A sync true",      "B sync true",
                           "A end",          "B end",       "file k theirsx"};
        QTest::newRow("file removed after the other copy's value was read") << QStringList{
            "A write k mine", "A sync true",     "B write k theirs", "B sync true",
            "A sync true",    "A read k theirs", "remove",           "A write j other",
            "A end",          "B end",           "file k theirsx",   "file j otherx"};
        // A value put back where the file lost it is no change of this run's: once a put-back
        // failed, another copy's later value stays, at the next sync and at the end.
        QTest::newRow("put-back refused by a read-only folder, then another copy's change")
            << QStringList{"A write k0 zero",  "A sync true",  "remove",
                           "A deny",           "A sync false", "A allow",
                           "B write k0 newer", "B sync true",  "A sync true",
                           "A read k0 newer",  "A end",        "B end",
                           "file k0 newerx"};
        QTest::newRow("put-back refused by a read-only folder, then the end") << QStringList{
            "A write k0 zero",  "A sync true", "remove", "A deny", "A sync false",  "A allow",
            "B write k0 newer", "B sync true", "A end",  "B end",  "file k0 newerx"};
        QTest::newRow("put-back refused by a full disk, the file made anew meanwhile")
            << QStringList{
                   "A write k0 zero",  "A sync true",  "B write k2 two", "B sync true",  "remove",
                   "B write k3 three", "B sync true",  "full",           "A sync false", "room",
                   "B write k0 newer", "B sync true",  "A sync true",    "A end",        "B end",
                   "file k0 newerx",   "file k2 twox", "file k3 threex"};
        QTest::newRow("put-back refused by a full disk, then the end") << QStringList{
            "A write k0 zero",  "A sync true", "B write k2 two", "B sync true",  "remove",
            "B write k3 three", "B sync true", "full",           "A sync false", "room",
            "B write k0 newer", "B sync true", "A end",          "B end",        "file k0 newerx",
            "file k2 twox"};
        QTest::newRow("put-back while the folder is away") << QStringList{"A write k0 zero",
                                                                          "A sync true",
                                                                          "remove",
                                                                          "away",
                                                                          "A sync true",
                                                                          "back",
                                                                          "B write k0 newer",
                                                                          "B sync true",
                                                                          "A sync true",
                                                                          "A end",
                                                                          "B end",
                                                                          "file k0 newerx"};
        QTest::newRow("put-back refused, then made where the file still lacks it") << QStringList{
            "A write k0 zero", "A sync true",    "remove",      "A deny",      "A sync false",
            "A allow",         "B write k2 two", "B sync true", "A sync true", "A end",
            "B end",           "file k0 zerox",  "file k2 twox"};
        // What a put-back writes is decided from the file as it is under the lock the write
        // takes: another copy's sync cannot come between the look and the write.
        // (a put-back refused, and another copy's value since: nothing is left to write, so the
        // sync waits for no lock)
        QTest::newRow("a refused put-back, then another copy's value while it holds the lock")
            << QStringList{"A write k0 zero",
                           "A sync true",
                           "remove",
                           "A deny",
                           "A sync false",
                           "A allow",
                           "B write k0 newer",
                           "B sync true",
                           "hold",
                           "A sync true",
                           "write k0 newest",
                           "let go",
                           "A end",
                           "B end",
                           "file k0 newestx"};
        QTest::newRow("a put-back while another copy makes the file anew under the lock")
            << QStringList{"A write k0 zero", "A sync true",     "remove",         "hold",
                           "A sync waits",    "write k0 newest", "let go",         "A synced true",
                           "A end",           "B end",           "file k0 newestx"};
        // The look at the file needs no temporary file: a refused put-back is settled, and a
        // later change reaches the file.
        QTest::newRow("a refused put-back, the temporary folder unusable") << QStringList{
            "A no temp",       "A write k0 zero",  "A sync true",      "remove",      "A deny",
            "A sync false",    "A allow",          "B write k0 newer", "B sync true", "A sync true",
            "A read k0 newer", "A write k1 later", "A sync true",      "A end",       "B end",
            "file k0 newerx",  "file k1 laterx"};
        // No copy's sync waits for good for another copy, and one with nothing to write waits
        // for nothing.
        QTest::newRow("nothing to write while another copy's sync holds the lock") << QStringList{
            "A write k0 zero", "A sync true", "hold",  "B read k0 zero", "B sync true",
            "B end",           "let go",      "A end", "file k0 zerox"};
        QTest::newRow("a sync waits for another copy's no longer than its patience") << QStringList{
            "A quick", "A write k0 zero", "A sync true", "hold",  "A write k1 one", "A sync false",
            "let go",  "A sync true",     "A end",       "B end", "file k1 onex"};
        QTest::newRow("QSettings' lock file held by a live process")
            << QStringList{"A quick",       "A write k0 zero", "A sync true",  "B read k0 zero",
                           "settings lock", "A write k1 one",  "A sync false", "B sync true",
                           "B end",         "settings unlock", "A sync true",  "A end",
                           "file k0 zerox", "file k1 onex"};
        QTest::newRow("QSettings' lock file of a dead copy, the folder no longer writable")
            << QStringList{"A quick",       "A write k0 zero", "A sync true",   "B read k0 zero",
                           "dead lock",     "A deny",          "file writable", "A write k1 one",
                           "A sync false",  "B sync true",     "B end",         "A end",
                           "file k0 zerox", "lacks k1"};
        // A sync writes on the file as it is, though its size and time are what the copy saw.
        // A sync reads the file as it is, and one that writes writes on the file as it is,
        // though its size and time are what the copy saw: another copy's write within one tick
        // of the file system's clock (set back by the test where the clock is finer), or one
        // whose time this copy cannot set (another user's file).
        QTest::newRow("another copy's write of the same size and time") << QStringList{
            "A write k0 aaaa", "A sync true", "B read k0 aaaa", "stamp",          "A write k0 bbbb",
            "A sync true",     "set back",    "B sync true",    "B read k0 bbbb", "B write k1 one",
            "B sync true",     "A end",       "B end",          "file k0 bbbbx",  "file k1 onex"};
        QTest::newRow("another user's write of the same size and time, in a shared folder")
            << QStringList{"B other user",   "A write k0 aaaa", "A sync true",    "B read k0 aaaa",
                           "stamp",          "A write k0 bbbb", "A sync true",    "set back",
                           "B sync true",    "B read k0 bbbb",  "B write k1 one", "B sync true",
                           "A write k2 two", "A sync true",     "A end",          "B end",
                           "file k0 bbbbx",  "file k1 onex",    "file k2 twox"};
        QTest::newRow("another copy's writes in the same second, on a disk of whole seconds")
            << QStringList{"coarse",       "A write ka a0",  "A sync true",  "B read ka a0",
                           "B sync true",  "A write ka a1",  "A sync true",  "B sync true",
                           "B read ka a1", "B write kb one", "B sync true",  "A write ka a2",
                           "A sync true",  "B sync true",    "B read ka a2", "B write kb two",
                           "B sync true",  "A end",          "B end",        "file ka a2x",
                           "file kb twox"};
        QTest::newRow("a value set back after another copy's write, on a disk of whole seconds")
            << QStringList{"coarse",        "A write ka a0", "A sync true", "B read ka a0",
                           "A write ka a1", "A sync true",   "B sync true", "B read ka a1",
                           "B write ka a0", "B sync true",   "A end",       "B end",
                           "file ka a0x"};
        // Qt's own write says it succeeded on a full disk and leaves the file cut off: no sync
        // of the store replaces the file by one that lacks what it held, nor says true without
        // its values in the file.
        QTest::newRow("a write on a full disk leaves the file as it was")
            << QStringList{"A write k0 zero", "A sync true",   "B write k2 two",
                           "B sync true",     "full",          "A write k1 one",
                           "A sync false",    "file k0 zerox", "file k2 twox",
                           "lacks k1",        "room",          "A sync true",
                           "A end",           "B end",         "file k1 onex"};
        // (room for QSettings' lock file, not for the settings)
        QTest::newRow("a write on a nearly full disk leaves the file as it was")
            << QStringList{u"A write kbig "_qs + QString(6000, u'b'),
                           "A sync true",
                           "B write k2 two",
                           "B sync true",
                           "nearly full",
                           "A write k1 one",
                           "A sync false",
                           "file k2 twox",
                           "lacks k1",
                           "room",
                           "A sync true",
                           "A end",
                           "B end",
                           "file k1 onex",
                           "file k2 twox"};
        QTest::newRow("the file removed, a put-back on a nearly full disk")
            << QStringList{u"A write kbig "_qs + QString(6000, u'b'),
                           "A sync true",
                           "remove",
                           "nearly full",
                           "A sync false",
                           "lacks kbig",
                           "room",
                           "A sync true",
                           "A end",
                           "B end",
                           u"file kbig "_qs + QString(6000, u'b') + u'x'};
    }
    void twoCopiesLoseNoChange() {
        QFETCH(QStringList, steps);
        std::unique_ptr<FullDisk> disk;
        if (steps.contains(u"full"_qs) || steps.contains(u"nearly full"_qs)) {
            disk = std::make_unique<FullDisk>();
            QUREL_NEED_FULL_DISK(*disk);
        }
        std::unique_ptr<CoarseClockDisk> coarse;
        if (steps.contains(u"coarse"_qs)) {
            coarse = std::make_unique<CoarseClockDisk>();
            QUREL_NEED_COARSE_CLOCK_DISK(*coarse);
        }
        const QString folder = disk     ? disk->path(u"conf"_qs)
                               : coarse ? coarse->path(u"conf"_qs)
                                        : dir_->filePath(u"conf"_qs);
        const QString away = dir_->filePath(u"away"_qs);
        const QString file = folder + u"/settings.ini"_qs;
        QVERIFY(QDir().mkpath(folder));
        const bool shared = steps.filter(u" other user"_qs).size() > 0;
        if (shared)
            if (const QString why_not = share_folder(folder, file); !why_not.isEmpty())
                QSKIP(qPrintable(why_not));
        std::map<QString, HelperProcess> copies;
        const QString not_a_folder = dir_->filePath(u"not-a-folder"_qs);
        for (const QString& who : {u"A"_qs, u"B"_qs}) {
            HelperProcess& p = copies[who];
            if (steps.contains(who + u" no temp"_qs)) {
                QVERIFY(write_file(not_a_folder, "a file"));
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(u"TMPDIR"_qs, not_a_folder);
                p.setProcessEnvironment(env);
            }
            if (steps.contains(who + u" other user"_qs)) run_as_another_user(p);
            // (a patience with no bound of its own: the suite's time-out binds)
            const QString patience =
                steps.contains(who + u" quick"_qs) ? u"300"_qs : QString::number(kNoBound);
            p.start_helper(u"settings_copy", {file, patience});
            QVERIFY2(p.waitForStarted(-1), qPrintable(p.errorString()));
        }
        auto send = [&](const QString& who, const QString& line) {
            copies[who].write(line.toUtf8() + '\n');
        };
        auto answer = [&](const QString& who) {
            HelperProcess& p = copies[who];
            // (a copy that waits for good is cut off with the test by the suite's time-out)
            while (!p.canReadLine())
                if (!p.waitForReadyRead(-1)) return u"no answer"_qs;
            return QString::fromUtf8(p.readLine()).trimmed();
        };
        auto ask = [&](const QString& who, const QString& line) {
            send(who, line);
            return answer(who);
        };
        std::optional<SettingsFolderLock> held;
        std::optional<QLockFile> settings_lock;
        std::optional<struct timespec> stamped;
        std::unique_ptr<QSettings> raw;
        for (const QString& step : steps) {
            const QStringList w = step.split(u' ');
            const QString& verb = w.size() > 1 ? w[1] : w[0];
            if (w[0] != u"file" && w[0] != u"lacks") raw.reset(); // a later look at the file
            if (w[0] == u"remove") {
                QVERIFY(QFile::remove(file));
            } else if (step.endsWith(u" no temp") || step.endsWith(u" quick") ||
                       step.endsWith(u" other user") || step == u"coarse") {
                // the copy was started so
            } else if (step == u"file writable") { // in a folder that is not
                QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther));
            } else if (step == u"settings lock") {
                settings_lock.emplace(file + u".lock"_qs);
                QVERIFY(settings_lock->tryLock(0));
            } else if (step == u"settings unlock") {
                settings_lock.reset();
            } else if (step == u"dead lock") {
                QVERIFY(write_file(file + u".lock"_qs, dead_process_lock()));
            } else if (step == u"stamp" || step == u"set back") {
                struct stat st {};
                QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
                if (step == u"stamp") {
                    stamped = st.st_mtim;
                } else {
                    const struct timespec times[2] = {st.st_atim, *stamped};
                    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0) ==
                            0);
                }
            } else if (step == u"hold") {
                held.emplace(folder);
                QVERIFY(held->holds());
            } else if (step == u"let go") {
                held.reset();
            } else if (w[0] == u"write") {
                QSettings other(file, QSettings::IniFormat);
                other.setValue(u"Software/Qurel/JIX404/copies/"_qs + w[1], w[2] + u'x');
                other.sync();
                QCOMPARE(other.status(), QSettings::NoError);
            } else if (verb == u"sync" && w.value(2) == u"waits") {
                QVERIFY2(ask(w[0], u"sync announcing"_qs) == u"waiting"_qs,
                         "the copy's sync did not wait for the lock");
            } else if (verb == u"synced") {
                QVERIFY2(answer(w[0]) == w[2], qPrintable(step));
            } else if (w[0] == u"away") {
                QVERIFY(QDir().rename(folder, away));
            } else if (w[0] == u"back") {
                QVERIFY(QDir().rename(away, folder));
            } else if (w[0] == u"full") {
                disk->fill();
            } else if (step == u"nearly full") {
                disk->fill(4096);
            } else if (w[0] == u"room") {
                disk->make_room();
            } else if (step == u"no folder") {
                QVERIFY2(!QFileInfo::exists(folder), "the folder was made anew");
            } else if (w[0] == u"file" || w[0] == u"lacks") {
                if (!raw) raw = on_disk(file);
                const QVariant v = raw->value(u"Software/Qurel/JIX404/copies/"_qs + w[1]);
                if (w[0] == u"lacks")
                    QVERIFY2(!v.isValid(), qPrintable(step));
                else
                    QCOMPARE(v.toString(), w[2]);
            } else if (verb == u"read") {
                QCOMPARE(ask(w[0], u"read "_qs + w[2]), w[3]);
            } else if (verb == u"write") {
                QCOMPARE(ask(w[0], w.mid(1).join(u' ')), u"ok"_qs);
            } else if (verb == u"sync") {
                QVERIFY2(ask(w[0], u"sync"_qs) == w[2], qPrintable(step));
            } else if (verb == u"deny" || verb == u"allow") {
                QCOMPARE(ask(w[0], verb), verb == u"deny" ? u"denied"_qs : u"allowed"_qs);
            } else if (verb == u"end") {
                QCOMPARE(ask(w[0], u"end"_qs), u"ended"_qs);
                QVERIFY(copies[w[0]].waitForFinished(-1));
            } else {
                QFAIL(qPrintable(u"unknown step: "_qs + step));
            }
        }
    }

    // A sync waits for other copies no longer than its patience in all, though another copy
    // holds the folder's lock for most of it and then QSettings' lock file (each wait had the
    // whole patience before).
    void aSyncWaitsNoLongerThanItsPatience() {
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        constexpr std::chrono::milliseconds kPatience{3000};
        set_settings_lock_patience(kPatience);
        QLockFile settings_lock(file_ + u".lock"_qs);
        QVERIFY(settings_lock.tryLock(0));
        SettingsFolderLock other(dir_->path());
        QVERIFY(other.holds());
        std::thread lets_go([&other, kPatience] {
            std::this_thread::sleep_for(kPatience * 9 / 10);
            other.let_go();
        });
        put(u"k"_qs, u"two"_qs, QString());
        QElapsedTimer waited;
        waited.start();
        const bool synced = sync_settings();
        const qint64 ms = waited.elapsed();
        lets_go.join();
        set_settings_lock_patience(kSettingsLockPatience);
        QVERIFY(!synced);
        QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::Busy));
        // (waiting a patience for each lock would take 1.9 patiences: the sync's own work
        // beyond its wait is taken to need less than 0.9 of one, 2.7 s)
        QVERIFY2(ms >= kPatience.count() - 50 && ms < kPatience.count() * 19 / 10,
                 qPrintable(u"the sync took %1 ms"_qs.arg(ms)));
        settings_lock.unlock();
        QVERIFY(sync_settings());
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
    }

    // A sync from the event loop, which nobody waits for, waits for no other copy's (the program
    // would stand still meanwhile): it tries again shortly, and the change reaches the file once
    // the other copy is done.
    void aSyncFromTheEventLoopWaitsForNoOtherCopy() {
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        set_settings_lock_patience(std::chrono::seconds(60));
        auto other = std::make_unique<SettingsFolderLock>(dir_->path());
        QVERIFY(other->holds());
        put(u"k"_qs, u"two"_qs, QString());
        QElapsedTimer waited;
        waited.start();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const qint64 ms = waited.elapsed();
        set_settings_lock_patience(kSettingsLockPatience);
        // (a sync that waited would take the patience, a minute: its own work is taken to need
        // less than half of it)
        QVERIFY2(ms < 30000, qPrintable(u"the sync took %1 ms"_qs.arg(ms)));
        const QString key = u"Software/Qurel/JIX404/k"_qs;
        QCOMPARE(on_disk(file_)->value(key).toString(), u"onex"_qs);
        other.reset();
        QTRY_COMPARE(on_disk(file_)->value(key).toString(), u"twox"_qs);
    }

    // A sync that gave up waiting holds nothing afterwards: no thread, no open file.
    void aSyncThatGaveUpHoldsNothing() {
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        set_settings_lock_patience(std::chrono::milliseconds(20));
        SettingsFolderLock other(dir_->path());
        QVERIFY(other.holds());
        const auto entries = [](const char* folder) {
            return QDir(QString::fromLatin1(folder))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                .size();
        };
        const qsizetype threads = entries("/proc/self/task"), files = entries("/proc/self/fd");
        for (int i = 0; i < 10; ++i) {
            put(u"k"_qs, QString::number(i), QString());
            QVERIFY(!sync_settings());
        }
        QCOMPARE(entries("/proc/self/task"), threads);
        QCOMPARE(entries("/proc/self/fd"), files);
        set_settings_lock_patience(kSettingsLockPatience);
    }

    // A sync that fails writes nothing and leaves the file as it was, its times too.
    void aFailedSyncLeavesTheFileAsItWas() {
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        const ReadOnlyFolder read_only(dir_->path());
        QVERIFY(read_only.holds());
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(file_).constData(), &before) == 0);
        for (int i = 0; i < 3; ++i) {
            put(u"k"_qs, QString::number(i), QString());
            QVERIFY(!sync_settings());
        }
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(file_).constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    }

    // A settings file kept elsewhere under a link (a dotfiles folder): a save writes the link's
    // target, with the permissions the user gave it, and the link stays as it was; a link to a
    // file not made yet makes that file.
    void aLinkStaysALink_data() {
        QTest::addColumn<bool>("target_made");
        QTest::addColumn<bool>("through_a_second_link");
        QTest::newRow("a link to the file") << true << false;
        QTest::newRow("a link to a file not made yet") << false << false;
        QTest::newRow("a link to a link to the file") << true << true;
    }
    void aLinkStaysALink() {
        QFETCH(bool, target_made);
        QFETCH(bool, through_a_second_link);
        QVERIFY(QDir().mkpath(dir_->filePath(u"dotfiles"_qs)));
        QVERIFY(QDir().mkpath(dir_->filePath(u"conf"_qs)));
        const QString target = dir_->filePath(u"dotfiles/JIX404.ini"_qs);
        const QString link = dir_->filePath(u"conf/JIX404.ini"_qs);
        if (target_made) {
            QVERIFY(write_file(target, "[Software]\nQurel\\JIX404\\kept=yesx\n"));
            QVERIFY(QFile::setPermissions(target,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        }
        const QByteArray to_target = "../dotfiles/JIX404.ini";
        if (through_a_second_link) {
            QVERIFY(::symlink(to_target.constData(),
                              QFile::encodeName(dir_->filePath(u"conf/middle.ini"_qs))) == 0);
            QVERIFY(::symlink("middle.ini", QFile::encodeName(link)) == 0);
        } else {
            QVERIFY(::symlink(to_target.constData(), QFile::encodeName(link)) == 0);
        }
        const QString link_text = QFileInfo(link).symLinkTarget();
        set_settings_file(link);
        for (const QString& value : {u"one"_qs, u"two"_qs}) {
            put(u"k"_qs, value, QString());
            QVERIFY(sync_settings());
        }
        QVERIFY2(QFileInfo(link).isSymLink(), "the link was replaced");
        QCOMPARE(QFileInfo(link).symLinkTarget(), link_text);
        const auto raw = on_disk(target);
        QCOMPARE(raw->value(u"Software/Qurel/JIX404/k"_qs).toString(), u"twox"_qs);
        if (target_made) {
            QCOMPARE(raw->value(u"Software/Qurel/JIX404/kept"_qs).toString(), u"yesx"_qs);
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0640));
        }
        QCOMPARE(QDir(dir_->filePath(u"conf"_qs)).entryList(QDir::Files | QDir::System).size(),
                 through_a_second_link ? 2 : 1);
    }

    // A link turned to another file while a sync waits for the lock: the save goes to the file
    // the link names once the lock is had, with that file's values, and the file the link named
    // before stays as it was.
    void aLinkTurnedWhileASaveWaits() {
        const QString a = dir_->filePath(u"A.ini"_qs), b = dir_->filePath(u"B.ini"_qs);
        const QByteArray in_a = "[Software]\nQurel\\JIX404\\a=Ax\n";
        QVERIFY(write_file(a, in_a));
        QVERIFY(write_file(b, "[Software]\nQurel\\JIX404\\b=Bx\n"));
        const QString link = dir_->filePath(u"s.ini"_qs);
        QVERIFY(::symlink("A.ini", QFile::encodeName(link).constData()) == 0);
        set_settings_file(link);
        QCOMPARE(read_setting(u"a"_qs, u"nonex"_qs, QString()), u"A"_qs);
        put(u"k1"_qs, u"new"_qs, QString());
        auto other = std::make_unique<SettingsFolderLock>(dir_->path()); // another copy saves
        QVERIFY(other->holds());
        set_settings_lock_wait_observer([&] {
            QFile::remove(link);
            QVERIFY(::symlink("B.ini", QFile::encodeName(link).constData()) == 0);
            other.reset();
        });
        const bool synced = sync_settings();
        set_settings_lock_wait_observer({});
        QVERIFY2(synced, qPrintable(last_sync_trouble().why));
        QCOMPARE(read_file(a), in_a);
        const auto in_b = on_disk(b);
        QCOMPARE(in_b->value(u"Software/Qurel/JIX404/b"_qs).toString(), u"Bx"_qs);
        QCOMPARE(in_b->value(u"Software/Qurel/JIX404/k1"_qs).toString(), u"newx"_qs);
        QCOMPARE(read_setting(u"b"_qs, u"nonex"_qs, QString()), u"B"_qs);
    }

    // Files typed by hand, saved three times over (the same value last as first): every sync
    // says true, QSettings reads every value the store did not write as before (the whole file
    // read, as the program reads it), and the file does not grow once the value has its line.
    // A link turned while a save waits for its file's lock, to a file in another folder whose
    // save another copy has begun: the save waits for the new file's lock only what is left of
    // its one patience (a patience for each turn would take 1.75 of them), and says another copy
    // was saving. A link turned at each lock the save waits for, three times in a row, refuses
    // the save. Either way neither file is written.
    void aLinkTurnedWhileASaveWaitsTakesOnePatience_data() {
        QTest::addColumn<int>("turns");
        QTest::newRow("once, to a file another copy saves") << 1;
        QTest::newRow("at each lock, three times in a row") << 3;
    }
    void aLinkTurnedWhileASaveWaitsTakesOnePatience() {
        QFETCH(int, turns);
        const QDir base(dir_->path());
        QStringList files;
        std::vector<std::unique_ptr<SettingsFolderLock>> held; // another copy's saves
        for (int i = 0; i <= turns; ++i) {
            QVERIFY(base.mkpath(u"f%1"_qs.arg(i)));
            files << base.filePath(u"f%1/s.ini"_qs.arg(i));
            QVERIFY(write_file(files.back(), "[Software]\nQurel\\JIX404\\a=1x\n"));
            held.push_back(std::make_unique<SettingsFolderLock>(base.filePath(u"f%1"_qs.arg(i))));
            QVERIFY(held.back()->holds());
        }
        const QString link = base.filePath(u"s.ini"_qs);
        const auto turn_to = [&](int i) {
            QFile::remove(link);
            return ::symlink(QFile::encodeName(files[i]).constData(),
                             QFile::encodeName(link).constData()) == 0;
        };
        QVERIFY(turn_to(0));
        set_settings_file(link);
        put(u"k"_qs, u"new"_qs, QString());
        constexpr std::chrono::milliseconds kPatience{4000};
        set_settings_lock_patience(kPatience);
        std::thread turner;
        int turned = 0;
        if (turns == 1) { // (late in the patience)
            turner = std::thread([&] {
                std::this_thread::sleep_for(kPatience * 3 / 4);
                turn_to(1);
                held[0].reset();
            });
        } else { // (at each lock the save begins to wait for)
            set_settings_lock_wait_observer([&] {
                if (turned == turns) return;
                turn_to(turned + 1);
                held[size_t(turned++)].reset();
            });
        }
        QElapsedTimer waited;
        waited.start();
        const bool synced = sync_settings();
        const qint64 ms = waited.elapsed();
        if (turner.joinable()) turner.join();
        set_settings_lock_wait_observer({});
        set_settings_lock_patience(kSettingsLockPatience);
        QVERIFY(!synced);
        if (turns == 1) {
            QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::Busy));
            // (the sync's own work beyond its wait is taken to need less than 1.5 s)
            QVERIFY2(ms >= kPatience.count() - 50 && ms < kPatience.count() + 1500,
                     qPrintable(u"the sync took %1 ms"_qs.arg(ms)));
        } else {
            QCOMPARE(last_sync_trouble().why, u"the file could not be written: its link was "
                                              "turned to another file while it was saved"_qs);
        }
        for (const QString& file : std::as_const(files))
            QCOMPARE(read_file(file), QByteArray("[Software]\nQurel\\JIX404\\a=1x\n"));
    }

    // A last line the end of the text cuts off open stays as it read; QSettings looks a key up
    // only in the section whose name begins its path the longest way until it has read the
    // rest; it reads some spellings through the store's key; and a NaN equals nothing, itself
    // neither.
    void filesTypedByHandSaveAsTheyRead_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("path"); // where the store writes "k"
        const QString edition = u"Software\\Qurel\\JIX404"_qs;
        QTest::newRow("a backslash at the end")
            << QByteArray("[Software]\nQurel\\JIX404\\path=C:\\dir\\") << edition;
        QTest::newRow("a quote never closed, in another section")
            << QByteArray("[T]\nnote=\"open") << edition;
        QTest::newRow("a quote never closed, line ends of Windows")
            << QByteArray("[Software]\r\nQurel\\JIX404\\update\\statushost=\"https://example.org")
            << edition;
        QTest::newRow("a file that is one quote") << QByteArray("\"") << edition;
        QTest::newRow("the update line typed above [Software]")
            << QByteArray("Qurel\\JIX404\\update\\statushost=https://updates.example.orgx\n"
                          "[Software]\nQurel\\JIX404\\k=oldx\nQurel\\JIX404\\wleft=100x\n")
            << edition;
        QTest::newRow("a section that spells the program's path")
            << QByteArray("[Software]\nQurel\\JIX404\\a=1\nQurel\\JIX404\\b=1\n"
                          "[Software\\Qurel\\JIX404]\nx=1\n")
            << edition;
        QTest::newRow("the key as a full path in the General section")
            << QByteArray("Software\\Qurel\\JIX404\\k=1\n[Software]\nQurel\\JIX404\\a=1\n")
            << edition;
        QTest::newRow("a key with a backslash in the General section")
            << QByteArray("l\\k=\n[S]\nx=1\n") << edition;
        QTest::newRow("the key with its backslashes doubled")
            << QByteArray("[Software]\nQurel\\\\JIX404\\\\k=old\n") << edition;
        QTest::newRow("a section led by a slash")
            << QByteArray("[/Software]\nQurel\\JIX404\\k=old\n") << edition;
        QTest::newRow("a section ending in a slash")
            << QByteArray("[Software/]\nQurel\\JIX404\\k=old\n") << edition;
        QTest::newRow("the key going on over its line end before its equals sign")
            << QByteArray("[Software]\nQurel\\JIX404\\k\\\n=old\n") << edition;
        QTest::newRow("a NaN")
            << QByteArray("[Other]\nn=@Variant(\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n")
            << edition;
        QTest::newRow("a map holding a NaN")
            << QByteArray(
                   "[Software]\nQurel\\JIX404\\m=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1\\0\\0\\0\\x2"
                   "\\0\\x61\\0\\0\\0\\x6\\x7f\\xf8\\0\\0\\0\\0\\0\\0)\n")
            << edition;
        QTest::newRow("a header of no name holding the key's name")
            << QByteArray("[]\nk=1\n[Software]\nQurel\\JIX404\\a=1\n") << QString();
        QTest::newRow("a group named general") << QByteArray("[General]\nk=1\n") << u"general"_qs;
        QTest::newRow("a key line led by a byte order mark")
            << QByteArray("[Software]\nQurel\\JIX404\\z=1x\n\xef\xbb\xbfQurel\\JIX404\\k=oldx\n")
            << edition;
    }
    void filesTypedByHandSaveAsTheyRead() {
        QFETCH(QByteArray, content);
        QFETCH(QString, path);
        QVERIFY(write_file(file_, content));
        set_settings_file(file_);
        IniFiles files(dir_->path());
        IniFiles::Values expected = files.read_file(file_);
        qint64 size = -1;
        for (const QString& value : {u"new"_qs, u"other"_qs, u"new"_qs}) {
            QVERIFY(put_text(kRootCurrentUser, path, u"k"_qs, value));
            QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
            if (size < 0) size = QFileInfo(file_).size();
            QCOMPARE(reg_get_value(kRootCurrentUser, path, u"k"_qs).toString(), value);
        }
        QCOMPARE(QFileInfo(file_).size(), size);
        expected.insert(path.isEmpty() ? u"k"_qs : QString(path).replace(u'\\', u'/') + u"/k"_qs,
                        IniFiles::kept(u"new"_qs));
        QCOMPARE(files.read_file(file_), expected);
    }

    // A value the file cannot keep as written (QSettings would read it otherwise however it is
    // written) is said, and given up: the other values of its sync are kept, the next sync
    // writes nothing of it and the file does not grow; the value waits to be told, by name,
    // whichever sync gave it up, until a later write of the setting.
    void aValueTheFileCannotKeepIsGivenUpAndTold() {
        QVERIFY(write_file(file_, "[Software]\nQurel\\JIX404\\a=1x\n"));
        set_settings_file(file_);
        set_settings_unkeepable(
            [](const QString&, const QString& text) { return text.startsWith(u"odd"); });
        const auto no_hook = qScopeGuard([] { set_settings_unkeepable({}); });
        put(u"odd"_qs, u"odd"_qs, QString());
        put(u"k"_qs, u"kept"_qs, QString());
        QVERIFY(!sync_settings());
        QCOMPARE(last_sync_trouble().kind, SyncTrouble::Kind::GivenUp);
        QVERIFY2(last_sync_trouble().why.contains(u"Software/Qurel/JIX404/odd"_qs),
                 qPrintable(last_sync_trouble().why));
        const QByteArray saved = read_file(file_);
        QVERIFY2(saved.contains("Qurel\\JIX404\\k=keptx\n") && !saved.contains("odd"),
                 saved.constData());
        QVERIFY(sync_settings());
        QCOMPARE(read_file(file_), saved);
        QCOMPARE(take_given_up_settings(), QStringList{u"Software/Qurel/JIX404/odd"_qs});
        QCOMPARE(take_given_up_settings(), QStringList());
        // a later write of the setting takes it off the list
        put(u"odd"_qs, u"odder"_qs, QString());
        QVERIFY(!sync_settings());
        put(u"odd"_qs, u"even"_qs, QString());
        QVERIFY(sync_settings());
        QCOMPARE(take_given_up_settings(), QStringList());
        set_settings_file(file_);
        QCOMPARE(read_setting(u"k"_qs, u"x"_qs, QString()), u"kept"_qs);
        QCOMPARE(read_setting(u"odd"_qs, u"x"_qs, QString()), u"even"_qs);
    }

    // The settings file reached through links as the system follows them: a relative link is
    // followed from the folder it really lies in (through a linked folder, "../" leads out of
    // the folder linked to), every name that reaches the file takes its one lock, and a loop
    // of links is refused with its reason, the links left as they were.
    void linksAsTheSystemFollowsThem() {
        const QDir base(dir_->path());
        QVERIFY(base.mkpath(u"a"_qs) && base.mkpath(u"b/real"_qs));
        QVERIFY(::symlink("../b/real", QFile::encodeName(base.filePath(u"a/dirlink"_qs))) == 0);
        QVERIFY(::symlink("../t.ini", QFile::encodeName(base.filePath(u"b/real/s.ini"_qs))) == 0);
        set_settings_file(base.filePath(u"a/dirlink/s.ini"_qs));
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        QVERIFY(!QFileInfo::exists(base.filePath(u"a/t.ini"_qs)));
        QCOMPARE(on_disk(base.filePath(u"b/t.ini"_qs))->value(u"Software/Qurel/JIX404/k"_qs),
                 QVariant(u"onex"_qs));

        // another copy saving to the file by its own name holds the one lock
        QLockFile other(base.filePath(u"b/t.ini.lock"_qs));
        QVERIFY(other.tryLock(0));
        set_settings_lock_patience(std::chrono::milliseconds(200));
        put(u"k"_qs, u"two"_qs, QString());
        const bool synced = sync_settings();
        set_settings_lock_patience(kSettingsLockPatience);
        QVERIFY(!synced);
        QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::Busy));
        other.unlock();
        QVERIFY(sync_settings());

        const QString loop = base.filePath(u"loop.ini"_qs);
        QVERIFY(::symlink("loop2.ini", QFile::encodeName(loop)) == 0);
        QVERIFY(::symlink("loop.ini", QFile::encodeName(base.filePath(u"loop2.ini"_qs))) == 0);
        set_settings_file(loop);
        QVERIFY(!put_text(kRootCurrentUser, setting_key_path(QString()), u"k"_qs, u"three"_qs));
        QCOMPARE(state().reg_last_result, kRegAccessDenied);
        QCOMPARE(settings_write_problem(),
                 u"the file could not be written: its links lead round in a loop"_qs);
        QVERIFY(QFileInfo(loop).isSymLink() &&
                QFileInfo(base.filePath(u"loop2.ini"_qs)).isSymLink());
        set_settings_file(file_);
    }

    // A name beside the file that this copy cannot clear (another user's, in a sticky folder; a
    // folder of that name) keeps no save from going through, and the save leaves nothing of
    // its own beside the file.
    void aSaveNameThatCannotBeClearedBlocksNothing() {
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        const QString taken = settings_save_name(file_);
        QVERIFY(QDir().mkpath(taken + u"/inside"_qs));
        put(u"k"_qs, u"two"_qs, QString());
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
        QCOMPARE(QDir(dir_->path())
                     .entryList({u"settings.ini*"_qs},
                                QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{u"settings.ini"_qs, QFileInfo(taken).fileName()}));
        // what a kill left under this user's own name, the next save clears
        QVERIFY(
            write_file(settings_save_name_of_user(file_), "[Software]\nQurel\\JIX404\\k=halfx\n"));
        put(u"k"_qs, u"three"_qs, QString());
        QVERIFY(sync_settings());
        QVERIFY(!QFileInfo::exists(settings_save_name_of_user(file_)));
    }

    // What keeps a save from the file is said as it is: more links on the way than the system
    // follows (no loop among them), or a folder in which this user may not make the new file
    // (named; the file itself may be written).
    void whatKeepsASaveIsSaid_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("41 links, no loop") << u"links"_qs;
        QTest::newRow("a folder this user may not write") << u"folder"_qs;
        QTest::newRow("a path too long for the files beside it") << u"long path"_qs;
    }
    void whatKeepsASaveIsSaid() {
        QFETCH(QString, obstacle);
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        QString expected;
        std::optional<ReadOnlyFolder> read_only;
        if (obstacle == u"links"_qs) {
            for (int i = 1; i <= 41; ++i) {
                const QByteArray to =
                    i == 41 ? "settings.ini" : "link" + QByteArray::number(i + 1) + ".ini";
                QVERIFY(::symlink(to.constData(),
                                  QFile::encodeName(dir_->filePath(u"link%1.ini"_qs.arg(i)))) == 0);
            }
            set_settings_file(dir_->filePath(u"link1.ini"_qs));
            expected = u"the file could not be written: Too many levels of symbolic links"_qs;
            QVERIFY(!put_text(kRootCurrentUser, setting_key_path(QString()), u"k"_qs, u"two"_qs));
            QCOMPARE(state().reg_last_result, kRegAccessDenied);
        } else if (obstacle == u"long path"_qs) {
            // (a file whose own path fits, 4,090 bytes, in folders of 250-byte names)
            QString folder = dir_->path();
            while (QFile::encodeName(folder).size() + 251 < 4090 - 13)
                folder += u'/' + QString(250, u'f');
            folder += u'/' + QString(4090 - 13 - QFile::encodeName(folder).size() - 1, u'g');
            QVERIFY(QDir().mkpath(folder));
            const QString file = folder + u"/settings.ini"_qs;
            QCOMPARE(QFile::encodeName(file).size(), 4090);
            set_settings_file(file);
            expected = u"the file could not be written: its path is too long for the files a "
                       "save keeps beside it for a moment (the system takes paths of 4095 bytes "
                       "at most)"_qs;
            QVERIFY(!put_text(kRootCurrentUser, setting_key_path(QString()), u"k"_qs, u"two"_qs));
            QCOMPARE(state().reg_last_result, kRegAccessDenied);
        } else {
            put(u"k"_qs, u"two"_qs, QString()); // (taken while the folder could be written)
            read_only.emplace(dir_->path());
            QVERIFY(read_only->holds());
            QVERIFY(::chmod(QFile::encodeName(file_).constData(), 0644) == 0);
            expected = u"the file could not be written: its folder %1: Permission denied"_qs.arg(
                dir_->path());
            QVERIFY(!sync_settings());
            QCOMPARE(last_sync_trouble().why, expected);
        }
        QCOMPARE(settings_write_problem(), expected);
    }

    // A settings file of a long name (up to the longest the file system takes) is saved like
    // any other: the names a save keeps beside it for a moment are cut short to fit, and a save
    // leaves nothing beside it.
    void aFileOfALongNameIsSaved_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("243 bytes") << 243;
        QTest::newRow("250 bytes") << 250;
        QTest::newRow("255 bytes") << 255;
    }
    void aFileOfALongNameIsSaved() {
        QFETCH(int, length);
        const QString name = QString(length - 4, u'é').left((length - 4) / 2) +
                             QString(length - 4 - (length - 4) / 2 * 2, u'x') + u".ini"_qs;
        QCOMPARE(QFile::encodeName(name).size(), length);
        const QString file = dir_->filePath(name);
        set_settings_file(file);
        QCOMPARE(settings_write_problem(), QString());
        for (const QString& value : {u"one"_qs, u"two"_qs}) {
            put(u"k"_qs, value, QString());
            QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        }
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{name});
        QCOMPARE(on_disk(file)->value(u"Software/Qurel/JIX404/k"_qs).toString(), u"twox"_qs);
    }

    // A file without any write permission is left as it is, whoever runs the program (root
    // too), and the sync and the store's own check give the one reason.
    void aFileWithoutWritePermissionIsLeftAlone() {
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        QVERIFY(::chmod(QFile::encodeName(file_).constData(), 0444) == 0);
        const QByteArray content = read_file(file_);
        put(u"k"_qs, u"two"_qs, QString());
        QVERIFY(!sync_settings());
        QCOMPARE(last_sync_trouble().why, u"the file could not be written: Permission denied"_qs);
        QCOMPARE(settings_write_problem(), last_sync_trouble().why);
        QCOMPARE(read_file(file_), content);
        QVERIFY(::chmod(QFile::encodeName(file_).constData(), 0644) == 0);
        QVERIFY(sync_settings());
    }

    // A save keeps who may do what with the file as it was: its owner (where root saves another
    // user's file), its permissions, its access list and other extended attributes, and no
    // access list where it had none (not even the one its folder gives new files by default).
    void aSaveKeepsTheOwnerAndAccess_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("an access list and an attribute") << u"access list"_qs;
        QTest::newRow("none, in a folder that gives new files one") << u"folder's default"_qs;
        QTest::newRow("another user's file, saved by root") << u"owner"_qs;
    }
    void aSaveKeepsTheOwnerAndAccess() {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(dir_->filePath(u"kept"_qs)));
        const QString file = dir_->filePath(u"kept/settings.ini"_qs);
        set_settings_file(file);
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        const QByteArray path = QFile::encodeName(file);
        QVERIFY(::chmod(path.constData(), kind == u"owner"_qs ? 0600 : 0640) == 0);
        if (kind == u"access list"_qs &&
            (!set_access_list(path, kNobody) ||
             ::setxattr(path.constData(), "user.note", "mine", 4, 0) != 0))
            QSKIP("the file system here keeps no access lists or extended attributes");
        if (kind == u"folder's default"_qs &&
            !set_access_list(QFile::encodeName(dir_->filePath(u"kept"_qs)), kNobody,
                             "system.posix_acl_default"))
            QSKIP("the file system here keeps no access lists");
        if (kind == u"owner"_qs) {
            if (::geteuid() != 0) QSKIP("only root can save another user's file");
            QVERIFY(::chown(path.constData(), kNobody, kNobody) == 0);
        }
        const QByteArray acl_before = attribute(path, "system.posix_acl_access");
        const QByteArray note_before = attribute(path, "user.note");
        struct stat before {};
        QVERIFY(::stat(path.constData(), &before) == 0);
        put(u"k"_qs, u"two"_qs, QString());
        QVERIFY(sync_settings());
        struct stat after {};
        QVERIFY(::stat(path.constData(), &after) == 0);
        QVERIFY(after.st_ino != before.st_ino); // (replaced)
        QCOMPARE(attribute(path, "system.posix_acl_access"), acl_before);
        QCOMPARE(attribute(path, "user.note"), note_before);
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
    }

    // A save by a user who may not give a new file the old one's owner or group keeps them all
    // the same (the file is written in place): a user whom the access list lets write another's
    // file, a user's own file of another group in a folder that gives new files its group, and
    // another member of the group saving the group's file. Owner, group, mode and access list
    // stay, the value is saved, and nothing is left beside the file.
    void aSaveKeepsWhoMayReadTheFile_data() {
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<gid_t>("group");
        QTest::addColumn<mode_t>("mode");
        QTest::addColumn<bool>("access_list"); // (the user kNobody may read and write)
        QTest::addColumn<mode_t>("folder_mode");
        QTest::newRow("a user the access list lets write it")
            << kOtherUser << gid_t(4242) << mode_t(0660) << true << mode_t(0777);
        QTest::newRow("the user's own, of another group, in a set-group-ID folder")
            << kNobody << gid_t(0) << mode_t(0640) << false << mode_t(02777);
        QTest::newRow("another member of the group")
            << kOtherUser << gid_t(kNobody) << mode_t(0660) << false << mode_t(0777);
    }
    void aSaveKeepsWhoMayReadTheFile() {
        QFETCH(uid_t, owner);
        QFETCH(gid_t, group);
        QFETCH(mode_t, mode);
        QFETCH(bool, access_list);
        QFETCH(mode_t, folder_mode);
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (const QString why = share_folder(folder, file); !why.isEmpty()) QSKIP(qPrintable(why));
        const QByteArray path = QFile::encodeName(file);
        QVERIFY(write_file(file, "[Software]\nQurel\\JIX404\\copies\\k=oldx\n"));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 0, 4242) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), folder_mode) == 0);
        QVERIFY(::chown(path.constData(), owner, group) == 0);
        QVERIFY(::chmod(path.constData(), mode) == 0);
        if (access_list && !set_access_list(path, kNobody)) QSKIP("no access lists here");
        const QByteArray acl = attribute(path, "system.posix_acl_access");
        struct stat before {};
        QVERIFY(::stat(path.constData(), &before) == 0);
        HelperProcess copy;
        run_as_another_user(copy, kNobody);
        copy.start_helper(u"settings_copy", {file, u"300"_qs});
        QCOMPARE(ask(copy, "write k new"), u"ok"_qs);
        QCOMPARE(ask(copy, "sync"), u"true"_qs);
        QCOMPARE(ask(copy, "end"), u"ended"_qs);
        QVERIFY(copy.waitForFinished(-1));
        struct stat after {};
        QVERIFY(::stat(path.constData(), &after) == 0);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(attribute(path, "system.posix_acl_access"), acl);
        QCOMPARE(read_file(file), QByteArray("[Software]\nQurel\\JIX404\\copies\\k=newx\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"settings.ini"_qs});
    }

    // A save in place cut off by a kill leaves the file's earlier content whole beside it: every
    // look reads that in place of the file until the next save puts it back and saves; where
    // this user may not read it, nothing of the file is read (the program runs with its
    // defaults), and a sync says so and names it, until it can.
    void aSaveInPlaceCutOffLeavesTheEarlierContent_data() {
        QTest::addColumn<bool>("readable");
        QTest::newRow("put back by the next save") << true;
        QTest::newRow("one this user may not read") << false;
    }
    void aSaveInPlaceCutOffLeavesTheEarlierContent() {
        QFETCH(bool, readable);
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (!readable)
            if (const QString why = share_folder(folder, file); !why.isEmpty())
                QSKIP(qPrintable(why));
        const QByteArray whole = "[Software]\nQurel\\JIX404\\copies\\a=onex\n"
                                 "Qurel\\JIX404\\copies\\k=oldx\n";
        const QString earlier = file + u".earlier"_qs;
        QVERIFY(write_file(earlier, whole));
        QVERIFY(write_file(file, whole.left(whole.size() / 2) + "k=torn")); // (cut off)
        QVERIFY(::chmod(QFile::encodeName(earlier).constData(), readable ? 0644 : 0600) == 0);
        HelperProcess copy;
        if (!readable) run_as_another_user(copy, kNobody); // (root's earlier content, 0600)
        copy.start_helper(u"settings_copy", {file, u"300"_qs});
        // (the file is read whole, or not at all: the program runs with its defaults)
        QCOMPARE(ask(copy, "read a"), readable ? u"one"_qs : u"none"_qs);
        QCOMPARE(ask(copy, "read k"), readable ? u"old"_qs : u"none"_qs);
        QCOMPARE(ask(copy, "write k new"), u"ok"_qs);
        if (!readable) {
            QCOMPARE(ask(copy, "sync"), u"false"_qs);
            const QString why = ask(copy, "why");
            QVERIFY2(why.contains(earlier), qPrintable(why));
            QVERIFY(::chmod(QFile::encodeName(earlier).constData(), 0644) == 0);
        }
        QCOMPARE(ask(copy, "sync"), u"true"_qs);
        QCOMPARE(ask(copy, "end"), u"ended"_qs);
        QVERIFY(copy.waitForFinished(-1));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"settings.ini"_qs});
        const auto raw = on_disk(file);
        QCOMPARE(raw->value(u"Software/Qurel/JIX404/copies/a"_qs).toString(), u"onex"_qs);
        QCOMPARE(raw->value(u"Software/Qurel/JIX404/copies/k"_qs).toString(), u"newx"_qs);
    }

    // A settings path that is no plain file (a FIFO, which a look would wait on for ever; a
    // folder) is read as empty and written never: the program runs with its defaults, and says
    // why the settings cannot be saved.
    void aSettingsPathThatIsNoFile_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a FIFO") << true;
        QTest::newRow("a folder") << false;
    }
    void aSettingsPathThatIsNoFile() {
        QFETCH(bool, fifo);
        const QString odd = dir_->filePath(u"odd.ini"_qs);
        if (fifo)
            QVERIFY(::mkfifo(QFile::encodeName(odd).constData(), 0600) == 0);
        else
            QVERIFY(QDir().mkpath(odd));
        set_settings_file(odd);
        QCOMPARE(read_setting(u"k"_qs, u"defaultx"_qs, QString()), u"default"_qs);
        QCOMPARE(settings_read_problem(), u"it is not a plain file"_qs);
        QVERIFY(!put_text(kRootCurrentUser, setting_key_path(QString()), u"k"_qs, u"v"_qs));
        QCOMPARE(state().reg_last_result, kRegAccessDenied);
        QCOMPARE(settings_write_problem(),
                 u"the file could not be written: it is not a plain file"_qs);
        QVERIFY(sync_settings()); // (nothing to write)
        QCOMPARE(QFileInfo(odd).isDir(), !fifo);
        set_settings_file(file_);
    }

    // A file the user makes read-only while the program runs is not replaced: the sync says
    // false and why, and the file keeps its content, its mode and its place on the disk. Once
    // it may be written again, the change reaches it.
    void aFileMadeReadOnlyIsNotReplaced() {
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        struct stat before {};
        QByteArray content;
        {
            const ReadOnlyFile read_only(file_);
            QVERIFY(read_only.holds());
            QVERIFY(::stat(QFile::encodeName(file_).constData(), &before) == 0);
            content = read_file(file_);
            put(u"k"_qs, u"two"_qs, QString());
            QVERIFY(!sync_settings());
            QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::NotWritten));
            QVERIFY2(last_sync_trouble().why.startsWith(u"the file could not be written: "_qs),
                     qPrintable(last_sync_trouble().why));
            struct stat after {};
            QVERIFY(::stat(QFile::encodeName(file_).constData(), &after) == 0);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_mode, before.st_mode);
            QCOMPARE(read_file(file_), content);
        }
        QVERIFY(sync_settings());
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
    }

    // What a copy killed during its save leaves beside the file (the new content under its save
    // name, the lock file, the lock of that lock file's removal or of that lock's removal of an
    // earlier edition's, naming a process that has ended, or the earlier content of a save in
    // place) the next save clears, and nothing else is left there.
    void whatAKilledSaveLeftTheNextSaveClears_data() {
        QTest::addColumn<QStringList>("left"); // what lies beside the file
        QTest::newRow("the new content under its save name") << QStringList{u"saving"_qs};
        QTest::newRow("QSettings' lock file") << QStringList{u"lock"_qs};
        QTest::newRow("the lock of the lock file's removal") << QStringList{u"rmlock"_qs};
        QTest::newRow("the lock of that lock's removal") << QStringList{u"rmlock2"_qs};
        QTest::newRow("the earlier content of a save in place") << QStringList{u"earlier"_qs};
        QTest::newRow("all of them")
            << QStringList{u"saving"_qs, u"lock"_qs, u"rmlock"_qs, u"rmlock2"_qs, u"earlier"_qs};
    }
    void whatAKilledSaveLeftTheNextSaveClears() {
        QFETCH(QStringList, left);
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        if (left.contains(u"saving"_qs))
            QVERIFY(write_file(settings_save_name(file_), "[Software]\nQurel\\JIX404\\k=halfx\n"));
        const QByteArray dead = dead_process_lock();
        if (left.contains(u"lock"_qs)) QVERIFY(write_file(file_ + u".lock"_qs, dead));
        if (left.contains(u"rmlock"_qs)) QVERIFY(write_file(file_ + u".lock.rmlock"_qs, dead));
        if (left.contains(u"rmlock2"_qs))
            QVERIFY(write_file(file_ + u".lock.rmlock.rmlock"_qs, dead));
        if (left.contains(u"earlier"_qs))
            QVERIFY(write_file(file_ + u".earlier"_qs, read_file(file_)));
        put(u"k"_qs, u"two"_qs, QString());
        QVERIFY(sync_settings());
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"settings.ini"_qs});
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
    }

    // Copies saving back to back, killed one after another at moments of a fixed series, many
    // of them in the middle of a save (of a new file, or in place, where copies of a member of
    // the file's group save it): no value whose sync said true is lost and the file reads
    // whole; once a copy saved after the last kill, nothing is left beside the file. (A copy
    // killed while it made the lock file leaves it empty, which lapses half a minute after it
    // was made: the test lets it lapse at once.)
    void killedCopiesLoseNothingAndLeaveNothing_data() {
        QTest::addColumn<bool>("in_place"); // copies of a member of the file's group save it
        QTest::newRow("saves of new files") << false;
        QTest::newRow("saves in place") << true;
    }
    void killedCopiesLoseNothingAndLeaveNothing() {
        QFETCH(bool, in_place);
        const QString folder = dir_->filePath(u"conf"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (in_place) {
            if (const QString why = share_folder(folder, file); !why.isEmpty())
                QSKIP(qPrintable(why));
            QVERIFY(::chown(QFile::encodeName(file).constData(), kOtherUser, kNobody) == 0);
            QVERIFY(::chmod(QFile::encodeName(file).constData(), 0660) == 0);
        }
        constexpr int kCopies = 6, kKills = 60;
        QRandomGenerator moments(20261217);
        std::vector<std::unique_ptr<HelperProcess>> copies(kCopies);
        int started = 0;
        QStringList saved; // the keys whose sync said true
        // (a copy is killed only once it has saved since its start, however slow it runs)
        std::map<HelperProcess*, bool> has_saved;
        const auto take_answers = [&](HelperProcess& p) {
            while (p.canReadLine()) {
                const QString line = QString::fromUtf8(p.readLine()).trimmed();
                if (!line.startsWith(u"saved "_qs)) continue;
                saved << line.mid(6);
                has_saved[&p] = true;
            }
        };
        const auto start = [&](std::unique_ptr<HelperProcess>& p) {
            if (p) has_saved.erase(p.get());
            p = std::make_unique<HelperProcess>();
            if (in_place) run_as_another_user(*p, kNobody);
            p->start_helper(u"settings_copy", {file});
            QVERIFY2(p->waitForStarted(-1), qPrintable(p->errorString()));
            p->write(u"saves c%1_ 1000000\n"_qs.arg(started++).toUtf8());
        };
        const auto kill = [&](std::unique_ptr<HelperProcess>& p) {
            take_answers(*p);
            while (!has_saved[p.get()] && p->waitForReadyRead(-1))
                take_answers(*p);
            QVERIFY2(has_saved[p.get()], "a copy ended before it saved");
            p->kill_on_purpose();
            take_answers(*p);
            const QString lock = file + u".lock"_qs;
            if (QFileInfo::exists(lock) && read_file(lock).isEmpty()) age_by(lock, 31s);
        };
        for (auto& p : copies)
            start(p);
        for (int k = 0; k < kKills; ++k) {
            QTest::qWait(int(moments.bounded(5, 40)));
            for (auto& p : copies)
                take_answers(*p);
            auto& victim = copies[size_t(moments.bounded(kCopies))];
            kill(victim);
            start(victim);
        }
        for (auto& p : copies)
            kill(p);
        QVERIFY2(saved.size() > kKills, qPrintable(u"only %1 saves"_qs.arg(saved.size())));
        HelperProcess last;
        if (in_place) run_as_another_user(last, kNobody);
        last.start_helper(u"settings_copy", {file});
        last.write("write last one\nsync\nend\n");
        QVERIFY(last.waitForFinished(-1));
        const QByteArray said = last.readAll();
        QVERIFY2(
            said == "ok\ntrue\nended\n",
            qPrintable(u"the last copy said %1 beside %2"_qs.arg(QString::fromUtf8(said))
                           .arg(QDir(folder).entryList(QDir::Files | QDir::Hidden).join(u' '))));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"settings.ini"_qs});
        if (in_place) {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
            QVERIFY(st.st_uid == kOtherUser && st.st_gid == kNobody &&
                    (st.st_mode & 07777) == 0660);
        }
        const auto raw = on_disk(file);
        QVERIFY2(raw->status() == QSettings::NoError, read_file(file).right(300).constData());
        raw->beginGroup(u"Software/Qurel/JIX404/copies"_qs);
        QStringList lost;
        for (const QString& key : std::as_const(saved))
            if (raw->value(key).toString() != key.mid(key.indexOf(u'_') + 1) + u'x') lost << key;
        QVERIFY2(lost.isEmpty(), qPrintable(u"%1 of %2 saved values lost: %3"_qs.arg(lost.size())
                                                .arg(saved.size())
                                                .arg(lost.mid(0, 10).join(u' '))));
    }

    // A copy killed while it made the lock file leaves the file empty, naming no owner; one
    // of an earlier edition (QLockFile) killed while it removed a lock file of an ended copy
    // leaves the lock of that removal empty, and the lock file it removed stays: a sync says a
    // lock was left behind (no other copy runs) and when it lapses, counted as QLockFile counts
    // it (half a minute from the file's time, either way: a lock dated ahead of the clock lapses
    // that much later); once it has lapsed, the change reaches the file and nothing is left
    // beside it. A lock that names this very process, left by an earlier run that had its
    // number, goes at once, as does one of an ended process beside the empty lock of its
    // removal, which a save clears once it has lapsed.
    void aLockLeftBehindLapses_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("lapses_in"); // seconds, about; 0: the sync goes through
        QTest::newRow("QSettings' lock file, empty") << u"empty"_qs << 30;
        QTest::newRow("the lock of a removal, empty") << u"removal"_qs << 0;
        QTest::newRow("an empty lock dated 20 s ahead of the clock") << u"ahead"_qs << 50;
        QTest::newRow("a lock naming this process") << u"this process"_qs << 0;
        QTest::newRow("a lock naming a live copy that holds no lock") << u"live copy"_qs << 30;
    }
    void aLockLeftBehindLapses() {
        QFETCH(QString, left);
        QFETCH(int, lapses_in);
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        const QString lock = file_ + u".lock"_qs;
        const QString lapsing = left == u"removal"_qs ? lock + u".rmlock"_qs : lock;
        if (left == u"removal"_qs) QVERIFY(write_file(lock, dead_process_lock()));
        HelperProcess live; // a copy of the program that runs, and holds no lock
        if (left == u"live copy"_qs) {
            live.start_helper(u"settings_copy", {dir_->filePath(u"other.ini"_qs)});
            QVERIFY(live.waitForStarted(-1));
        }
        QVERIFY(write_file(lapsing, left == u"this process"_qs
                                        ? naming(::getpid(), QCoreApplication::applicationName())
                                    : left == u"live copy"_qs
                                        ? naming(live.processId(), u"settings_copy"_qs)
                                        : QByteArray()));
        if (left == u"ahead"_qs) age_by(lapsing, -20s);
        set_settings_lock_patience(std::chrono::milliseconds(300));
        put(u"k"_qs, u"two"_qs, QString());
        const bool synced = sync_settings();
        set_settings_lock_patience(kSettingsLockPatience);
        if (live.state() != QProcess::NotRunning) {
            live.write("end\n");
            QVERIFY(live.waitForFinished(-1));
        }
        if (lapses_in > 0) {
            QVERIFY(!synced);
            QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::LeftBehind));
            static const QRegularExpression kText(
                u"^a copy of the program that ended while saving its settings left the file "
                "locked, and the lock lapses by itself within (\\d+) seconds$"_qs);
            const QRegularExpressionMatch said = kText.match(last_sync_trouble().why);
            QVERIFY2(said.hasMatch(), qPrintable(last_sync_trouble().why));
            const int seconds = said.captured(1).toInt();
            // (the lock's file was made less than ten seconds before the sync said so)
            QVERIFY2(seconds > lapses_in - 10 && seconds <= lapses_in,
                     qPrintable(last_sync_trouble().why));
            age_by(lapsing, std::chrono::seconds(seconds + 1));
            QVERIFY(sync_settings());
        } else {
            QVERIFY2(synced, qPrintable(last_sync_trouble().why));
        }
        if (left == u"removal"_qs) { // (no process holds it, which may have just made it)
            QVERIFY(!QFileInfo::exists(lock) && QFileInfo::exists(lapsing));
            age_by(lapsing, 31s);
            put(u"k"_qs, u"three"_qs, QString());
            QVERIFY(sync_settings());
            put(u"k"_qs, u"two"_qs, QString());
        }
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"settings.ini"_qs});
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
    }

    // Two users' copies share a settings file in a folder they may write but not list, so that
    // only the lock file keeps their saves apart. A lock another user's live copy holds is
    // waited for; one that names another user's live copy though no process holds it (the
    // moment between the last lock of QLockFile's and its removal) lapses as any such lock does:
    // neither is removed, nor taken for one a copy that ended left, and the sync that could not
    // have it says which. Once the holder let go, or the lock lapsed, the save goes through.
    void anotherUsersLiveLockIsWaitedFor_data() {
        QTest::addColumn<bool>("held");
        QTest::newRow("held by another user's copy") << true;
        QTest::newRow("naming another user's live copy, held by none") << false;
    }
    void anotherUsersLiveLockIsWaitedFor() {
        QFETCH(bool, held);
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (const QString why = share_folder(folder, file); !why.isEmpty()) QSKIP(qPrintable(why));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0733) == 0); // (not to be listed)
        const QString lock = file + u".lock"_qs;
        HelperProcess other;
        run_as_another_user(other, kOtherUser);
        other.start_helper(u"settings_copy", {file, u"300"_qs});
        QVERIFY2(other.waitForStarted(-1), qPrintable(other.errorString()));
        if (held) {
            QCOMPARE(ask(other, "hold"), u"held"_qs);
        } else {
            QVERIFY(write_file(lock, naming(other.processId(), u"settings_copy"_qs)));
            const QByteArray native = QFile::encodeName(lock);
            QVERIFY(::chown(native.constData(), kOtherUser, kNobody) == 0);
            QVERIFY(::chmod(native.constData(), 0664) == 0);
        }
        const QByteArray lock_held = read_file(lock);
        const auto lock_identity = identity(lock);
        HelperProcess copy;
        run_as_another_user(copy, kNobody);
        copy.start_helper(u"settings_copy", {file, u"300"_qs});
        QCOMPARE(ask(copy, "write k one"), u"ok"_qs);
        QCOMPARE(ask(copy, "sync"), u"false"_qs);
        const QString why = ask(copy, "why");
        if (held)
            QCOMPARE(why, u"another copy of the program was saving its settings to the file"_qs);
        else
            QVERIFY2(
                why.startsWith(u"a copy of the program that ended while saving its settings "
                               "left the file locked, and the lock lapses by itself within"_qs),
                qPrintable(why));
        QCOMPARE(read_file(lock), lock_held);
        QVERIFY(identity(lock) == lock_identity);
        if (held)
            QCOMPARE(ask(other, "let go"), u"let go"_qs);
        else
            age_by(lock, 31s);
        QCOMPARE(ask(copy, "sync"), u"true"_qs);
        QCOMPARE(ask(copy, "end"), u"ended"_qs);
        QCOMPARE(ask(other, "end"), u"ended"_qs);
        QVERIFY(copy.waitForFinished(-1) && other.waitForFinished(-1));
        QVERIFY(!QFileInfo::exists(lock));
        QCOMPARE(on_disk(file)->value(u"Software/Qurel/JIX404/copies/k"_qs).toString(), u"onex"_qs);
    }

    // A lock file a live process holds that names none yet (the moment after its holder made
    // it, before it wrote its number) is another copy's save, not a lock left behind.
    void anEmptyLockALiveProcessHoldsIsBusy() {
        const QString lock = file_ + u".lock"_qs;
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        const auto closed = qScopeGuard([fd] { ::close(fd); });
        QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);
        set_settings_lock_patience(std::chrono::milliseconds(300));
        const auto patience =
            qScopeGuard([] { set_settings_lock_patience(kSettingsLockPatience); });
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(!sync_settings());
        QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::Busy));
        QCOMPARE(last_sync_trouble().why,
                 u"another copy of the program was saving its settings to the file"_qs);
        QVERIFY(::unlink(QFile::encodeName(lock).constData()) == 0);
        QVERIFY(sync_settings());
        QCOMPARE(in_file(u"k"_qs).toString(), u"onex"_qs);
    }

    // A lock left behind that this user may not remove never lapses: another user's in a sticky
    // folder. The sync says so and names the file to remove; once it is gone, the change
    // reaches the file. One this user may not write, in a folder it may write, it removes (a
    // lock is looked at, never written, by a copy that does not hold it).
    void aLockThisUserCannotRemove_data() {
        QTest::addColumn<mode_t>("folder_mode");
        QTest::addColumn<bool>("removed");
        QTest::newRow("another user's, in a sticky folder") << mode_t(01777) << false;
        QTest::newRow("another user's, not writable for this one") << mode_t(0777) << true;
    }
    void aLockThisUserCannotRemove() {
        QFETCH(mode_t, folder_mode);
        QFETCH(bool, removed);
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (const QString why = share_folder(folder, file); !why.isEmpty()) QSKIP(qPrintable(why));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), folder_mode) == 0);
        QVERIFY(::chown(QFile::encodeName(file).constData(), kNobody, kNobody) == 0);
        const QString lock = file + u".lock"_qs;
        QVERIFY(write_file(lock, dead_process_lock())); // root's, 0644
        age_by(lock, 60s);
        HelperProcess copy;
        run_as_another_user(copy);
        copy.start_helper(u"settings_copy", {file, u"300"_qs});
        QVERIFY(copy.waitForStarted(-1));
        QCOMPARE(ask(copy, "write k one"), u"ok"_qs);
        if (removed) {
            QCOMPARE(ask(copy, "sync"), u"true"_qs);
            QVERIFY(!QFileInfo::exists(lock));
        } else {
            QCOMPARE(ask(copy, "sync"), u"false"_qs);
            QCOMPARE(ask(copy, "why"),
                     u"a copy of the program that ended while saving its settings left the lock "
                     "file %1, which this user may not remove, so it never lapses: remove it, and "
                     "the settings can be saved"_qs.arg(lock));
            QVERIFY(QFile::remove(lock));
            QCOMPARE(ask(copy, "sync"), u"true"_qs);
        }
        QCOMPARE(ask(copy, "end"), u"ended"_qs);
        QVERIFY(copy.waitForFinished(-1));
    }

    // A lock file that is no plain file is never opened (a FIFO would keep the sync waiting
    // for ever, a link to a device that never ends would be read for ever) and never lapses:
    // the sync says so at once and names it; once it is removed, the change reaches the file.
    // One in the place of the lock of a removal of QLockFile's (an earlier edition's), which
    // this edition takes no more, is no lock: the sync goes through, and leaves it.
    void aLockThatIsNoPlainFileIsNamed_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("at"); // which of the lock's files
        QTest::newRow("a folder") << u"folder"_qs << u".lock"_qs;
        QTest::newRow("a link that leads nowhere") << u"dangling"_qs << u".lock"_qs;
        QTest::newRow("a FIFO") << u"fifo"_qs << u".lock"_qs;
        QTest::newRow("a link to a device that never ends") << u"zero"_qs << u".lock"_qs;
        QTest::newRow("a FIFO as the lock of a removal") << u"fifo"_qs << u".lock.rmlock"_qs;
    }
    void aLockThatIsNoPlainFileIsNamed() {
        QFETCH(QString, kind);
        QFETCH(QString, at);
        const QString lock = file_ + at;
        const QByteArray native = QFile::encodeName(lock);
        if (at != u".lock"_qs) QVERIFY(write_file(file_ + u".lock"_qs, dead_process_lock()));
        if (kind == u"folder"_qs) QVERIFY(QDir().mkpath(lock));
        if (kind == u"dangling"_qs) QVERIFY(::symlink("nowhere", native.constData()) == 0);
        if (kind == u"fifo"_qs) QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        if (kind == u"zero"_qs) QVERIFY(::symlink("/dev/zero", native.constData()) == 0);
        put(u"k"_qs, u"one"_qs, QString());
        if (at != u".lock"_qs) {
            QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
            QVERIFY(!QFileInfo::exists(file_ + u".lock"_qs));
            QVERIFY(QFileInfo(lock).isReadable() && !QFileInfo(lock).isFile());
            QCOMPARE(in_file(u"k"_qs).toString(), u"onex"_qs);
            return;
        }
        QVERIFY(!sync_settings());
        QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::LeftBehind));
        QCOMPARE(last_sync_trouble().why,
                 u"the file's lock %1 is not a plain file, so it never lapses: remove it, and "
                 "the settings can be saved"_qs.arg(lock));
        QVERIFY(kind == u"folder"_qs ? QDir(lock).removeRecursively() : QFile::remove(lock));
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        QCOMPARE(in_file(u"k"_qs).toString(), u"onex"_qs);
    }

    // A save of one changed value reads and writes the file at most three times over (and the
    // few bytes of the lock's own files), and needs room on the disk for little more than one
    // new file beside the old.
    void aSaveReadsWritesAndNeedsLittle() {
        const auto io = [] {
            QFile f(u"/proc/self/io"_qs);
            qint64 read = -1, written = -1;
            if (!f.open(QIODevice::ReadOnly)) return std::pair(read, written);
            for (const QByteArray& line : f.readAll().split('\n')) {
                if (line.startsWith("rchar: ")) read = line.mid(7).toLongLong();
                if (line.startsWith("wchar: ")) written = line.mid(7).toLongLong();
            }
            return std::pair(read, written);
        };
        if (io().first < 0) QSKIP("no /proc/self/io to count the bytes by");
        settings_change([] {
            for (int k = 0; k < 10000; ++k)
                write_setting(u"Value%1"_qs.arg(k), QString::number(k * 7919),
                              u"Section%1"_qs.arg(k % 40));
        });
        QVERIFY(sync_settings());
        const qint64 size = QFileInfo(file_).size();
        put(u"Value17"_qs, u"changed"_qs, u"Section17"_qs);
        const auto before = io();
        QVERIFY(sync_settings());
        const auto after = io();
        constexpr qint64 kLockBytes = 1024;
        QVERIFY2(
            after.first - before.first <= 3 * size + kLockBytes,
            qPrintable(
                u"%1 bytes read for a file of %2"_qs.arg(after.first - before.first).arg(size)));
        QVERIFY2(
            after.second - before.second <= 3 * size + kLockBytes,
            qPrintable(u"%1 bytes written for a file of %2"_qs.arg(after.second - before.second)
                           .arg(size)));

        FullDisk disk;
        QUREL_NEED_FULL_DISK(disk);
        const QString small = disk.path(u"settings.ini"_qs);
        set_settings_file(small);
        settings_change([] {
            for (int k = 0; k < 400; ++k)
                write_setting(u"Value%1"_qs.arg(k), QString::number(k * 7919), u"grid"_qs);
        });
        QVERIFY(sync_settings());
        const qint64 small_size = QFileInfo(small).size();
        QVERIFY(small_size > 8192);
        disk.fill(2 * small_size);
        put(u"Value17"_qs, u"changed"_qs, u"grid"_qs);
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        set_settings_file(file_);
    }

    // A settings file removed while the program runs (a user resetting the settings) gets back
    // at the next sync what this run wrote, its start's writes among them; what it only read
    // and wrote back unchanged stays out.
    void aFileRemovedMeanwhileGetsTheValuesBack() {
        put(u"k"_qs, u"one"_qs, QString());
        QCOMPARE(read_setting(u"read"_qs, u"readx"_qs, QString()), u"read"_qs);
        QVERIFY(sync_settings());
        QVERIFY(QFile::remove(file_));
        QVERIFY(sync_settings());
        QCOMPARE(in_file(u"k"_qs).toString(), u"onex"_qs);
        put(u"k"_qs, u"one"_qs, QString());
        put(u"read"_qs, u"read"_qs, QString());
        QCOMPARE(state().reg_last_result, kRegOk);
        QVERIFY(sync_settings());
        QCOMPARE(in_file(u"k"_qs).toString(), u"onex"_qs);
        QVERIFY(!in_file(u"read"_qs).isValid());
    }

    // What a window's start holds (the values its close would store then) is unchanged, in the
    // form a write stores it, whatever the read gave: a default read in another form, or a
    // value the window made up itself (a first start's window size). Its close writes only
    // what changed since; a close before its start, nothing; a write outside every window's
    // and command's writes is refused.
    void whatTheStartHoldsIsNoChange() {
        QCOMPARE(read_setting(u"sub"_qs, u"0"_qs, QString()), QString()); // read as ""
        QString sub = u"0"_qs, width = u"9000"_qs;
        SettingsWrites window([&] {
            write_setting(u"sub"_qs, sub, QString());
            write_setting(u"width"_qs, width, QString());
        });
        QVERIFY(window.write()); // not started yet
        QVERIFY(!in_file(u"width"_qs).isValid());
        window.hold();
        QVERIFY(!in_file(u"sub"_qs).isValid());
        QVERIFY(window.write());
        QVERIFY(sync_settings());
        QVERIFY(!in_file(u"sub"_qs).isValid());
        QVERIFY(!in_file(u"width"_qs).isValid());
        width = u"8000"_qs;
        QVERIFY(window.write());
        QVERIFY(sync_settings());
        QVERIFY(!in_file(u"sub"_qs).isValid());
        QCOMPARE(in_file(u"width"_qs).toString(), u"8000x"_qs);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"outside every window"_qs));
        write_setting(u"stray"_qs, u"1"_qs, QString());
        QCOMPARE(state().reg_last_result, kRegNoWriter);
        QVERIFY(!in_file(u"stray"_qs).isValid());
    }

    // A command that stores a value while a window holds its start (Clear data in the import
    // window) moves that start: the window's close that leaves the command's value writes
    // nothing, and a value the user types back after the command is written. A window that does
    // not hold the value, and a command the file refused, move nothing.
    void aCommandMovesTheStart_data() {
        QTest::addColumn<QString>("at_close"); // the window's value at its close
        QTest::addColumn<bool>("refused");     // the file could not take the command's write
        QTest::addColumn<QString>("expected"); // the file's value at the end
        QTest::newRow("the window follows the command") << u""_qs << false << u"x"_qs;
        QTest::newRow("the user types the old value back") << u"me"_qs << false << u"mex"_qs;
        QTest::newRow("the user types another value") << u"you"_qs << false << u"youx"_qs;
        QTest::newRow("the command refused, the window follows") << u""_qs << true << u"x"_qs;
        QTest::newRow("the command refused, the value kept") << u"me"_qs << true << u"mex"_qs;
    }
    void aCommandMovesTheStart() {
        QFETCH(QString, at_close);
        QFETCH(bool, refused);
        QFETCH(QString, expected);
        put(u"user"_qs, u"me"_qs, QString());
        QVERIFY(sync_settings());
        QString user = read_setting(u"user"_qs, u"x"_qs, QString());
        SettingsWrites window([&] { write_setting(u"user"_qs, user, QString()); });
        SettingsWrites elsewhere([] { write_setting(u"width"_qs, u"9000"_qs, QString()); });
        window.hold();
        elsewhere.hold();
        {
            std::optional<ReadOnlyFolder> read_only;
            if (refused) {
                read_only.emplace(dir_->path());
                set_settings_file(dir_->filePath(u"other.ini"_qs)); // a new look at the file
                set_settings_file(file_);
            }
            put(u"user"_qs, QString(), QString()); // Clear data
            QCOMPARE(state().reg_last_result, refused ? kRegAccessDenied : kRegOk);
        }
        user = at_close;
        QVERIFY(window.write());
        QVERIFY(elsewhere.write());
        QVERIFY(sync_settings());
        QCOMPARE(in_file(u"user"_qs).toString(), expected);
        QVERIFY(!in_file(u"width"_qs).isValid());
    }

    // A file this copy may read but not write: writing back what it read needs no write, and
    // is no failure; a change is refused as before.
    void unchangedValuesNeedNoWrite() {
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        {
            const ReadOnlyFolder read_only(dir_->path());
            QVERIFY(read_only.holds());
            set_settings_file(dir_->filePath(u"other.ini"_qs)); // a new run on the file
            set_settings_file(file_);
            QCOMPARE(read_setting(u"k"_qs, u"x"_qs, QString()), u"one"_qs);
            put(u"k"_qs, u"one"_qs, QString());
            QCOMPARE(state().reg_last_result, kRegOk);
            QVERIFY(sync_settings());
            put(u"k"_qs, u"two"_qs, QString());
            QCOMPARE(state().reg_last_result, kRegAccessDenied);
        }
        QCOMPARE(on_disk(file_)->value(u"Software/Qurel/JIX404/k"_qs).toString(), u"onex"_qs);
    }

    // A hand-written line QSettings cannot read (a name ending in "\") is no failed write:
    // every sync that writes says so.
    void aLineQSettingsCannotReadIsNoFailure() {
        {
            QFile f(file_);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[General]\nname\\=value\n");
        }
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(sync_settings());
        put(u"k"_qs, u"two"_qs, QString());
        QVERIFY(sync_settings());
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
    }

    // Lines this program never writes, typed by hand: an empty name, a name led by "\" in the
    // General section and one with "\\" inside keep their values through a write of ours
    // (their names may come back spelled as Qt spells them).
    void handWrittenLinesSurviveAWrite() {
        {
            QFile f(file_);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("=v\n[General]\n\\note=keep me\nQurel\\JIX404\\\\note=keep me\n");
        }
        put(u"k"_qs, u"mine"_qs, QString());
        QVERIFY(sync_settings());
        QFile f(file_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY2(!bytes.contains("@Invalid"), bytes.constData());
        QVERIFY2(bytes.contains("=v\n"), bytes.constData());
        QCOMPARE(bytes.count("note=keep me\n"), 2);
        QVERIFY2(bytes.contains("k=minex\n"), bytes.constData());
    }

    void sectionAndEditionKey() {
        put(QStringLiteral("key"), QStringLiteral("top"), QString());
        put(QStringLiteral("key"), QStringLiteral("widths"), QStringLiteral("colwidth"));
        QCOMPARE(in_file(QStringLiteral("key")).toString(), QStringLiteral("topx"));
        QCOMPARE(in_file(QStringLiteral("colwidth/key")).toString(), QStringLiteral("widthsx"));
        QCOMPARE(setting_key_path(QStringLiteral("colwidth")),
                 QStringLiteral("Software\\Qurel\\JIX404\\colwidth"));
        QCOMPARE(read_setting(QStringLiteral("key"), QStringLiteral("x"), QString()),
                 QStringLiteral("top"));
        // Another edition has keys of its own.
        state().edition_name = QStringLiteral("JIX96");
        QCOMPARE(read_setting(QStringLiteral("key"), QStringLiteral("nonex"), QString()),
                 QStringLiteral("none"));
    }

    void valueKinds_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariant>("got");    // what reg_get_value gives back
        QTest::addColumn<QString>("setting"); // what read_setting makes of it
        QTest::newRow("number") << QVariant(123) << true << QVariant(123) << "12";
        QTest::newRow("negative") << QVariant(-5) << true << QVariant(-5) << "-";
        QTest::newRow("numeric text") << QVariant(u" 42 "_qs) << true << QVariant(42) << "4";
        QTest::newRow("half to even") << QVariant(u"12.5"_qs) << true << QVariant(12) << "1";
        QTest::newRow("hex text") << QVariant(u"&H10"_qs) << true << QVariant(16) << "1";
        QTest::newRow("flag") << QVariant(true) << true << QVariant(-1) << "-";
        QTest::newRow("text trimmed")
            << QVariant(u"  a b  "_qs) << true << QVariant(u"a b"_qs) << "a ";
        QTest::newRow("nul inside") << QVariant(QStringLiteral("ab") + QChar(0) + u"cd"_qs) << true
                                    << QVariant(u"ab"_qs) << "a";
        QTest::newRow("too large") << QVariant(3.0e9) << false << QVariant(QString()) << "de";
        QTest::newRow("too large text")
            << QVariant(u"-2147483649"_qs) << false << QVariant(QString()) << "de";
    }
    void valueKinds() {
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        QFETCH(QVariant, got);
        QFETCH(QString, setting);
        const QString path = setting_key_path(QStringLiteral("vc"));
        QCOMPARE(put_value(kRootCurrentUser, path, QStringLiteral("v"), value), ok);
        QCOMPARE(state().reg_last_result, ok ? kRegOk : kRegInvalidParameter);
        QCOMPARE(reg_get_value(kRootCurrentUser, path, QStringLiteral("v")), got);
        QCOMPARE(read_setting(QStringLiteral("v"), QStringLiteral("def"), QStringLiteral("vc")),
                 setting);
    }

    void failuresAreQuiet() {
        QCOMPARE(put_value(0x80000002, QStringLiteral("Software"), QStringLiteral("a"), 1), false);
        QCOMPARE(state().reg_last_result, kRegInvalidRoot);
        QCOMPARE(reg_get_value(0x80000002, QStringLiteral("Software"), QStringLiteral("a")),
                 QVariant(QString()));
        QCOMPARE(put_value(kRootCurrentUser, QStringLiteral("Software"), QStringLiteral("a/b"), 1),
                 false);
        QCOMPARE(state().reg_last_result, kRegInvalidParameter);

        // A store that cannot be written: its folder would have to live inside a file.
        QFile blocker(dir_->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        set_settings_file(blocker.fileName() + QStringLiteral("/settings.ini"));
        put(QStringLiteral("k"), QStringLiteral("v"), QString());
        QCOMPARE(state().reg_last_result, kRegAccessDenied);
        QCOMPARE(read_setting(QStringLiteral("k"), QStringLiteral("nox"), QString()),
                 QStringLiteral("no"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
