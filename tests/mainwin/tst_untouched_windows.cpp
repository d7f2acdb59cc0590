// What a window did not touch it leaves as it was: every window and dialog that writes settings,
// opened from the started main window as the user opens it, on a file another copy wrote (or on
// none, or with values the window corrects as it shows), and closed (or OK'd) without a change
// once it has shown what it started with, while the other copy writes the file again; then the
// main window ends as untouched. The file is byte for byte as the other copy left it. A command
// run while a window is open moves that window's start: its values stay at an untouched close,
// and a value the user types back after it is kept. The tables list every place that writes
// settings or the keychain, taken from the code: one added outside them fails the last test.
// Run under a window manager too (CTest's tst_untouched_windows_wm), where windows are framed
// and placed after they are shown.
#include "memory_store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "mainwin/main_window.h"
#include "tools/channeltools/widgets/bank_names_window.h"
#include "tools/memorymanager/widgets/memory_manager_window.h"
#include "tools/options/widgets/software_options_dialog.h"
#include "rrimport/widgets/import_window.h"
#include "webservice/rr_settings.h"
#include "window_fixture.h"
#include "support/code_places.h"
#include "support/test_folders.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <functional>
#include <map>

using namespace qurel::tools;
using namespace qurel::rrimport;

namespace {

const QString kEditionKey = QStringLiteral("Software/Qurel/JIX404/");
const QString kReaderKey = QStringLiteral("Software/Qurel/Skorvel/settings/");
constexpr char kTestUser[] = "scanner_fan";
constexpr char kTestPassword[] = "s3cret-Pw";

// Waits until window has shown what it started with, as its user sees it (after its own
// work at that moment, which was set going first).
bool settles(QWidget* window) {
    bool settled = false;
    when_settled(*window, [&settled] { settled = true; });
    return QTest::qWaitFor([&settled] { return settled; });
}

// Triggers an item that opens a modal window; once it has shown what it started with,
// meanwhile runs (the other copy writes) and close ends the window as the user ends it.
void through_modal(QAction* item, const std::function<void()>& meanwhile,
                   const std::function<void(QWidget&)>& close) {
    QVERIFY(item);
    bool seen = false, ended = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || seen) return;
        seen = true;
        when_settled(*m, [&, m] {
            meanwhile();
            close(*m);
            ended = true;
        });
    });
    poll.start();
    item->trigger();
    QVERIFY2(ended, qPrintable(item->text()));
}

// The shown window whose title starts so, or nullptr.
QWidget* shown_window(const QString& title) {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowTitle().startsWith(title)) return t;
    return nullptr;
}

// Opens a modeless window by an item and waits until it has shown what it started with.
QWidget* open_window(QAction* item, const QString& title) {
    if (!item) return nullptr;
    item->trigger();
    QWidget* opened = shown_window(title);
    return opened && settles(opened) ? opened : nullptr;
}

