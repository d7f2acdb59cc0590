// Menu items a model-100 user reaches in the started main window: the web search shown once
// an account is stored, the Internet menu's import, the manual shipped beside the program,
// the update check asked for, Save on a fresh document and Setup > "Priority".
#include "core/settings/writes.h"
#include "core/modified_flag.h"
#include "mainwin/update_check.h"
#include "memory_store.h"
#include "rrimport/widgets/import_window.h"
#include "webservice/credentials.h"
#include "webservice/rr_settings.h"
#include "webservice/soap_client.h"
#include "window_fixture.h"
#include "support/test_folders.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QTest>

using namespace qurel::core;
using namespace qurel::webservice;
using namespace qurel::rrimport;
using namespace qurel::mainwin;

namespace {

// The menu-bar menu with this title.
QAction* top_menu(MainWindow& w, const QString& title) {
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == title) return top;
    return nullptr;
}

// An address on this machine where nothing listens.
QString refusing_address() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

const WindowStart::Stored kNoReminder{QStringLiteral("general"), QStringLiteral("modelpopup"),
                                      QStringLiteral("9")};

} // namespace

class TestWindowMenuItems : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reset_webservice();
        set_credential_store(std::make_shared<MemoryStore>());
    }
    void cleanup() {
        if (ImportWindow* iw = rr_import_window()) delete iw;
        set_credential_store(nullptr);
        reset_webservice();
    }

    // Tools > "RadioReference Frequency Search" shows when a user name is stored: at start-up,
    // or from the moment the import window keeps a first log-in.
    void rrSearchFollowsTheStoredAccount_data() {
        QTest::addColumn<QString>("stored"); // before start-up
        QTest::addColumn<QString>("typed");  // into the import window, which is then closed
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<bool>("afterImport");
        QTest::newRow("no account") << ""
                                    << "" << false << false;
        QTest::newRow("stored account") << "scanner_fan"
                                        << "" << true << true;
        QTest::newRow("first log-in") << ""
                                      << "scanner_fan" << false << true;
    }
    void rrSearchFollowsTheStoredAccount() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        WindowStart ws({kNoReminder});
        settings_change([&] { save_rr_setting(QStringLiteral("user"), stored); });
        MainWindow& w = ws.start();
        QAction* search = w.action(QStringLiteral("mnu_tools1_3"));
        QTEST(search->isVisible(), "atStart");

        QAction* import = menu_item(w, "&Internet", "&RadioReference.com Import");
        QVERIFY(import);
        import->trigger();
        ImportWindow* iw = rr_import_window();
        QVERIFY(iw && iw->isVisible());
        QTRY_VERIFY(is_settled(*iw)); // as its user sees it
        QTest::keyClicks(iw->findChild<QLineEdit*>(QStringLiteral("UNameTxt")), typed);
        iw->close();
        QTEST(search->isVisible(), "afterImport");
        if (search->isVisible())
            QCOMPARE(menu_item(w, "&Tools", "RadioReference Frequency &Search"), search);
    }

    // The Internet menu shows with its import item, which opens the one import window.
    void internetItemOpensTheImportWindow() {
        WindowStart ws({kNoReminder});
        MainWindow& w = ws.start();
        QAction* internet = top_menu(w, "&Internet");
        QVERIFY(internet && internet->isVisible());
        QAction* item = menu_item(w, "&Internet", "&RadioReference.com Import");
        QVERIFY(item && item->isVisible());
        QVERIFY(!w.action(QStringLiteral("mnu_rr_free_0"))->isVisible());
        item->trigger();
        ImportWindow* first = rr_import_window();
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->windowTitle(), QStringLiteral("RadioReference Import"));
        item->trigger(); // no second copy
        QCOMPARE(rr_import_window(), first);
        QCOMPARE(w.findChildren<ImportWindow*>().size(), 1);
    }

    // The build puts the rendered guide beside the program; without it the user learns where
    // it was looked for.
    void manualBesideTheProgram_data() {
        QTest::addColumn<bool>("shipped");
        QTest::newRow("shipped") << true;
        QTest::newRow("missing") << false;
    }
    void manualBesideTheProgram() {
        QFETCH(bool, shipped);
        QTemporaryDir empty;
        WindowStart ws({kNoReminder});
        MainWindow& w = ws.start();
        const QString folder = shipped ? bin_dir() : empty.path();
        set_program_folder(folder);
        const QString manual = QDir(folder).filePath(QStringLiteral("jix404.pdf"));
        QAction* open_manual = menu_item(w, "&Help", "Open Software &Manual");
        QVERIFY(open_manual);
        open_manual->trigger();
        if (shipped) {
            QCOMPARE(ws.fakes.opener->opened, QStringList{manual});
            QVERIFY(ws.fakes.prompter->shown.isEmpty());
            QFile pdf(manual);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
            QVERIFY(pdf.size() > 2000);
        } else {
            QVERIFY(ws.fakes.opener->opened.isEmpty());
            QCOMPARE(ws.fakes.prompter->shown.size(), 1);
            QVERIFY2(ws.fakes.prompter->shown[0].text.contains(manual),
                     qPrintable(ws.fakes.prompter->shown[0].text));
        }
    }

    // Help > "Check for Updates" says why it could not tell; the check at start-up stays
    // silent.
    void updateCheckSaysWhatHappened_data() {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("serverSet");
        QTest::addColumn<QString>("message"); // a part of the one message shown
        QTest::newRow("asked, no address") << true << false << "No update address is set";
        QTest::newRow("asked, no answer") << true << true << "did not answer";
        QTest::newRow("at start-up, no address") << false << false << "";
        QTest::newRow("at start-up, no answer") << false << true << "";
    }
    void updateCheckSaysWhatHappened() {
        QFETCH(bool, asked);
        QFETCH(bool, serverSet);
        QFETCH(QString, message);
        WindowStart ws({kNoReminder});
        if (serverSet)
            settings_change(
                [&] { write_setting(kUpdateHostKey, refusing_address(), kUpdateSection); });
        MainWindow& w = ws.start();
        QSignalSpy done(w.update_checker(), &UpdateChecker::finished);
        QAction* check = menu_item(w, "&Help", "&Check for Updates");
        QVERIFY(check);
        if (asked) check->trigger();
        QVERIFY(done.wait(wait_bound_ms()));
        QCOMPARE(done.first().first().value<UpdateVerdict>(), UpdateVerdict::NoRelease);
        if (message.isEmpty()) {
            QVERIFY(ws.fakes.prompter->shown.isEmpty());
        } else {
            QCOMPARE(ws.fakes.prompter->shown.size(), 1);
            QVERIFY2(ws.fakes.prompter->shown[0].text.contains(message),
                     qPrintable(ws.fakes.prompter->shown[0].text));
            if (!serverSet) QVERIFY(ws.fakes.prompter->shown[0].text.contains(settings_file()));
        }
    }

    // File > Save is there on a fresh document: Ctrl+S asks for a name and saves; the next
    // Ctrl+S saves again to that file.
    void saveIsAlwaysThere() {
        WindowStart ws({kNoReminder});
        MainWindow& w = ws.start();
        QAction* save = w.action(QStringLiteral("mnu_save_0"));
        QCOMPARE(state().data_modified, qint16(0));
        QVERIFY(save->isEnabled());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QString path = ws.dir.filePath(QStringLiteral("fresh.rsf"));
        ws.fakes.files->choices.enqueue({path, 1});
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(save->isEnabled());
        QFile::remove(path);
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(ws.fakes.files->requests.size(), 1);
    }

    // Setup > "Priority" (hidden on model 100) opens the priority dialog modally.
    void priorityOpensItsDialog() {
        WindowStart ws({kNoReminder});
        MainWindow& w = ws.start();
        QAction* priority = w.action(QStringLiteral("mnu_setup1_8"));
        QVERIFY(!priority->isVisible());
        QString opened; // the modal window, closed as the user closes it
        QTimer::singleShot(100, [&opened] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                opened = m->windowTitle();
                m->close();
            }
        });
        priority->trigger();
        QCOMPARE(opened, QStringLiteral("Priority Channel Settings:"));
        QVERIFY(ws.fakes.prompter->shown.isEmpty());
    }
};

QTEST_MAIN(TestWindowMenuItems)
#include "tst_window_menu_items.moc"
