// The frequency search window against the stand-in service on 127.0.0.1, opened through its
// entry function: the log-in after opening and its outcomes, the search with its rows, the
// "View" buttons, the copy, the way out of a silent search, the frequency box's keys, the
// remembered values, a screenshot.
#include "client_fixture.h"
#include "close_in_call.h"
#include "core/widgets/window_settled.h"
#include "core/model_profile.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "core/widgets/widget_services.h"
#include "document/document.h"
#include "memory_store.h"
#include "rrimport/import_session.h"
#include "rrimport/widgets/import_window.h"
#include "rrsearch/widgets/search_window.h"
#include "search_fixtures.h"
#include "support/file_writes.h"
#include "support/model_start.h"
#include "webservice/lookup_tables.h"
#include "webservice/exchange_gate.h"
#include "webservice/rr_settings.h"
#include "support/test_folders.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <functional>
#include <map>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::webservice;
using namespace qurel::rrimport;
using namespace qurel::rrsearch;

using namespace fixtures;

namespace {

constexpr double kScale = 0.02; // log-in 10 ms after opening, the search 5 ms after it
// The date is the one WindowCase puts into its default getUserData answer; change both together.
const QString kConnected = QStringLiteral("Connected. Your subscription expires on: 12-31-2030");

// An empty expiry is a valid answer without a subscription date, which the log-in reports as no
// connection.
StandInReply user_data(const char* expiry) {
    return StandInReply::answer(el("username", "scanner_fan") + el("subExpireDate", expiry));
}

// The stand-in with an account in the credential fake and the program state of model 100.
struct WindowCase {
    ClientFixture f;
    // Shared with the program's credential store, so a test can look at what was saved or removed
    // after the windows have used it.
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    // User name and password are set apart from each other, since the name lives in the settings
    // and the password in the credential store. A test can leave out either to get a half-filled
    // account.
    explicit WindowCase(bool user = true, bool password = true) {
        start_model(100);
        state().edition_name = QStringLiteral("TESTED");
        set_credential_store(store);
        if (user)
            settings_change(
                [&] { save_rr_setting(QStringLiteral("user"), QLatin1String(kTestUser)); });
        if (password) store->saved[QLatin1String(kTestUser)] = QLatin1String(kTestPassword);
        // A default answers each call for which no reply was scripted, so a test has to script
        // only the log-ins that should go wrong.
        f.standin.set_default(QStringLiteral("getUserData"), user_data("12-31-2030"));
        // Short limits keep a lost answer from holding up the run. Tests that wait on a silent
        // service raise the limit for themselves, after building the case.
        ws().get_timeout_ms = ws().post_timeout_ms = 2000;
        set_rr_search_time_scale(kScale);
    }
    // Order matters: the windows go first, because closing the import window may still write to
    // the credential store, and only then is the store taken away.
    ~WindowCase() {
        for (QWidget* w :
             {static_cast<QWidget*>(rr_search_window()), static_cast<QWidget*>(rr_import_window())})
            if (w) {
                w->close();
                // Deleted at once and not left to the event loop, so that no timer or window of
                // this case reaches into the next one.
                delete w;
            }
        set_credential_store(nullptr);
    }
    SearchWindow* open() { return static_cast<SearchWindow*>(show_rr_search(nullptr, document())); }
};

// A desktop where no keychain service runs.
struct NoKeychain final : CredentialStore {
    // Counts the attempts, though each one fails; a test can thus see that the password was
    // offered.
    int writes = 0;
    // Leaves the password argument untouched, so the caller has to go by the status.
    Status read(const QString&, QString&) override { return Status::Unavailable; }
    Status write(const QString&, const QString&) override {
        ++writes;
        return Status::Unavailable;
    }
    Status remove(const QString&) override { return Status::Unavailable; }
};

// Whether any file under the folder holds the bytes.
bool any_file_holds(const QString& folder, const QByteArray& bytes) {
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(bytes)) return true;
    }
    return false;
}

// Ends the run when the name is unknown, since QVERIFY cannot leave a function that returns a
// value, and a null pointer would crash later without naming the widget.
template <class T> T* child(QWidget* w, const QString& name) {
    T* found = w->findChild<T*>(name);
    if (!found) qFatal("no child %s", qPrintable(name));
    return found;
}

// Refuses both -1, a text not in the list, and 0, the prompt entry. QVERIFY2 leaves just this
// function: the failure is recorded, but the calling test goes on.
void choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    QVERIFY2(i > 0, qPrintable(text));
    box->setCurrentIndex(i);
}

// Green marks a "View" button whose page can be opened for the selected row.
bool is_green(QPushButton* b) { return b->palette().color(QPalette::Button) == QColor(0, 255, 0); }

// Clicks the middle of the row's second cell through the viewport, as a user would, so the view's
// own selection handling runs. The row has to be scrolled into sight.
void click_row(QTreeView* view, int row) {
    const QRect r = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

// One row from left to right, hidden columns included, which is how the tests get at the ids.
QStringList cells(const QStandardItemModel& list, int row) {
    QStringList out;
    for (int c = 0; c < list.columnCount(); ++c)
        out << list.item(row, c)->text();
    return out;
}

} // namespace

// Each test that opens a window builds its own WindowCase and gets at the widgets by object name,
// so renaming one in the window breaks the tests here.
class TestSearchWindow : public QObject {
    Q_OBJECT
    QTemporaryDir data_home_;

private slots:
    // Set before the first window opens, so that what the program stores under the user's data
    // folder lands in a temporary one, which a later test searches for the password.
    void initTestCase() { qputenv("XDG_DATA_HOME", data_home_.path().toUtf8()); }

