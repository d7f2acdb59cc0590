// Where a save writes: a settings path reached through links as the system follows them, a link
// turned while a save waits, what keeps a save from writing (said in true words), and a file
// left as it was where a save fails.
#include "settings_store_fixture.h"

class TestSettingsLinks : public QObject, public SettingsStoreFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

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

    // QSettings locks a file by the name it was given: another program (an earlier edition)
    // that saves through the settings link takes the link's lock. A save through the link waits
    // for that lock too, as for the file's own; once it is let go, the save goes through.
    void aSaveThroughALinkKeepsApartFromQSettingsThroughIt() {
        QVERIFY(QDir().mkpath(dir_->filePath(u"dotfiles"_qs)));
        QVERIFY(QDir().mkpath(dir_->filePath(u"conf"_qs)));
        const QString link = dir_->filePath(u"conf/JIX404.ini"_qs);
        QVERIFY(::symlink("../dotfiles/JIX404.ini", QFile::encodeName(link)) == 0);
        set_settings_file(link);
        QLockFile through_the_link(link + u".lock"_qs);
        QVERIFY(through_the_link.tryLock(0));
        set_settings_lock_patience(std::chrono::milliseconds(300));
        const auto patience =
            qScopeGuard([] { set_settings_lock_patience(kSettingsLockPatience); });
        put(u"k"_qs, u"one"_qs, QString());
        QVERIFY(!sync_settings());
        QCOMPARE(int(last_sync_trouble().kind), int(SyncTrouble::Kind::Busy));
        through_the_link.unlock();
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        QCOMPARE(on_disk(dir_->filePath(u"dotfiles/JIX404.ini"_qs))
                     ->value(u"Software/Qurel/JIX404/k"_qs)
                     .toString(),
                 u"onex"_qs);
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
        const QString taken = save_name_beside_settings(file_);
        QVERIFY(QDir().mkpath(taken + u"/inside"_qs));
        put(u"k"_qs, u"two"_qs, QString());
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
        QCOMPARE(QDir(dir_->path())
                     .entryList({u"settings.ini*"_qs},
                                QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{u"settings.ini"_qs, QFileInfo(taken).fileName()}));
        // what a kill left under this user's own name, the next save clears
        QVERIFY(write_file(user_save_name_beside_settings(file_),
                           "[Software]\nQurel\\JIX404\\k=halfx\n"));
        put(u"k"_qs, u"three"_qs, QString());
        QVERIFY(sync_settings());
        QVERIFY(!QFileInfo::exists(user_save_name_beside_settings(file_)));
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
};

QTEST_GUILESS_MAIN(TestSettingsLinks)
#include "tst_settings_links.moc"
