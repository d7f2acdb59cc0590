// Benchmarks, run by hand: reading and writing the values a window keeps (200 of them) in a
// settings file that already holds a few or many keys. The cost per value should not grow
// with the file.
#include "core/program_state.h"
#include "core/settings_store.h"
#include "core/settings_writes.h"
#include "support/program_reset.h"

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
