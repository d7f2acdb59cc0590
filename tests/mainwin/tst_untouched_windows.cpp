// What a window did not touch it leaves as it was: every window and dialog that writes settings,
// opened from the started main window as the user opens it, on a file another copy wrote (or on
// none), and closed (or OK'd) without a change while the other copy writes the file again;
// then the main window ends as untouched. The file is byte for byte as the other copy left it.
// The table is the list of every place that writes settings, taken from the code: a writer
// added outside it fails the last test.
#include "memory_store.h"
#include "mainwin/main_window.h"
#include "tools/channeltools/widgets/bank_names_window.h"
#include "tools/memorymanager/widgets/memory_manager_window.h"
#include "tools/options/widgets/software_options_dialog.h"
#include "rrimport/widgets/import_window.h"
#include "window_fixture.h"

#include <QAction>
#include <QDirIterator>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <functional>
#include <map>

using namespace qurel::tools;

namespace {

const QString kEditionKey = QStringLiteral("Software/Qurel/JIX404/");
const QString kReaderKey = QStringLiteral("Software/Qurel/Skorvel/settings/");

// Triggers an item that opens a modal window; once it shows, meanwhile runs (the other copy
// writes) and close ends the window as the user ends it.
void through_modal(QAction* item, const std::function<void()>& meanwhile,
                   const std::function<void(QWidget&)>& close) {
    QVERIFY(item);
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || seen) return;
        seen = true;
        meanwhile();
        close(*m);
    });
    poll.start();
    item->trigger();
    QVERIFY2(seen, qPrintable(item->text()));
}

// Opens a modeless window by an item, runs meanwhile and closes the window with its X.
void through_window(QAction* item, const QString& title, const std::function<void()>& meanwhile) {
    QVERIFY(item);
    item->trigger();
    QWidget* opened = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowTitle().startsWith(title)) opened = t;
    QVERIFY2(opened, qPrintable(title));
    meanwhile();
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void click(QWidget& window, const char* button) {
    auto* b = window.findChild<QPushButton*>(QLatin1String(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// One place that writes settings: the window, where its writes live in the code, how the
// user opens and ends it, and what it stores (keys under the edition's or the reader's key,
// with a value it can read).
struct Writer {
    const char* name;
    const char* source;
    std::function<void(MainWindow&, const std::function<void()>& meanwhile)> open_and_end;
    QList<std::pair<QString, QString>> stored;
};

const std::vector<Writer>& writers() {
    using Meanwhile = const std::function<void()>&;
    static const std::vector<Writer> table{
        {"main window",
         "src/mainwin/main_window.h",
         [](MainWindow&, Meanwhile m) { m(); },
         {{kEditionKey + "wleft", "2000x"},
          {kEditionKey + "wwidth", "13000x"},
          {kEditionKey + "checkupdates", "Truex"},
          {kEditionKey + "options/optie3", "kept by the other copyx"},
          {kEditionKey + "colwidth/ccol_width2", "900x"}}},
        {"import window",
         "src/rrimport/widgets/import_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_window(w.action("mnu_rr_0"), "RadioReference Import", m);
         },
         {{kReaderKey + "window_left", "2000x"},
          {kReaderKey + "country", "1x"},
          {kReaderKey + "useroptc1", "0x"}}},
        {"frequency search",
         "src/rrsearch/widgets/search_window.h",
         [](MainWindow& w, Meanwhile m) {
             // without a stored account it brings the import window too, closed first
             through_window(w.action("mnu_tools1_3"), "RadioReference USA Search", [&] {
                 if (QWidget* import = rr_import_window()) import->close();
                 m();
             });
         },
         {{kEditionKey + "grid/listwidth1", "1800x"}, {kEditionKey + "grid/listwidth4", "x"}}},
        {"CSV mapper",
         "src/tools/csvmapper/widgets/csv_mapper_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_window(menu_item(w, "&File", "Import CSV"), "CSV", m);
         },
         {{kEditionKey + "csv/csvleft", "100x"}, {kEditionKey + "csv/csvwidth", "12000x"}}},
        {"priority dialog",
         "src/transfer/widgets/priority_dialog.h",
         [](MainWindow& w, Meanwhile m) {
             through_modal(w.action("mnu_setup1_8"), m, [](QWidget& d) { click(d, "Command2"); });
         },
         {{kEditionKey + "vc/vccom", "1x"}, {kEditionKey + "vc/vcdevice", "x"}}},
        {"transfer window",
         "src/transfer/widgets/transfer_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_modal(w.action("mnu_scan_down_0"), m, [](QWidget& d) { d.close(); });
         },
         {{kEditionKey + "com/usbport", "0x"}, {kEditionKey + "com/model", "Truex"}}},
        {"bank names, Ok",
         "src/tools/channeltools/widgets/bank_names_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_modal(menu_item(w, "&Setup", "&Bank Names"), m, [](QWidget& d) {
                 QTest::mouseClick(static_cast<BankNamesWindow&>(d).ok_button(), Qt::LeftButton);
             });
         },
         {{kEditionKey + "bnames/global_names", "Falsex"}}},
        {"memory manager",
         "src/tools/memorymanager/widgets/memory_manager_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_modal(menu_item(w, "&Edit", "Copy/Move/Swap Banks"), m,
                           [](QWidget& d) { d.close(); });
         },
         {{kEditionKey + "bankedit/opt1", "0x"}, {kEditionKey + "bankedit/opt4", "1x"}}},
        {"software options, Ok",
         "", // its values are the options the main window stores
         [](MainWindow& w, Meanwhile m) {
             through_modal(w.action("mnu_setup1_10"), m, [](QWidget& d) {
                 QTest::mouseClick(static_cast<SoftwareOptionsDialog&>(d).ok_button(),
                                   Qt::LeftButton);
             });
         },
         {{kEditionKey + "options/optie4", "x"}}},
    };
    return table;
}

