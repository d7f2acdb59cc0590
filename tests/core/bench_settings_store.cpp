// Benchmarks, run by hand: reading and writing the values a window keeps (200 of them) in a
// settings file that already holds a few or many keys (the cost per value should not grow with
// the file); and a sync that writes one changed value, beside QSettings alone doing the same on
// the same file (run with -callgrind: the store's sync should cost at most twice as many
// instructions as QSettings').
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/writes.h"
#include "support/program_reset.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;

class BenchSettingsStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    static constexpr int kWindowValues = 200;

    // A file with `keys` values, spread over sections as a user's file grows (column widths,
    // lists, per-model keys), and the window's own values.
    void fill_file(int keys, const QStringList& window_values, const QString& section) {
        const QString path = dir_.filePath(QStringLiteral("settings%1.ini").arg(keys));
        set_settings_file(path);
        settings_change([&] {
            for (int k = 0; k < keys; ++k)
                write_setting(QStringLiteral("Value%1").arg(k), QString::number(k),
                              QStringLiteral("Section%1").arg(k % 40));
            for (const QString& n : window_values)
                write_setting(n, QStringLiteral("1500"), section);
        });
        sync_settings();
        // Opened again, so that the keys come from the file; the first read opens it.
        set_settings_file(dir_.filePath(QStringLiteral("other.ini")));
        set_settings_file(path);
        read_setting(window_values.first(), QStringLiteral("x"), section);
    }

private slots:
    void initTestCase() { reset_state_for_model100(); }
    void cleanupTestCase() { set_settings_file(QString()); }

    void readAndWriteWindowValues_data() {
        QTest::addColumn<int>("keys");
        QTest::newRow("200 keys in the file") << 200;
        QTest::newRow("5000 keys in the file") << 5000;
    }
    void readAndWriteWindowValues() {
        QFETCH(int, keys);
        QStringList names;
        for (int k = 0; k < kWindowValues; ++k)
            names << QStringLiteral("Win_Width%1").arg(k);
        const QString section = QStringLiteral("importwindow");
        fill_file(keys, names, section);
        const QString width = QStringLiteral("1500");
        QString read;
        QBENCHMARK {
            settings_change([&] {
                for (const QString& n : names) {
                    read = read_setting(n, QStringLiteral("100x"), section);
                    write_setting(n, width, section);
                }
            });
        }
        QCOMPARE(read, width);
    }

    // One changed value written to a file of about 5 KB or 1 MB of settings, by the store's
    // sync and by QSettings alone (the value set, then its sync).
    void syncOfOneChangedValue_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("qsettings_alone");
        QTest::newRow("5 KB, the store") << 150 << false;
        QTest::newRow("5 KB, QSettings alone") << 150 << true;
        QTest::newRow("1 MB, the store") << 30000 << false;
        QTest::newRow("1 MB, QSettings alone") << 30000 << true;
    }
    void syncOfOneChangedValue() {
        QFETCH(int, keys);
        QFETCH(bool, qsettings_alone);
        const QString path =
            dir_.filePath(QStringLiteral("%1-%2.ini").arg(keys).arg(qsettings_alone));
        const QString key_path = QStringLiteral("Software/Qurel/JIX404/");
        {
            QSettings made(path, QSettings::IniFormat);
            for (int k = 0; k < keys; ++k)
                made.setValue(key_path + QStringLiteral("Section%1/Value%2").arg(k % 40).arg(k),
                              QStringLiteral("%1x").arg(k * 7919));
        }
        int change = 0;
        if (qsettings_alone) {
            QSettings alone(path, QSettings::IniFormat);
            alone.value(key_path + QStringLiteral("Section1/Value1")); // the file is read
            QBENCHMARK {
                alone.setValue(key_path + QStringLiteral("Section7/Value7"),
                               QStringLiteral("%1x").arg(++change));
                alone.sync();
            }
            QCOMPARE(alone.status(), QSettings::NoError);
            return;
        }
        set_settings_file(path);
        read_setting(QStringLiteral("Value1"), QStringLiteral("x"), QStringLiteral("Section1"));
        QBENCHMARK {
            settings_change([&] {
                write_setting(QStringLiteral("Value7"), QString::number(++change),
                              QStringLiteral("Section7"));
            });
            QVERIFY(sync_settings());
        }
    }

    // A window's close that changed nothing: its values written back as read, then one sync
    // (no look at the file for each value, none written).
    void unchangedWritesAndSync() {
        QStringList names;
        for (int k = 0; k < kWindowValues; ++k)
            names << QStringLiteral("Win_Width%1").arg(k);
        const QString section = QStringLiteral("importwindow");
        fill_file(200, names, section);
        QStringList read;
        for (const QString& n : names)
            read << read_setting(n, QStringLiteral("100x"), section);
        QBENCHMARK {
            settings_change([&] {
                for (qsizetype i = 0; i < names.size(); ++i)
                    write_setting(names[i], read[i], section);
            });
            QVERIFY(sync_settings());
        }
    }
};

QTEST_GUILESS_MAIN(BenchSettingsStore)
#include "bench_settings_store.moc"