    void loginSearchViewAndCopy() {
        WindowCase c;
        SearchWindow* w = c.open();
        auto* status = child<QLabel>(w, "lbl_status");
        auto* frame = child<QGroupBox>(w, "Frame1");
        // The search controls stay disabled until the log-in has succeeded. The timer that starts
        // it has not run yet, because no event loop has turned since the opening.
        QVERIFY(!frame->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), kConnected, 10000);
        QVERIFY(frame->isEnabled());
        const QList<StandInRequest> log = c.f.standin.requests();
        // A log-in takes two exchanges: the service description by GET, then the user data, which
        // carries the password as its second log-in field.
        QCOMPARE(log.size(), 2);
        QCOMPARE(log[0].http_method, QByteArray("GET"));
        QVERIFY(log[0].target.contains("wsdl"));
        QCOMPARE(log[1].element, QStringLiteral("getUserData"));
        QCOMPARE(log[1].auth.value(1).text, QLatin1String(kTestPassword));

        // the frequency box keeps digits, "-" and "."
        auto* text1 = child<QLineEdit>(w, "Text1");
        // The letter is dropped while typing, and so are the keys below; "1a4.5" leaves "14.5".
        QTest::keyClicks(text1, QStringLiteral("1a4.5"));
        for (Qt::Key k : {Qt::Key_Space, Qt::Key_Comma, Qt::Key_Escape})
            QTest::keyClick(text1, k);
        QCOMPARE(text1->text(), QStringLiteral("14.5"));
        QTest::keyClick(text1, Qt::Key_Backspace);
        QCOMPARE(text1->text(), QStringLiteral("14."));
        text1->clear();

