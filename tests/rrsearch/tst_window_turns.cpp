// One window's calls are its own: the import window and the frequency search share one client,
// and every timer of theirs that starts calls fires while the other window's call waits for
// its answer. The waiting call's answer is read in full, the timer's calls go out only once it
// has come, and each window's status tells of its own calls. The table holds every timer that
// starts calls, as the code declares them.
#include "client_fixture.h"
#include "core/settings/writes.h"
#include "core/widgets/window_settled.h"
#include "document/document.h"
#include "import_world.h"
#include "memory_store.h"
#include "rrimport/widgets/exchange_way_out.h"
#include "rrimport/widgets/import_window.h"
#include "rrsearch/widgets/search_window.h"
#include "search_fixtures.h"
#include "support/model_start.h"
#include "webservice/rr_county.h"
#include "webservice/rr_settings.h"
#include "support/test_folders.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

using namespace qurel::document;
using namespace qurel::rrimport;
using namespace qurel::rrsearch;
using namespace fixtures;

namespace {

template <class T> T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no child %s", name);
    return found;
}

const QString kConnected = QStringLiteral("Connected. Your subscription expires on: 12-31-2030");
const QString kSubscription = QStringLiteral("Subscription expires on: 12-31-2030");

// Which of the two windows' calls waits while the timer fires.
enum class Waiting {
    ImportCounty, // the import window's county lookup
    Search        // the frequency search's search
};

struct TimerCase {
    const char* timer; // its name in the code
    Waiting waiting;
    bool import_logged_in;
    bool search_connected;
    const char* tick_method; // a call the tick makes
    CallTimer& (*of)(ImportWindow&, SearchWindow&);
};

const std::vector<TimerCase>& timer_cases() {
    static const std::vector<TimerCase> cases{
        {"login_timer", Waiting::ImportCounty, true, false, "getUserData",
         [](ImportWindow&, SearchWindow& s) -> CallTimer& { return s.session().login_timer; }},
        {"search_timer", Waiting::ImportCounty, true, true, "searchStateFreq",
         [](ImportWindow&, SearchWindow& s) -> CallTimer& { return s.session().search_timer; }},
        {"auto_login_timer", Waiting::Search, false, true, "getUserData",
         [](ImportWindow& i, SearchWindow&) -> CallTimer& { return i.session().auto_login_timer; }},
        {"keep_alive_timer", Waiting::Search, true, true, "getCountryInfo",
         [](ImportWindow& i, SearchWindow&) -> CallTimer& { return i.session().keep_alive_timer; }},
        {"watchdog_timer", Waiting::Search, false, true, "getUserData",
         [](ImportWindow& i, SearchWindow&) -> CallTimer& { return i.session().watchdog_timer; }},
    };
    return cases;
}

// Both windows on the stand-in's world, with the account stored.
struct TwoWindows {
    ClientFixture f;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    ImportWindow* import = nullptr;
    SearchWindow* search = nullptr;

    TwoWindows() {
        start_model(100);
        state().edition_name = QStringLiteral("TESTED");
        set_credential_store(store);
        settings_change([] { save_rr_setting(QStringLiteral("user"), QLatin1String(kTestUser)); });
        store->saved[QLatin1String(kTestUser)] = QLatin1String(kTestPassword);
        f.standin.set_default(QStringLiteral("getUserData"),
                              StandInReply::answer(el("username", "scanner_fan") +
                                                   el("subExpireDate", "12-31-2030")));
        f.standin.set_default(QStringLiteral("getCountryInfo"), world::country());
        f.standin.set_default(QStringLiteral("getStateInfo"), world::state_info());
        f.standin.set_default(QStringLiteral("getCountyInfo"), world::county());
        f.standin.set_default(QStringLiteral("searchStateFreq"), StandInReply::list({hit({})}));
        ws().soap_location = 0;
        ws().get_timeout_ms = ws().post_timeout_ms = 5000;
        set_rr_search_time_scale(1.0); // the test fires the timers itself
    }
    ~TwoWindows() {
        for (QWidget* w : {static_cast<QWidget*>(search), static_cast<QWidget*>(import)})
            if (w) {
                w->close();
                delete w;
            }
        set_credential_store(nullptr);
    }

