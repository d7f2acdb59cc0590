// Keys while a web-service call of the frequency search waits (the stand-in on 127.0.0.1
// holds the answer): the started main window's shortcuts run neither during the call nor after
// it, whichever way they come (a key press, a key of the platform window, a shortcut event, a
// menu's mnemonic); keys to the waiting window's way out ask nothing of the main window; Esc or
// Cancel still ends the call. Closing the main window while
// the import or the search window waits ends the call and then the program; closing one of
// those two windows while the other waits leaves the other's call alone.
#include "account_start.h"
#include "close_in_call.h"
#include "core/settings/sync.h"
#include "core/modified_flag.h"
#include "import_world.h"
#include "mainwin/grid_view.h"
#include "memory_store.h"
#include "rrimport/widgets/import_window.h"
#include "rrsearch/widgets/search_window.h"
#include "support/file_writes.h"
#include "webservice/credentials.h"
#include "webservice/exchange_gate.h"
#include "webservice/rr_settings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <QTest>
#include <functional>

using namespace qurel::core;
using namespace qurel::webservice;
using namespace qurel::rrimport;
using namespace qurel::rrsearch;
using namespace qurel::mainwin;

namespace {

const QString kConnected = QStringLiteral("Connected. Your subscription expires on: 12-31-2030");

template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no child %s", name);
    return found;
}

// The main window started on model 100, with the account for the search window.
struct CallStart : AccountStart {
    CallStart() : AccountStart(3000, 10000) { set_rr_search_time_scale(0.02); }
    ~CallStart() {
        if (QWidget* m = QApplication::activePopupWidget()) m->close();
        for (QWidget* w :
             {static_cast<QWidget*>(rr_search_window()), static_cast<QWidget*>(rr_import_window())})
            if (w) {
                w->close();
                delete w;
            }
    }
};

} // namespace

