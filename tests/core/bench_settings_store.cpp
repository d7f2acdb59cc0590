// Benchmarks, run by hand: reading and writing the values a window keeps (200 of them) in a
// settings file that already holds a few or many keys (the cost per value should not grow with
// the file); and a sync that writes one changed value, beside QSettings alone doing the same on
// the same file: its instructions, for a first and a later save (run with -callgrind), and the
// processor time of a later save, both in one process and each in a process of its own (the
// store's should cost at most twice QSettings', which it checks).
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "support/program_reset.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace qurel::core;

namespace {

const QString kKeyPath = QStringLiteral("Software/Qurel/JIX404/");

// A file of about 5 KB, 1 MB or 5 MB of settings in sections groups, as QSettings writes one, at
// path.
void make_file(const QString& path, int keys, int sections = 40) {
    QSettings made(path, QSettings::IniFormat);
    for (int k = 0; k < keys; ++k)
        made.setValue(kKeyPath + QStringLiteral("Section%1/Value%2").arg(k % sections).arg(k),
                      QStringLiteral("%1x").arg(k * 7919));
}

// One save of one changed value, by the store (a command's write, then its sync) or by
// QSettings alone (the value set, then its sync); the n-th change.
void store_save(int n) {
    settings_change([&] {
        write_setting(QStringLiteral("Value7"), QString::number(n), QStringLiteral("Section7"));
    });
    if (!sync_settings())
        qFatal("the store's save failed: %s", qPrintable(last_sync_trouble().why));
}
void qsettings_save(QSettings& alone, int n) {
    alone.setValue(kKeyPath + QStringLiteral("Section7/Value7"), QStringLiteral("%1x").arg(n));
    alone.sync();
}

} // namespace