// Opens a modeless window by an item, runs meanwhile and closes the window with its X.
void through_window(QAction* item, const QString& title, const std::function<void()>& meanwhile) {
    QWidget* opened = open_window(item, title);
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

using Values = QList<std::pair<QString, QString>>;

// One place that writes settings: the window, where its writes live in the code, how the
// user opens and ends it, and what it stores (keys under the edition's or the reader's key,
// with a value it can read), with values it corrects as it shows, if any (a size below its
// minimum, columns narrower than their list).
struct Writer {
    const char* name;
    const char* source;
    std::function<void(MainWindow&, const std::function<void()>& meanwhile)> open_and_end;
    Values stored;
    Values corrected;
};

QAction* import_item(MainWindow& w) { return w.action(QStringLiteral("mnu_rr_0")); }
QAction* mapper_item(MainWindow& w) { return menu_item(w, "&File", "Import CSV"); }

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
          {kEditionKey + "colwidth/ccol_width2", "900x"}},
         {{kEditionKey + "wleft", "1500x"},
          {kEditionKey + "wtop", "1500x"},
          {kEditionKey + "wwidth", "3000x"},
          {kEditionKey + "wheight", "1500x"}}},
        {"import window",
         "src/rrimport/widgets/import_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_window(import_item(w), "RadioReference Import", m);
         },
         {{kReaderKey + "window_left", "2000x"},
          {kReaderKey + "country", "1x"},
          {kReaderKey + "useroptc1", "0x"}},
         {{kReaderKey + "window_left", "3000x"},
          {kReaderKey + "window_top", "2000x"},
          {kReaderKey + "window_height", "8001x"}}},
        {"frequency search",
         "src/rrsearch/widgets/search_window.h",
         [](MainWindow& w, Meanwhile m) {
             // without a stored account it brings the import window too, closed first
             through_window(w.action("mnu_tools1_3"), "RadioReference USA Search", [&] {
                 if (QWidget* import = rr_import_window()) import->close();
                 m();
             });
         },
         {{kEditionKey + "grid/listwidth1", "1800x"}, {kEditionKey + "grid/listwidth4", "x"}},
         {{kEditionKey + "grid/listwidth1", "300x"},
          {kEditionKey + "grid/listwidth2", "300x"},
          {kEditionKey + "grid/listwidth3", "300x"},
          {kEditionKey + "grid/listwidth4", "300x"},
          {kEditionKey + "grid/listwidth5", "300x"},
          {kEditionKey + "grid/listwidth10", "300x"}}},
        {"CSV mapper",
         "src/tools/csvmapper/widgets/csv_mapper_window.h",
         [](MainWindow& w, Meanwhile m) { through_window(mapper_item(w), "CSV", m); },
         {{kEditionKey + "csv/csvleft", "100x"}, {kEditionKey + "csv/csvwidth", "12000x"}},
         {{kEditionKey + "csv/csvleft", "3000x"}, {kEditionKey + "csv/csvtop", "150x"}}},
        {"priority dialog",
         "src/transfer/widgets/priority_dialog.h",
         [](MainWindow& w, Meanwhile m) {
             through_modal(w.action("mnu_setup1_8"), m, [](QWidget& d) { click(d, "Command2"); });
         },
         {{kEditionKey + "vc/vccom", "1x"}, {kEditionKey + "vc/vcdevice", "x"}},
         {}},
        {"transfer window",
         "src/transfer/widgets/transfer_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_modal(w.action("mnu_scan_down_0"), m, [](QWidget& d) { d.close(); });
         },
         {{kEditionKey + "com/usbport", "0x"}, {kEditionKey + "com/model", "Truex"}},
         {}},
        {"bank names, Ok",
         "src/tools/channeltools/widgets/bank_names_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_modal(menu_item(w, "&Setup", "&Bank Names"), m, [](QWidget& d) {
                 QTest::mouseClick(static_cast<BankNamesWindow&>(d).ok_button(), Qt::LeftButton);
             });
         },
         {{kEditionKey + "bnames/global_names", "Falsex"}},
         {}},
        {"memory manager",
         "src/tools/memorymanager/widgets/memory_manager_window.h",
         [](MainWindow& w, Meanwhile m) {
             through_modal(menu_item(w, "&Edit", "Copy/Move/Swap Banks"), m,
                           [](QWidget& d) { d.close(); });
         },
         {{kEditionKey + "bankedit/opt1", "0x"}, {kEditionKey + "bankedit/opt4", "1x"}},
         {}},
        {"software options, Ok",
         "", // its values are the options the main window stores
         [](MainWindow& w, Meanwhile m) {
             through_modal(w.action("mnu_setup1_10"), m, [](QWidget& d) {
                 QTest::mouseClick(static_cast<SoftwareOptionsDialog&>(d).ok_button(),
                                   Qt::LeftButton);
             });
         },
         {{kEditionKey + "options/optie4", "x"}},
         {}},
    };
    return table;
}

