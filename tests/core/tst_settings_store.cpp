// The settings store's values: written and read back as stored, names without regard to case,
// files typed by hand saved as they read, a value the file cannot keep, what a window's start
// and a command write, and what a save costs.
#include "settings_store_fixture.h"

class TestSettingsStore : public QObject, public SettingsStoreFixture {
    Q_OBJECT

private slots:
    void init() { set_up(); }
    void cleanup() { tear_down(); }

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
