// Who may read and write the settings file after a save: its owner, group, mode, access list
// and attributes kept, whoever saves it, and the earlier content of a save in place that was
// cut off.
#include "settings_store_fixture.h"

#include "core/settings/access_list.h"

#include <pwd.h>

class TestSettingsAccess : public QObject, public SettingsStoreFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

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
        QVERIFY(write_file(file, whole.left(whole.size() / 2) + "k=torn")); // (cut off)
        QVERIFY(write_file(earlier, earlier_record(identity(file).second, whole)));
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

    // The earlier content a save in place keeps beside the file gives no one more than the file
    // gives: a user who may not read the file may not read or write it either, though of the
    // saver's group or of the folder's, and the file's owner may read it and put it back. A
    // save of a user the access list lets write another's file, and of a user's own file of
    // another group in a folder that gives new files its group, each cut off once the earlier
    // content has its name; the next save (of the file's owner) puts it back.
    void anEarlierContentGivesNoOneMore_data() {
        QTest::addColumn<uid_t>("owner");
        QTest::addColumn<gid_t>("group");
        QTest::addColumn<mode_t>("mode");
        QTest::addColumn<bool>("access_list"); // (kNobody, the saver, may read and write)
        QTest::addColumn<mode_t>("folder_mode");
        QTest::addColumn<uid_t>("outsider"); // may do nothing with the file
        QTest::addColumn<gid_t>("outsider_group");
        QTest::addColumn<uid_t>("reader"); // may read the file; writes where the file lets
        QTest::addColumn<gid_t>("reader_group");
        QTest::addColumn<bool>("reader_writes");
        QTest::newRow("a user the access list lets write another's file")
            << kOtherUser << kSharedGroup << mode_t(0600) << true << mode_t(0777) << kThirdUser
            << gid_t(kNobody) << kOtherUser << gid_t(kOtherUser) << true;
        QTest::newRow("the user's own, of another group, in a set-group-ID folder")
            << kNobody << gid_t(0) << mode_t(0640) << false << mode_t(02777) << kFourthUser
            << kSharedGroup << kFourthUser << gid_t(0) << false;
    }
    void anEarlierContentGivesNoOneMore() {
        QFETCH(uid_t, owner);
        QFETCH(gid_t, group);
        QFETCH(mode_t, mode);
        QFETCH(bool, access_list);
        QFETCH(mode_t, folder_mode);
        QFETCH(uid_t, outsider);
        QFETCH(gid_t, outsider_group);
        QFETCH(uid_t, reader);
        QFETCH(gid_t, reader_group);
        QFETCH(bool, reader_writes);
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (const QString why = share_folder(folder, file); !why.isEmpty()) QSKIP(qPrintable(why));
        const QByteArray path = QFile::encodeName(file);
        QVERIFY(write_file(file, "[Software]\nQurel\\JIX404\\copies\\k=oldx\n"));
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 0, kSharedGroup) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), folder_mode) == 0);
        QVERIFY(::chown(path.constData(), owner, group) == 0);
        QVERIFY(::chmod(path.constData(), mode) == 0);
        if (access_list && !set_access_list(path, kNobody)) QSKIP("no access lists here");
        HelperProcess saver;
        run_as_another_user(saver, kNobody);
        saver.start_helper(u"settings_copy", {file, u"300"_qs});
        QCOMPARE(ask(saver, "cut earlier"), u"cutting"_qs);
        QCOMPARE(ask(saver, "write k new"), u"ok"_qs);
        QCOMPARE(ask(saver, "sync"), u"cut off"_qs);
        saver.kill_on_purpose();
        const QByteArray earlier = path + ".earlier";
        struct stat st {};
        QVERIFY(::lstat(earlier.constData(), &st) == 0);
        QCOMPARE(st.st_uid, uid_t(kNobody));
        // (the file's rights, checked by processes of those users)
        QVERIFY(opens_as(reader, reader_group, path, O_RDONLY));
        QVERIFY(!opens_as(outsider, outsider_group, path, O_RDONLY));
        QVERIFY(!opens_as(outsider, outsider_group, earlier, O_RDONLY));
        QVERIFY(!opens_as(outsider, outsider_group, earlier, O_WRONLY));
        QVERIFY(opens_as(reader, reader_group, earlier, O_RDONLY));
        QCOMPARE(opens_as(reader, reader_group, earlier, O_WRONLY), reader_writes);
        HelperProcess next;
        run_as_another_user(next, owner);
        next.start_helper(u"settings_copy", {file, u"300"_qs});
        QCOMPARE(ask(next, "read k"), u"old"_qs);
        QCOMPARE(ask(next, "write k newer"), u"ok"_qs);
        QCOMPARE(ask(next, "sync"), u"true"_qs);
        QCOMPARE(ask(next, "end"), u"ended"_qs);
        QVERIFY(next.waitForFinished(-1));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"settings.ini"_qs});
        QCOMPARE(read_file(file), QByteArray("[Software]\nQurel\\JIX404\\copies\\k=newerx\n"));
    }

    // What someone else put at the earlier content's name is not the program's: another user's
    // file (who may not write the settings file), a file of two links, a link (to a private
    // file), a FIFO, or a file without the line the program begins one with (an earlier
    // edition's). It is never read as settings nor copied into the file, never stops a save,
    // is left as it is, and is named once; one put there before the settings file is made does
    // not keep it from being made.
    void whatOthersPutBesideTheFileIsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("another user's file") << u"other user"_qs;
        QTest::newRow("another user's file, before the settings file is made")
            << u"before the file"_qs;
        QTest::newRow("a file of two links") << u"two links"_qs;
        QTest::newRow("a link to a private file") << u"link"_qs;
        QTest::newRow("a FIFO") << u"fifo"_qs;
        QTest::newRow("a file without the program's first line") << u"no first line"_qs;
    }
    void whatOthersPutBesideTheFileIsLeftAlone() {
        QFETCH(QString, kind);
        const bool file_made = kind != u"before the file"_qs;
        if (file_made) {
            put(u"k"_qs, u"one"_qs, QString());
            QVERIFY(sync_settings());
            QVERIFY(::chmod(QFile::encodeName(file_).constData(), 0600) == 0);
        }
        const QByteArray strange = "[Software]\nQurel\\JIX404\\k=strangex\n";
        const QByteArray record = earlier_record(identity(file_).second, strange);
        const QString earlier = file_ + u".earlier"_qs;
        const QByteArray native = QFile::encodeName(earlier);
        const QString elsewhere = dir_->filePath(u"private"_qs);
        if (kind == u"other user"_qs || !file_made) {
            QVERIFY(write_file(earlier, record));
            QVERIFY(::chown(native.constData(), kNobody, kNobody) == 0);
        }
        if (kind == u"two links"_qs || kind == u"link"_qs) QVERIFY(write_file(elsewhere, record));
        if (kind == u"two links"_qs)
            QVERIFY(::link(QFile::encodeName(elsewhere).constData(), native.constData()) == 0);
        if (kind == u"link"_qs)
            QVERIFY(::symlink(QFile::encodeName(elsewhere).constData(), native.constData()) == 0);
        if (kind == u"fifo"_qs) QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        if (kind == u"no first line"_qs) QVERIFY(write_file(earlier, strange));
        struct stat before {};
        QVERIFY(::lstat(native.constData(), &before) == 0);
        set_settings_file(file_); // (read anew)
        QCOMPARE(read_setting(u"k"_qs, u"nonex"_qs, QString()), file_made ? u"one"_qs : u"none"_qs);
        put(u"k"_qs, u"two"_qs, QString());
        QVERIFY2(sync_settings(), qPrintable(last_sync_trouble().why));
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
        struct stat after {};
        QVERIFY(::lstat(native.constData(), &after) == 0);
        QVERIFY(after.st_ino == before.st_ino && after.st_mode == before.st_mode);
        if (S_ISREG(after.st_mode))
            QCOMPARE(read_file(earlier), kind == u"no first line"_qs ? strange : record);
        const QStringList told = take_settings_strangers();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.front().startsWith(earlier + u" lies beside the settings file"_qs),
                 qPrintable(told.front()));
        put(u"k"_qs, u"three"_qs, QString());
        QVERIFY(sync_settings());
        QCOMPARE(take_settings_strangers(), QStringList());
    }

    // Where something else holds the earlier content's name (another user's file, in a sticky
    // folder, which no one else may remove), a save in place keeps the earlier content under
    // another name all the same; a look reads it there while the file may be torn, and the next
    // save puts it back. The one who puts it back, who may not remove another user's file
    // there, empties it, and no later save of the file in place is undone by it.
    void aSaveInPlaceBesideAStranger() {
        const QString folder = dir_->filePath(u"shared"_qs);
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + u"/settings.ini"_qs;
        if (const QString why = share_folder(folder, file); !why.isEmpty()) QSKIP(qPrintable(why));
        const QByteArray path = QFile::encodeName(file);
        QVERIFY(write_file(file, "[Software]\nQurel\\JIX404\\copies\\k=oldx\n"));
        // (a sticky folder that gives new files its group: the owner's own saves go in place)
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 0, kSharedGroup) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 03777) == 0);
        QVERIFY(::chown(path.constData(), kOtherUser, 0) == 0);
        QVERIFY(::chmod(path.constData(), 0640) == 0);
        if (!set_access_list(path, kNobody)) QSKIP("no access lists here");
        const QString stranger = file + u".earlier"_qs;
        QVERIFY(write_file(stranger, "mine\n"));
        QVERIFY(::chown(QFile::encodeName(stranger).constData(), kThirdUser, kNobody) == 0);
        HelperProcess saver;
        run_as_another_user(saver, kNobody);
        saver.start_helper(u"settings_copy", {file, u"300"_qs});
        QCOMPARE(ask(saver, "cut earlier"), u"cutting"_qs);
        QCOMPARE(ask(saver, "write k new"), u"ok"_qs);
        QCOMPARE(ask(saver, "sync"), u"cut off"_qs);
        saver.kill_on_purpose();
        const QStringList beside = QDir(folder).entryList(
            {u"*.earlier*"_qs}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        QVERIFY2(beside.size() == 2 && beside[1].startsWith(u"settings.ini.earlier-"_qs),
                 qPrintable(beside.join(u' ')));
        // (the lock the killed copy left, which no other user may remove here, as told)
        QVERIFY(QFile::remove(file + u".lock"_qs));
        {
            QFile torn(file); // (the file as a cut-off write may leave it: the same file)
            QVERIFY(torn.open(QIODevice::WriteOnly));
            QVERIFY(torn.write("[Software]\nQurel\\JIX404\\copies\\k=to") > 0);
        }
        HelperProcess owner;
        run_as_another_user(owner, kOtherUser);
        owner.start_helper(u"settings_copy", {file, u"300"_qs});
        QCOMPARE(ask(owner, "read k"), u"old"_qs);
        QCOMPARE(ask(owner, "write k newer"), u"ok"_qs);
        QCOMPARE(ask(owner, "sync"), u"true"_qs);
        QCOMPARE(ask(owner, "write k newest"), u"ok"_qs);
        QCOMPARE(ask(owner, "sync"), u"true"_qs);
        QCOMPARE(ask(owner, "read k"), u"newest"_qs);
        QCOMPARE(ask(owner, "strangers"), stranger + u" lies beside the settings file, but no "
                                                     "user who may write the file made it there "
                                                     "as its earlier content, so it is left "
                                                     "alone and nothing of it is read"_qs);
        QCOMPARE(answer(owner), u"done"_qs);
        QCOMPARE(ask(owner, "end"), u"ended"_qs);
        QVERIFY(owner.waitForFinished(-1));
        QCOMPARE(read_file(stranger), QByteArray("mine\n"));
        QCOMPARE(read_file(folder + u'/' + beside[1]), QByteArray()); // (emptied)
        QCOMPARE(read_file(file), QByteArray("[Software]\nQurel\\JIX404\\copies\\k=newestx\n"));
        struct stat st {};
        QVERIFY(::stat(path.constData(), &st) == 0);
        QCOMPARE(st.st_uid, uid_t(kOtherUser));
        QCOMPARE(st.st_gid, gid_t(0));
    }

    // The system itself is the measure of who may do what with the file. For permissions and
    // access lists drawn at random (a fixed series), over the users of the system's own list
    // and their groups: a user may write the file where a process of that user (with the
    // groups the system lists) may open it for writing (its owner always, who may give itself
    // the right), and the earlier content a user who may read and write the file makes beside
    // it lets each other user read and write it just as the file does.
    void whoMayDoWhatIsAsTheSystemDecides() {
        if (::geteuid() != 0) QSKIP("only root can act as the system's users");
        struct User {
            uid_t uid;
            gid_t gid;
            QByteArray name;
        };
        QList<User> users;
        for (const char* name : {"daemon", "bin", "sys", "sync", "games", "lp", "nobody"})
            if (const struct passwd* pw = ::getpwnam(name))
                users.append({pw->pw_uid, pw->pw_gid, name});
        if (users.size() < 4) QSKIP("the system lists too few users here");
        QList<quint32> groups{kSharedGroup};
        for (const User& u : std::as_const(users))
            if (!groups.contains(u.gid)) groups.append(u.gid);
        const QString folder = dir_->filePath(u"access"_qs);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(dir_->path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        QRandomGenerator random(1066);
        const auto pick = [&random](const auto& list) {
            return list[qsizetype(random.bounded(quint32(list.size())))];
        };
        int compared = 0;
        int equal = 0;
        for (int round = 0; round < 120; ++round) {
            const QByteArray file = QFile::encodeName(folder + u"/f%1"_qs.arg(round));
            QVERIFY(write_file(QFile::decodeName(file), "[General]\n"));
            const User owner = pick(users);
            QVERIFY(::chown(file.constData(), owner.uid, pick(groups)) == 0);
            QVERIFY(::chmod(file.constData(), mode_t(random.bounded(01000u))) == 0);
            if (random.bounded(3u) != 0) { // (an access list, of users and groups named)
                QList<AccessEntry> list{{0x01, quint16(random.bounded(8u))}};
                QList<quint32> named;
                for (quint32 n = random.bounded(3u); n > 0; --n)
                    if (const uid_t uid = pick(users).uid; !named.contains(uid)) named.append(uid);
                std::sort(named.begin(), named.end());
                for (const quint32 uid : std::as_const(named))
                    list.append({0x02, quint16(random.bounded(8u)), uid});
                list.append({0x04, quint16(random.bounded(8u))});
                named.clear();
                for (quint32 n = random.bounded(3u); n > 0; --n)
                    if (const quint32 gid = pick(groups); !named.contains(gid)) named.append(gid);
                std::sort(named.begin(), named.end());
                for (const quint32 gid : std::as_const(named))
                    list.append({0x08, quint16(random.bounded(8u)), gid});
                list.append({0x10, quint16(random.bounded(8u))});
                list.append({0x20, quint16(random.bounded(8u))});
                if (!set_access_entries(file, list)) QSKIP("no access lists here");
            }
            struct stat st {};
            QVERIFY(::stat(file.constData(), &st) == 0);
            const QByteArray said = file + ": " + QByteArray::number(st.st_mode & 0777, 8) + ' ' +
                                    attribute(file, "system.posix_acl_access").toHex();
            QList<User> makers; // (who may read and write it, but its owner)
            for (const User& u : std::as_const(users)) {
                const bool writes = opens_as(u.uid, u.gid, file, O_WRONLY, u.name.constData());
                if (u.uid != st.st_uid)
                    QVERIFY2(may_write_file(u.uid, file, st) == writes,
                             (said + " for " + u.name).constData());
                if (writes && u.uid != st.st_uid &&
                    opens_as(u.uid, u.gid, file, O_RDONLY, u.name.constData()))
                    makers.append(u);
            }
            if (makers.isEmpty()) continue;
            const User maker = pick(makers);
            const QByteArray companion = file + ".earlier";
            QVERIFY(runs_as(
                maker.uid, maker.gid,
                [&] {
                    const int fd = ::open(companion.constData(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                    return fd >= 0 && give_access_of(fd, file, st);
                },
                maker.name.constData()));
            for (const User& u : std::as_const(users)) {
                if (u.uid == maker.uid) continue;
                for (const int flags : {O_RDONLY, O_WRONLY}) {
                    const bool on_file = opens_as(u.uid, u.gid, file, flags, u.name.constData());
                    const bool beside =
                        opens_as(u.uid, u.gid, companion, flags, u.name.constData());
                    // (no one more; the file's owner, who puts it back, all the same)
                    QVERIFY2(u.uid == st.st_uid ? beside == on_file : !beside || on_file,
                             (said + " made by " + maker.name + ", for " + u.name).constData());
                    equal += beside == on_file;
                    ++compared;
                }
            }
        }
        // (less only for members of a maker's group that the file does not name)
        QVERIFY2(compared > 200 && equal > compared * 9 / 10,
                 qPrintable(u"%1 of %2 the same"_qs.arg(equal).arg(compared)));
    }
};

QTEST_GUILESS_MAIN(TestSettingsAccess)
#include "tst_settings_access.moc"
