// Speed of opening the import window until it is shown, with its lists, headers and the
// option tabs of a trunk-capable model and of model 245 (the alert rows and untagged lists);
// and of its close, which writes its values to a settings file of few or many keys (176 and
// 2,176), with and without the window, each against its floor, one durable write of the file.
#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "core/widgets/window_settled.h"
#include "document/document.h"
#include "rrimport/import_settings.h"
#include "rrimport/widgets/import_window.h"
#include "support/fakes.h"

#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

class BenchImportWindow : public QObject {
    Q_OBJECT
    QTemporaryDir home_;

private slots:
    void initTestCase() {
        qputenv("XDG_DATA_HOME", home_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    }

    void openUntilShown_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("100") << 100;
        QTest::newRow("245") << 245;
    }
    void openUntilShown() {
        QFETCH(int, model);
        FakeServices fakes;
        state().modelnumber = qint16(model);
        state().num_banks = 10;
        state().edition_name = QStringLiteral("BENCH");
        model_profile().modelnumber2 = 1100;
        QBENCHMARK {
            QWidget* w = show_rr_import(nullptr, document());
            QVERIFY(QTest::qWaitForWindowExposed(w));
            delete w; // without the closing, whose settings writes are not timed here
        }
    }

    // The close's writes of the window's values, with the window (opened and closed; its
    // floor opened, deleted unclosed and the file written once) or without (the values
    // written and synced; its floor the file written once).
    void closeWrites_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("window");
        QTest::addColumn<bool>("floor");
        for (const int keys : {176, 2176})
            for (const bool window : {true, false})
                for (const bool floor : {false, true})
                    QTest::addRow("%d keys, %s: %s", keys, window ? "window" : "values",
                                  floor ? "floor" : "close")
                        << keys << window << floor;
    }
    void closeWrites() {
        QFETCH(int, keys);
        QFETCH(bool, window);
        QFETCH(bool, floor);
        FakeServices fakes;
        const QByteArray bytes = settings_file_of(keys);
        const ImportSettings values = load_import_settings(QSize(28800, 16200), 100);
        QBENCHMARK {
            if (window && floor) {
                delete settled(show_rr_import(nullptr, document()));
            } else if (window) {
                close_window(settled(show_rr_import(nullptr, document())));
            } else if (!floor) {
                settings_change([&] { put_import_settings(values, 100); });
                QVERIFY(sync_settings()); // what is still pending
            }
            if (floor) durable_write(bytes);
        }
        set_settings_file(QString());
    }

    // The close alone, the window opened before the clock starts: its floor is the window
    // deleted unclosed, and the file written once. Wall time a close, the mean of 100.
    void closeAlone_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("floor");
        for (const int keys : {176, 2176})
            for (const bool floor : {false, true})
                QTest::addRow("%d keys: %s", keys, floor ? "floor" : "close") << keys << floor;
    }
    void closeAlone() {
        QFETCH(int, keys);
        QFETCH(bool, floor);
        FakeServices fakes;
        const QByteArray bytes = settings_file_of(keys);
        constexpr int kCloses = 100;
        qint64 nanoseconds = 0;
        for (int k = 0; k < kCloses; ++k) {
            QWidget* w = settled(show_rr_import(nullptr, document()));
            QElapsedTimer clock;
            clock.start();
            if (floor) {
                delete w;
                durable_write(bytes);
            } else {
                close_window(w);
            }
            nanoseconds += clock.nsecsElapsed();
        }
        QTest::setBenchmarkResult(double(nanoseconds) / kCloses, QTest::WalltimeNanoseconds);
        set_settings_file(QString());
    }

private:
    // The window once it shows what it started with, as its user sees it before closing it.
    static QWidget* settled(QWidget* window) {
        while (!is_settled(*window))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return window;
    }

    // Closes the window and lets what the close started finish: the settings' write, if
    // still pending, and the window's deletion.
    static void close_window(QWidget* window) {
        window->close();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Model 100 with a settings file of `keys` values, made anew for each pass: the import
    // window's own (what its close stores, as another run of the program left them), then those
    // of the rest of the program. Gives the file's bytes.
    QByteArray settings_file_of(int keys) {
        state().modelnumber = 100;
        state().num_banks = 10;
        state().edition_name = QStringLiteral("BENCH");
        model_profile().modelnumber2 = 1100;
        file_ = home_.filePath(QStringLiteral("close%1.ini").arg(keys));
        set_settings_file(QString());
        QFile::remove(file_);
        set_settings_file(file_);
        QHash<QString, QString> own; // by setting, the text the close stores
        WriteScope capture;
        capture.kind = WriteScope::Kind::Start;
        capture.start = &own;
        run_writes(capture, [] {
            put_import_settings(load_import_settings(QSize(28800, 16200), 100), 100);
        });
        set_settings_file(QString());
        {
            QSettings file(file_, QSettings::IniFormat);
            for (auto it = own.cbegin(); it != own.cend(); ++it)
                file.setValue(it.key(), it.value());
            for (qsizetype k = own.size(); k < keys; ++k)
                file.setValue(
                    QStringLiteral("Software/Qurel/BENCH/Section%1/Value%2").arg(k % 40).arg(k),
                    QString::number(k) + u'x');
        }
        set_settings_file(file_);
        if (QSettings(file_, QSettings::IniFormat).allKeys().size() != keys)
            qFatal("the settings file does not hold %d keys", keys);
        QFile f(file_);
        if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read the settings file");
        return f.readAll();
    }

    // The floor: the bytes written to the settings file as the atomic writer writes a file.
    void durable_write(const QByteArray& bytes) {
        QSaveFile out(file_);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            qFatal("cannot write the settings file");
    }

    QString file_;
};

QTEST_MAIN(BenchImportWindow)
#include "bench_import_window.moc"
