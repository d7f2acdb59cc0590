// Two copies of the program on one settings file that does not exist yet (a new user's first
// day): copy B starts first and changes nothing, copy A changes every value its end stores.
// Whichever ends first, the file holds A's values once both have ended: an end writes only
// what its run changed. The keys are those the end's writer stores, taken from the writer.
#include "window_fixture.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "support/helper_process.h"

#include "support/read_only_folder.h"

#include <QSettings>

namespace {

const QString kEdition = QStringLiteral("Software/Qurel/JIX404/");

// A copy of the program on the file, started and waiting for the word to end.
struct Copy {
    HelperProcess p;
    Copy(const QString& file, const char* mode) {
        p.start_helper(u"window_copy", {file, QLatin1String(mode)});
    }
    bool ready() { return p.waitForReadyRead(-1) && p.readLine().trimmed() == "ready"; }
    // Ends it; what it said on the way (the messages it showed).
    QString end() {
        p.write("go\n");
        if (!p.waitForFinished(-1) || p.exitCode() != 0) return QStringLiteral("no end");
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
};

QHash<QString, QString> values(const QString& file, const QStringList& keys) {
    QSettings raw(file, QSettings::IniFormat);
    QHash<QString, QString> out;
    for (const QString& key : keys)
        out.insert(key, raw.value(key).toString());
    return out;
}

} // namespace

class TestTwoCopies : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QStringList keys_; // every key the end stores

private slots:
    // The writer itself stores every value into a file of its own, where the run holds none.
    void initTestCase() {
        WindowStart start;
        MainWindow& w = start.start();
        const ShutdownValues v = w.shutdown_values();
        const QList<int> widths = w.channel_col_widths();
        const QString file = dir_.filePath(QStringLiteral("writer.ini"));
        set_settings_file(file);
        settings_change([&] { put_shutdown_settings(v, widths); });
        QVERIFY(sync_settings());
        set_settings_file(QString());
        keys_ = QSettings(file, QSettings::IniFormat).allKeys();
        QVERIFY(keys_.contains(kEdition + QStringLiteral("wwidth")));
        QVERIFY(keys_.contains(kEdition + QStringLiteral("com/sub_model")));
        QVERIFY(keys_.size() > kStoredOptions + 8);
    }

    void aCopyThatChangedNothingLeavesTheOthersValues_data() {
        QTest::addColumn<bool>("changer_ends_first");
        QTest::newRow("the changer ends first") << true;
        QTest::newRow("the changer ends last") << false;
    }
    void aCopyThatChangedNothingLeavesTheOthersValues() {
        QFETCH(bool, changer_ends_first);
        // what A's end stores when it runs alone: every key, each changed
        const QString alone = dir_.filePath(changer_ends_first ? QStringLiteral("alone-1.ini")
                                                               : QStringLiteral("alone-2.ini"));
        {
            Copy a(alone, "change");
            QVERIFY(a.ready());
            QCOMPARE(a.end(), QString());
        }
        const QHash<QString, QString> changed = values(alone, keys_);
        for (const QString& key : keys_)
            QVERIFY2(!changed.value(key).isEmpty(), qPrintable(key + " was not changed"));

        const QString shared = dir_.filePath(changer_ends_first ? QStringLiteral("first.ini")
                                                                : QStringLiteral("last.ini"));
        Copy b(shared, "keep");
        QVERIFY(b.ready());
        Copy a(shared, "change");
        QVERIFY(a.ready());
        if (changer_ends_first) {
            QCOMPARE(a.end(), QString());
            QCOMPARE(b.end(), QString());
        } else {
            QCOMPARE(b.end(), QString());
            QCOMPARE(a.end(), QString());
        }
        const QHash<QString, QString> after = values(shared, keys_);
        QStringList undone;
        for (const QString& key : keys_)
            if (after.value(key) != changed.value(key))
                undone << QStringLiteral("%1: %2, not %3")
                              .arg(key, after.value(key), changed.value(key));
        QVERIFY2(undone.isEmpty(), qPrintable(undone.join(u'\n')));
    }

    // A file the program may read but not write, which holds none of the values the end
    // stores, and a run that changed nothing: what it worked out at its start (the window's
    // size) is no change, so its end needs no write, and says nothing.
    void aReadOnlyFileAndNothingChanged() {
        const QString folder = dir_.filePath(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/settings.ini");
        QSettings(file, QSettings::IniFormat)
            .setValue(kEdition + QStringLiteral("general/modelpopup"), QStringLiteral("9x"));
        WindowStart start({}, file);
        const ReadOnlyFolder read_only(folder);
        QVERIFY(read_only.holds());
        MainWindow& w = start.start();
        start.fakes.prompter->shown.clear();
        QVERIFY(w.query_unload());
        QCOMPARE(start.fakes.prompter->texts(), QStringList());
    }
};

QTEST_MAIN(TestTwoCopies)
#include "tst_two_copies.moc"