    void open(bool import_logged_in, bool search_connected) {
        import = static_cast<ImportWindow*>(show_rr_import(nullptr, document()));
        // shown as its user sees it: its automatic log-in armed, which the test fires itself
        QVERIFY(QTest::qWaitFor([this] { return is_settled(*import); }));
        ImportSession& s = import->session();
        s.set_time_scale(0.01);
        s.auto_login_timer.stop();
        if (import_logged_in) {
            QTest::mouseClick(child<QPushButton>(import, "LogInBtn"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(s.logged_in && !s.login_running(), 10000);
        }
        for (CallTimer* t : {&s.auto_login_timer, &s.watchdog_timer, &s.keep_alive_timer})
            t->stop();
        search = static_cast<SearchWindow*>(show_rr_search(nullptr, document()));
        search->session().login_timer.stop();
        if (search_connected) {
            search->session().log_in();
            QCOMPARE(search->session().status(), kConnected);
        }
    }
};

} // namespace

class TestWindowTurns : public QObject {
    Q_OBJECT
    QTemporaryDir data_home_;

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", data_home_.path().toUtf8()); }

    void aTimerWaitsForTheOtherWindowsCall_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < timer_cases().size(); ++i)
            QTest::newRow(timer_cases()[i].timer) << int(i);
    }
    void aTimerWaitsForTheOtherWindowsCall() {
        QFETCH(int, row);
        const TimerCase& t = timer_cases()[std::size_t(row)];
        TwoWindows c;
        c.open(t.import_logged_in, t.search_connected);
        ImportWindow& import = *c.import;
        SearchWindow& search = *c.search;
        CallTimer& timer = t.of(import, search);
        const QString tick_method = QLatin1String(t.tick_method);

        // what the waiting call's window does before it: the state, or the search's boxes
        QString held_method;
        if (t.waiting == Waiting::ImportCounty) {
            QVERIFY(import.session().logged_in);
            QTest::keyClick(child<QComboBox>(&import, "CboState"), Qt::Key_Down);
            held_method = QStringLiteral("getCountyInfo");
        } else {
            held_method = QStringLiteral("searchStateFreq");
        }
        if (t.waiting == Waiting::Search || tick_method == u"searchStateFreq") {
            QTest::keyClicks(child<QLineEdit>(&search, "Text1"), QStringLiteral("154.45625"));
            auto* states = child<QComboBox>(&search, "CboState");
            states->setCurrentIndex(states->findText(QStringLiteral("CA / California")));
        }
        c.f.standin.script(held_method,
                           StandInReply::held_back(t.waiting == Waiting::ImportCounty
                                                       ? world::county()
                                                       : StandInReply::list({hit({}), hit({})})));
        c.f.standin.clear_log();
        c.f.fakes.prompter->shown.clear();
        const QString import_before = import.session().status();

        // inside the call's wait: the timer fires; once its tick has come, the answer
        qsizetype released_at = -1;
        bool fired = false;
        int polls_after_tick = 0;
        auto tick_calls = [&](qsizetype from) {
            const QList<StandInRequest> log = c.f.standin.requests();
            int n = 0;
            for (qsizetype i = from; i < log.size(); ++i)
                n += log[i].element == tick_method;
            return n;
        };
        QTimer inside;
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (c.f.standin.calls_of(held_method).isEmpty() || !exchange_running()) return;
            if (!fired) {
                fired = true;
                timer.start(0);
                return;
            }
            // (a tick that ran at once, refused or not, lets the answer go after a while)
            if (!timer.waiting() && tick_calls(0) == 0 && ++polls_after_tick < 20) return;
            inside.stop();
            released_at = c.f.standin.requests().size();
            c.f.standin.release_held();
        });
        inside.start(5);
        if (t.waiting == Waiting::ImportCounty)
            QTest::keyClick(child<QComboBox>(&import, "CboCounty"), Qt::Key_Down);
        else
            QTest::mouseClick(child<QPushButton>(&search, "Command2"), Qt::LeftButton);
        QVERIFY(released_at >= 0);
        QTRY_VERIFY_WITH_TIMEOUT(tick_calls(released_at) > 0 && !any_wait_running(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!timer.waiting() && !any_wait_running(), 10000);

        // the tick's calls went out once the answer had come, none before
        QCOMPARE(tick_calls(0), tick_calls(released_at));
        // the waiting call's answer read in full, by its own window
        if (t.waiting == Waiting::ImportCounty) {
            const RrCountyRecord& county = rr_county_data().county;
            QCOMPARE(county.catCount, qint16(2));
            QCOMPARE(county.trsCount, qint16(1));
            QCOMPARE(county.agencyCount, qint16(1));
            QCOMPARE(child<QComboBox>(&import, "CboCounty")->currentText(), u"Los Angeles"_qs);
        } else {
            QCOMPARE(search.results().rowCount(), 2);
        }
        QStringList troubles = c.f.fakes.prompter->texts();
        troubles = troubles.filter(QRegularExpression(u"Unexpected|Another call|lacks"_qs));
        QVERIFY2(troubles.isEmpty(), qPrintable(troubles.join(u'\n')));
        // each window's status tells of its own calls
        const QString import_now = import.session().status();
        if (QLatin1String(t.timer) == u"auto_login_timer" ||
            QLatin1String(t.timer) == u"watchdog_timer")
            QCOMPARE(import_now, kSubscription);
        else if (QLatin1String(t.timer) == u"keep_alive_timer")
            QCOMPARE(import_now, import_before);
        else
            QVERIFY2(!import_now.contains(u"fail") && !import_now.contains(u"Error"),
                     qPrintable(import_now));
        const QString search_now = search.session().status();
        QVERIFY2(!search_now.contains(u"fail") && !search_now.contains(u"Error") &&
                     !search_now.contains(u"Another call"),
                 qPrintable(search_now));
        if (QLatin1String(t.timer) == u"login_timer") QCOMPARE(search_now, kConnected);
    }

    // The user's input to the other window while one window's call waits: what it asks (a
    // search, a log-in) is done neither during the wait nor after it (no input is kept for
    // later); the waiting call's answer is read in full. Esc in the other window breaks off no
    // call of the waiting window's.
    void theUsersInputToTheOtherWindowIsNotKept_data() {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<bool>("import_logged_in");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("asks"); // the call the input asks for ("": none)
        QTest::newRow("a search typed, the import's county waits")
            << int(Waiting::ImportCounty) << true << "search"
            << "searchStateFreq";
        QTest::newRow("Connect pressed, the search waits")
            << int(Waiting::Search) << false << "connect"
            << "getUserData";
        QTest::newRow("Esc in the search, the import's county waits")
            << int(Waiting::ImportCounty) << true << "escape"
            << "";
        QTest::newRow("Esc in the import window, the search waits")
            << int(Waiting::Search) << true << "escape"
            << "";
    }
    void theUsersInputToTheOtherWindowIsNotKept() {
        QFETCH(int, waiting);
        QFETCH(bool, import_logged_in);
        QFETCH(QString, input);
        QFETCH(QString, asks);
        const bool import_waits = Waiting(waiting) == Waiting::ImportCounty;
        TwoWindows c;
        c.open(import_logged_in, true);
        ImportWindow& import = *c.import;
        SearchWindow& search = *c.search;
        QString held_method = QStringLiteral("searchStateFreq");
        if (import_waits) {
            QTest::keyClick(child<QComboBox>(&import, "CboState"), Qt::Key_Down);
            held_method = QStringLiteral("getCountyInfo");
        } else {
            QTest::keyClicks(child<QLineEdit>(&search, "Text1"), QStringLiteral("154.45625"));
            QTest::keyClicks(child<QComboBox>(&search, "CboState"), QStringLiteral("CA"));
        }
        c.f.standin.script(held_method, StandInReply::held_back(
                                            import_waits ? world::county()
                                                         : StandInReply::list({hit({}), hit({})})));
        c.f.standin.clear_log();
        QWidget& other = import_waits ? static_cast<QWidget&>(search) : import;

        // inside the call's wait: the user's input to the other window, then the answer
        bool given = false;
        qsizetype asked_in_the_wait = -1;
        QTimer inside;
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (c.f.standin.calls_of(held_method).isEmpty() || !exchange_running()) return;
            inside.stop();
            given = true;
            if (input == u"search") {
                auto* states = child<QComboBox>(&search, "CboState");
                states->setFocus();
                QTest::keyClicks(states, QStringLiteral("CA"));
                QTest::keyClicks(child<QLineEdit>(&search, "Text1"), QStringLiteral("154.43"));
                QTest::keyClick(child<QLineEdit>(&search, "Text1"), Qt::Key_Return);
            } else if (input == u"connect") {
                QTest::mouseClick(child<QPushButton>(&import, "LogInBtn"), Qt::LeftButton);
            } else {
                QTest::keyClick(&other, Qt::Key_Escape);
            }
            QCoreApplication::processEvents();
            asked_in_the_wait = asks.isEmpty() ? 0 : c.f.standin.calls_of(asks).size();
            c.f.standin.release_held();
        });
        inside.start(5);
        if (import_waits)
            QTest::keyClick(child<QComboBox>(&import, "CboCounty"), Qt::Key_Down);
        else
            QTest::mouseClick(child<QPushButton>(&search, "Command2"), Qt::LeftButton);
        QVERIFY(given);
        QTRY_VERIFY_WITH_TIMEOUT(!any_wait_running(), 10000);

        // nothing it asked went out during the wait, nor after it
        QCOMPARE(asked_in_the_wait, 0);
        QCoreApplication::processEvents(); // what the event loop would bring after the wait
        if (!asks.isEmpty()) QCOMPARE(c.f.standin.calls_of(asks).size(), 0);
        if (input == u"search") {
            QCOMPARE(child<QLineEdit>(&search, "Text1")->text(), QString());
        } else if (input == u"connect") {
            QVERIFY(!import.session().logged_in);
        }
        // the waiting call's answer read in full, by its own window
        if (import_waits) {
            QCOMPARE(rr_county_data().county.catCount, qint16(2));
            QCOMPARE(child<QComboBox>(&import, "CboCounty")->currentText(), u"Los Angeles"_qs);
            QVERIFY2(!import.session().status().contains(QLatin1String(kCallCancelled)),
                     qPrintable(import.session().status()));
        } else {
            QCOMPARE(c.f.standin.calls_of(held_method).size(), 1);
            if (input != u"search") QCOMPARE(search.results().rowCount(), 2);
            QVERIFY2(!search.session().status().contains(QLatin1String(kCallCancelled)),
                     qPrintable(search.session().status()));
        }
    }

    // A run that asks the user something between its calls (a modal message box) after input
    // to another window came during its call: the box takes its answer, and the input given
    // during the call is not kept for later.
    void aQuestionBetweenCallsTakesItsAnswer() {
        TwoWindows c;
        c.open(true, true);
        ImportWindow& import = *c.import;
        SearchWindow& search = *c.search;
        c.f.standin.script(QStringLiteral("getUserData"),
                           StandInReply::held_back(StandInReply::answer(
                               el("username", "scanner_fan") + el("subExpireDate", "12-31-2030"))));
        auto* zip = child<QLineEdit>(&import, "ZipCodeTxt");
        QTimer inside;
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (c.f.standin.calls_of(QStringLiteral("getUserData")).isEmpty() ||
                !exchange_running())
                return;
            inside.stop();
            QTest::keyClicks(zip, QStringLiteral("90012"));
            c.f.standin.release_held();
        });
        c.f.standin.clear_log();
        inside.start(5);
        QDialog::DialogCode answer = QDialog::Rejected;
        {
            const SearchRun run(search.session());
            search.session().log_in();
            QMessageBox box(QMessageBox::Question, u"JIX404"_qs, u"Go on?"_qs,
                            QMessageBox::Yes | QMessageBox::No, &search);
            QTimer::singleShot(0, &box, [&box] {
                QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
            });
            QTimer::singleShot(5000, &box, &QDialog::reject); // a click held back never comes
            answer = box.exec() == QMessageBox::Yes ? QDialog::Accepted : QDialog::Rejected;
        }
        QCOMPARE(answer, QDialog::Accepted);
        QCoreApplication::processEvents(); // what the event loop would bring after the run
        QCOMPARE(zip->text(), QString());
    }

    // A call the user did not ask for (the keep-alive) that succeeds leaves the import window's
    // status as it was: the word of the call the user broke off, or of one that failed.
    void anUnaskedCallLeavesTheStatus_data() {
        QTest::addColumn<bool>("broken_off");
        QTest::newRow("the county call broken off with Esc") << true;
        QTest::newRow("the county call failed") << false;
    }
    void anUnaskedCallLeavesTheStatus() {
        QFETCH(bool, broken_off);
        TwoWindows c;
        c.open(true, false);
        ImportWindow& import = *c.import;
        QTest::keyClick(child<QComboBox>(&import, "CboState"), Qt::Key_Down);
        const QString county = QStringLiteral("getCountyInfo");
        c.f.standin.script(
            county, broken_off ? StandInReply::held_back(world::county())
                               : StandInReply::fault(u"soap:Server"_qs, u"Database busy"_qs));
        QTimer inside;
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (c.f.standin.calls_of(county).isEmpty() || !exchange_running()) return;
            inside.stop();
            QTest::keyClick(&import, Qt::Key_Escape);
        });
        if (broken_off) inside.start(5);
        QTest::keyClick(child<QComboBox>(&import, "CboCounty"), Qt::Key_Down);
        QTRY_VERIFY_WITH_TIMEOUT(!any_wait_running(), 10000);
        const QString word = import.session().status();
        QVERIFY2(broken_off ? word == QLatin1String(kCallCancelled)
                            : word.contains(u"Database busy"),
                 qPrintable(word));

        c.f.standin.clear_log();
        import.session().keep_alive_timer.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(
            !c.f.standin.calls_of(u"getCountryInfo"_qs).isEmpty() && !any_wait_running(), 10000);
        import.session().keep_alive_timer.stop();
        QVERIFY(import.session().logged_in); // it answered
        QCOMPARE(import.session().status(), word);
    }

    // The table holds every timer that starts calls: each CallTimer of the code, and no plain
    // timer in the web windows but the browser's recount (it counts ticked rows, no call).
    void theTableHoldsEveryCallTimer() {
        static const QRegularExpression kCallTimers(
            uR"(\bCallTimer\s+(\w+(?:\s*,\s*\w+)*)\s*;)"_qs);
        static const QRegularExpression kPlainTimers(uR"(\bQTimer\*?\s+(\w+)\s*[;={])"_qs);
        QStringList call_timers, plain_timers;
        for (const char* folder : {"/src/rrimport", "/src/rrsearch", "/src/webservice"}) {
            QDirIterator it(source_dir() + QLatin1String(folder), {QStringLiteral("*.h")},
                            QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(f.readAll());
                for (auto m = kCallTimers.globalMatch(text); m.hasNext();)
                    for (const QString& name : m.next().captured(1).split(u','))
                        call_timers << name.trimmed();
                for (auto m = kPlainTimers.globalMatch(text); m.hasNext();)
                    plain_timers << m.next().captured(1);
            }
        }
        QStringList listed;
        for (const TimerCase& t : timer_cases())
            listed << QLatin1String(t.timer);
        call_timers.sort();
        listed.sort();
        QCOMPARE(call_timers, listed);
        plain_timers.removeAll(u"timer_"_qs); // CallTimer's own
        QCOMPARE(plain_timers, QStringList{u"recount_timer"_qs});
    }
};

QTEST_MAIN(TestWindowTurns)
#include "tst_window_turns.moc"