// Every command that changes what the file or the keychain holds, as the code runs them, and
// the window that writes the same values while it is open (the rows of aCommandMovesTheStart),
// or why none does.
struct Command {
    const char* name;
    const char* source;
    const char* shared;
};

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"the start-up counter", "src/mainwin/shell_settings.cpp", "none: it runs at the start"},
        {"the version", "src/mainwin/main_window_startup.cpp", "none: it runs at the start"},
        {"the day of the start", "src/mainwin/main_window_startup.cpp",
         "none: it runs at the start, before the main window holds its start"},
        {"Reset VC, confirmed", "src/mainwin/window_commands.cpp",
         "none: the VC window is not in this edition, and the priority dialog is modal"},
        {"the update page's links", "src/mainwin/update_check.cpp", "none writes them"},
        {"Clear data, confirmed", "src/rrimport/widgets/import_window.cpp", "import window"},
        {"Clear data, the keychain", "src/rrimport/import_session.cpp", "import window"},
        {"the PRO-97 table given", "src/image/pro97_scramble.cpp", "none writes it"},
    };
    return table;
}

// The file as another copy of the program leaves it: what lies in it now, the given values
// on top, written elsewhere and moved over it as a copy's sync replaces it.
QByteArray other_copy_writes(const QString& file, const Values& v) {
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

QStringList listed(const std::map<QString, int>& places) {
    QStringList out;
    for (const auto& [file, count] : places)
        out << QStringLiteral("%1: %2").arg(file).arg(count);
    return out;
}

} // namespace

