// Who may read and write the settings file after a save: its owner, group, mode, access list
// and attributes kept, whoever saves it, and the earlier content of a save in place that was
// cut off.
#include "settings_store_fixture.h"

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
};

QTEST_GUILESS_MAIN(TestSettingsAccess)
#include "tst_settings_access.moc"