        // Empties the log of the log-in's two exchanges, so the list of methods further down holds
        // the search alone.
        c.f.standin.clear_log();
        // The second hit has another tone than the one chosen below, so this state gives two rows
        // and its county 194 is not asked for.
        c.f.standin.script(
            "searchStateFreq",
            StandInReply::list(
                {hit({.tone = "100.0 PL", .mode = "4"}), hit({.tone = "103.5 PL", .ctid = "194"}),
                 hit({.tone = "100.0 PL", .mode = "8", .aid = "0", .descr = "Fire Tac"})}));
        // County 193 comes up again here and its name is already known, so this state causes a
        // look-up for 195 alone.
        c.f.standin.script(
            "searchStateFreq",
            StandInReply::list(
                {hit({.out = "154.4562", .tone = "100.0 PL", .ctid = "195", .sid = "5000"}),
                 hit({.tone = "100.0 PL"})}));
        // The names are handed out in the order of asking, not by id: 193 first, from the first
        // state, then 195.
        c.f.standin.script("getCountyInfo", county_named("193", "Los Angeles"));
        c.f.standin.script("getCountyInfo", county_named("195", "Kings"));
        QTest::keyClicks(text1, QStringLiteral("154.45625"));
        choose(child<QComboBox>(w, "CboState"), QStringLiteral("CA / California"));
        choose(child<QComboBox>(w, "cbostate1"), QStringLiteral("NY / New York"));
        choose(child<QComboBox>(w, "Combo2"), QStringLiteral("100.0 PL"));
        // The click returns when the whole search is over, since the window waits for each answer
        // inside its handler. The checks below need no waiting of their own.
        QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);

        QStringList methods;
        for (const StandInRequest& r : c.f.standin.requests())
            methods << r.element + u':' + r.params.value(0).text;
        // County names are fetched while a state's hits are listed, before the next state is
        // searched.
        QCOMPARE(methods, (QStringList{"searchStateFreq:6", "getCountyInfo:193",
                                       "searchStateFreq:36", "getCountyInfo:195"}));
        QCOMPARE(child<QLineEdit>(w, "Text2")->text(), QStringLiteral("0154.45625"));
        const QStandardItemModel& list = w->results();
        // Two rows from each state; the hit with 103.5 PL is left out.
        QCOMPARE(list.rowCount(), 4);
        const QString tag = service_tag_name(3);
        // The full row in column order. The last four cells are the ids of the hit, 100, 0, 471
        // and 193, which the user does not see and the "View" buttons use.
        QCOMPARE(cells(list, 0),
                 (QStringList{"154.45625", "Fire Dispatch", "FD", "KA1", "100.0 PL", "FMN", "BM",
                              tag, "Los Angeles", "CA / California", "100", "0", "471", "193"}));
        QCOMPARE(cells(list, 1).mid(5, 5),
                 (QStringList{"D-STAR", "BM", tag, "Los Angeles", "CA / California"}));
        // The frequency appears as the service sent it: 154.4562 is not completed to five decimals
        // in the list.
        QCOMPARE(cells(list, 2).mid(0, 1) + cells(list, 2).mid(8, 2),
                 (QStringList{"154.4562", "Kings", "NY / New York"}));
        QCOMPARE(cells(list, 3)[8], QStringLiteral("Los Angeles"));

        // the "View" buttons follow the selected row
        auto* list2 = child<QTreeView>(w, "ListView2");
        std::array<QPushButton*, 3> view;
        // Button 0 opens the county's page, 1 the system's and 2 the agency's.
        for (int i = 0; i < 3; ++i)
            view[std::size_t(i)] = child<QPushButton>(w, QStringLiteral("Command3_%1").arg(i));
        QVERIFY(!is_green(view[0]) && !is_green(view[1]) && !is_green(view[2]));
        click_row(list2, 0);
        // Row 0 has county 193, system 0 and agency 471, so the first and the last button have a
        // page to open.
        QVERIFY(is_green(view[0]) && !is_green(view[1]) && is_green(view[2]));
        // A reference, so it also shows the pages opened by the later clicks.
        const QStringList& opened = c.f.fakes.opener->opened;
        for (QPushButton* b : view)
            QTest::mouseClick(b, Qt::LeftButton);
        // All three buttons were clicked, but the one without a page opened nothing.
        QCOMPARE(opened,
                 (QStringList{"https://www.radioreference.com/modules.php?name=RR&ctid=193",
                              "https://www.radioreference.com/modules.php?name=RR&aid=471"}));
        click_row(list2, 1); // aid 0
        QVERIFY(is_green(view[0]) && !is_green(view[2]));
        QTest::mouseClick(view[2], Qt::LeftButton);
        QCOMPARE(opened.size(), 2);
        click_row(list2, 2);
        QVERIFY(is_green(view[1]));
        QTest::mouseClick(view[1], Qt::LeftButton);
        // Row 2 is the hit with sid 5000, the one row for which the system button has a page.
        QCOMPARE(opened.last(), QStringLiteral("https://www.radioreference.com/apps/db/?sid=5000"));
        // Lets the pending repaints happen before the picture is taken.
        QApplication::processEvents();
        QVERIFY(w->grab().save(build_file(u"frequency-search.png")));

        // the copy goes to the system clipboard
        install_widget_services();
        // The real services were put in for the clipboard's sake. The fakes for questions and web
        // pages go back in, so that no dialog blocks the test and no browser opens.
        services().prompter = c.f.fakes.prompter;
        services().opener = c.f.fakes.opener;
        QTest::mouseClick(child<QPushButton>(w, "Command4"), Qt::LeftButton);
        const QStringList lines =
            QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        // Each of the four rows ends in CR LF, so splitting leaves an empty fifth piece.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.last().isEmpty());
        // Rows are copied with their ten visible cells, a tab after each cell and so also after
        // the last one.
        for (int r = 0; r < 4; ++r)
            QCOMPARE(lines[r], cells(list, r).mid(0, 10).join(u'\t') + u'\t');

        // a new search empties the list and the buttons follow
        c.f.standin.script("searchStateFreq", StandInReply::list({}));
        // Two empty answers, because both states are still chosen.
        c.f.standin.script("searchStateFreq", StandInReply::list({}));
        // Return in the frequency box starts the search just as the button does.
        QTest::keyClick(text1, Qt::Key_Return);
        QCOMPARE(list.rowCount(), 0);
        QVERIFY(!is_green(view[0]) && !is_green(view[1]) && !is_green(view[2]));
        // With no row selected a click opens nothing, so the count stays at the three pages from
        // before.
        QTest::mouseClick(view[1], Qt::LeftButton);
        QCOMPARE(opened.size(), 3);

        // Closing is what stores the chosen states.
        w->close();
        QCOMPARE(get_rr_setting("rr_src_state_text", "x"), QStringLiteral("CA / California"));
        QCOMPARE(get_rr_setting("rr_src_state1_text", "x"), QStringLiteral("NY / New York"));
        QFile settings(c.f.dir.filePath(QStringLiteral("settings.ini")));
        // The settings are written to disk later than they are changed, so they are flushed before
        // the file is read.
        sync_settings();
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QVERIFY(!settings.readAll().contains(kTestPassword));
    }

    // A search the service never answers: Esc or Cancel ends it as a failed call, the status
    // says so and the list stays empty.
    void wayOutOfASilentSearch_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Cancel") << false;
    }
    void wayOutOfASilentSearch() {
        QFETCH(bool, escape);
        WindowCase c;
        // Longer than the case's usual limit, so that the call is still waiting when the test
        // breaks it off and does not end by its own timeout.
        ws().post_timeout_ms = 5000;
        SearchWindow* w = c.open();
        auto* status = child<QLabel>(w, "lbl_status");
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), kConnected, 10000);
        // Set after the log-in as a default, so that each search call stays without an answer.
        c.f.standin.set_default(QStringLiteral("searchStateFreq"), StandInReply::silent());
        auto* cancel = child<QPushButton>(w, "CancelCallBtn");
        QVERIFY(!cancel->isVisible());
        bool acted = false, cancel_shown = false;
        QTimer poll;
        // The click on the search button does not return while the call waits, so the way out has
        // to come from a timer that runs inside that wait.
        QObject::connect(&poll, &QTimer::timeout, w, [&] {
            if (acted || !exchange_running() ||
                c.f.standin.calls_of(QStringLiteral("searchStateFreq")).isEmpty())
                return;
            acted = true;
            // Noted here and checked after the search, when the button is hidden again.
            cancel_shown = cancel->isVisible();
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        poll.start(5);
        QTest::keyClicks(child<QLineEdit>(w, "Text1"), QStringLiteral("154.45625"));
        choose(child<QComboBox>(w, "CboState"), QStringLiteral("CA / California"));
        QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QLatin1String(kCallCancelled), 10000);
        QVERIFY(acted && cancel_shown);
        QVERIFY(!cancel->isVisible());
        QCOMPARE(w->results().rowCount(), 0);
        // The user ended the search himself, so the status line is enough and no message box
        // appears.
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList());
    }

    void loginOutcomes_data() {
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("password");
        QTest::addColumn<int>("trouble"); // 0 none, 1 description, 2 user data, 3 no expiry
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");
        // The status "---" in this row and the next shows that the log-in stopped before it asked
        // the service.
        QTest::newRow("no user") << false << true << 0 << "" << int(LoginResult::NoUser) << "---"
                                 << "Please enter your RadioReference.com username in the RR "
                                    "import window.";
        QTest::newRow("no password") << true << false << 0 << "" << int(LoginResult::NoPassword)
                                     << "---" << QString::fromLatin1(kHowToLogIn);
        QTest::newRow("description") << true << true << 1 << "" << int(LoginResult::NoDescription)
                                     << "Error, can not load WSDL file. Check firewall settings."
                                     << "";
        QTest::newRow("user data") << true << true << 2 << "" << int(LoginResult::UserDataFailed)
                                   << "Error, can't read user data from RR server."
                                   << "";
        // The service answers, but without an expiry date, and that counts as no connection even
        // though the call itself did not fail.
        QTest::newRow("no expiry")
            << true << true << 3 << "" << int(LoginResult::NoConnection) << "No connection"
            << "No Response From Web Service.";
        QTest::newRow("connected")
            << true << true << 0 << "" << int(LoginResult::Connected) << kConnected << "";
        // A frequency already in the box makes a successful log-in start the search by itself.
        QTest::newRow("connected, typed")
            << true << true << 0 << "460.5" << int(LoginResult::Connected) << kConnected << "";
    }
    void loginOutcomes() {
        QFETCH(bool, user);
        QFETCH(bool, password);
        QFETCH(int, trouble);
        QFETCH(QString, typed);
        QFETCH(int, result);
        QFETCH(QString, status);
        QFETCH(QString, message);
        WindowCase c(user, password);
        // A stored state gives the search that follows the log-in a state to look in.
        settings_change([&] {
            save_rr_setting(QStringLiteral("rr_src_state_text"), QStringLiteral("CA / California"));
        });
        // Back to the real delays, so that the timer can be stopped below before it fires. The
        // test then makes the one log-in itself and sees its result.
        set_rr_search_time_scale(1.0);
        // The description is fetched first, so this failure ends the log-in before getUserData is
        // called.
        if (trouble == 1) c.f.standin.script_description(StandInReply::http(404, "gone"));
        if (trouble == 2)
            c.f.standin.script("getUserData", StandInReply::fault("SOAP-ENV:Server", "busy"));
        if (trouble == 3) c.f.standin.script("getUserData", user_data(""));
        SearchWindow* w = c.open();
        w->session().login_timer.stop();
        // The opening itself brings up the import window when there is no user name; a missing
        // password alone does not do so yet.
        QCOMPARE(rr_import_window() != nullptr, !user); // the opening sends the user there
        child<QLineEdit>(w, "Text1")->setText(typed);
        // Drops the messages of the opening, so what is checked below comes from log_in.
        c.f.fakes.prompter->shown.clear();
        QCOMPARE(int(w->session().log_in()), result);
        QCOMPARE(child<QLabel>(w, "lbl_status")->text(), status);
        QCOMPARE(child<QGroupBox>(w, "Frame1")->isEnabled(), result == int(LoginResult::Connected));
        // A successful or failed call is told in the status line. Only the two cases of a missing
        // account also ask the user for something.
        if (message.isEmpty())
            QVERIFY(!c.f.fakes.prompter->texts().join('|').contains(QStringLiteral("Please")));
        else
            QVERIFY2(c.f.fakes.prompter->texts().contains(message),
                     qPrintable(c.f.fakes.prompter->texts().join('|')));
        if (!user) QVERIFY(rr_import_window() && rr_import_window()->isVisible());
        // The search starts after a delay of its own. The wait applies to the cases without a
        // frequency too, so that a search started by mistake would be counted.
        QTest::qWait(kSearchDelayMs + 100);
        QCOMPARE(c.f.standin.calls_of(QStringLiteral("searchStateFreq")).size(),
                 typed.isEmpty() ? 0 : 1);
    }

    // Without a stored account the search opens the import window and says once what to do
    // there, however its log-in is reached.
    void withoutAnAccountTheUserIsToldOnce() {
        WindowCase c(false, false);
        model_profile().modelnumber2 = 1100; // the import window's model
        SearchWindow* w = c.open();
        QVERIFY(rr_import_window() && rr_import_window()->isVisible());
        // The opening and the timer's log-in both find no account. Waiting until the timer is done
        // makes sure that the second one has had its chance to repeat the message.
        QTRY_VERIFY_WITH_TIMEOUT(!w->session().login_timer.isActive(), 5000);
        QCOMPARE(c.f.fakes.prompter->texts(),
                 QStringList{"Please open Radioreference Import window and enter your username "
                             "and password."});
    }

    // Where no keychain runs, the search knows no password until the user logs in in the
    // import window: it says how, opens that window, and connects once the log-in is made.
    // The password stays in memory for the run, so the search opened again connects too, and
    // it reaches no file.
    void passwordOfTheRunsLogIn() {
        WindowCase c(true, false);
        auto keychain = std::make_shared<NoKeychain>();
        // Replaces the memory store that the case put in, so neither reading nor writing a
        // password works from here on.
        set_credential_store(keychain);
        model_profile().modelnumber2 = 1100; // the import window's model
        ws().soap_location = 0;
        SearchWindow* w = c.open();
        auto* status = child<QLabel>(w, "lbl_status");
        QTRY_VERIFY_WITH_TIMEOUT(c.f.fakes.prompter->texts().contains(QLatin1String(kHowToLogIn)),
                                 5000);
        // Compared as a whole list, so a second message would fail the test as well.
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList{QLatin1String(kHowToLogIn)});
        ImportWindow* iw = rr_import_window();
        QVERIFY(iw && iw->isVisible());
        QTRY_VERIFY(is_settled(*iw)); // as its user sees it
        QVERIFY(!child<QGroupBox>(w, "Frame1")->isEnabled());
        // Without a password the search does not even fetch the service description.
        QVERIFY(c.f.standin.requests().isEmpty());

        iw->session().set_time_scale(kScale);
        // The name comes from the settings, so just the password has to be typed.
        QCOMPARE(child<QLineEdit>(iw, "UNameTxt")->text(), QLatin1String(kTestUser));
        QTest::keyClicks(child<QLineEdit>(iw, "UPassTxt"), QLatin1String(kTestPassword));
        QTest::mouseClick(child<QPushButton>(iw, "LogInBtn"), Qt::LeftButton);
        QVERIFY(iw->session().logged_in);
        // The search window takes up the new log-in by itself; nobody opens it again or presses
        // anything in it.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), kConnected, 10000);
        QVERIFY(child<QGroupBox>(w, "Frame1")->isEnabled());
        const QList<StandInRequest> calls = c.f.standin.calls_of(QStringLiteral("getUserData"));
        QCOMPARE(calls.size(), 2); // the import window's, then the search's
        QCOMPARE(calls.last().auth.value(1).text, QLatin1String(kTestPassword));

        // both closed (the import window offers the password to the keychain, which is not
        // there), the search opened again: it connects with the password of the run
        iw->close();
        // One attempt was made and refused, so what follows rests on the copy in memory.
        QCOMPARE(keychain->writes, 1);
        close_rr_search();
        // The window may go a moment after the call, and opening before that could bring back the
        // old one instead of a new one.
        QTRY_VERIFY(!rr_search_window());
        c.f.fakes.prompter->shown.clear();
        w = c.open();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(w, "lbl_status")->text(), kConnected, 10000);
        QCOMPARE(c.f.standin.calls_of(QStringLiteral("getUserData")).last().auth.value(1).text,
                 QLatin1String(kTestPassword));
        close_rr_search();
        QTRY_VERIFY(!rr_search_window());

        // the account cleared in the import window (a double-click on its "PassWord:" caption)
        // is forgotten: the search knows no user any more
        iw = static_cast<ImportWindow*>(show_rr_import(nullptr, document()));
        // The box is filled from the password of the run, since the keychain gave none.
        QCOMPARE(child<QLineEdit>(iw, "UPassTxt")->text(), QLatin1String(kTestPassword));
        iw->session().stop();
        // Queued before the double-click, because the question is asked and answered inside it.
        c.f.fakes.prompter->answers << Prompter::Answer::Yes;
        QTest::mouseDClick(child<QLabel>(iw, "Label1_2"), Qt::LeftButton);
        iw->close();
        QTRY_VERIFY(!rr_import_window());
        c.f.fakes.prompter->shown.clear();
        // Taken just before the search opens again, so a log-in with the forgotten account would
        // raise it.
        const int logins = c.f.standin.calls_of(QStringLiteral("getUserData")).size();
        w = c.open();
        w->session().login_timer.stop();
        // The result is NoUser and not NoPassword: clearing removes the name as well, not just the
        // password.
        QCOMPARE(w->session().log_in(), LoginResult::NoUser);
        QCOMPARE(c.f.standin.calls_of(QStringLiteral("getUserData")).size(), logins);
        close_rr_search();

        // the run ends: the settings file is closed, and no file holds the password
        QVERIFY(sync_settings());
        // Pointing the settings at another file closes the first one, so its contents on disk are
        // final.
        set_settings_file(c.f.dir.filePath(QStringLiteral("ended.ini")));
        // Makes sure there is a file to look into; an empty folder would pass the check below
        // without proving anything.
        QVERIFY(QFile::exists(c.f.dir.filePath(QStringLiteral("settings.ini"))));
        for (const QString& folder : {c.f.dir.path(), data_home_.path()})
            QVERIFY(!any_file_holds(folder, kTestPassword));
        QVERIFY(!c.f.fakes.prompter->texts().join(u'|').contains(QLatin1String(kTestPassword)));
    }

    // "Clear data" (a double-click on a caption of the import window's account, answered Yes)
    // forgets the account wherever the program holds it: the import window's boxes and
    // connection, the client, the run's log-in, the keychain, and the connected search, which
    // lets go of its connection; nothing logs in with it afterwards.
    void clearDataForgetsEveryCopy() {
        WindowCase c;
        model_profile().modelnumber2 = 1100; // the import window's model
        ws().soap_location = 0;
        SearchWindow* w = c.open();
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(w, "lbl_status")->text(), kConnected, 10000);
        auto* iw = static_cast<ImportWindow*>(show_rr_import(nullptr, document()));
        iw->session().set_time_scale(kScale);
        iw->session().stop();
        // Nothing is typed first: the import window has taken name and password from the settings
        // and the store.
        QTest::mouseClick(child<QPushButton>(iw, "LogInBtn"), Qt::LeftButton);
        QVERIFY(iw->session().logged_in);
        const QString password = QLatin1String(kTestPassword);
        // Shows that the copies exist before they are cleared; without this the empty values below
        // would prove nothing.
        QCOMPARE(w->session().login_pass, password);
        QCOMPARE(ws().rr_password, password);
        QCOMPARE(recall_password(QLatin1String(kTestUser)), password);

        c.f.fakes.prompter->answers << Prompter::Answer::Yes;
        QTest::mouseDClick(child<QLabel>(iw, "Label1_2"), Qt::LeftButton);
        QVERIFY(c.f.fakes.prompter->texts().contains(QStringLiteral("Clear data")));
        QCOMPARE(child<QLineEdit>(iw, "UNameTxt")->text(), QString());
        QCOMPARE(child<QLineEdit>(iw, "UPassTxt")->text(), QString());
        QCOMPARE(iw->session().password_text, QString());
        // The search window is open and connected all this time, yet the double-click in the other
        // window empties its copy too.
        QCOMPARE(w->session().login_pass, QString());
        QCOMPARE(ws().rr_password, QString());
        QCOMPARE(recall_password(QLatin1String(kTestUser)), QString());
        QVERIFY(c.store->saved.isEmpty());
        QCOMPARE(ws().rr_user, QString());
        QCOMPARE(run_login_user(), QString());
        QCOMPARE(w->session().login_user, QString());
        // Giving up the password is not enough: an open connection could still be used in the name
        // of the account.
        QVERIFY(!w->session().connected());
        QVERIFY(!child<QGroupBox>(w, "Frame1")->isEnabled());
        QVERIFY(!iw->session().logged_in && !iw->session().keep_alive_timer.isActive());

        // Counted after the clearing, so any request made by the log-in or by the closing below
        // would show.
        const int requests = c.f.standin.requests().size();
        QCOMPARE(w->session().log_in(), LoginResult::NoUser);
        iw->close();
        QTRY_VERIFY(!rr_import_window());
        // Closing normally offers the password to the store; after the clearing it must not put
        // the account back.
        QVERIFY(c.store->saved.isEmpty());
        QCOMPARE(c.f.standin.requests().size(), requests);
    }

    // The window closed while it waits for the service, as the window manager asks for it (the
    // title-bar X, Alt+F4): the call ends as Cancel ends it, the window goes once the call has
    // returned, and its settings are written once where the user changed one (the state
    // chosen for the search), else not at all.
    void closingDuringASilentCall_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("log-in") << "getUserData";
        QTest::newRow("search") << "searchStateFreq";
    }
    void closingDuringASilentCall() {
        QFETCH(QString, method);
        const bool search = method == QLatin1String("searchStateFreq");
        WindowCase c;
        ws().post_timeout_ms = 60000; // only a call broken off ends in time
        // Scripted before the window opens, because the log-in starts a few milliseconds later.
        // The search case needs its log-in answered first and goes silent further down.
        if (!search) c.f.standin.script(method, StandInReply::silent());
        // Turns null when the window is deleted, which is how the test sees that it has gone.
        QPointer<SearchWindow> w = c.open();
        if (search) {
            QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(w, "lbl_status")->text(), kConnected, 10000);
            c.f.standin.set_default(method, StandInReply::silent());
            QTest::keyClicks(child<QLineEdit>(w, "Text1"), QStringLiteral("154.45625"));
            // Choosing a state is the user's one change, and so the reason why closing writes the
            // settings in this case.
            choose(child<QComboBox>(w, "CboState"), QStringLiteral("CA / California"));
        }
        // Flushes what the opening or the log-in left to write, so that it is not counted as a
        // write of the closing.
        QVERIFY(sync_settings());
        FileWrites writes(c.f.dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(writes.watching());
        // Set up before the click, since the click does not return until the search has ended.
        const CloseInCall close(w, c.f.standin, method);
        if (search) QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w, 10000);
        QVERIFY(close.put_off());
        // A broken-off call is not tried again, and the closing window starts no new one.
        QCOMPARE(c.f.standin.calls_of(method).size(), 1);
        // The wait cursor belongs to the whole application and would stay behind after the window
        // if the broken-off call did not take it back.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCoreApplication::sendPostedEvents(); // the settings' own write from the event loop
        QCOMPARE(writes.count(), search ? 1 : 0);
    }

    // Every call of the window fails (a fault, an HTTP error, an answer the reader refuses, or
    // the user's Esc while it waits), then the same step is answered: the status says what the
    // calls returned each time, the failure and why, then the success's own word ("Done" where
    // the step has none); never an old failure after a success.
    void aFailureThenASuccess_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("kind");
        // Breaking off is added to the shared list of failures because it needs a key press and
        // not just a certain reply.
        const QStringList kinds = failure_kinds() << QStringLiteral("broken off");
        for (const char* method : {"getUserData", "getCountryInfo", "searchStateFreq",
                                   "getCountyInfo", "getCountyFreqsByTag"})
            for (const QString& kind : kinds)
                if (kind != u"refused answer" || method != QLatin1String("getCountyInfo"))
                    QTest::addRow("%s, %s", method, qPrintable(kind))
                        << QString::fromLatin1(method) << kind;
    }
    void aFailureThenASuccess() {
        QFETCH(QString, method);
        QFETCH(QString, kind);
        WindowCase c;
        ws().post_timeout_ms = 5000;
        settings_change([&] { save_rr_setting(QStringLiteral("country"), QStringLiteral("1")); });
        // Defaults serve the second round: the failure is scripted for one call, so the repeated
        // step finds these answers.
        c.f.standin.set_default(QStringLiteral("getCountryInfo"), country());
        c.f.standin.set_default(QStringLiteral("searchStateFreq"), StandInReply::list({hit({})}));
        c.f.standin.set_default(QStringLiteral("getCountyInfo"), county_named("193", "Kings"));
        c.f.standin.set_default(QStringLiteral("getCountyFreqsByTag"), StandInReply::list({}));
        SearchWindow* w = c.open();
        // The timer's own log-in would use up the reply scripted for the step under test.
        w->session().login_timer.stop();
        QTRY_VERIFY(is_settled(*w));
        auto* status = child<QLabel>(w, "lbl_status");
        const bool log_in = method == u"getUserData";
        // The other steps need a connection first; the log-in's step starts without one, so that
        // its call is the one that fails.
        if (!log_in) QCOMPARE(w->session().log_in(), LoginResult::Connected);
        // the step whose call fails, then is answered, as the user (or the timer) takes it
        std::function<void()> step = [w] { w->session().log_in(); };
        if (method == u"getCountryInfo") {
            step = [w] { w->get_country_data(); };
        } else if (method == u"getCountyFreqsByTag") {
            // Entries put in by hand, the ids as their data, so the tag search can run without
            // fetching a county list first.
            child<QComboBox>(w, "CboCounty")->addItem(QStringLiteral("Kings"), 195);
            child<QComboBox>(w, "Combo1_0")->addItem(service_tag_name(3), 3);
            step = [w] { w->run_tag_search(); };
        } else if (!log_in) {
            // Serves searchStateFreq and getCountyInfo alike, since the search calls both; the
            // scripted failure decides which of them goes wrong.
            QTest::keyClicks(child<QLineEdit>(w, "Text1"), QStringLiteral("154.45625"));
            choose(child<QComboBox>(w, "CboState"), QStringLiteral("CA / California"));
            step = [w] { QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton); };
        }
        // the failure
        QString failed;
        if (kind == u"broken off") {
            c.f.standin.script(method, StandInReply::silent());
            bool pressed = false;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, w, [&] {
                // Waits for this very method. A step may make other calls first, as the log-in
                // does with the description, and Esc must not hit one of those.
                if (pressed || !exchange_running() || c.f.standin.calls_of(method).isEmpty())
                    return;
                pressed = true;
                QTest::keyClick(w, Qt::Key_Escape);
            });
            poll.start(5);
            step();
            QVERIFY(pressed);
            failed = QLatin1String(kCallCancelled);
        } else {
            // The answer must be one that the reader of this method refuses: broken XML for the
            // user data, and too many items where a list is expected.
            const StandInReply refused =
                log_in ? StandInReply::http(200, "<not an answer")
                : method == u"getCountryInfo"
                    ? StandInReply::answer(list_el("stateList", too_many_items()))
                    : StandInReply::list(too_many_items());
            const FailedCall failure = failed_call(
                kind, refused,
                log_in ? QStringLiteral("The web service's answer cannot be read") : kTooManyWhy);
            // Used up by the first call of the method, so the same step succeeds afterwards.
            c.f.standin.script(method, failure.reply);
            step();
            // What the status shows for each failing call. For getCountyInfo the search itself
            // went well, and the status still names the failed look-up.
            const std::map<QString, QString> said{
                {"getUserData", "Error, can't read user data from RR server."},
                {"getCountryInfo", "Error, the states could not be read: " + failure.why},
                {"searchStateFreq", "The search failed in: CA / California (" + failure.why + ')'},
                {"getCountyInfo", QLatin1String(kCallFailed) + failure.why},
                {"getCountyFreqsByTag", "The service tag search failed: " + failure.why}};
            failed = said.at(method);
        }
        QCOMPARE(status->text(), failed);
        // the same step answered
        step();
        // Methods not named here have no success text of their own and leave "Done", which also
        // proves that the failure's text has gone.
        const std::map<QString, QString> succeeded{{"getUserData", kConnected},
                                                   {"getCountryInfo", "Please select State."}};
        QCOMPARE(status->text(), succeeded.count(method) ? succeeded.at(method) : u"Done"_qs);
    }

    // A click on Cancel breaks a search over three states off whenever its press and its
    // release fall inside it: one call a state, each answer held until the test lets it go.
    void aClickOnCancelBreaksTheSearchOff_data() {
        // Both numbers count the search calls from 0, one call for each state.
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("released");
        QTest::newRow("inside the first state's call") << 0 << 0;
        QTest::newRow("pressed in the first state's call, let go in the second") << 0 << 1;
        QTest::newRow("pressed in the first state's call, let go in the third") << 0 << 2;
        QTest::newRow("pressed in the second state's call, let go in the third") << 1 << 2;
    }
    void aClickOnCancelBreaksTheSearchOff() {
        QFETCH(int, pressed);
        QFETCH(int, released);
        WindowCase c;
        ws().post_timeout_ms = 120000; // only the way out ends a wait within the test's patience
        SearchWindow* w = c.open();
        auto* status = child<QLabel>(w, "lbl_status");
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), kConnected, 10000);
        QTest::keyClicks(child<QLineEdit>(w, "Text1"), QStringLiteral("154.45625"));
        const QStringList states{u"CA / California"_qs, u"AZ / Arizona"_qs, u"NV / Nevada"_qs};
        choose(child<QComboBox>(w, "CboState"), states[0]);
        choose(child<QComboBox>(w, "cbostate1"), states[1]);
        choose(child<QComboBox>(w, "cbostate2"), states[2]);
        // Turned on after the log-in, so that the held answers are those of the search.
        c.f.standin.hold_every_answer(true);
        auto* cancel = child<QPushButton>(w, "CancelCallBtn");
        // The events go to the native window and not to the button, so Qt finds the widget under
        // the pointer itself, as with a real mouse. That matters when press and release fall into
        // different calls.
        QWindow* window = w->windowHandle();
        auto searches = [&] { return int(c.f.standin.calls_of(u"searchStateFreq"_qs).size()); };
        bool down = false, up = false;
        QSet<int> let_go; // the calls whose answers went
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w, [&] {
            const int now = searches() - 1; // the call that waits
            // Leaves the tick unused between two calls, before the first one, after the answer of
            // the waiting call was let go, and once the click is complete.
            if (!exchange_running() || now < 0 || let_go.contains(now) || up) return;
            const QPoint on_cancel = cancel->mapTo(w, cancel->rect().center());
            // For press 0 and release 2, the first call gets the press and its answer, the second
            // just its answer, and the third call the release while it still waits.
            if (!down && now == pressed) {
                QTest::mousePress(window, Qt::LeftButton, {}, on_cancel);
                down = true;
            }
            if (down && now == released) {
                QTest::mouseRelease(window, Qt::LeftButton, {}, on_cancel);
                up = true;
                // the rest of the search, where the click did not break it off, goes on
                c.f.standin.hold_every_answer(false);
                c.f.standin.release_held();
                return;
            }
            // Noted before the answer goes, so that a later tick during the same call does
            // nothing.
            let_go.insert(now);
            c.f.standin.release_held();
        });
        poll.start(5);
        QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        // The search may still be winding down when the button is let go, so the test waits for
        // both.
        QTRY_VERIFY_WITH_TIMEOUT(up && !any_wait_running(), 20000);
        QCOMPARE(status->text(), QLatin1String(kCallCancelled));
        // The call that was waiting at the release is the last one: a release in the second call,
        // number 1, makes two calls and the third state is not asked.
        QCOMPARE(searches(), released + 1);
        // The button must not stay pressed when it is hidden, or it would look pressed in the next
        // search.
        QVERIFY(!cancel->isDown() && !cancel->isVisible());
    }

    // The stored country's states into the first state list, each with its state id.
    void countryStates() {
        WindowCase c;
        settings_change([&] { save_rr_setting(QStringLiteral("country"), QStringLiteral("1")); });
        c.f.standin.set_default(QStringLiteral("getCountryInfo"), country());
        SearchWindow* w = c.open();
        // The test fetches the states itself, so the window's own log-in is stopped and the client
        // is connected directly below.
        w->session().login_timer.stop();
        {
            const ExchangeChain as_the_window_logs_in(w);
            QVERIFY(c.f.connect());
        }
        w->get_country_data();
        auto* first = child<QComboBox>(w, "CboState");
        QCOMPARE(first->currentIndex(), 0);
        QCOMPARE(first->itemText(0), QLatin1String(kCountryStatePrompt));
        // The prompt carries -1, so its data cannot be taken for a state id.
        QCOMPARE(first->itemData(0).toInt(), -1);
        QCOMPARE(first->itemText(1), QStringLiteral("CA / California"));
        QCOMPARE(first->itemData(1).toInt(), 6);
        QCOMPARE(first->itemData(3).toInt(), 36);
        QCOMPARE(child<QLabel>(w, "lbl_status")->text(), QStringLiteral("Please select State."));
    }

    // The first opening, stored values, and what closing writes: what the user changed, and
    // nothing the user left as the window showed it (a width held to its largest, a state the
    // list lacks).
    void rememberedValues() {
        WindowCase c;
        // At the real speed the timer can be stopped before it fires, so these windows stay
        // without a connection.
        set_rr_search_time_scale(1.0);
        SearchWindow* w = c.open();
        w->session().login_timer.stop();
        // The columns past the visible ones hold the ids and get width 0.
        for (int col = 0; col < kResultColumns; ++col)
            QCOMPARE(w->column_twips(col), col < kVisibleResultColumns ? 1500 : 0);
        for (const char* name : {"CboState", "cbostate1", "cbostate2"})
            QCOMPARE(child<QComboBox>(w, name)->currentText(),
                     QStringLiteral(">> Select State <<"));
        QCOMPARE(child<QComboBox>(w, "Combo2")->currentIndex(), -1);
        w->close();
        // Deleted right away, so the next open() builds a new window from the stored values and
        // does not show this one again.
        delete w;
        // Nothing was changed, so nothing was stored: the prompt is not written as a state, nor
        // the default as a width.
        QCOMPARE(get_rr_setting("rr_src_state_text", "nonex"), QStringLiteral("none"));
        QCOMPARE(read_setting("listwidth4", "nonex", "grid"), QStringLiteral("none"));

        settings_change([&] { write_setting("listwidth1", "20000", "grid"); });
        settings_change([&] { write_setting("listwidth2", "-5", "grid"); });
        settings_change([&] { write_setting("listwidth3", "abc", "grid"); });
        settings_change([&] { save_rr_setting("rr_src_state_text", "UK - Engeland"); });
        settings_change([&] { save_rr_setting("rr_src_state1_text", "XX / Nowhere"); });
        w = c.open();
        w->session().login_timer.stop();
        QTRY_VERIFY(is_settled(*w)); // as its user sees it
        QCOMPARE(w->column_twips(0), 10000);
        QCOMPARE(w->column_twips(1), 1500);
        QCOMPARE(w->column_twips(2), 1500);
        auto* first = child<QComboBox>(w, "CboState");
        // The stored text alone is enough to find the entry, and its id comes from the list; no id
        // was stored.
        QCOMPARE(first->currentData().toInt(), 601);
        QCOMPARE(child<QComboBox>(w, "cbostate1")->currentIndex(), -1);
        // 120 pixels at 15 twips each are 1800 twips, stored under listwidth5 because the names
        // count from 1.
        child<QTreeView>(w, "ListView2")->setColumnWidth(4, 120);
        close_rr_search();
        QCOMPARE(read_setting("listwidth5", "x", "grid"), QStringLiteral("1800"));
        // Shown at 10000, but the stored 20000 stays, since the user did not touch this column.
        QCOMPARE(read_setting("listwidth1", "x", "grid"), QStringLiteral("20000"));
        QCOMPARE(read_setting("listwidth4", "nonex", "grid"), QStringLiteral("none"));
        // The first state was shown and not chosen anew, so closing does not add the id that
        // belongs to it.
        QCOMPARE(get_rr_setting("rr_src_state_id", "nonex"), QStringLiteral("none"));
        // A text the list lacks leaves the box empty, and that empty box must not wipe out the
        // stored text.
        QCOMPARE(get_rr_setting("rr_src_state1_text", "x"), QStringLiteral("XX / Nowhere"));
    }
};

// Real widgets need a QApplication, which the guiless variant used for the other tests does not
// create.
QTEST_MAIN(TestSearchWindow)
#include "tst_search_window.moc"
