/*
 * Checks path splitting, the lookup of special folders, the folder chooser and, at most length,
 * the recursive removal done by delete_folder. The removal tests build real trees in temporary
 * folders and then look at the disk, both at what must be gone and at what must remain. They cover
 * read-only entries, symbolic links and the paths that delete_folder has to refuse. Some refusal
 * rows name real folders of the user running the tests, so a change to those checks in
 * delete_folder needs care before this is run.
 */
#include "core/folders.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

using namespace qurel::core;

namespace {

// Permissions are applied after the file is closed, because a read-only file could not normally be
// opened for writing. An empty perms keeps the system's defaults. A failing QVERIFY in here
// records the failure but returns only from this helper, so the calling test runs on.
void make_file(const QString& path, QFile::Permissions perms = {}) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("data");
    f.close();
    if (perms) QVERIFY(f.setPermissions(perms));
}

} // namespace

class TestFolders : public QObject {
    Q_OBJECT
private slots:
    void filePart_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("part");
        QTest::newRow("full path") << "C:\\data\\bank.rsf"
                                   << "bank.rsf";
        QTest::newRow("ends in separator") << "C:\\data\\"
                                           << "";
        // Without a separator there is no file part, so a bare name gives an empty string and not
        // the name itself.
        QTest::newRow("bare name") << "bank.rsf"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("slashes") << "/home/user/bank.rsf"
                                 << "bank.rsf";
        // Both kinds of separator count and the last one decides, whichever it is: here the slash
        // before bank.bin.
        QTest::newRow("mixed") << "C:\\data/sub\\x/bank.bin"
                               << "bank.bin";
        QTest::newRow("ends in slash") << "/home/user/"
                                       << "";
    }
    void filePart() {
        QFETCH(QString, path);
        QFETCH(QString, part);
        QCOMPARE(file_part(path), part);
    }

    void specialFolders_data() {
        QTest::addColumn<int>("csidl");
        QTest::addColumn<QString>("expected");
        QTest::newRow("documents")
            << 5 << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QTest::newRow("application data")
            << 26 << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QTest::newRow("programs") << 38 << QCoreApplication::applicationDirPath();
        // A folder number with no mapping gives an empty string, as does a negative one.
        QTest::newRow("unknown") << 7 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void specialFolders() {
        QFETCH(int, csidl);
        QFETCH(QString, expected);
        const QString got = get_special_folder(csidl);
        QCOMPARE(got, expected);
        // Callers can append "/" and a name without doubling the slash. The size test lets the
        // root folder "/" through, where the slash is the whole path.
        QVERIFY(!got.endsWith(u'/') || got.size() == 1);
    }

    void browseFolder() {
        FakeServices fakes;
        fakes.files->folders.enqueue(QStringLiteral("/home/user/scans"));
        qint32 flags = 0;
        QCOMPARE(browse_folder(QStringLiteral("Choose a folder:"), flags),
                 QStringLiteral("/home/user/scans"));
        // Flags passed as 0 come back as 1, while the 2 used below is kept. The argument is
        // therefore both read and written.
        QCOMPARE(flags, 1);
        QCOMPARE(fakes.files->folder_titles, QStringList{QStringLiteral("Choose a folder:")});
        flags = 2;
        // Only one folder was queued, so this second call finds no answer and stands for a
        // cancelled dialog.
        QCOMPARE(browse_folder(QStringLiteral("Choose a folder:"), flags), QString()); // cancelled
        QCOMPARE(flags, 2);
    }

    void deleteFolderRemovesEverything() {
        QTemporaryDir tmp;
        const QString root = tmp.filePath(QStringLiteral("temp"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/sub/nested")));
        make_file(root + QStringLiteral("/readonly.txt"), QFile::ReadOwner);
        make_file(root + QStringLiteral("/.hidden"));
        make_file(root + QStringLiteral("/sub/nested/deep.txt"), QFile::ReadOwner);
        // Removing an entry needs write permission on its folder, not on the file. This must come
        // after deep.txt is made, and delete_folder has to restore the permission before it can
        // empty the folder.
        QVERIFY(QFile::setPermissions(root + QStringLiteral("/sub/nested"),
                                      QFile::ReadOwner | QFile::ExeOwner));

        // Links to things outside: only the links may go.
        const QString outside = tmp.filePath(QStringLiteral("outside"));
        QVERIFY(QDir().mkpath(outside + QStringLiteral("/dir")));
        make_file(outside + QStringLiteral("/keep.txt"), QFile::ReadOwner);
        make_file(outside + QStringLiteral("/dir/inside.txt"));
        QVERIFY(QFile::link(outside + QStringLiteral("/keep.txt"),
                            root + QStringLiteral("/file_link")));
        QVERIFY(
            QFile::link(outside + QStringLiteral("/dir"), root + QStringLiteral("/sub/dir_link")));
        // The target does not exist, so QFileInfo::exists, which follows links, reports false for
        // this link. A removal that skipped such entries would leave root non-empty and fail to
        // remove it.
        QVERIFY(
            QFile::link(tmp.filePath(QStringLiteral("nowhere")), root + QStringLiteral("/broken")));

        QVERIFY(delete_folder(root));
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(QFileInfo::exists(outside + QStringLiteral("/dir/inside.txt")));
        // keep.txt must still be read-only. Making entries writable through file_link would change
        // the permissions of the file outside, even if only the link were then deleted.
        QVERIFY(!(QFile::permissions(outside + QStringLiteral("/keep.txt")) & QFile::WriteOwner));
    }

    void deleteFolderGivenALink() {
        QTemporaryDir tmp;
        const QString target = tmp.filePath(QStringLiteral("target"));
        QVERIFY(QDir().mkpath(target));
        make_file(target + QStringLiteral("/inside.txt"));
        const QString link = tmp.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(target, link));
        // The trailing slash makes the system resolve the path to the target folder, so
        // delete_folder has to drop it to act on the link itself.
        QVERIFY(delete_folder(link + QStringLiteral("/")));
        // isSymLink looks at the link and not at its target, so it tells whether the link itself
        // is gone.
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/inside.txt")));
    }

    void deleteFolderRefuses_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << "";
        QTest::newRow("relative") << "temp";
        // Backslashes are ordinary characters in a Unix file name, so this path does not start at
        // the root and counts as relative.
        QTest::newRow("old-style path without a base") << "\\qurel\\JIX404\\temp";
        QTest::newRow("missing") << "/nonexistent-folder-of-a-test/temp";
        QTest::newRow("root") << "/";
        // With /tmp as the temporary folder this resolves to "/". The text alone does not show it,
        // so the path has to be resolved before it is judged.
        QTest::newRow("root through a parent step") << QDir::tempPath() + "/..";
        QTest::newRow("root with steps and slashes") << QDir::tempPath() + "//x/../../";
        QTest::newRow("home") << QDir::homePath();
        QTest::newRow("home through a step") << QDir::homePath() + "/x/..";
        QTest::newRow("documents") << get_special_folder(kFolderDocuments);
        // Folders below the temporary folder may be deleted, but not that folder itself; the
        // trailing slash must not make it look like something below.
        QTest::newRow("the temporary folder itself") << QDir::tempPath() + "/";
    }
    void deleteFolderRefuses() {
        QFETCH(QString, path);
        // Some rows name folders that exist and others do not, so the state before the call is the
        // yardstick. The empty path is handled apart because it names nothing.
        const bool existed = !path.isEmpty() && QFileInfo::exists(path);
        QVERIFY(!delete_folder(path));
        QCOMPARE(!path.isEmpty() && QFileInfo::exists(path), existed);
    }

    // Only folders below the work folders go; a step up inside them is fine.
    void deleteFolderOnlyBelowWorkFolders() {
        // Beside the test program, unless the build itself lies below the temporary folder.
        const QString temp = QFileInfo(QDir::tempPath()).canonicalFilePath() + u'/';
        const QString program =
            QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
        // The slash at the end of temp makes the prefix match whole folder names: "/tmp/" does not
        // match "/tmpfiles/build". If the program does lie below the temporary folder, anything
        // beside it would be deletable, and the home folder serves instead.
        const QString base = program.startsWith(temp) ? QDir::homePath() : program;
        // The X letters are replaced by a unique name, and the folder removes itself at the end of
        // the scope, also when a check fails and returns early.
        QTemporaryDir outside(base + "/outside-XXXXXX");
        QVERIFY(outside.isValid());
        make_file(outside.filePath("keep.txt"));
        QVERIFY(!delete_folder(outside.path()));
        QVERIFY(QFileInfo::exists(outside.filePath("keep.txt")));

        QTemporaryDir tmp;
        QVERIFY(QDir().mkpath(tmp.filePath("work/sub")));
        // A path through a link to a folder outside: where it leads is judged.
        QVERIFY(QDir().mkpath(outside.filePath("inner")));
        make_file(outside.filePath("inner/keep.txt"));
        QVERIFY(QFile::link(outside.path(), tmp.filePath("to_outside")));
        // By its text the path lies below the temporary folder, but to_outside leads out of it, so
        // the call must refuse.
        QVERIFY(!delete_folder(tmp.filePath("to_outside/inner")));
        QVERIFY(QFileInfo::exists(outside.filePath("inner/keep.txt")));
        // The path resolves to work, which is still below the temporary folder, so work goes
        // together with its sub folder.
        QVERIFY(delete_folder(tmp.filePath("work/sub/..")));
        QVERIFY(!QFileInfo::exists(tmp.filePath("work")));
    }

    void deleteFolderOnAFile() {
        QTemporaryDir tmp;
        const QString file = tmp.filePath(QStringLiteral("plain.txt"));
        make_file(file);
        // The file lies in a permitted place and is refused only because it is not a folder.
        QVERIFY(!delete_folder(file));
        QVERIFY(QFileInfo::exists(file));
    }
};

QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