class BenchSettingsStore : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    static constexpr int kWindowValues = 200;
    static constexpr int kTurns = 9;

    static double median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

    // The processor time work takes, in milliseconds.
    template <typename Work> static double processor_ms(Work work) {
        const auto now = [] {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
        };
        const double start = now();
        work();
        return now() - start;
    }

    // A later save's processor time by side ("store" or "qsettings") in a file of keys values,
    // in a process of its own (laterSaveOfOneSide).
    static double later_save_apart(int keys, const QString& side) {
        QProcess apart;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QUREL_BENCH_SIDE"_qs, side);
        environment.insert(u"QUREL_BENCH_KEYS"_qs, QString::number(keys));
        apart.setProcessEnvironment(environment);
        apart.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        apart.start(QCoreApplication::applicationFilePath(), {u"laterSaveOfOneSide"_qs});
        apart.waitForFinished(-1);
        const QByteArray said = apart.readAllStandardOutput();
        const qsizetype at = said.indexOf("processor ms ");
        if (apart.exitCode() != 0 || at < 0)
            qFatal("the %s side's process failed", qPrintable(side));
        return said.mid(at + 13, said.indexOf('\n', at) - at - 13).toDouble();
    }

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

    // One changed value written to a file of about 5 KB, 1 MB or 5 MB of settings, by the store
    // and by QSettings alone, each having read the file (the store opens it; QSettings reads one
    // value). The first save after that, and a later one (a save before the ones measured). Run
    // with -callgrind, which measures one save: the store's should cost at most twice as many
    // instructions as QSettings'. (Measured by time, the first-save rows mostly measure later
    // saves: only the first of the runs is a first save.)
    void syncOfOneChangedValue_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("sections");
        QTest::addColumn<bool>("later");
        QTest::addColumn<bool>("qsettings_alone");
        struct Shape {
            const char* name;
            int keys;
            int sections;
        };
        for (const Shape& shape : {Shape{"5 KB", 150, 40}, Shape{"5 KB of 166 keys in 20", 166, 20},
                                   Shape{"1 MB", 30000, 40}, Shape{"5 MB", 150000, 40}})
            for (const bool later : {false, true})
                for (const bool alone : {false, true})
                    QTest::addRow("%s, %s save, %s", shape.name, later ? "later" : "first",
                                  alone ? "QSettings alone" : "the store")
                        << shape.keys << shape.sections << later << alone;
    }
    void syncOfOneChangedValue() {
        QFETCH(int, keys);
        QFETCH(int, sections);
        QFETCH(bool, later);
        QFETCH(bool, qsettings_alone);
        const QString path =
            dir_.filePath(QStringLiteral("%1-%2-%3.ini").arg(keys).arg(later).arg(qsettings_alone));
        make_file(path, keys, sections);
        int change = 0;
        if (qsettings_alone) {
            QSettings alone(path, QSettings::IniFormat);
            alone.value(kKeyPath + QStringLiteral("Section1/Value1")); // the file is read
            if (later) qsettings_save(alone, ++change);
            QBENCHMARK { qsettings_save(alone, ++change); }
            QCOMPARE(alone.status(), QSettings::NoError);
            return;
        }
        set_settings_file(path);
        read_setting(QStringLiteral("Value1"), QStringLiteral("x"), QStringLiteral("Section1"));
        if (later) store_save(++change);
        QBENCHMARK { store_save(++change); }
    }

    // The processor time of a later save of one changed value in a file of about 1 MB or 5 MB,
    // by the store and by QSettings alone, measured in turns (so that both meet the same state
    // of the machine): the median of each, and their ratio, which is to be at most 2. Both in
    // this one process, and each in a process of its own (a process that has done the other's
    // work reads lower: its memory is warm).
    void laterSaveProcessorTime_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("apart");
        for (const auto& [size, keys] : {std::pair{"1 MB", 30000}, {"5 MB", 150000}})
            for (const bool apart : {false, true})
                QTest::addRow("%s, %s", size,
                              apart ? "each in a process of its own" : "in one process")
                    << keys << apart;
    }
    void laterSaveProcessorTime() {
        QFETCH(int, keys);
        QFETCH(bool, apart);
        std::vector<double> store_ms, qt_ms;
        if (apart) {
            for (int turn = 0; turn < kTurns; ++turn) {
                store_ms.push_back(later_save_apart(keys, u"store"_qs));
                qt_ms.push_back(later_save_apart(keys, u"qsettings"_qs));
            }
        } else {
            const QString by_store = dir_.filePath(QStringLiteral("store-%1.ini").arg(keys));
            const QString by_qt = dir_.filePath(QStringLiteral("alone-%1.ini").arg(keys));
            make_file(by_store, keys);
            make_file(by_qt, keys);
            QSettings alone(by_qt, QSettings::IniFormat);
            set_settings_file(by_store);
            int change = 0;
            store_save(++change);
            qsettings_save(alone, ++change);
            for (int turn = 0; turn < kTurns; ++turn) {
                store_ms.push_back(processor_ms([&] { store_save(++change); }));
                qt_ms.push_back(processor_ms([&] { qsettings_save(alone, ++change); }));
            }
        }
        const double store = median(store_ms), qt = median(qt_ms);
        qInfo("later save, processor time, medians of %d: the store %.1f ms, QSettings alone "
              "%.1f ms: %.2fx",
              kTurns, store, qt, store / qt);
        QVERIFY2(store <= 2 * qt, "the store's save costs more than twice QSettings' own");
    }

    // One side of laterSaveProcessorTime's turns in a process of its own, run by it (this
    // program again, with the side and the size in its environment): a later save's processor
    // time, printed as "processor ms <n>".
    void laterSaveOfOneSide() {
        const QByteArray side = qgetenv("QUREL_BENCH_SIDE");
        if (side.isEmpty()) QSKIP("run by laterSaveProcessorTime, each side apart");
        const int keys = qEnvironmentVariableIntValue("QUREL_BENCH_KEYS");
        const QString path = dir_.filePath(QStringLiteral("apart-%1.ini").arg(keys));
        make_file(path, keys);
        int change = 0;
        double ms = 0;
        if (side == "store") {
            set_settings_file(path);
            store_save(++change);
            ms = processor_ms([&] { store_save(++change); });
        } else {
            QSettings alone(path, QSettings::IniFormat);
            qsettings_save(alone, ++change);
            ms = processor_ms([&] { qsettings_save(alone, ++change); });
        }
        std::printf("processor ms %f\n", ms);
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
