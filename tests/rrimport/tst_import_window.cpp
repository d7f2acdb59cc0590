// The import window against the stand-in service on 127.0.0.1: the automatic log-in and its
// calls, the local-server log-in, the watchdog's one retry, a refused password, the
// keep-alive and its end, the way out of a silent call, the status after a run of calls, no
// nested log-in, the endpoint dialog, the tree buttons, the small commands, closing (during a
// call and during the ZIP code lookup too), the fit on a 1024 x 768 screen, and screenshots.
#include "answer_fixtures.h"
#include "core/item_key.h"
#include "core/tree_items.h"
#include "import_world.h"
#include "client_fixture.h"
#include "close_in_call.h"
#include "core/model_profile.h"
#include "document/document.h"
#include "rrimport/widgets/endpoint_dialog.h"
#include "rrimport/widgets/import_window.h"
#include "rrimport/xml_files.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "core/text_file.h"
#include "core/widgets/window_settled.h"
#include "memory_store.h"
#include "support/file_writes.h"
#include "webservice/credentials.h"
#include "webservice/exchange_gate.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_county.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_settings.h"
#include "support/test_folders.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <functional>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::webservice;
using namespace qurel::rrimport;

namespace {

constexpr double kScale = 0.01; // 30 s watchdog -> 300 ms, 60 s keep-alive -> 600 ms

// The SOAP calls of a log-in on the service, in order (a local server's log-in makes the same
// but the first).
constexpr const char* kLoginCalls[] = {"getUserData",  "getTrsFlavor",  "getTrsType",
                                       "getTrsVoice",  "getMode",       "getTag",
                                       "getMetroArea", "getCountryInfo"};

// The stand-in with an account, a country and the program state of model 100.
struct WindowCase {
    ClientFixture f;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    QStringList statuses;

    explicit WindowCase(bool stored_account = true) {
        state().modelnumber = 100;
        state().num_banks = 10;
        state().edition_name = QStringLiteral("TESTED");
        model_profile().modelnumber2 = 1100;
        document().bank_names[0] = QStringLiteral("Police");
        set_credential_store(store);
        if (stored_account) {
            settings_change(
                [&] { save_rr_setting(QStringLiteral("user"), QLatin1String(kTestUser)); });
            store->saved[QLatin1String(kTestUser)] = QLatin1String(kTestPassword);
        }
        f.standin.set_default(QStringLiteral("getUserData"),
                              StandInReply::answer("<username>scanner_fan</username>"
                                                   "<subExpireDate>12-31-2030</subExpireDate>"));
        f.standin.set_default(QStringLiteral("getCountryInfo"), fixtures::country());
        ws().soap_location = 0;
        ws().get_timeout_ms = ws().post_timeout_ms = 2000;
    }
    ~WindowCase() {
        if (ImportWindow* w = rr_import_window()) {
            w->close();
            delete w;
        }
        set_credential_store(nullptr);
    }
    // Opens the window and waits until it shows what it started with, as its user sees it
    // before typing; its automatic log-in counts from then.
    ImportWindow* open() {
        auto* w = static_cast<ImportWindow*>(show_rr_import(nullptr, document()));
        if (!settled(w)) qWarning("the import window did not settle");
        w->session().set_time_scale(kScale);
        QObject::connect(&w->session(), &ImportSession::changed, w, [this, w] {
            if (statuses.value(statuses.size() - 1) != w->session().status())
                statuses << w->session().status();
        });
        return w;
    }
    // Waits until the window shows what it started with, as its user sees it before typing.
    static bool settled(ImportWindow* w) {
        return QTest::qWaitFor([w] { return is_settled(*w); });
    }
    // The stand-in answers from the browser's world.
    void answer_world() {
        StandInReply voices = StandInReply::list(
            {fixtures::el("sType", "1") + fixtures::el("sVoice", "1") +
             fixtures::el("sVoiceDescr", "Analog and APCO-25 Common Air Interface")});
        StandInReply flavors =
            StandInReply::list({fixtures::el("sType", "1") + fixtures::el("sFlavor", "2") +
                                fixtures::el("sFlavorDescr", "Type II")});
        const QList<std::pair<const char*, StandInReply>> world_answers{
            {"getCountryInfo", world::country()},
            {"getStateInfo", world::state_info()},
            {"getCountyInfo", world::county()},
            {"getMode", world::modes()},
            {"getTrsSites", world::sites()},
            {"getTrsDetails", world::details()},
            {"getTrsTalkgroupCats", world::categories()},
            {"getTrsVoice", voices},
            {"getTrsFlavor", flavors},
            {"getSubcatFreqs", world::dispatch_freqs()}};
        for (const auto& [method, reply] : world_answers)
            f.standin.set_default(QLatin1String(method), reply);
    }
    QStringList methods() const {
        QStringList m;
        for (const StandInRequest& r : f.standin.requests())
            if (!r.element.isEmpty()) m << r.element;
        return m;
    }
};

// A keychain whose calls wait in a local loop, as the desktop's does; during_removal runs inside
// the wait of each removal, with its number.
struct WaitingKeychain final : CredentialStore {
    QMap<QString, QString> saved;
    int removals = 0;
    std::function<void(int)> during_removal;
    Status read(const QString& u, QString& p) override {
        if (!saved.contains(u)) return Status::NotFound;
        p = saved[u];
        return Status::Ok;
    }
    Status write(const QString& u, const QString& p) override {
        saved[u] = p;
        return Status::Ok;
    }
    Status remove(const QString& u) override {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [this, n = ++removals] {
            if (during_removal) during_removal(n);
        });
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        saved.remove(u);
        return Status::Ok;
    }
};

// A keychain that keeps the password and answers a read as it is told: with the password, late,
// with a refusal, "not found" while it keeps it (locked, the unlock declined), or not at all
// (no keychain runs: it keeps nothing and stores nothing).
struct PlayedKeychain final : CredentialStore {
    enum class Reads {
        Answered,
        Late,
        Refused,
        Locked,
        NoKeychain
    };
    Reads reads = Reads::Answered;
    QMap<QString, QString> kept;
    Status read(const QString& u, QString& p) override {
        switch (reads) {
        case Reads::Late:
            return Status::NoAnswer;
        case Reads::Refused:
            return Status::Failed;
        case Reads::Locked:
            return Status::NotFound;
        case Reads::NoKeychain:
            return Status::Unavailable;
        case Reads::Answered:
            break;
        }
        if (!kept.contains(u)) return Status::NotFound;
        p = kept[u];
        return Status::Ok;
    }
    Status write(const QString& u, const QString& p) override {
        if (reads == Reads::NoKeychain) return Status::Unavailable;
        kept[u] = p;
        return Status::Ok;
    }
    Status remove(const QString& u) override {
        if (reads == Reads::NoKeychain) return Status::Unavailable;
        kept.remove(u);
        return Status::Ok;
    }
    Status holds(const QString& u) override {
        if (reads == Reads::NoKeychain) return Status::Unavailable;
        return kept.contains(u) ? Status::Ok : Status::NotFound;
    }
};

template <class T> T* child(QWidget* w, const char* name) {
    return w->findChild<T*>(QLatin1String(name));
}
template <class T> T* child(QWidget* w, const QString& name) { return w->findChild<T*>(name); }

// "All service tags counted" (left of All On) shows the sum of the counters beside it.
void sumOfServiceTagCounters(ImportWindow* w) {
    int sum = 0;
    for (int i = 0; i < 40; ++i)
        if (auto* counter = w->findChild<QLabel*>(u"svc_count_%1"_qs.arg(i)))
            sum += counter->text().toInt();
    QVERIFY(sum > 0);
    QCOMPARE(child<QLabel>(w, "Label11")->text(), QString::number(sum));
}

} // namespace

class TestImportWindow : public QObject {
    Q_OBJECT
    QTemporaryDir data_home_;

private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", data_home_.path().toUtf8()); }