// The file as another copy of the program leaves it: what lies in it now, the given values
// on top, written elsewhere and moved over it as a copy's sync replaces it.
QByteArray other_copy_writes(const QString& file, const QList<std::pair<QString, QString>>& v) {
    const QString elsewhere = file + QStringLiteral(".other");
    QFile::remove(elsewhere);
    if (QFile::exists(file) && !QFile::copy(file, elsewhere)) return {};
    {
        QSettings other(elsewhere, QSettings::IniFormat);
        for (const auto& [key, value] : v)
            other.setValue(key, value);
    }
    QFile::remove(file);
    if (!QFile::rename(elsewhere, file)) return {};
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray bytes_of(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

class TestUntouchedWindows : public QObject {
    Q_OBJECT

private slots:
    void untouchedCloseLeavesTheFile_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("stored"); // the other copy wrote the values before, else no file
        for (std::size_t i = 0; i < writers().size(); ++i)
            for (const bool stored : {false, true})
                QTest::addRow("%s, %s", writers()[i].name, stored ? "values stored" : "new file")
                    << int(i) << stored;
    }
    void untouchedCloseLeavesTheFile() {
        QFETCH(int, writer);
        QFETCH(bool, stored);
        const Writer& row = writers()[std::size_t(writer)];
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        if (stored) QVERIFY(!other_copy_writes(file, row.stored).isEmpty());
        set_credential_store(std::make_shared<MemoryStore>());
        {
            WindowStart start({}, file);
            MainWindow& w = start.start();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            start.fakes.prompter->answers << Prompter::Answer::No; // no save before a download
            QByteArray theirs;
            row.open_and_end(w, [&] {
                QVERIFY(sync_settings()); // what this copy's start wrote is in the file
                QList<std::pair<QString, QString>> changed;
                for (const auto& [key, value] : row.stored)
                    changed.append({key, QStringLiteral("%1 of the other copyx").arg(value)});
                theirs = other_copy_writes(file, changed);
            });
            QVERIFY(!theirs.isEmpty());
            QCOMPARE(bytes_of(file), theirs); // the window's end
            QVERIFY(w.query_unload());
            QVERIFY(sync_settings());
            QCOMPARE(bytes_of(file), theirs); // the main window's end
        }
        set_credential_store(nullptr);
    }

    // The table holds every place that writes settings: each window's writes (SettingsWrites)
    // and each command's (settings_change), as the code has them.
    void theTableHoldsEveryWriter() {
        static const QRegularExpression kWriter(QStringLiteral(
            R"(\bSettingsWrites\s+\w+\s*[{(;]|\bsettings_change\s*\(|\brun_writes\s*\()"));
        std::map<QString, int> found;
        QDirIterator it(QStringLiteral(QUREL_SOURCE_DIR) + QStringLiteral("/src"),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = path.mid(QStringLiteral(QUREL_SOURCE_DIR).size() + 1);
            if (name.startsWith(QLatin1String("src/core/settings_"))) continue; // the mechanism
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            int n = 0;
            for (auto m = kWriter.globalMatch(text); m.hasNext(); m.next())
                ++n;
            if (n > 0) found[name] = n;
        }
        // The commands: every value they write is a change the user or the program made.
        std::map<QString, int> expected{
            {"src/mainwin/shell_settings.cpp", 1},         // the start-up counter
            {"src/mainwin/main_window_startup.cpp", 2},    // the version, the day of the start
            {"src/mainwin/window_commands.cpp", 1},        // Reset VC, confirmed
            {"src/mainwin/update_check.cpp", 1},           // the update page's links
            {"src/rrimport/widgets/import_window.cpp", 1}, // Clear data, confirmed
            {"src/image/pro97_scramble.cpp", 1},           // the scrambling table given
        };
        for (const Writer& w : writers())
            if (*w.source) ++expected[QLatin1String(w.source)];
        auto listed = [](const std::map<QString, int>& places) {
            QStringList out;
            for (const auto& [file, count] : places)
                out << QStringLiteral("%1: %2").arg(file).arg(count);
            return out;
        };
        QCOMPARE(listed(found), listed(expected));
    }
};

QTEST_MAIN(TestUntouchedWindows)
#include "tst_untouched_windows.moc"