class TestKeysDuringCall : public QObject {
    Q_OBJECT
private slots:
    // Each way a main-window command could start while the search waits: nothing runs during
    // the wait, the user ends the call with Esc or with Cancel, and nothing runs after it.
    void mainWindowKeysWaitForTheCall_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("escape");
        for (const char* way :
             {"Ctrl+O to the window", "Ctrl+O to the platform window",
              "Ctrl+O with the way out focused", "shortcut event to Open", "Alt+F", "Ctrl+Tab"})
            for (const bool escape : {true, false})
                QTest::addRow("%s, %s", way, escape ? "Esc" : "Cancel") << QString(way) << escape;
    }
    void mainWindowKeysWaitForTheCall() {
        QFETCH(QString, way);
        QFETCH(bool, escape);
        CallStart c;
        MainWindow& w = c.start.start();
        c.start.fakes.prompter->shown.clear();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.show_bank(1);
        SearchWindow* sw = static_cast<SearchWindow*>(show_rr_search(&w, w.doc()));
        auto* status = child<QLabel>(sw, "lbl_status");
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), kConnected, 10000);
        c.standin.set_default(QStringLiteral("searchStateFreq"), StandInReply::silent());
        QTest::keyClicks(child<QLineEdit>(sw, "Text1"), QStringLiteral("154.45625"));
        auto* states = child<QComboBox>(sw, "CboState");
        states->setCurrentIndex(states->findText(QStringLiteral("CA / California")));
        // the user goes back to the main window while the search waits
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.channel_view()->setFocus();

        QAction* open = w.action(QStringLiteral("mnu_open_0"));
        QSignalSpy opened(open, &QAction::triggered);
        auto* cancel = child<QPushButton>(sw, "CancelCallBtn");
        const std::map<QString, std::function<void()>> ways{
            {"Ctrl+O to the window", [&] { QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier); }},
            {"Ctrl+O to the platform window",
             [&] { QTest::keyClick(w.windowHandle(), Qt::Key_O, Qt::ControlModifier); }},
            {"Ctrl+O with the way out focused",
             [&] {
                 cancel->setFocus();
                 QTest::keyClick(cancel, Qt::Key_O, Qt::ControlModifier);
             }},
            {"shortcut event to Open",
             [&] {
                 QShortcutEvent event(open->shortcut(), 0);
                 QCoreApplication::sendEvent(open, &event);
             }},
            {"Alt+F", [&] { QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier); }},
            {"Ctrl+Tab", [&] { QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier); }},
        };
        bool acted = false;
        QTimer poll; // runs inside the call's wait
        QObject::connect(&poll, &QTimer::timeout, sw, [&] {
            if (acted || !exchange_running() ||
                c.standin.calls_of(QStringLiteral("searchStateFreq")).isEmpty())
                return;
            acted = true;
            ways.at(way)();
            QCoreApplication::processEvents();
            QCOMPARE(opened.size(), 0);
            QCOMPARE(c.start.fakes.files->requests.size(), 0);
            QVERIFY(!QApplication::activePopupWidget());
            QVERIFY(!QApplication::activeModalWidget());
            QCOMPARE(int(state().cur_freq_bank), 1);
            QVERIFY(exchange_running());
            if (escape)
                QTest::keyClick(sw, Qt::Key_Escape);
            else
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        poll.start(5);
        QTest::mouseClick(child<QPushButton>(sw, "Command2"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QLatin1String(kCallCancelled), 10000);
        QVERIFY(acted);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(int(state().cur_freq_bank), 1);

        // nor once the call has ended: no input is kept for later
        QCoreApplication::processEvents();
        QCOMPARE(opened.size(), 0);
        QCOMPARE(c.start.fakes.files->requests.size(), 0);
        QVERIFY(!QApplication::activePopupWidget());
        const int bank = 1;
        QCOMPARE(int(state().cur_freq_bank), bank);
        // and the keys work again
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(int(state().cur_freq_bank), bank + 1);
    }

    // The main window closed (the window manager's close: the title-bar X, Alt+F4) while the
    // import or the search window waits for the service: the call ends as Cancel ends it, then
    // the program's closing runs once (one question about the unsaved data), closes the
    // waiting window and writes the settings file once, for what changed in the run: the
    // waiting window's own choice (the import window's country, the search window's state).
    void closingTheMainWindowDuringACall_data() {
        QTest::addColumn<bool>("import");
        QTest::addColumn<int>("file_writes");
        QTest::newRow("import window, country list") << true << 1;
        QTest::newRow("search window, search") << false << 1;
    }
    void closingTheMainWindowDuringACall() {
        QFETCH(bool, import);
        QFETCH(int, file_writes);
        CallStart c;
        ws().post_timeout_ms = 60000; // only a call broken off ends in time
        c.standin.set_default(QStringLiteral("getCountryInfo"), world::country());
        MainWindow& w = c.start.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPointer<QWidget> waiting;
        QString method;
        std::function<void()> step;
        if (import) {
            click_node(w, "RAR-01");
            ImportWindow* iw = rr_import_window();
            QVERIFY(iw);
            iw->session().set_time_scale(0.01);
            QTRY_VERIFY_WITH_TIMEOUT(iw->session().logged_in && !iw->session().login_running(),
                                     10000);
            waiting = iw;
            method = QStringLiteral("getCountryInfo");
            step = [iw] { QTest::keyClick(child<QComboBox>(iw, "cmb_country"), Qt::Key_Down); };
        } else {
            auto* sw = static_cast<SearchWindow*>(show_rr_search(&w, w.doc()));
            QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(sw, "lbl_status")->text(), kConnected, 10000);
            waiting = sw;
            method = QStringLiteral("searchStateFreq");
            QTest::keyClicks(child<QLineEdit>(sw, "Text1"), QStringLiteral("154.45625"));
            auto* states = child<QComboBox>(sw, "CboState");
            states->setCurrentIndex(states->findText(QStringLiteral("CA / California")));
            step = [sw] { QTest::mouseClick(child<QPushButton>(sw, "Command2"), Qt::LeftButton); };
        }
        c.standin.set_default(method, StandInReply::silent());
        c.standin.clear_log();
        set_data_modified(1);
        FakePrompter& prompter = *c.start.fakes.prompter;
        prompter.shown.clear();
        prompter.answers << Prompter::Answer::No;
        QVERIFY(sync_settings());
        FileWrites writes(c.start.dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(writes.watching());
        // the question about unsaved data waits for the call's end too
        const CloseInCall close(&w, c.standin, method, [&] { return prompter.shown.isEmpty(); });
        step();
        QTRY_VERIFY_WITH_TIMEOUT(!waiting, 10000);
        QVERIFY(close.put_off());
        QVERIFY(!w.isVisible());
        QCOMPARE(prompter.texts(), QStringList{"Data is not saved, Save now?"});
        QCOMPARE(c.standin.calls_of(method).size(), 1);
        QCoreApplication::sendPostedEvents(); // the settings' own write from the event loop
        QCOMPARE(writes.count(), file_writes);
    }

    // The import window closed while the search waits, and the search window closed while the
    // import window waits: the other window's call goes on to its own end (here its time-out),
    // the closed window leaves the screen at once and goes once that call has ended.
    void closingOneWindowDuringTheOthersCall_data() {
        QTest::addColumn<bool>("import_closed");
        QTest::newRow("import window closed during the search") << true;
        QTest::newRow("search window closed during the import's call") << false;
    }
    void closingOneWindowDuringTheOthersCall() {
        QFETCH(bool, import_closed);
        CallStart c;
        c.standin.set_default(QStringLiteral("getCountryInfo"), world::country());
        MainWindow& w = c.start.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPointer<ImportWindow> iw = static_cast<ImportWindow*>(show_rr_import(&w, w.doc()));
        iw->session().set_time_scale(0.01);
        QTRY_VERIFY_WITH_TIMEOUT(iw->session().logged_in && !iw->session().login_running(), 10000);
        iw->session().set_time_scale(1.0); // no keep-alive call during the test
        QPointer<SearchWindow> sw = static_cast<SearchWindow*>(show_rr_search(&w, w.doc()));
        auto* search_status = child<QLabel>(sw, "lbl_status");
        QTRY_COMPARE_WITH_TIMEOUT(search_status->text(), kConnected, 10000);
        QString method = QStringLiteral("getCountryInfo");
        std::function<void()> step = [&] {
            QTest::keyClick(child<QComboBox>(iw, "cmb_country"), Qt::Key_Down);
        };
        QPointer<QWidget> closed = sw.data();
        if (import_closed) {
            method = QStringLiteral("searchStateFreq");
            QTest::keyClicks(child<QLineEdit>(sw, "Text1"), QStringLiteral("154.45625"));
            auto* states = child<QComboBox>(sw, "CboState");
            states->setCurrentIndex(states->findText(QStringLiteral("CA / California")));
            step = [&] { QTest::mouseClick(child<QPushButton>(sw, "Command2"), Qt::LeftButton); };
            closed = iw.data();
        }
        ws().post_timeout_ms = 1000; // the call ends by its time-out
        c.standin.set_default(method, StandInReply::silent());
        c.standin.clear_log();
        bool acted = false;
        bool held = false;
        QTimer poll; // runs inside the call's wait
        QObject::connect(&poll, &QTimer::timeout, &w, [&] {
            if (acted || !exchange_running() || c.standin.calls_of(method).isEmpty()) return;
            acted = true;
            closed->windowHandle()->close();
            held =
                closed && !closed->isVisible() && exchange_running() && !exchange_chain_cancelled();
        });
        poll.start(5);
        step();
        QTRY_VERIFY_WITH_TIMEOUT(!closed, 10000);
        QVERIFY(acted && held);
        QCOMPARE(c.standin.calls_of(method).size(), 1);
        const QString status = import_closed ? search_status->text() : iw->session().status();
        QVERIFY2(status != QLatin1String(kCallCancelled), qPrintable(status));
        QVERIFY(import_closed ? sw->isVisible() : iw->isVisible());
    }
};

QTEST_MAIN(TestKeysDuringCall)
#include "tst_keys_during_call.moc"