    void autoLoginFetchesAccountListsAndCountry() {
        WindowCase c;
        ImportWindow* w = c.open();
        QVERIFY(w->session().auto_login_timer.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        QCOMPARE(c.statuses.value(0), QStringLiteral("Wait connecting."));
        QCOMPARE(c.methods(),
                 (QStringList{"getUserData", "getTrsFlavor", "getTrsType", "getTrsVoice", "getMode",
                              "getTag", "getMetroArea", "getCountryInfo"}));
        QCOMPARE(c.f.standin.calls_of(QStringLiteral("getCountryInfo"))[0].params[0].text,
                 QStringLiteral("1"));
        QCOMPARE(child<QLabel>(w, "lbl_status")->text(),
                 QStringLiteral("Subscription expires on: 12-31-2030"));
        const auto labels = w->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel* l) {
            return l->text() == u"12-31-2030" && l->toolTip() == u"Expiration Date";
        }));
        auto* states = child<QComboBox>(w, "CboState");
        QVERIFY(states->isEnabled());
        QCOMPARE(states->itemText(0), QLatin1String(kStateListPrompt));
        QCOMPARE(states->itemText(1), QStringLiteral("CA / California"));
        QCOMPARE(states->itemData(1).toInt(), 0);
        QVERIFY(!w->session().watchdog_timer.isActive());
        // the window of model 100: the bank row, no trunk option, three tabs
        QVERIFY(!child<QRadioButton>(w, "TypeOpt0")->isVisible());
        QCOMPARE(child<QComboBox>(w, "Combo7")->itemText(0), QStringLiteral("Bank 1: Police"));
        QVERIFY(!child<QComboBox>(w, "Combo8")->isVisible());
        QStringList tabs;
        for (int t = 0; t < w->tabs()->count(); ++t)
            if (w->tabs()->isTabVisible(t)) tabs << w->tabs()->tabText(t);
        QCOMPARE(tabs, (QStringList{"Data", "Alpha Tag Options", "Service Tags"}));
        states->setCurrentIndex(1);
        w->resize(1100, 700);
        QApplication::processEvents();
        QVERIFY(w->grab().save(build_file(u"import-window.png")));
    }

    // The password box holds its start like every value of the window: its close removes the
    // stored password only where the user emptied the box that showed it, and stores one typed;
    // a box left as it opened changes nothing. Where the keychain could not give the password
    // at the opening (late, refused, locked), the user is told once and the entry stays.
    void passwordBoxHoldsItsStart_data() {
        using Reads = PlayedKeychain::Reads;
        QTest::addColumn<int>("read_answer");
        QTest::addColumn<QString>("close"); // untouched, emptied or typed
        QTest::addColumn<QString>("kept");  // what the keychain keeps afterwards ("" nothing)
        QTest::addColumn<QString>("told");  // what the user was told of the keychain
        const QString stored = QLatin1String(kTestPassword);
        const QString typed = QStringLiteral("n3w-Secret");
        const QString not_given = QStringLiteral("did not give");
        const struct {
            const char* name;
            Reads reads;
            QString told;
        } openings[] = {{"answered", Reads::Answered, {}},
                        {"late", Reads::Late, not_given},
                        {"refused", Reads::Refused, not_given},
                        {"locked", Reads::Locked, not_given},
                        {"no keychain", Reads::NoKeychain, {}}};
        for (const auto& o : openings) {
            const bool given = o.reads == Reads::Answered;
            const bool none = o.reads == Reads::NoKeychain;
            QTest::addRow("%s, untouched", o.name)
                << int(o.reads) << "untouched" << (none ? QString() : stored) << o.told;
            QTest::addRow("%s, emptied", o.name)
                << int(o.reads) << "emptied" << (given || none ? QString() : stored) << o.told;
            QTest::addRow("%s, typed", o.name)
                << int(o.reads) << "typed" << (none ? QString() : typed)
                << (none ? QStringLiteral("No keychain service") : o.told);
        }
    }
    void passwordBoxHoldsItsStart() {
        QFETCH(int, read_answer);
        const auto reads = PlayedKeychain::Reads(read_answer);
        QFETCH(QString, close);
        QFETCH(QString, kept);
        QFETCH(QString, told);
        WindowCase c;
        auto keychain = std::make_shared<PlayedKeychain>();
        if (reads != PlayedKeychain::Reads::NoKeychain)
            keychain->kept[QLatin1String(kTestUser)] = QLatin1String(kTestPassword);
        keychain->reads = reads;
        set_credential_store(keychain);
        reset_credential_notice();
        ImportWindow* w = c.open();
        w->session().auto_login_timer.stop(); // the keychain alone
        auto* password = child<QLineEdit>(w, "UPassTxt");
        QCOMPARE(password->text(), reads == PlayedKeychain::Reads::Answered
                                       ? QLatin1String(kTestPassword)
                                       : QLatin1String(""));
        password->setFocus();
        if (close == u"emptied") {
            password->selectAll();
            QTest::keyClick(password, Qt::Key_Delete);
        } else if (close == u"typed") {
            password->selectAll();
            QTest::keyClicks(password, QStringLiteral("n3w-Secret"));
        }
        w->close();
        QCOMPARE(keychain->kept.value(QLatin1String(kTestUser)), kept);
        const QStringList of_keychain = c.f.fakes.prompter->texts().filter(u"keychain"_qs);
        QCOMPARE(of_keychain.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) QVERIFY2(of_keychain[0].contains(told), qPrintable(of_keychain[0]));
    }

    // A box emptied in the seconds before the automatic log-in: the log-in says what is
    // missing, and nothing is left waiting: no red "Wait", the view options usable.
    void autoLoginWithAnEmptiedBox() {
        WindowCase c;
        ImportWindow* w = c.open();
        QVERIFY(w->session().auto_login_timer.isActive());
        auto* password = child<QLineEdit>(w, "UPassTxt");
        password->setFocus();
        password->selectAll();
        QTest::keyClick(password, Qt::Key_Delete);
        QTRY_VERIFY_WITH_TIMEOUT(!w->session().auto_login_timer.isActive(), 5000);
        QCOMPARE(c.f.fakes.prompter->texts(),
                 QStringList{"Please enter your RadioReference.com password."});
        QVERIFY(!w->session().status_red());
        QVERIFY(!w->session().status().contains(QStringLiteral("Wait")));
        QVERIFY(child<QWidget>(w, "Picture4")->isEnabled());
        QVERIFY(c.f.standin.requests().isEmpty());
    }

    void localServerLoginShowsUnknown() {
        WindowCase c;
        ws().soap_location = 1;
        ImportWindow* w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        QCOMPARE(w->session().expiry_text, QStringLiteral("UnKnown"));
        QVERIFY(c.f.standin.calls_of(QStringLiteral("getUserData")).isEmpty());
        QVERIFY(c.methods().contains(QStringLiteral("getCountryInfo")));
    }

    // "Clear data" is not offered while a log-in runs (here in the local server's pause between
    // its calls, which holds the double-click as every wait holds input): the log-in's later
    // calls still send the account, and what the service echoes is masked with it.
    void noClearingDuringTheLogIn() {
        WindowCase c;
        ws().soap_location = 1;
        ImportWindow* w = c.open();
        // a wait of half a second between the calls, so that the poll meets it on any machine
        w->session().set_time_scale(0.25);
        bool acted = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w, [&] {
            if (acted || !w->session().login_running() || exchange_running()) return;
            acted = true;
            c.f.fakes.prompter->answers << Prompter::Answer::Yes;
            QTest::mouseDClick(child<QLabel>(w, "Label1_2"), Qt::LeftButton);
        });
        poll.start(5);
        QTRY_VERIFY_WITH_TIMEOUT(acted && !w->session().login_running(), 10000);
        QVERIFY(w->session().logged_in);
        QVERIFY(!c.f.fakes.prompter->texts().contains(QStringLiteral("Clear data")));
        QCOMPARE(ws().rr_password, QLatin1String(kTestPassword));
        QCOMPARE(child<QLineEdit>(w, "UPassTxt")->text(), QLatin1String(kTestPassword));
    }

    // The local server's pause in the log-in holds the input as a call's wait does, but for the
    // window's way out: Esc or Cancel, through the platform window, breaks the log-in off, and
    // none of its later calls goes out.
    void wayOutDuringTheLocalServersPause_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Cancel") << false;
    }
    void wayOutDuringTheLocalServersPause() {
        QFETCH(bool, escape);
        WindowCase c;
        ws().soap_location = 1;
        ImportWindow* w = c.open();
        // a pause of five seconds (the longest), which the way out ends at once
        w->session().set_time_scale(2.5);
        w->session().auto_login_timer.start(0);
        bool acted = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w, [&] {
            if (acted || !w->session().login_running() || exchange_running() || !input_held())
                return;
            acted = true;
            QWindow* window = w->windowHandle();
            if (escape) {
                QTest::keyClick(window, Qt::Key_Escape);
            } else {
                auto* cancel = child<QPushButton>(w, "CancelCallBtn");
                QVERIFY(cancel->isVisible());
                QTest::mouseClick(window, Qt::LeftButton, {},
                                  cancel->mapTo(w, cancel->rect().center()));
            }
        });
        poll.start(5);
        QTRY_VERIFY_WITH_TIMEOUT(acted, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->session().login_running(), 4000); // before the pause's end
        QVERIFY(!w->session().logged_in);
        QCOMPARE(w->session().status(), QLatin1String(kCallCancelled));
        QVERIFY(!c.methods().contains(QStringLiteral("getCountryInfo")));
    }

    // A click on the waiting window's Cancel breaks its run off whenever its press and its
    // release fall inside the run: the user sees one wait, not the log-in's calls. Every call's
    // answer is held until the test lets it go, so each row presses and lets go in the waits it
    // names: the log-in's SOAP calls by number (their order in kLoginCalls), or the local
    // server's pause (-1, a log-in on a local server, whose calls after the pause are the
    // lookups and the country's states).
    void aClickOnCancelBreaksTheRunOff_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("released");
        const int calls = int(std::size(kLoginCalls));
        for (int i = 0; i < calls; ++i)
            QTest::addRow("inside %s", kLoginCalls[i]) << i << i;
        for (int i = 0; i + 1 < calls; ++i)
            QTest::addRow("pressed in %s, let go in %s", kLoginCalls[i], kLoginCalls[i + 1])
                << i << i + 1;
        QTest::newRow("pressed in the first call, let go in the last") << 0 << calls - 1;
        QTest::newRow("inside the local server's pause") << -1 << -1;
        QTest::newRow("pressed in the local server's pause, let go in the next call") << -1 << 0;
        QTest::newRow("pressed in the local server's pause, let go two calls on") << -1 << 2;
    }
    void aClickOnCancelBreaksTheRunOff() {
        QFETCH(int, pressed);
        QFETCH(int, released);
        WindowCase c;
        const bool local = pressed < 0;
        if (local) ws().soap_location = 1;
        ws().post_timeout_ms = 120000; // only the way out ends a wait within the test's patience
        c.f.standin.hold_every_answer(true);
        ImportWindow* w = c.open();
        // the local server's pause at its longest (five seconds), which the click ends
        if (local) w->session().set_time_scale(2.5);
        auto* cancel = child<QPushButton>(w, "CancelCallBtn");
        QWindow* window = w->windowHandle();
        // the wait the log-in is in now: a call's number, -1 the pause, -2 none (between waits)
        auto waiting_in = [&]() -> int {
            if (!w->session().login_running()) return -2;
            const int sent = int(c.methods().size());
            if (exchange_running()) return sent > 0 ? sent - 1 : -2;
            return input_held() ? -1 : -2;
        };
        bool down = false, up = false;
        QSet<int> let_go; // the calls whose answers went
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w, [&] {
            const int now = waiting_in();
            if (now == -2 || (now >= 0 && let_go.contains(now))) return;
            const QPoint on_cancel = cancel->mapTo(w, cancel->rect().center());
            if (!down && now == pressed) {
                QVERIFY(cancel->isVisible());
                QTest::mousePress(window, Qt::LeftButton, {}, on_cancel);
                down = true;
            }
            if (down && !up && now == released) {
                QTest::mouseRelease(window, Qt::LeftButton, {}, on_cancel);
                up = true;
                // the rest of the run, where the click did not break it off, goes as the
                // service answers
                c.f.standin.hold_every_answer(false);
                c.f.standin.release_held();
                return;
            }
            if (now >= 0 && !up) { // its answer goes: the run moves on to its next wait
                let_go.insert(now);
                c.f.standin.release_held();
            }
        });
        w->session().auto_login_timer.start(0);
        poll.start(5);
        QTRY_VERIFY_WITH_TIMEOUT(up, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!w->session().login_running(), 10000);
        QVERIFY(!w->session().logged_in);
        QCOMPARE(w->session().status(), QLatin1String(kCallCancelled));
        // the call it was let go in was the last to go out
        const QStringList sent = c.methods();
        QCOMPARE(sent.size(), released + 1);
        if (released >= 0)
            QCOMPARE(sent.last(), QLatin1String(kLoginCalls[local ? released + 1 : released]));
        QVERIFY(!cancel->isDown());
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::NoButton);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The watchdog fires once the first log-in has timed out, whatever the machine's pace: the
    // test fires it then, and afterwards no timer is left that could log in again.
    void silentServiceGetsOneRetry() {
        WindowCase c;
        ws().post_timeout_ms = 150;
        c.f.standin.set_default(QStringLiteral("getUserData"), StandInReply::silent());
        ImportWindow* w = c.open();
        ImportSession& s = w->session();
        s.watchdog_timer.setInterval(kWatchdogMs); // fired by the test below
        auto user_data_calls = [&] { return c.f.standin.calls_of("getUserData").size(); };
        QTRY_VERIFY_WITH_TIMEOUT(user_data_calls() == 1 && !s.login_running(), 10000);
        QVERIFY(s.watchdog_timer.isActive());
        QCOMPARE(s.login_retries, 0);
        s.watchdog_timer.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(user_data_calls() == 2 && !s.login_running(), 10000);
        QVERIFY(!s.watchdog_timer.isActive() && !s.auto_login_timer.isActive());
        QVERIFY(!s.keep_alive_timer.isActive());
        QCOMPARE(s.login_retries, 1);
        QVERIFY(!s.logged_in);
        QVERIFY(child<QPushButton>(w, "LogInBtn")->isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr); // the busy pointer ended
    }

    void wrongPasswordEmptiesBoth() {
        WindowCase c;
        c.store->saved[QLatin1String(kTestUser)] = QStringLiteral("wrong");
        ImportWindow* w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(w->session().user_text.isEmpty(), 10000);
        QTRY_VERIFY(!w->session().login_running());
        QVERIFY(c.f.fakes.prompter->texts().join('|').contains(
            QStringLiteral("Invalid Username or Password")));
        QCOMPARE(child<QLineEdit>(w, "UNameTxt")->text(), QString());
        QCOMPARE(child<QLineEdit>(w, "UPassTxt")->text(), QString());
        for (const QString& t : c.f.fakes.prompter->texts())
            QVERIFY(!t.contains(QStringLiteral("wrong")));
    }

    void keepAliveAfterLoginNeverDuringACall() {
        WindowCase c;
        ImportWindow* w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        QVERIFY(w->session().keep_alive_timer.isActive());
        QCOMPARE(w->session().keep_alive_timer.interval(), int(kKeepAliveFirstMs * kScale));
        c.f.standin.clear_log();
        QTRY_VERIFY_WITH_TIMEOUT(!c.f.standin.calls_of(QStringLiteral("getCountryInfo")).isEmpty(),
                                 5000);
        QCOMPARE(w->session().keep_alive_timer.interval(), int(kKeepAliveMs * kScale));
        ws().busy = true; // another call runs
        QTest::qWait(50);
        c.f.standin.clear_log();
        QTest::qWait(5 * kKeepAliveMs * kScale);
        QVERIFY(c.f.standin.requests().isEmpty());
        ws().busy = false;
        QTRY_VERIFY_WITH_TIMEOUT(!c.f.standin.calls_of(QStringLiteral("getCountryInfo")).isEmpty(),
                                 5000);
    }

    void secondConnectDuringLoginSendsNothing() {
        WindowCase c(false);
        ImportWindow* w = c.open();
        QVERIFY(!w->session().auto_login_timer.isActive()); // no stored account
        auto* connect_btn = child<QPushButton>(w, "LogInBtn");
        QTest::keyClicks(child<QLineEdit>(w, "UNameTxt"), QLatin1String(kTestUser));
        QTest::keyClicks(child<QLineEdit>(w, "UPassTxt"), QLatin1String(kTestPassword));
        c.f.standin.script(QStringLiteral("getUserData"), StandInReply::silent());
        ws().post_timeout_ms = 300;
        bool disabled_meanwhile = true;
        QTimer::singleShot(100, w, [&] {
            disabled_meanwhile = !connect_btn->isEnabled();
            w->session().log_in(); // as a second press would
        });
        QTest::mouseClick(connect_btn, Qt::LeftButton);
        QVERIFY(disabled_meanwhile);
        QCOMPARE(c.f.standin.calls_of(QStringLiteral("getUserData")).size(), 1);
        QVERIFY(connect_btn->isEnabled());
    }

    void endpointDialog() {
        WindowCase c(false);
        ws().soap_location = 0;
        ws().soap_endpoint = QLatin1String(kRemoteEndpoint);
        ImportWindow* w = c.open();
        ws().rr_user = QLatin1String(kTestUser);
        ws().rr_password = QLatin1String(kTestPassword);
        bool checked = false;
        QTimer::singleShot(0, w, [&] {
            auto* d = qobject_cast<EndpointDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            auto* text = child<QLineEdit>(d, "LocalTxt");
            auto* save = child<QPushButton>(d, "CmndBtn0");
            QVERIFY(!text->isEnabled());
            QCOMPARE(text->text(), QLatin1String(kRemoteEndpoint));
            QTest::mouseClick(child<QRadioButton>(d, "LocationOpt1"), Qt::LeftButton);
            QCOMPARE(text->text(), QLatin1String(kLocalEndpoint));
            text->selectAll();
            QTest::keyClick(text, Qt::Key_Backspace); // emptied: the local address comes back
            QCOMPARE(text->text(), QLatin1String(kLocalEndpoint));
            d->resize(460, d->sizeHint().height());
            QVERIFY(d->grab().save(build_file(u"endpoint-dialog.png")));
            text->end(false);
            QTest::keyClicks(text, QStringLiteral(":/x"));
            QCOMPARE(text->text(), QLatin1String(kLocalEndpoint) + u'x');
            text->setText(QStringLiteral("http://192.168.1.5:9000/soap2/")); // as pasted
            QTest::mouseClick(save, Qt::LeftButton);
            QVERIFY(c.f.fakes.prompter->texts().join('|').contains(QStringLiteral("unencrypted")));
            QCOMPARE(ws().soap_location, qint16(0));
            text->setText(c.f.standin.endpoint());
            QTest::mouseClick(save, Qt::LeftButton);
            QCOMPARE(ws().soap_location, qint16(1));
            QCOMPARE(ws().soap_endpoint, c.f.standin.endpoint());
            QVERIFY(QFile::exists(ws().wsdl_folder + QStringLiteral("/Local.wsdl")));
            QVERIFY(child<QPushButton>(w, "LogInBtn")->isEnabled());
            checked = true;
            d->reject();
        });
        w->findChild<QAction*>(QStringLiteral("DBaseAddrMenuItem"))->trigger();
        QVERIFY(checked);
    }

    void closingStoresSettingsWithoutPassword() {
        WindowCase c(false);
        ImportWindow* w = c.open();
        QTest::keyClicks(child<QLineEdit>(w, "UNameTxt"), QStringLiteral("closer"));
        QTest::keyClicks(child<QLineEdit>(w, "UPassTxt"), QStringLiteral("Pw-closing-7"));
        auto* country = child<QComboBox>(w, "cmb_country");
        country->setCurrentIndex(country->count() - 1); // United Kingdom
        w->session().auto_login_timer.start();
        w->close();
        QVERIFY(!w->session().auto_login_timer.isActive());
        QCOMPARE(get_rr_setting(QStringLiteral("country"), QString()), QStringLiteral("223"));
        QCOMPARE(get_rr_setting(QStringLiteral("user"), QString()), QStringLiteral("closer"));
        QCOMPARE(c.store->saved.value(QStringLiteral("closer")), QStringLiteral("Pw-closing-7"));
        QFile f(c.f.dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(!text.contains("Pw-closing"));
        QVERIFY(!text.contains("ignore_mode5"));
        QVERIFY(!text.contains("window_width")); // the window was not moved
    }

    // Closing writes what changed in the window (here the country) with one write of the
    // settings file, logged in or not; what it started with stays out of the file. A text
    // that begins with a blank reads back as it is.
    void closingWritesTheFileOnce_data() {
        QTest::addColumn<bool>("logged_in");
        QTest::newRow("logged in") << true;
        QTest::newRow("not logged in") << false;
    }
    void closingWritesTheFileOnce() {
        QFETCH(bool, logged_in);
        WindowCase c(logged_in);
        ImportWindow* w = c.open();
        if (logged_in)
            QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(),
                                     10000);
        QVERIFY(sync_settings());
        const QString file = c.f.dir.filePath(QStringLiteral("settings.ini"));
        FileWrites writes(file);
        QVERIFY(writes.watching());
        auto* country = child<QComboBox>(w, "cmb_country");
        country->setCurrentIndex(country->count() - 1); // United Kingdom
        w->close();
        QCoreApplication::sendPostedEvents(); // the settings' own write from the event loop
        QCOMPARE(writes.count(), 1);

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("\\country=223x\n"));
        QVERIFY(!text.contains("untag_conv"));
        set_settings_file(c.f.dir.filePath(QStringLiteral("other.ini")));
        set_settings_file(file);
        QCOMPARE(get_rr_setting(QStringLiteral("untag_conv"), QLatin1String(kLeaveUntagged) + u'x'),
                 QLatin1String(kLeaveUntagged));
    }

    // Red while the window shows progress, white for a final word, whatever the words.
    void statusLineColours_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red"); // shown as progress
        QTest::newRow("progress") << "Wait connecting." << true;
        QTest::newRow("final word") << "Subscription expires on: 12-31-2030" << false;
        QTest::newRow("a final word of waiting") << "Wait" << false;
    }
    void statusLineColours() {
        QFETCH(QString, text);
        QFETCH(bool, red);
        WindowCase c(false);
        ImportWindow* w = c.open();
        if (red)
            w->session().show_progress(text);
        else
            w->session().set_status(text);
        auto* status = child<QLabel>(w, "lbl_status");
        QCOMPARE(status->text(), text);
        QCOMPARE(status->palette().color(QPalette::Window),
                 red ? QColor(Qt::red) : QColor(Qt::white));
        QCOMPARE(child<QWidget>(w, "Picture4")->isEnabled(), !red);
    }

    // The window's folder (the service's description, its fault log) is made below the
    // desktop's data folder where that exists, and below the home folder where it does not, as
    // the program's work folders are: the window makes none of the desktop's folders.
    void itsFolderGoesHomeWithoutTheDesktopsDataFolder() {
        QTemporaryDir home;
        const QString missing = home.filePath(QStringLiteral(".local/share"));
        const QByteArray data_home = qgetenv("XDG_DATA_HOME"), home_before = qgetenv("HOME");
        qputenv("XDG_DATA_HOME", missing.toUtf8());
        qputenv("HOME", home.path().toUtf8());
        const auto back = qScopeGuard([&] {
            qputenv("XDG_DATA_HOME", data_home);
            qputenv("HOME", home_before);
        });
        WindowCase c(false);
        c.open();
        QCOMPARE(ws().wsdl_folder, home.filePath(QStringLiteral("qurelsoap/TESTED")));
        QVERIFY(QFileInfo(ws().wsdl_folder).isDir());
        QVERIFY2(!QFileInfo::exists(missing), "the desktop's data folder was made");
    }

    // The window's texts as designed, one row each: the menu item, a label, a frame's title,
    // a box's caption (its object name given), the endpoint dialog's caption.
    void textsAsDesigned_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Settings menu") << "menu"
                                       << "DBaseAddrMenuItem"
                                       << "Database Address";
        QTest::newRow("endpoint dialog") << "dialog" << QString() << "DataBase Location";
        QTest::newRow("ZIP code") << "label" << QString() << "ZipCode:";
        QTest::newRow("talkgroup filter")
            << "frame" << QString() << "Import only following talkgroups:";
        QTest::newRow("trunk information") << "frame"
                                           << "Frame1"
                                           << "Trunking Information";
        QTest::newRow("band plan") << "frame" << QString() << "Band Plan:";
        QTest::newRow("conventional frequencies") << "frame"
                                                  << "Frame2"
                                                  << "Conventional / Agency Frequencies";
        QTest::newRow("channels chosen") << "label"
                                         << "FrqChanLbl"
                                         << "0";
        QTest::newRow("service tag 34") << "box"
                                        << "service34"
                                        << "Utilities";
        QTest::newRow("service tag 35") << "box"
                                        << "service35"
                                        << "Data";
        QTest::newRow("service tag 36") << "box"
                                        << "service36"
                                        << "Depreciated";
        QTest::newRow("service tag 37") << "box"
                                        << "service37"
                                        << "Corrections";
    }
    void textsAsDesigned() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, text);
        WindowCase c(false);
        ImportWindow* w = c.open();
        QStringList shown;
        if (kind == u"menu") {
            for (const QAction* a : w->findChildren<QAction*>(name))
                shown << a->text();
        } else if (kind == u"dialog") {
            EndpointDialog dialog(w);
            shown << dialog.windowTitle();
        } else if (kind == u"label") {
            for (const QLabel* l : w->findChildren<QLabel*>())
                if (name.isEmpty() || l->objectName() == name) shown << l->text();
        } else if (kind == u"frame") {
            for (const QGroupBox* g : w->findChildren<QGroupBox*>())
                if (name.isEmpty() || g->objectName() == name) shown << g->title();
        } else if (kind == u"box") {
            for (const QCheckBox* b : w->findChildren<QCheckBox*>(name))
                shown << b->text();
        }
        QVERIFY2(shown.contains(text), qPrintable(shown.join(u" | ")));
    }

    void filtersOnModel96() {
        WindowCase c(false);
        state().modelnumber = 96;
        ImportWindow* w = c.open();
        auto colour = [&](const char* label) {
            return child<QLabel>(w, label)->property("colour").toInt();
        };
        auto* tg3 = child<QCheckBox>(w, "tfilter3");
        QVERIFY(tg3->isChecked());
        tg3->click();
        QCOMPARE(colour("Label13_3"), 0x808080);
        child<QPushButton>(w, "Command15_0")->click(); // All On
        QVERIFY(tg3->isChecked());
        QCOMPARE(colour("Label13_3"), 0x00FF00);
        QCOMPARE(colour("Label13_6"), 0x808080);
        QCOMPARE(child<QLabel>(w, "Label13_6")->toolTip(), u"Service Tag Filter Status"_qs);
        child<QCheckBox>(w, "servicefilter")->click();
        QCOMPARE(colour("Label13_6"), 0xFF0000);       // on, no tag
        child<QPushButton>(w, "Command16_1")->click(); // Apply Filter
        QCOMPARE(c.f.fakes.prompter->texts().value(0),
                 QStringLiteral("Please select at least one service tag."));
        child<QPushButton>(w, "Command15_1")->click(); // All On
        QCOMPARE(colour("Label13_6"), 0x00FF00);
        QVERIFY(child<QCheckBox>(w, "service34")->isChecked());
        QVERIFY(!child<QCheckBox>(w, "service35")->isChecked());
        QVERIFY(!child<QCheckBox>(w, "service36")->isChecked());
        child<QPushButton>(w, "Command15_2")->click(); // All Off
        QVERIFY(!child<QCheckBox>(w, "service34")->isChecked());
        child<QPushButton>(w, "Re")->click(); // Reset All Filters
        QVERIFY(!child<QCheckBox>(w, "servicefilter")->isChecked());
        child<QComboBox>(w, "Combo1")->setCurrentIndex(4);
        QCOMPARE(w->list_offset, 120);
    }

    void browsingAndListing_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("model 100, conventional") << 100;
        QTest::newRow("model 96, trunked") << 96;
    }
    void browsingAndListing() {
        QFETCH(int, model);
        WindowCase c;
        state().modelnumber = qint16(model);
        c.answer_world();
        ImportWindow* w = c.open();
        w->resize(1250, 820);
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        auto* states = child<QComboBox>(w, "CboState");
        auto* counties = child<QComboBox>(w, "CboCounty");
        auto* systems = child<QComboBox>(w, "CboSystem");
        QVERIFY(!counties->isEnabled());
        QCOMPARE(states->currentIndex(), 0);
        QTest::keyClick(states, Qt::Key_Down);
        QCOMPARE(counties->count(), 3);
        QVERIFY(counties->isEnabled());
        QCOMPARE(systems->itemText(1), QStringLiteral("CHP"));
        QVERIFY(child<QRadioButton>(w, "TypeOpt2")->isChecked());
        QTest::keyClick(counties, Qt::Key_Down);
        QCOMPARE(child<QLabel>(w, "Label10_2")->text(), QStringLiteral("25"));
        QVERIFY(!systems->isEnabled());
        QCOMPARE(child<QLabel>(w, "lbl_status")->text(), QStringLiteral("Done"));
        if (model == 100) {
            child<QRadioButton>(w, "TypeOpt1")->click();

            QVERIFY(!systems->isEnabled() && systems->count() == 0);
            auto* tree = child<QTreeView>(w, "TV1");
            QStandardItemModel& m = w->browser().tv1;
            QCOMPARE(m.rowCount(), 2);
            // the user ticks the first sub-category
            QStandardItem* dispatch = w->browser().tv1.find_key(QStringLiteral("c1s1"));
            tree->expandAll();
            tree->model()->setData(dispatch->index(), Qt::Checked, Qt::CheckStateRole);
            QCOMPARE(dispatch->child(1)->checkState(), Qt::Checked);
            QTRY_COMPARE(child<QLabel>(w, "Label3")->text(), QStringLiteral("2 / 8"));
            QCOMPARE(child<QLabel>(w, "FrqChanLbl")->text(), QStringLiteral("2")); // "Channels:"
            QCOMPARE(child<QLabel>(w, "svc_count_3")->text(), QStringLiteral("4"));
            sumOfServiceTagCounters(w);
            w->tabs()->setCurrentIndex(int(ImportTab::Data));
            QVERIFY(w->grab().save(build_file(u"import-conventional.png")));
            w->tabs()->setCurrentIndex(int(ImportTab::Conv));
            QVERIFY(w->grab().save(build_file(u"import-conventional-list.png")));

            // the channels chosen still count once they are imported
            child<QComboBox>(w, "Combo7")->setCurrentIndex(0);
            child<QPushButton>(w, "Command2")->click(); // Import
            w->browser().recount();
            QCOMPARE(child<QLabel>(w, "Label3")->text(), QStringLiteral("2 / 8"));
            QCOMPARE(child<QLabel>(w, "FrqChanLbl")->text(), QStringLiteral("2"));

            // listed again from the cache, with a row selected and a column made wider: the
            // list's columns stay as they were shown, and no row stays selected
            auto* list = child<QTreeView>(w, "ListView3");
            const int rows = list->model()->rowCount();
            QVERIFY(rows > 1);
            list->setColumnWidth(1, list->columnWidth(1) + 40);
            QList<std::pair<bool, int>> columns;
            for (int col = 0; col < list->model()->columnCount(); ++col)
                columns << std::pair(list->isColumnHidden(col), list->columnWidth(col));
            list->setCurrentIndex(list->model()->index(1, 0));
            QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
            w->browser().ShowConv();
            QCOMPARE(list->model()->rowCount(), rows);
            for (int col = 0; col < list->model()->columnCount(); ++col)
                QCOMPARE(std::pair(list->isColumnHidden(col), list->columnWidth(col)),
                         columns[col]);
            QVERIFY(list->selectionModel()->selectedRows().isEmpty());
        } else {
            child<QRadioButton>(w, "TypeOpt0")->click();
            QVERIFY(systems->isEnabled());
            QCOMPARE(child<QLabel>(w, "Label1_6")->text(), QStringLiteral("Trunk Systems:"));
            c.f.standin.script(QStringLiteral("getTrsTalkgroups"), world::fire_talkgroups());
            c.f.standin.script(QStringLiteral("getTrsTalkgroups"), world::law_talkgroups());
            QTest::keyClick(systems, Qt::Key_Down);
            QCOMPARE(child<QLabel>(w, "Label2_0")->text(), QStringLiteral("Motorola"));
            QCOMPARE(child<QLabel>(w, "Label2_3")->text(), QStringLiteral("2-A-B- - - - - "));
            QCOMPARE(child<QLabel>(w, "Label24_1")->text(), QStringLiteral("1"));
            QCOMPARE(child<QLabel>(w, "Label20")->text(), QStringLiteral("UHF"));
            QCOMPARE(child<QLabel>(w, "Label2_6")->text(), QStringLiteral("2"));
            QVERIFY(child<QTreeView>(w, "tv2")->isVisible());
            QTRY_COMPARE(child<QLabel>(w, "Label3")->text(), QStringLiteral("0 / 4"));
            sumOfServiceTagCounters(w);
            w->tabs()->setCurrentIndex(int(ImportTab::Data));
            QVERIFY(w->grab().save(build_file(u"import-trunk.png")));
        }
    }

    void zipBoxKeysAndFileMenu() {
        WindowCase c(false);
        ImportWindow* w = c.open();
        auto* zip = child<QLineEdit>(w, "ZipCodeTxt");
        QTest::keyClicks(zip, QStringLiteral("9a0-0.1x2"));
        QCOMPARE(zip->text(), QStringLiteral("900.12"));
        QTest::keyClick(zip, Qt::Key_Return); // not logged in: nothing happens
        QVERIFY(c.f.fakes.prompter->shown.isEmpty());
        auto* view = w->findChild<QAction*>(QStringLiteral("ViewMenuItem"));
        view->trigger();
        view->trigger();
        QVERIFY(!view->isChecked());
        rr_loaded_xml() = QByteArray("x\r\n");
        const QString out = c.f.dir.filePath(QStringLiteral("t.xml"));
        c.f.fakes.files->choices << FileChoice{out};
        w->findChild<QAction*>(QStringLiteral("SaveMenuItem"))->trigger();
        QCOMPARE(read_file_bytes(out).bytes, QByteArray("x\r\n"));
    }

    void scanListTabOnModelZero() {
        WindowCase c(false);
        state().modelnumber = 0;
        model_profile().modelnumber2 = 1500;
        settings_change(
            [&] { save_rr_setting(QStringLiteral("userscanlist2"), QStringLiteral("1")); });
        settings_change([&] {
            save_rr_setting(QStringLiteral("default_scanlist"), QStringLiteral("ScanList 3"));
        });
        ImportWindow* w = c.open();
        auto* label = child<QLabel>(w, "Label5");
        QCOMPARE(label->text(), QStringLiteral("-2"));
        QCOMPARE(child<QComboBox>(w, "Combo7")->currentText(), QStringLiteral("ScanList 3"));
        child<QCheckBox>(w, "Check1_0")->click();
        child<QCheckBox>(w, "Check1_19")->click();
        QCOMPARE(label->text(), QStringLiteral("-1-2-20"));
        QCOMPARE(w->scan_list_text, QStringLiteral("-1-2-20"));
        child<QPushButton>(w, "Command5")->click(); // On
        QVERIFY(label->text().startsWith(QStringLiteral("-1-2-3-")));
        child<QPushButton>(w, "Command28")->click(); // Off
        QCOMPARE(label->text(), QString());
        child<QCheckBox>(w, "Check1_4")->click();
        child<QRadioButton>(w, "option2_1")->click();
        w->close();
        QCOMPARE(get_rr_setting(QStringLiteral("userscanlist5"), QString()), QStringLiteral("1"));
        QCOMPARE(get_rr_setting(QStringLiteral("userscanlist2"), QString()), QStringLiteral("0"));
        QCOMPARE(get_rr_setting(QStringLiteral("scanlist_option1"), QString()),
                 QStringLiteral("True"));
    }

    void alertRowsAndUntaggedListsOn245() {
        WindowCase c(false);
        state().modelnumber = 245;
        // greyed: cleared
        settings_change(
            [] { save_rr_setting(QStringLiteral("ledenabled0"), QStringLiteral("2")); });
        settings_change(
            [&] { save_rr_setting(QStringLiteral("ledcolor1"), QStringLiteral("Red")); });
        ImportWindow* w = c.open();
        const QString fire = service_tag_name(3);
        QVERIFY(w->tabs()->isTabVisible(int(ImportTab::LedColors)));
        QVERIFY(!child<QCheckBox>(w, "ledenabled0")->isChecked());
        QCOMPARE(child<QComboBox>(w, "Combo4_1")->currentText(), QStringLiteral("Red"));
        QCOMPARE(child<QComboBox>(w, "Combo4_0")->itemText(0), QStringLiteral("None"));
        QCOMPARE(child<QComboBox>(w, "Combo4_0")->currentIndex(), -1);
        auto* tags = child<QComboBox>(w, "Combo3_19");
        QVERIFY(tags->findText(fire) >= 0);
        QVERIFY(child<QWidget>(w, "Frame6")->isVisible());
        QVERIFY(!child<QWidget>(w, "Text9")->isVisible()); // no starting channel on 245
        w->tabs()->setCurrentIndex(int(ImportTab::LedColors));
        w->resize(1100, 820);
        QVERIFY(w->grab().save(build_file(u"import-alert-rows.png")));
        auto* conv = child<QComboBox>(w, "Combo2_0");
        QCOMPARE(conv->currentText(), QLatin1String(kLeaveUntagged));
        QCOMPARE(conv->itemData(conv->findText(fire)).toInt(), 3);
        conv->setCurrentIndex(conv->findText(fire));
        tags->setCurrentIndex(tags->findText(fire));
        child<QCheckBox>(w, "ledenabled19")->click();
        w->close();
        QCOMPARE(get_rr_setting(QStringLiteral("untag_conv"), QString()), fire);
        // unchanged, so not written: the next opening reads its default again
        QCOMPARE(
            get_rr_setting(QStringLiteral("untag_trunk"), QLatin1String(kLeaveUntagged) + u'x'),
            QLatin1String(kLeaveUntagged));
        QCOMPARE(get_rr_setting(QStringLiteral("ledtag19"), QString()), fire);
        QCOMPARE(get_rr_setting(QStringLiteral("ledenabled19"), QString()), QStringLiteral("1"));
        QCOMPARE(get_rr_setting(QStringLiteral("ledcolor1"), QString()), QStringLiteral("Red"));
    }

    // The boxes a user sets reach what an Import hands the builders.
    void importInputCarriesTheBoxes_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("model2");
        QTest::addColumn<int>("quick_item");
        QTest::addColumn<QString>("quick_key");
        QTest::addColumn<int>("untagged");
        QTest::addColumn<int>("scan_option");
        QTest::newRow("245: untagged talkgroups tagged 3") << 245 << 1245 << 0 << "None" << 3 << 0;
        QTest::newRow("396: quick key 5") << 396 << 1396 << 6 << "5" << 0 << 1;
        QTest::newRow("230, ten quick keys") << 230 << 1246 << 10 << "9" << 0 << 0;
        QTest::newRow("0: single scan list") << 0 << 1500 << 1 << "0" << 0 << 2;
    }
    void importInputCarriesTheBoxes() {
        QFETCH(int, model);
        QFETCH(int, model2);
        QFETCH(int, quick_item);
        QFETCH(QString, quick_key);
        QFETCH(int, untagged);
        QFETCH(int, scan_option);
        WindowCase c(false);
        state().modelnumber = qint16(model);
        model_profile().modelnumber2 = qint16(model2);
        const char* stored[][2] = {{"useroptc3", "0"},    {"useroptc6", "1"},
                                   {"imp_gps_site", "1"}, {"renslc", "0"},
                                   {"ledenabled19", "0"}, {"untag_trunk", kLeaveUntagged}};
        for (const auto& [name, value] : stored)
            settings_change([&] { save_rr_setting(QLatin1String(name), QLatin1String(value)); });
        ImportWindow* w = c.open();
        // the GPS box is offered where the family's sites carry a position
        QCOMPARE(!child<QCheckBox>(w, "imp_gps_site")->isHidden(), model == 245 || model == 396);
        for (const char* box : {"useroptc3", "useroptc6", "imp_gps_site", "renslc", "ledenabled19"})
            child<QCheckBox>(w, box)->click();
        child<QComboBox>(w, "Combo8")->setCurrentIndex(quick_item);
        auto* untagged_tg = child<QComboBox>(w, "Combo2_1");
        untagged_tg->setCurrentIndex(untagged_tg->findData(untagged));
        const QString fire = service_tag_name(3);
        const char* led_boxes[][2] = {
            {"Combo3_19", nullptr}, {"Combo4_19", "Red"}, {"Combo5_19", "Fast"}};
        for (const auto& [box, text] : led_boxes) {
            auto* list = child<QComboBox>(w, box);
            list->setCurrentIndex(list->findText(text ? QLatin1String(text) : fire));
        }
        child<QPushButton>(w, "Command28")->click(); // Off
        child<QCheckBox>(w, "Check1_0")->click();
        child<QCheckBox>(w, "Check1_2")->click();
        child<QRadioButton>(w, QStringLiteral("option2_%1").arg(scan_option))->click();

        const ImportInput in = w->import_input();
        QVERIFY(in.keep_short);
        QVERIFY(!in.edacs_afs);
        QVERIFY(!in.import_gps);
        QVERIFY(in.rename_scanlists);
        QCOMPARE(in.quick_key, quick_key);
        QCOMPARE(in.quick_key_item, quick_item);
        QCOMPARE(in.untagged_tags[0], 0);
        QCOMPARE(in.untagged_tags[1], untagged);
        QCOMPARE(in.led_rows.size(), kAlertRows);
        QVERIFY(!in.led_rows[0].ticked);
        const ImportLedRow& led = in.led_rows[kAlertRows - 1];
        QCOMPARE((QStringList{led.ticked ? "on" : "off", led.service, led.colour, led.pattern}),
                 (QStringList{"on", fire, "Red", "Fast"}));
        QCOMPARE(int(in.scan_list_choice), scan_option);
        QCOMPARE(in.scan_list_caption, QStringLiteral("-1-3"));
    }

    // The View buttons and the caption double-clicks open the chosen entry's page; the
    // selection entries open nothing.
    void webPagesOfTheChosenEntries() {
        WindowCase c(false);
        state().modelnumber = 96;
        ImportWindow* w = c.open();
        RrStateRecord& st = rr_geography().state;
        st.countyList = {RrCountyEntry{}};
        st.countyList[0].ctid = 201;
        st.countyCount = 1;
        st.trsList[0].sid = 5000;
        st.trsCount = 1;
        ImportBrowser& b = w->browser();
        b.counties = {{QStringLiteral("Select"), 0}, {QStringLiteral("Kern"), 1}};
        b.systems = {{QStringLiteral("Select"), -1}, {QStringLiteral("Kern TRS"), 0}};
        b.county_enabled = b.system_enabled = true;
        b.selected_view = int(ViewKind::TrunkSystems);
        auto choose = [&](int county, int system) {
            b.county_index = county;
            b.system_index = system;
            emit b.changed();
        };
        auto opened = [&] {
            const QStringList o = c.f.fakes.opener->opened;
            c.f.fakes.opener->opened.clear();
            return o;
        };
        const QString db = QLatin1String(kServiceSite) + QStringLiteral("/apps/db/?");
        const QString modules = QLatin1String(kServiceSite) + QStringLiteral("/modules.php?");
        choose(0, 0);
        child<QPushButton>(w, "Command7_3")->click();
        child<QPushButton>(w, "Command7_6")->click();
        QTest::mouseDClick(child<QLabel>(w, "Label1_3"), Qt::LeftButton);
        QCOMPARE(opened(), QStringList());
        choose(0, 1); // no county: the state's system
        child<QPushButton>(w, "Command7_6")->click();
        QTest::mouseDClick(child<QLabel>(w, "Label1_6"), Qt::LeftButton);
        QCOMPARE(opened(), (QStringList{db + "sid=5000", modules + "name=TRSDB&sid=5000"}));
        choose(1, 1);
        child<QPushButton>(w, "Command7_3")->click();
        QTest::mouseDClick(child<QLabel>(w, "Label1_3"), Qt::LeftButton);
        QCOMPARE(opened(), (QStringList{db + "ctid=201", modules + "name=RR&ctid=201"}));
        // the account captions: No keeps the boxes, Yes empties them
        QTest::keyClicks(child<QLineEdit>(w, "UNameTxt"), QStringLiteral("fan"));
        c.f.fakes.prompter->answers << Prompter::Answer::No << Prompter::Answer::Yes;
        QTest::mouseDClick(child<QLabel>(w, "Label1_1"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(w, "UNameTxt")->text(), QStringLiteral("fan"));
        QTest::mouseDClick(child<QLabel>(w, "Label1_2"), Qt::LeftButton);
        QCOMPARE(child<QLineEdit>(w, "UNameTxt")->text(), QString());
        QCOMPARE(c.f.fakes.prompter->texts().value(0), QStringLiteral("Clear data"));
        reset_rr_geography();
    }

    // A press on a caption leaves the pointer with the window until it drags: a click and a
    // double-click reach the caption's command; a drag past the desktop's drag distance hands
    // the window to the window manager's move, once.
    void captionsTakeDoubleClicksAndDragsMoveTheWindow() {
        WindowCase c(false);
        ImportWindow* w = c.open();
        int moves = 0;
        w->start_system_move = [&](QWindow&) { ++moves; };
        auto* caption = child<QLabel>(w, "Label1_1");
        QTest::mouseClick(caption, Qt::LeftButton);
        c.f.fakes.prompter->answers << Prompter::Answer::No;
        QTest::mouseDClick(caption, Qt::LeftButton);
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList{"Clear data"});
        QCOMPARE(moves, 0);
        const QPoint from(4, 4);
        auto move_to = [&](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, caption->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(caption, &move);
        };
        QTest::mousePress(caption, Qt::LeftButton, {}, from);
        move_to(from + QPoint(1, 0)); // a shaking hand
        QCOMPARE(moves, 0);
        move_to(from + QPoint(QApplication::startDragDistance(), 1));
        move_to(from + QPoint(QApplication::startDragDistance() + 9, 1));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, from);
        QCOMPARE(moves, 1);
    }

    void debugSwitch() {
        WindowCase c(false);
        settings_change([&] { save_rr_setting(QStringLiteral("debug"), QStringLiteral("1")); });
        ImportWindow* w = c.open();
        QCOMPARE(c.f.fakes.prompter->texts().value(0),
                 QStringLiteral("Warning running debug mode!"));
        auto* box = child<QCheckBox>(w, "Check10");
        QVERIFY(box->isVisible() && box->isChecked());
        const QString wsdl = ws().wsdl_folder + QStringLiteral("/RR_Soap.wsdl");
        QVERIFY(write_file_bytes(wsdl, "x").ok);
        c.f.fakes.prompter->shown.clear();
        QTest::mouseClick(box, Qt::RightButton);
        QVERIFY(!QFile::exists(wsdl));
        QTest::mouseClick(box, Qt::RightButton);
        const QString deleting = QStringLiteral("deleting wsdl: ") + wsdl;
        QCOMPARE(c.f.fakes.prompter->texts(),
                 (QStringList{deleting, deleting, QStringLiteral("file not found")}));
        box->click(); // cleared: the trace log goes
        w->close();
        QCOMPARE(get_rr_setting(QStringLiteral("debug"), QString()), QStringLiteral("0"));
        QTRY_VERIFY(!rr_import_window());
        // without the setting the box hides until a right-click on a caption
        c.f.fakes.prompter->shown.clear();
        w = c.open();
        box = child<QCheckBox>(w, "Check10");
        QVERIFY(!box->isVisible());
        QTest::mouseClick(child<QLabel>(w, "Label1_3"), Qt::RightButton);
        QVERIFY(box->isVisible());
    }

    // A keep-alive that fails (a fault, an error status, no answer in time) says nothing: no
    // box, the status line as it was, the session still on, and the next one comes on time.
    void keepAliveFailureSaysNothing_data() {
        QTest::addColumn<int>("kind"); // 0 a fault, 1 an error status, 2 no answer
        QTest::newRow("a fault") << 0;
        QTest::newRow("an error status") << 1;
        QTest::newRow("no answer in time") << 2;
    }
    void keepAliveFailureSaysNothing() {
        QFETCH(int, kind);
        WindowCase c;
        ImportWindow* w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        ws().post_timeout_ms = 200;
        const StandInReply failing[] = {StandInReply::fault(QStringLiteral("SOAP-ENV:Server"),
                                                            QStringLiteral("Session expired")),
                                        StandInReply::http(500, "busy"), StandInReply::silent()};
        c.f.standin.set_default(QStringLiteral("getCountryInfo"), failing[kind]);
        const QString status = w->session().status();
        c.f.standin.clear_log();
        c.f.fakes.prompter->shown.clear();
        QTRY_VERIFY_WITH_TIMEOUT(c.f.standin.calls_of(QStringLiteral("getCountryInfo")).size() >= 3,
                                 10000);
        QVERIFY(c.f.fakes.prompter->shown.isEmpty());
        QCOMPARE(w->session().status(), status);
        QCOMPARE(child<QLabel>(w, "lbl_status")->text(), status);
        QVERIFY(w->session().logged_in);
        QVERIFY(w->session().keep_alive_timer.isActive());
        QCOMPARE(w->session().keep_alive_timer.interval(), int(kKeepAliveMs * kScale));
    }

    // A service that never answers: Esc or Cancel breaks the wait off as a failed call, with
    // the status saying so, user input held back meanwhile and nothing half filled.
    void wayOutOfASilentCall_data() {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("during_login");
        QTest::newRow("Esc during a country choice") << true << false;
        QTest::newRow("Cancel during the log-in") << false << true;
    }
    void wayOutOfASilentCall() {
        QFETCH(bool, escape);
        QFETCH(bool, during_login);
        WindowCase c;
        ws().post_timeout_ms = 5000;
        if (during_login)
            c.f.standin.set_default(QStringLiteral("getUserData"), StandInReply::silent());
        ImportWindow* w = c.open();
        auto* user = child<QLineEdit>(w, "UNameTxt");
        auto* cancel = child<QPushButton>(w, "CancelCallBtn");
        QVERIFY(cancel && !cancel->isVisible());
        const QString waited_for =
            during_login ? QStringLiteral("getUserData") : QStringLiteral("getCountryInfo");
        bool acted = false, cancel_shown = false;
        QString typed;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, w, [&] {
            if (acted || !exchange_running() || c.f.standin.calls_of(waited_for).isEmpty()) return;
            acted = true; // inside the wait
            cancel_shown = cancel->isVisible();
            QTest::keyClicks(user, QStringLiteral("zz")); // held back
            typed = user->text();
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        if (during_login) {
            poll.start(5);
            QTRY_VERIFY_WITH_TIMEOUT(acted && !w->session().login_running(), 10000);
            QVERIFY(!w->session().logged_in);
            QVERIFY(!w->session().watchdog_timer.isActive()); // no retry after the way out
            QCOMPARE(c.methods(), QStringList{"getUserData"});
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(),
                                     10000);
            c.f.standin.set_default(QStringLiteral("getCountryInfo"), StandInReply::silent());
            c.f.standin.clear_log();
            c.f.fakes.prompter->shown.clear();
            poll.start(5);
            QTest::keyClick(child<QComboBox>(w, "cmb_country"), Qt::Key_Down); // Canada
            QVERIFY(acted);
            QCOMPARE(child<QComboBox>(w, "CboState")->count(), 0);
        }
        QVERIFY(cancel_shown);
        QCOMPARE(typed, QLatin1String(kTestUser));
        QCOMPARE(child<QLabel>(w, "lbl_status")->text(), QLatin1String(kCallCancelled));
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList());
        QVERIFY(!cancel->isVisible());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The log-in's calls, each failing by a SOAP fault, an HTTP error or an answer the reader
    // refuses: the status says so, the user data in the log-in's own words, a lookup list or
    // the country's states with the failure and its reason.
    void aFailedLogInCallEndsTheStatus_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("kind");
        for (const char* method : {"getUserData", "getTrsFlavor", "getCountryInfo"})
            for (const QString& kind : fixtures::failure_kinds())
                QTest::addRow("%s, %s", method, qPrintable(kind))
                    << QString::fromLatin1(method) << kind;
    }
    void aFailedLogInCallEndsTheStatus() {
        QFETCH(QString, method);
        QFETCH(QString, kind);
        WindowCase c;
        const StandInReply refused =
            method == u"getUserData" ? StandInReply::http(200, "<not an answer")
            : method == u"getCountryInfo"
                ? StandInReply::answer(fixtures::list_el("stateList", fixtures::too_many_items()))
                : StandInReply::list(fixtures::too_many_items());
        const fixtures::FailedCall failure = fixtures::failed_call(kind, refused);
        const QString& why = failure.why;
        c.f.standin.script(method, failure.reply);
        ImportWindow* w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(!w->session().auto_login_timer.isActive() &&
                                     !w->session().login_running() &&
                                     c.f.standin.calls_of(method).size() == 1,
                                 10000);
        const QString status = child<QLabel>(w, "lbl_status")->text();
        if (method == u"getUserData")
            QCOMPARE(status, QStringLiteral("INIT not ok, can't read user data."));
        else
            QVERIFY2(status.startsWith(QLatin1String(kCallFailed) + why), qPrintable(status));
        QVERIFY(!w->session().status_red());
    }

    // A timer of the window that fires while its own log-in waits for the service (Connect
    // pressed just before the automatic log-in, a watchdog period that ends during a slow
    // log-in): its tick waits for the log-in, then finds it answered and does nothing; the
    // status keeps what the log-in returned, on any machine.
    void aTimerDuringTheLogInWaitsForIt_data() {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<bool>("local_server");
        for (const char* timer : {"automatic log-in", "watchdog"})
            for (const bool local : {false, true})
                QTest::addRow("%s, %s", timer, local ? "local server" : "service")
                    << QString::fromLatin1(timer) << local;
    }
    void aTimerDuringTheLogInWaitsForIt() {
        QFETCH(QString, timer);
        QFETCH(bool, local_server);
        WindowCase c;
        c.answer_world();
        if (local_server) ws().soap_location = 1; // its log-in waits two seconds (scaled)
        ImportWindow* w = c.open();
        ImportSession& s = w->session();
        s.auto_login_timer.stop();
        if (!local_server)
            c.f.standin.script("getUserData", StandInReply::held_back(StandInReply::answer(
                                                  "<username>scanner_fan</username>"
                                                  "<subExpireDate>12-31-2030</subExpireDate>")));
        CallTimer& fired = timer == u"watchdog" ? s.watchdog_timer : s.auto_login_timer;
        bool released = false;
        QTimer inside;
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (!s.login_running() || !any_wait_running()) return;
            if (!fired.waiting()) {
                fired.start(0); // its tick comes inside the log-in's wait
                return;
            }
            if (!local_server && c.f.standin.calls_of(QStringLiteral("getUserData")).isEmpty())
                return; // the answer is held once the call has come
            inside.stop();
            released = true;
            c.f.standin.release_held();
        });
        inside.start(5);
        QTest::mouseClick(child<QPushButton>(w, "LogInBtn"), Qt::LeftButton);
        QVERIFY(released);
        QTRY_VERIFY_WITH_TIMEOUT(s.logged_in && !s.login_running() && !fired.waiting(), 10000);
        QCoreApplication::processEvents(); // a tick that waited has had its turn
        QVERIFY(!s.watchdog_timer.isActive() && !s.watchdog_timer.waiting());
        QVERIFY(!s.auto_login_timer.isActive());
        QCOMPARE(s.login_retries, 0);
        QCOMPARE(c.f.standin.calls_of(QStringLiteral("getCountryInfo")).size(), 1); // one log-in
        const QString status = local_server ? QStringLiteral("Subscription expires on: UnKnown")
                                            : QStringLiteral("Subscription expires on: 12-31-2030");
        QCOMPARE(s.status(), status);
    }

    // The status line ends a run of calls with what happened, never with its "Wait": a state
    // list the service fails to give, or a local server's log-in, which says nothing of its own.
    void statusAfterTheCallsEnd_data() {
        QTest::addColumn<bool>("local_server");
        QTest::addColumn<bool>("failed_first"); // the automatic log-in failed, then Connect
        QTest::addColumn<QString>("status");
        QTest::newRow("the state list fails")
            << false << false
            << QLatin1String(kCallFailed) +
                   QStringLiteral("The web service answered with HTTP status 500.");
        QTest::newRow("a local server's log-in")
            << true << false << QStringLiteral("Subscription expires on: UnKnown");
        QTest::newRow("a local server's Connect after a failure")
            << true << true << QStringLiteral("Subscription expires on: UnKnown");
    }
    void statusAfterTheCallsEnd() {
        QFETCH(bool, local_server);
        QFETCH(bool, failed_first);
        QFETCH(QString, status);
        WindowCase c;
        c.answer_world();
        if (local_server) ws().soap_location = 1;
        if (failed_first) c.f.standin.script_description(StandInReply::http(500, "busy"));
        ImportWindow* w = c.open();
        if (failed_first) {
            QTRY_VERIFY_WITH_TIMEOUT(
                !w->session().auto_login_timer.isActive() && !w->session().login_running(), 10000);
            w->session().watchdog_timer.stop();
            QVERIFY(!w->session().logged_in);
            QVERIFY(w->session().status().startsWith(u"INIT not ok"));
            QTest::mouseClick(child<QPushButton>(w, "LogInBtn"), Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        if (!local_server) {
            c.f.standin.set_default(QStringLiteral("getStateInfo"),
                                    StandInReply::http(500, "<html>busy</html>"));
            QTest::keyClick(child<QComboBox>(w, "CboState"), Qt::Key_Down);
        }
        QCOMPARE(child<QLabel>(w, "lbl_status")->text(), status);
        QVERIFY(!w->session().status_red());
        QVERIFY(child<QComboBox>(w, "CboState")->isEnabled());
    }

    // "Clear data" with two users to forget (the boxes' and the stored one), the window closed
    // during the keychain's first or second removal: the close waits for the removals, and the
    // account is gone everywhere afterwards, none of it written back by the close.
    void closingDuringTheKeychainsWait_data() {
        QTest::addColumn<int>("removal");
        QTest::newRow("first removal") << 1;
        QTest::newRow("second removal") << 2;
    }
    void closingDuringTheKeychainsWait() {
        QFETCH(int, removal);
        WindowCase c;
        auto keychain = std::make_shared<WaitingKeychain>();
        keychain->saved[QLatin1String(kTestUser)] = QLatin1String(kTestPassword);
        keychain->saved[QStringLiteral("other_fan")] = QStringLiteral("other-Pw");
        set_credential_store(keychain);
        QPointer<ImportWindow> w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        auto* user = child<QLineEdit>(w, "UNameTxt");
        user->clear();
        QTest::keyClicks(user, QStringLiteral("other_fan"));
        bool held = false;
        keychain->during_removal = [&](int n) {
            if (n != removal) return;
            w->windowHandle()->close();
            held = w && user->text().isEmpty() && ws().rr_password.isEmpty();
        };
        c.f.fakes.prompter->answers << Prompter::Answer::Yes;
        QTest::mouseDClick(child<QLabel>(w, "Label1_2"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w, 5000);
        QVERIFY(held);
        QCOMPARE(keychain->removals, 2);
        QCOMPARE(keychain->saved, (QMap<QString, QString>{}));
        QCOMPARE(get_rr_setting(QStringLiteral("user"), QStringLiteral("?")), QString());
        QVERIFY(ws().rr_user.isEmpty() && ws().rr_password.isEmpty());
        QCOMPARE(run_login_user(), QString());
    }

    // The window closed while it waits for the service, as the window manager asks for it (the
    // title-bar X, Alt+F4): the call ends as Cancel ends it, the window goes once the call has
    // returned, and its settings are written once.
    void closingDuringASilentCall_data() {
        QTest::addColumn<QStringList>("steps"); // the user's steps; the last one's call is silent
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("file_writes"); // the close writes once what the user changed
        QTest::newRow("country list") << QStringList{"cmb_country"} << "getCountryInfo" << 1;
        QTest::newRow("state list") << QStringList{"CboState"} << "getStateInfo" << 0;
        QTest::newRow("county list")
            << QStringList{"CboState", "CboCounty"} << "getCountyInfo" << 0;
        QTest::newRow("listing") << QStringList{"CboState", "CboCounty", "TypeOpt1"}
                                 << "getSubcatFreqs" << 0;
    }
    void closingDuringASilentCall() {
        QFETCH(QStringList, steps);
        QFETCH(QString, method);
        QFETCH(int, file_writes);
        WindowCase c;
        ws().post_timeout_ms = 60000; // only a call broken off ends in time
        c.answer_world();
        QPointer<ImportWindow> w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        auto take_step = [&](const QString& name) {
            if (auto* box = child<QComboBox>(w, name))
                QTest::keyClick(box, Qt::Key_Down);
            else
                QTest::mouseClick(child<QRadioButton>(w, name), Qt::LeftButton);
        };
        for (qsizetype i = 0; i + 1 < steps.size(); ++i)
            take_step(steps[i]);
        c.f.standin.set_default(method, StandInReply::silent());
        c.f.standin.clear_log();
        QVERIFY(sync_settings());
        FileWrites writes(c.f.dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(writes.watching());
        const CloseInCall close(w, c.f.standin, method);
        take_step(steps.last());
        QVERIFY(close.put_off());
        QTRY_VERIFY_WITH_TIMEOUT(!w, 10000);
        QVERIFY(c.statuses.contains(QLatin1String(kCallCancelled)));
        QCOMPARE(c.f.standin.calls_of(method).size(), 1);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCoreApplication::sendPostedEvents(); // the settings' own write from the event loop
        QCOMPARE(writes.count(), file_writes);
    }

    // The window closed during the ZIP code lookup (Enter in the "Zip code" box): the lookup
    // is the window's own call, so the close breaks it off at once, and the program takes the
    // user's input again. An answer that comes after the close starts no further call.
    void closingDuringTheZipLookup_data() {
        QTest::addColumn<bool>("answered_late"); // else: the service never answers
        QTest::newRow("silent service") << false;
        QTest::newRow("answered after the close") << true;
    }
    void closingDuringTheZipLookup() {
        QFETCH(bool, answered_late);
        WindowCase c;
        ws().post_timeout_ms = 60000; // only a call broken off ends in time
        c.answer_world();
        QPointer<ImportWindow> w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        const QString method = QStringLiteral("getZipcodeInfo");
        const StandInReply found = StandInReply::answer(
            fixtures::el("zipCode", "90012") + fixtures::el("city", "Los Angeles") +
            fixtures::el("stid", "6") + fixtures::el("ctid", "193"));
        c.f.standin.set_default(method, answered_late ? StandInReply::held_back(found)
                                                      : StandInReply::silent());
        c.f.standin.clear_log();
        QPushButton other(QStringLiteral("Another window"));
        bool clicked = false;
        QObject::connect(&other, &QPushButton::clicked, [&] { clicked = true; });
        other.show();
        const CloseInCall close(w, c.f.standin, method);
        QTimer answer; // the answer comes once the window has left the screen
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (w && w->isVisible()) return;
            answer.stop();
            c.f.standin.release_held();
        });
        if (answered_late) answer.start(5);
        auto* zip = child<QLineEdit>(w, "ZipCodeTxt");
        zip->setFocus();
        QTest::keyClicks(zip, QStringLiteral("90012"));
        QTest::keyClick(zip, Qt::Key_Return);
        QCOMPARE(c.methods(), QStringList{method}); // no state or county call followed
        QVERIFY(close.put_off());
        QTRY_VERIFY_WITH_TIMEOUT(!w, 5000);
        QTest::mouseClick(&other, Qt::LeftButton);
        QVERIFY(clicked);
        QVERIFY(c.statuses.contains(QLatin1String(kCallCancelled)));
    }

    // The buttons under the trees tick, clear, expand and collapse every node; the count
    // follows the ticks. The lower tree's buttons show with the talkgroup tree only.
    void treeButtons_data() {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QStringList>("buttons"); // tick, clear, expand, collapse
        QTest::newRow("upper tree")
            << true << QStringList{"Command1_0", "Command1_1", "Command1_4", "Command1_5"};
        QTest::newRow("lower tree")
            << false << QStringList{"Command1_2", "Command1_3", "Command1_6", "Command1_7"};
    }
    void treeButtons() {
        QFETCH(bool, upper);
        QFETCH(QStringList, buttons);
        WindowCase c(false);
        state().modelnumber = 96;
        ImportWindow* w = c.open();
        w->browser().set_time_scale(kScale);
        ImportBrowser& b = w->browser();
        TreeModel& tree = upper ? b.tv1 : b.tv2;
        const QString prefix = QLatin1String(upper ? kFrequencyKeyPrefix : kTalkgroupKeyPrefix);
        QStandardItem* parent =
            tree_add_node(tree, nullptr, QStringLiteral("cat1"), QStringLiteral("Category"));
        for (int i = 1; i <= 3; ++i)
            tree_add_node(tree, parent, prefix + QString::number(i), QStringLiteral("node"));
        b.view_type = qint16(upper ? ViewKind::Conventional : ViewKind::TrunkSystems);
        b.selected_view = b.view_type;
        emit b.changed();
        QStringList captions;
        for (const QString& name : buttons) {
            auto* button = child<QPushButton>(w, name);
            QVERIFY2(button, qPrintable(name));
            QVERIFY(button->isVisible());
            captions << button->text();
        }
        const QStringList expected =
            upper ? QStringList{"Select All", "Unselect All", "Expand", "Collapse"}
                  : QStringList{"Select All", "Unselect All", "Exp.", "Coll."};
        QCOMPARE(captions, expected);
        auto* view = child<QTreeView>(w, upper ? "TV1" : "tv2");
        auto* count = child<QLabel>(w, "Label3");
        QTest::mouseClick(child<QPushButton>(w, buttons[0]), Qt::LeftButton);
        QCOMPARE(parent->checkState(), Qt::Checked);
        QCOMPARE(parent->child(2)->checkState(), Qt::Checked);
        QTRY_COMPARE(count->text(), QStringLiteral("3 / 3"));
        QTest::mouseClick(child<QPushButton>(w, buttons[1]), Qt::LeftButton);
        QCOMPARE(parent->child(0)->checkState(), Qt::Unchecked);
        QTRY_COMPARE(count->text(), QStringLiteral("0 / 3"));
        view->collapseAll();
        QTest::mouseClick(child<QPushButton>(w, buttons[2]), Qt::LeftButton);
        QVERIFY(view->isExpanded(parent->index()));
        QTest::mouseClick(child<QPushButton>(w, buttons[3]), Qt::LeftButton);
        QVERIFY(!view->isExpanded(parent->index()));
        // the talkgroup tree's buttons go with the talkgroup tree
        b.selected_view = int(ViewKind::Agencies);
        emit b.changed();
        QCOMPARE(child<QPushButton>(w, buttons[0])->isVisible(), upper);
    }

    // "Find Free Qkey" writes the first free quick key; with all in use the box keeps its key.
    void findFreeQkey_data() {
        QTest::addColumn<int>("in_use"); // keys 0 .. in_use - 1 taken
        QTest::addColumn<QString>("shown");
        QTest::newRow("none in use") << 0 << "0";
        QTest::newRow("0 and 1 in use") << 2 << "2";
        QTest::newRow("all in use") << kQuickKeys << "7";
    }
    void findFreeQkey() {
        QFETCH(int, in_use);
        QFETCH(QString, shown);
        WindowCase c(false);
        state().modelnumber = 396;
        model_profile().modelnumber2 = 1396;
        ImportWindow* w = c.open();
        for (int k = 0; k < in_use; ++k)
            w->qkey_table[std::size_t(k)] = QStringLiteral("1");
        auto* keys = child<QComboBox>(w, "Combo8");
        keys->setCurrentIndex(keys->findText(QStringLiteral("7")));
        auto* find = child<QPushButton>(w, "Command24");
        QVERIFY(find->isVisible());
        QTest::mouseClick(find, Qt::LeftButton);
        QCOMPARE(keys->currentText(), shown);
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList());
    }

    // The user-name box's tool tip: its text, " #:" and its length.
    void userNameToolTip() {
        WindowCase c(false);
        ImportWindow* w = c.open();
        auto* user = child<QLineEdit>(w, "UNameTxt");
        QTest::keyClicks(user, QStringLiteral("abc"));
        QCOMPARE(user->toolTip(), QStringLiteral("abc #:3"));
        user->selectAll();
        QTest::keyClick(user, Qt::Key_Backspace);
        QCOMPARE(user->toolTip(), QStringLiteral(" #:0"));
    }

    // A country chosen after the log-in: "Reading States for Country ...", then the request
    // for a state.
    void countryChoiceAsksForTheState() {
        WindowCase c;
        ImportWindow* w = c.open();
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        c.statuses.clear();
        QTest::keyClick(child<QComboBox>(w, "cmb_country"), Qt::Key_Down); // Canada
        QCOMPARE(c.statuses,
                 (QStringList{"Reading States for Country Canada", "Please select State."}));
        QCOMPARE(child<QLabel>(w, "lbl_status")->text(), QStringLiteral("Please select State."));
        QCOMPARE(child<QComboBox>(w, "CboState")->currentText(), QLatin1String(kStateListPrompt));
    }

    // On a 1024 x 768 screen the window opens whole: no widget shorter than its text, none
    // over another, in every model's layout and with the talkgroup tree and its buttons.
    void fitsA1024By768Screen_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("model2");
        QTest::newRow("100") << 100 << 1100;
        QTest::newRow("96, trunked") << 96 << 1250;
        QTest::newRow("245") << 245 << 1245;
        QTest::newRow("396") << 396 << 1396;
        QTest::newRow("0") << 0 << 1500;
    }
    void fitsA1024By768Screen() {
        QFETCH(int, model);
        QFETCH(int, model2);
        WindowCase c(false);
        state().modelnumber = qint16(model);
        model_profile().modelnumber2 = qint16(model2);
        for (int bank = 0; bank < 10; ++bank) // as a new memory names them
            document().bank_names[std::size_t(bank)] = u"Bank %1"_qs.arg(bank + 1);
        ImportWindow* w = c.open();
        ImportBrowser& b = w->browser();
        b.county_position = {QStringLiteral("34.05"), QStringLiteral("-118.25"),
                             QStringLiteral("25")};
        b.zip_labels = {QStringLiteral("34.0522"), QStringLiteral("-118.2437"),
                        QStringLiteral("Los Angeles")};
        b.selected_view = int(model == 100 ? ViewKind::Conventional : ViewKind::TrunkSystems);
        emit b.changed();
        const QSize screen(1024, 768);
        QApplication::processEvents();
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
        // "Import In Bank:" shows each entry whole, whatever the banks are named
        auto* banks = child<QComboBox>(w, "Combo7");
        const auto check_bank_entries = [banks] {
            for (int i = 0; i < banks->count(); ++i) {
                QStyleOptionComboBox option;
                option.initFrom(banks);
                option.currentText = banks->itemText(i);
                const QRect field = banks->style()->subControlRect(
                    QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, banks);
                QVERIFY2(
                    field.width() >= banks->fontMetrics().horizontalAdvance(banks->itemText(i)),
                    qPrintable(banks->itemText(i) + u" is cut at %1 px"_qs.arg(banks->width())));
            }
        };
        for (const QSize size : {w->size(), screen}) { // the first size, then the screen's
            w->resize(size);
            QApplication::processEvents();
            check_bank_entries();
            for (QWidget* widget : w->findChildren<QWidget*>()) {
                if (!widget->isVisible() || widget->isWindow()) continue;
                const QString name =
                    widget->objectName() + u' ' + widget->metaObject()->className();
                if (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget))
                    QVERIFY2(widget->width() >= widget->minimumSizeHint().width(),
                             qPrintable(name + QStringLiteral(" is clipped")));
                if (!widget->parentWidget()->layout() ||
                    widget->parentWidget()->layout()->indexOf(widget) < 0)
                    continue;
                for (QWidget* other : widget->parentWidget()->findChildren<QWidget*>(
                         QString(), Qt::FindDirectChildrenOnly))
                    if (other != widget && other->isVisible() &&
                        widget->parentWidget()->layout()->indexOf(other) >= 0)
                        QVERIFY2(
                            !widget->geometry().intersects(other->geometry()),
                            qPrintable(name + QStringLiteral(" overlaps ") + other->objectName()));
            }
        }
        if (model == 96) QVERIFY(w->grab().save(build_file(u"import-1024.png")));
    }

    // The filter pages at 1024 x 768: every box with its counter beside it (the nearest
    // control right of the box in its row), and the boxes, counters and the page's buttons in
    // view without scrolling.
    void filterPagesShowEachBoxWithItsCounter_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Service Tags")
            << int(ImportTab::ServiceTags) << "service"
            << "svc_count_" << 40 << QStringList{"Command15_1", "Command15_2", "Command16_1"}
            << "import-service-tags.png";
        QTest::newRow("TG Filters")
            << int(ImportTab::TgFilters) << "tfilter"
            << "Label12_" << 6 << QStringList{"Command15_0", "Re", "Command16_0"}
            << "import-tg-filters.png";
    }
    void filterPagesShowEachBoxWithItsCounter() {
        QFETCH(int, tab);
        QFETCH(QString, box);
        QFETCH(QString, counter);
        QFETCH(int, boxes);
        QFETCH(QStringList, buttons);
        QFETCH(QString, picture);
        WindowCase c(false);
        state().modelnumber = 96;
        model_profile().modelnumber2 = 1250;
        ImportWindow* w = c.open();
        w->resize(1024, 768);
        w->tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        auto* area = qobject_cast<QScrollArea*>(w->tabs()->currentWidget());
        QVERIFY(area);
        QWidget* viewport = area->viewport();
        const auto in_view = [viewport](QWidget* widget) {
            return widget->isVisible() &&
                   viewport->rect().contains(
                       QRect(widget->mapTo(viewport, QPoint(0, 0)), widget->size()));
        };
        QList<QWidget*> controls;
        for (int i = 0; i < boxes; ++i)
            controls << child<QCheckBox>(w, qPrintable(box + QString::number(i)))
                     << child<QLabel>(w, qPrintable(counter + QString::number(i)));
        for (int i = 0; i < boxes; ++i) {
            QWidget* b = controls[2 * i];
            QWidget* count = controls[2 * i + 1];
            QVERIFY2(in_view(b) && in_view(count),
                     qPrintable(b->objectName() + u" out of view"_qs));
            const QPoint at = b->mapTo(viewport, QPoint(0, b->height() / 2));
            QWidget* beside = nullptr;
            for (QWidget* other : controls) {
                const QRect r(other->mapTo(viewport, QPoint(0, 0)), other->size());
                if (other != b && r.left() > at.x() && r.top() <= at.y() && r.bottom() >= at.y() &&
                    (!beside || r.left() < beside->mapTo(viewport, QPoint(0, 0)).x()))
                    beside = other;
            }
            QVERIFY2(beside == count, qPrintable(b->objectName() + u" has beside it "_qs +
                                                 (beside ? beside->objectName() : u"nothing"_qs)));
        }
        for (const QString& name : buttons)
            QVERIFY2(in_view(child<QPushButton>(w, qPrintable(name))),
                     qPrintable(name + u" out of view"_qs));
        QVERIFY(w->grab().save(build_file(picture)));
    }

    // The expiry date stands after its caption, and the File menu sets "Exit" apart.
    void expiryAndFileMenu() {
        WindowCase c;
        ImportWindow* w = c.open();
        w->resize(1024, 768);
        QTRY_VERIFY_WITH_TIMEOUT(w->session().logged_in && !w->session().login_running(), 10000);
        QApplication::processEvents();
        auto* caption = child<QLabel>(w, "Label1_17");
        auto* date = child<QLabel>(w, "Label2_12");
        QCOMPARE(caption->text(), u"Subscription expires on:"_qs);
        QCOMPARE(date->text(), u"12-31-2030"_qs);
        QVERIFY(caption->isVisible() && date->isVisible());
        QVERIFY(caption->geometry().right() < date->geometry().left());
        QVERIFY(qAbs(caption->geometry().center().y() - date->geometry().center().y()) < 4);
        QStringList file;
        for (QAction* a : w->findChild<QMenuBar*>()->actions().first()->menu()->actions())
            file << (a->isSeparator() ? u"-"_qs : a->text());
        QCOMPARE(file, (QStringList{u"&Load XML File"_qs, u"&Save XML File"_qs,
                                    u"Vie&w XML File"_qs, u"-"_qs, u"E&xit"_qs}));
    }

    void resetControlsEmptiesTheCounty() {
        WindowCase c(false);
        ImportWindow* w = c.open();
        rr_county_data().county.ctid = 55;
        rr_county_data().county.countyName = QStringLiteral("Kern");
        w->session().expiry_text = QStringLiteral("12-31-2030");
        w->ResetControls();
        QCOMPARE(rr_county_data().county.ctid, 0);
        QCOMPARE(rr_county_data().county.countyName, QString());
        QCOMPARE(rr_county_data().county.countyHeader, QStringLiteral("0"));
        QCOMPARE(rr_county_data().county.cats.size(), 1);
        QCOMPARE(w->session().expiry_text, QString());
    }
};

QTEST_MAIN(TestImportWindow)
#include "tst_import_window.moc"
