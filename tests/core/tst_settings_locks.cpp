// The locks copies of the program take to save a settings file: waited for no longer than the
// patience, a live one of any user never removed, one left behind lapsing or named for the user
// to remove.
#include "settings_store_fixture.h"

class TestSettingsLocks : public QObject, public SettingsStoreFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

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

    // A copy killed while it made the lock file leaves the file empty, naming no owner; one
    // killed while it removed a lock file of an ended copy (this program, or QLockFile) leaves
    // the lock of that removal empty, and the lock file it removed stays: a sync says a lock was
    // left behind (no other copy runs) and when it lapses, counted as QLockFile counts it (half
    // a minute from the file's time, either way: a lock dated ahead of the clock lapses that
    // much later); once it has lapsed, the change reaches the file and nothing is left beside
    // it. A lock that names this very process, left by an earlier run that had its number, goes
    // at once.
    void aLockLeftBehindLapses_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<int>("lapses_in"); // seconds, about; 0: the sync goes through
        QTest::newRow("QSettings' lock file, empty") << u"empty"_qs << 30;
        QTest::newRow("the lock of a removal, empty") << u"removal"_qs << 30;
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
    // folder, however fresh its maker keeps it. The sync says so and names the file to remove; once it is gone, the change
    // reaches the file. One this user may not write, in a folder it may write, it removes (a
    // lock is looked at, never written, by a copy that does not hold it).
    void aLockThisUserCannotRemove_data() {
        QTest::addColumn<mode_t>("folder_mode");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("fresh"); // (kept fresh by its maker, naming none: not lapsing)
        QTest::newRow("another user's, in a sticky folder") << mode_t(01777) << false << false;
        QTest::newRow("another user's, kept fresh, in a sticky folder")
            << mode_t(01777) << false << true;
        QTest::newRow("another user's, not writable for this one") << mode_t(0777) << true << false;
    }
    void aLockThisUserCannotRemove() {
        QFETCH(mode_t, folder_mode);
        QFETCH(bool, removed);
        QFETCH(bool, fresh);
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (const QString why = share_folder(folder, file); !why.isEmpty()) QSKIP(qPrintable(why));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), folder_mode) == 0);
        QVERIFY(::chown(QFile::encodeName(file).constData(), kNobody, kNobody) == 0);
        const QString lock = file + u".lock"_qs;
        QVERIFY(write_file(lock, fresh ? QByteArray() : dead_process_lock())); // root's, 0644
        if (!fresh) age_by(lock, 60s);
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
                     u"no program holds the lock file %1, which this user may not remove, so it "
                     "never lapses: remove it, and the settings can be saved"_qs.arg(lock));
            QVERIFY(QFile::remove(lock));
            QCOMPARE(ask(copy, "sync"), u"true"_qs);
        }
        QCOMPARE(ask(copy, "end"), u"ended"_qs);
        QVERIFY(copy.waitForFinished(-1));
    }

    // A lock file that is no plain file is never opened (a FIFO would keep the sync waiting
    // for ever, a link to a device that never ends would be read for ever) and never lapses:
    // the sync says so at once and names it; once it is removed, the change reaches the file.
    // So is one in the place of the lock of a lock's removal, where a lock left behind is to be
    // removed under it.
    void aLockThatIsNoPlainFileIsNamed_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("at"); // which of the lock's files
        QTest::newRow("a folder") << u"folder"_qs << u".lock"_qs;
        QTest::newRow("a link that leads nowhere") << u"dangling"_qs << u".lock"_qs;
        QTest::newRow("a FIFO") << u"fifo"_qs << u".lock"_qs;
        QTest::newRow("a link to a device that never ends") << u"zero"_qs << u".lock"_qs;
        QTest::newRow("a FIFO as the lock of a lock's removal") << u"fifo"_qs << u".lock.rmlock"_qs;
    }
    void aLockThatIsNoPlainFileIsNamed() {
        QFETCH(QString, kind);
        QFETCH(QString, at);
        const QString lock = file_ + at;
        const QByteArray native = QFile::encodeName(lock);
        if (at != u".lock"_qs) // (a lock left behind, whose removal takes that one)
            QVERIFY(write_file(file_ + u".lock"_qs, dead_process_lock()));
        if (kind == u"folder"_qs) QVERIFY(QDir().mkpath(lock));
        if (kind == u"dangling"_qs) QVERIFY(::symlink("nowhere", native.constData()) == 0);
        if (kind == u"fifo"_qs) QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        if (kind == u"zero"_qs) QVERIFY(::symlink("/dev/zero", native.constData()) == 0);
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(!sync_settings());
        QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::LeftBehind));
        QCOMPARE(last_sync_trouble().why,
                 u"the lock file %1 is not a plain file, so it never lapses: remove it, and "
                 "the settings can be saved"_qs.arg(lock));
        QVERIFY(kind == u"folder"_qs ? QDir(lock).removeRecursively() : QFile::remove(lock));
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"settings.ini"_qs});
        QCOMPARE(in_file(u"k"_qs).toString(), u"onex"_qs);
    }

    // A lock this user may not read (another user's program made it: QLockFile of a user whose
    // umask lets none read it) cannot be looked into: whether a process holds it cannot be
    // told, so it is never removed, however old, and the sync says so and names it. Once it is
    // gone, the save goes through.
    void aLockThisUserMayNotReadIsNeverRemoved() {
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (const QString why = share_folder(folder, file); !why.isEmpty()) QSKIP(qPrintable(why));
        const QString lock = file + u".lock"_qs;
        QVERIFY(write_file(lock, dead_process_lock()));
        QVERIFY(::chown(QFile::encodeName(lock).constData(), kOtherUser, kOtherUser) == 0);
        QVERIFY(::chmod(QFile::encodeName(lock).constData(), 0600) == 0);
        age_by(lock, 60s);
        const auto lock_identity = identity(lock);
        HelperProcess copy;
        run_as_another_user(copy);
        copy.start_helper(u"settings_copy", {file, u"300"_qs});
        QCOMPARE(ask(copy, "write k one"), u"ok"_qs);
        QCOMPARE(ask(copy, "sync"), u"false"_qs);
        QCOMPARE(ask(copy, "why"),
                 u"the lock file %1, which this user may not read, was made by another user's "
                 "program: it is waited for, never removed. Where no program is saving these "
                 "settings now, remove it, and the settings can be saved"_qs.arg(lock));
        QVERIFY(identity(lock) == lock_identity);
        QVERIFY(QFile::remove(lock));
        QCOMPARE(ask(copy, "sync"), u"true"_qs);
        QCOMPARE(ask(copy, "end"), u"ended"_qs);
        QVERIFY(copy.waitForFinished(-1));
        QCOMPARE(on_disk(file)->value(u"Software/Qurel/JIX404/copies/k"_qs).toString(), u"onex"_qs);
    }

    // The lock is made as QLockFile makes it, with the permissions the umask leaves: where a
    // copy that held it was killed in a group's folder, another member's QSettings (another
    // program's, or an earlier edition's) clears it as it clears its own, and saves.
    void aLockAKilledCopyLeftIsClearedByQSettings() {
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (const QString why = share_folder(folder, file); !why.isEmpty()) QSKIP(qPrintable(why));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 0, kSharedGroup) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 02770) == 0);
        QVERIFY(::chown(QFile::encodeName(file).constData(), 0, kSharedGroup) == 0);
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0664) == 0);
        HelperProcess copy;
        run_as_another_user(copy, kNobody, kSharedGroup, 002);
        copy.start_helper(u"settings_copy", {file, u"300"_qs});
        QCOMPARE(ask(copy, "hold"), u"held"_qs);
        copy.kill_on_purpose();
        const QString lock = file + u".lock"_qs;
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(lock).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0664));
        HelperProcess writer;
        run_as_another_user(writer, kOtherUser, kSharedGroup, 002);
        writer.start_helper(u"qsettings_writer", {file, u"k"_qs, u"theirs"_qs});
        QCOMPARE(answer(writer), u"saved"_qs);
        QVERIFY(writer.waitForFinished(-1));
        QCOMPARE(on_disk(file)->value(u"k"_qs).toString(), u"theirs"_qs);
        QVERIFY(!QFileInfo::exists(lock));
    }

    // A lock left behind is removed as QLockFile removes one, under the lock of its removal: while
    // another program (QLockFile) holds that, the lock stays, and the sync waits; once it let
    // go, the sync removes it and saves.
    void aLockLeftBehindIsRemovedUnderTheLockOfItsRemoval() {
        const QString lock = file_ + u".lock"_qs;
        QVERIFY(write_file(lock, dead_process_lock()));
        const auto lock_identity = identity(lock);
        QLockFile removal(lock + u".rmlock"_qs);
        QVERIFY(removal.tryLock(0));
        set_settings_lock_patience(std::chrono::milliseconds(300));
        const auto patience =
            qScopeGuard([] { set_settings_lock_patience(kSettingsLockPatience); });
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(!sync_settings());
        QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::Busy));
        QVERIFY(identity(lock) == lock_identity);
        removal.unlock();
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        QVERIFY(!QFileInfo::exists(lock));
        QCOMPARE(in_file(u"k"_qs).toString(), u"onex"_qs);
    }
};

QTEST_GUILESS_MAIN(TestSettingsLocks)
#include "tst_settings_locks.moc"