class TestUntouchedWindows : public QObject {
    Q_OBJECT

private slots:
    void untouchedCloseLeavesTheFile_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("start"); // 0 no file, 1 values stored, 2 values it corrects
        for (std::size_t i = 0; i < writers().size(); ++i) {
            QTest::addRow("%s, new file", writers()[i].name) << int(i) << 0;
            QTest::addRow("%s, values stored", writers()[i].name) << int(i) << 1;
            if (!writers()[i].corrected.isEmpty())
                QTest::addRow("%s, values it corrects", writers()[i].name) << int(i) << 2;
        }
    }
    void untouchedCloseLeavesTheFile() {
        QFETCH(int, writer);
        QFETCH(int, start);
        const Writer& row = writers()[std::size_t(writer)];
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        if (start > 0)
            QVERIFY(!other_copy_writes(file, start == 1 ? row.stored : row.corrected).isEmpty());
        set_credential_store(std::make_shared<MemoryStore>());
        {
            WindowStart start_up({}, file);
            MainWindow& w = start_up.start();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            start_up.fakes.prompter->answers << Prompter::Answer::No; // no save before a download
            QByteArray theirs;
            row.open_and_end(w, [&] {
                QVERIFY(sync_settings()); // what this copy's start wrote is in the file
                Values changed;
                for (const auto& [key, value] : row.stored + row.corrected)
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

    // A window reopens where it was left: what its close stores is where it opens again, in
    // the same form, a window manager's frame around it or not.
    void aWindowReopensWhereItWasLeft_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("import window") << "RadioReference Import";
        QTest::newRow("CSV mapper") << "CSV";
    }
    void aWindowReopensWhereItWasLeft() {
        QFETCH(QString, title);
        set_credential_store(std::make_shared<MemoryStore>());
        WindowStart start_up;
        MainWindow& w = start_up.start();
        QAction* item = title == u"CSV" ? mapper_item(w) : import_item(w);
        QWidget* opened = open_window(item, title);
        QVERIFY(opened);
        // the user moves it some way up or down, as far as it stays on the screen
        const QRect area = opened->screen()->availableGeometry();
        const QRect placed = opened->geometry();
        const int down = placed.top() - area.top() < area.bottom() - placed.bottom() ? 30 : -30;
        const QRect left_at = placed.translated(0, down);
        opened->setGeometry(left_at);
        QTRY_COMPARE(opened->geometry(), left_at);
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int again = 0; again < 2; ++again) {
            opened = open_window(item, title);
            QVERIFY(opened);
            QCOMPARE(opened->geometry(), left_at);
            opened->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(w.query_unload());
        set_credential_store(nullptr);
    }

    // Clear data in the import window empties the stored user (a command) and removes the
    // password from the keychain while the window is open: what the user types into the
    // emptied boxes before closing is what the next opening shows, the old account too, and an
    // untouched close leaves the account cleared.
    void aCommandMovesTheStart_data() {
        QTest::addColumn<QString>("user");     // typed after the command
        QTest::addColumn<QString>("password"); // typed after the command
        QTest::addColumn<QString>("kept");     // what the keychain keeps for the user after
        const QString user = QLatin1String(kTestUser);
        const QString password = QLatin1String(kTestPassword);
        QTest::newRow("Clear data, the same account typed again") << user << password << password;
        QTest::newRow("Clear data, a new password typed") << user << "n3w-Secret"
                                                          << "n3w-Secret";
        QTest::newRow("Clear data, the same user alone") << user << ""
                                                         << "";
        QTest::newRow("Clear data, the window closed untouched") << ""
                                                                 << ""
                                                                 << "";
    }
    void aCommandMovesTheStart() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, kept);
        auto keychain = std::make_shared<MemoryStore>();
        keychain->saved[QLatin1String(kTestUser)] = QLatin1String(kTestPassword);
        set_credential_store(keychain);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        QVERIFY(!other_copy_writes(file, {{kReaderKey + "user", QLatin1String(kTestUser) + 'x'}})
                     .isEmpty());
        {
            WindowStart start_up({}, file);
            MainWindow& w = start_up.start();
            QWidget* import = open_window(import_item(w), QStringLiteral("RadioReference Import"));
            QVERIFY(import);
            auto* user_box = import->findChild<QLineEdit*>(QStringLiteral("UNameTxt"));
            auto* password_box = import->findChild<QLineEdit*>(QStringLiteral("UPassTxt"));
            QCOMPARE(user_box->text(), QLatin1String(kTestUser));
            start_up.fakes.prompter->answers << Prompter::Answer::Yes;
            QTest::mouseDClick(import->findChild<QLabel*>(QStringLiteral("Label1_1")),
                               Qt::LeftButton);
            QCOMPARE(start_up.fakes.prompter->texts().last(), QStringLiteral("Clear data"));
            QCOMPARE(user_box->text(), QString());
            QVERIFY(keychain->saved.isEmpty());
            QTest::keyClicks(user_box, user);
            QTest::keyClicks(password_box, password);
            import->close();
            QVERIFY(w.query_unload());
        }
        set_settings_file(file); // the next start
        QCOMPARE(get_rr_setting(QStringLiteral("user"), QStringLiteral("nonex")), user);
        QCOMPARE(keychain->saved.value(QLatin1String(kTestUser)), kept);
        set_settings_file(QString());
        set_credential_store(nullptr);
    }

    // The tables hold every place that writes settings or the keychain: each window's writes
    // (SettingsWrites, held once the window has settled), each command's (settings_change) and
    // each change of the keychain's, as the code has them.
    void theTableHoldsEveryWriter() {
        const QStringList mechanism{QStringLiteral("src/core/settings/"),
                                    QStringLiteral("src/core/widgets/window_settled."),
                                    QStringLiteral("src/webservice/credentials.")};
        const std::map<QString, int> found = places_in_code(
            QRegularExpression(QStringLiteral(
                R"(\bSettingsWrites\s+\w+\s*[{(;]|\bsettings_change\s*\(|\brun_writes\s*\()"
                R"(|\b(forget_account|remember_password|remove_passwords)\s*\()")),
            mechanism);
        std::map<QString, int> expected;
        for (const Command& c : commands())
            ++expected[QLatin1String(c.source)];
        for (const Writer& w : writers())
            if (*w.source) ++expected[QLatin1String(w.source)];
        QCOMPARE(listed(found), listed(expected));
        // a window's start is held once it has settled, never on the spot
        const std::map<QString, int> held_on_the_spot =
            places_in_code(QRegularExpression(QStringLiteral(R"(\.hold\(\s*\))")), mechanism);
        QCOMPARE(listed(held_on_the_spot), QStringList());
    }
};

QTEST_MAIN(TestUntouchedWindows)
#include "tst_untouched_windows.moc"
