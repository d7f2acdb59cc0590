// Copies of the program on one settings file: each writes only what its run changed, none loses
// another's change, saving at once, back to back or killed in the middle.
#include "settings_store_fixture.h"

class TestSettingsCopies : public QObject, public SettingsStoreFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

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
        const auto folder = folder_in_memory(u"tst_settings_copies"_qs);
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

    // Two copies of the program, each a process of its own on one file, in turns: a change of
    // either is never lost while its sync says true. Steps: "A|B read <key> <expected>",
    // "A|B write <key> <value>", "A|B sync <expected>", "A|B end", "A|B deny" and "A|B allow"
    // (the folder read-only for that copy, and writable again); "remove" (the file), "away" and
    // "back" (its folder moved off and back), "no folder" (none was made in its place), "full"
    // and "room" (the disk, a small one of the test's own, full and with room again; "nearly
    // full" leaves a page); "file <key> <text>" or "lacks <key>" (the file at the end). A third copy, the test itself, does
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
        const auto ask_copy = [&](const QString& who, const QString& line) {
            return ask(copies[who], line.toUtf8());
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
                QVERIFY2(ask_copy(w[0], u"sync announcing"_qs) == u"waiting"_qs,
                         "the copy's sync did not wait for the lock");
            } else if (verb == u"synced") {
                QVERIFY2(answer(copies[w[0]]) == w[2], qPrintable(step));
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
                QCOMPARE(ask_copy(w[0], u"read "_qs + w[2]), w[3]);
            } else if (verb == u"write") {
                QCOMPARE(ask_copy(w[0], w.mid(1).join(u' ')), u"ok"_qs);
            } else if (verb == u"sync") {
                QVERIFY2(ask_copy(w[0], u"sync"_qs) == w[2], qPrintable(step));
            } else if (verb == u"deny" || verb == u"allow") {
                QCOMPARE(ask_copy(w[0], verb), verb == u"deny" ? u"denied"_qs : u"allowed"_qs);
            } else if (verb == u"end") {
                QCOMPARE(ask_copy(w[0], u"end"_qs), u"ended"_qs);
                QVERIFY(copies[w[0]].waitForFinished(-1));
            } else {
                QFAIL(qPrintable(u"unknown step: "_qs + step));
            }
        }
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
            QVERIFY(write_file(save_name_beside_settings(file_),
                               "[Software]\nQurel\\JIX404\\k=halfx\n"));
        const QByteArray dead = dead_process_lock();
        if (left.contains(u"lock"_qs)) QVERIFY(write_file(file_ + u".lock"_qs, dead));
        if (left.contains(u"rmlock"_qs)) QVERIFY(write_file(file_ + u".lock.rmlock"_qs, dead));
        if (left.contains(u"rmlock2"_qs))
            QVERIFY(write_file(file_ + u".lock.rmlock.rmlock"_qs, dead));
        if (left.contains(u"earlier"_qs))
            QVERIFY(write_file(file_ + u".earlier"_qs,
                               earlier_record(identity(file_).second, read_file(file_))));
        put(u"k"_qs, u"two"_qs, QString());
        QVERIFY(sync_settings());
        QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{u"settings.ini"_qs});
        QCOMPARE(in_file(u"k"_qs).toString(), u"twox"_qs);
    }
};

QTEST_GUILESS_MAIN(TestSettingsCopies)
#include "tst_settings_copies.moc"
