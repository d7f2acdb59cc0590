/*
 * Keeps the search window's connection: it loads the account, logs in after a short delay and then
 * asks for the search if a frequency was typed. Timers drive the steps, so start leads to log_in,
 * and a successful log_in leads to search_wanted. Status texts given while a SearchRun is alive
 * are also noted in run_, and the outermost run decides on its end which text stays.
 */
#include "rrsearch/search_session.h"

#include "core/program_state.h"
#include "core/services.h"
#include "rrimport/endpoint_choice.h"
#include "rrimport/import_session.h"
#include "webservice/credentials.h"
#include "webservice/exchange_gate.h"
#include "webservice/rr_account.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_settings.h"
#include "webservice/rr_settings_notifier.h"
#include "webservice/soap_client.h"

#include <QScopeGuard>
#include <utility>

namespace qurel::rrsearch {

namespace {

// The product is cut to a whole number and held at 1 or more: 500 ms scaled by 0.001 would give 0
// and becomes 1.
int scaled(int ms, double scale) { return std::max(1, int(ms * scale)); }

QString enter_message(const char* what) {
    return QStringLiteral("Please enter your %1 %2")
        .arg(QLatin1String(kServiceDomain), QLatin1String(what));
}

} // namespace

SearchSession::SearchSession(QObject* parent) : QObject(parent) {
    for (CallTimer* t : {&login_timer, &search_timer})
        t->setSingleShot(true);
    set_time_scale(1.0);
    // The told flag is read and cleared only when no user is set. It therefore silences one tick;
    // a later one reaches log_in and shows its message.
    connect(&login_timer, &CallTimer::tick, this, [this] {
        // the opening said already that no user is stored
        if (login_user.isEmpty() && std::exchange(user_told_, false)) return;
        log_in();
    });
    connect(&search_timer, &CallTimer::tick, this, &SearchSession::search_wanted);
    connect(&rr_settings_notifier(), &RrSettingsNotifier::login_forgotten, this,
            &SearchSession::forget_login);
}

SearchSession::~SearchSession() { stop(); }

// A run opened inside another finds run_ already set and leaves it alone. Only the outermost run
// creates that record and speaks at the end.
SearchRun::SearchRun(SearchSession& s) : s_(s), chain_(&s), outermost_(!s.run_) {
    if (outermost_) s_.run_ = SearchSession::Run{&chain_, std::nullopt, 0};
}

SearchRun::~SearchRun() {
    if (!outermost_) return;
    // run_ is emptied before anything is shown, so handlers of changed() no longer find a run in
    // progress.
    const SearchSession::Run run = *std::exchange(s_.run_, std::nullopt);
    const int failures = chain_.failures();
    // Asked here because chain_ is a member and still exists while the destructor body runs.
    const bool cancelled = exchange_chain_cancelled();
    // The word wins over a failure only if no call failed after it. A word given at 1 failure
    // stands if the run ends with 1, but with 2 the last failure is shown instead.
    if (cancelled)
        s_.show(QLatin1String(kCallCancelled));
    else if (failures > 0 && !(run.word && run.failures_at_word == failures))
        s_.show(QLatin1String(kCallFailed) + chain_.last_failure());
    else if (run.word)
        s_.show(*run.word);
    else if (s_.progress_ || s_.status_failed_)
        s_.show(QStringLiteral("Done"));
    // Kept for the next run: if that one succeeds without a word of its own, "Done" replaces the
    // old failure text.
    s_.status_failed_ = cancelled || failures > 0;
}

void SearchSession::set_time_scale(double scale) {
    login_timer.setInterval(scaled(kLoginDelayMs, scale));
    search_timer.setInterval(scaled(kSearchDelayMs, scale));
}

void SearchSession::show(const QString& text) {
    status_ = text;
    progress_ = false;
    emit changed();
}

// Outside a run there is no end to weigh the text, so it counts as current and clears the failure
// mark at once.
void SearchSession::set_status(const QString& text) {
    show(text);
    if (run_) {
        run_->word = text;
        run_->failures_at_word = run_->chain->failures();
    } else {
        status_failed_ = false;
    }
}

void SearchSession::show_progress(const QString& text) {
    show(text);
    // Set after show, which clears the flag.
    progress_ = true;
}

bool SearchSession::load_account() {
    login_user = get_rr_setting(QStringLiteral("user"), QString());
    if (login_user.isEmpty()) login_user = run_login_user(); // not stored yet: the window is open
    login_pass = login_user.isEmpty() ? QString() : recall_password(login_user);
    bool ok = false;
    const qint32 country = get_rr_setting(QStringLiteral("country"), QString()).toInt(&ok);
    // A country setting that is no number leaves country_id as it was.
    if (ok) country_id = country;
    if (!login_user.isEmpty()) return true;
    // said once: the log-in that follows says nothing more of it
    prompter().message(QStringLiteral(
        "Please open Radioreference Import window and enter your username and password."));
    user_told_ = true;
    emit import_window_wanted();
    return false;
}

void SearchSession::start() { login_timer.start(); }

void SearchSession::follow_run_login() {
    // An active timer means a log-in is already on its way, so nothing is reloaded or restarted.
    if (connected_ || logging_in_ || login_timer.isActive()) return;
    // The result is not needed: without a user the timer still starts, and the told flag keeps
    // that tick quiet.
    load_account();
    login_timer.start();
}

void SearchSession::forget_login() {
    // The timers stop first, so no waiting tick acts on the cleared account.
    stop();
    login_user.clear();
    login_pass.clear();
    if (!connected_) return;
    connected_ = false;
    set_status(QStringLiteral("No connection"));
}

void SearchSession::stop() {
    login_timer.stop();
    search_timer.stop();
}

LoginResult SearchSession::log_in() {
    // A second call during a running log-in returns without a message or a change to the status.
    if (logging_in_) return LoginResult::NoConnection;
    if (login_user.isEmpty()) {
        user_told_ = false;
        prompter().message(enter_message("username in the RR import window."));
        emit import_window_wanted();
        return LoginResult::NoUser;
    }
    if (login_pass.isEmpty()) { // no keychain keeps it, and no log-in of this run
        prompter().message(QLatin1String(kHowToLogIn));
        emit import_window_wanted();
        return LoginResult::NoPassword;
    }
    WebService& c = ws();
    const QString refusal = endpoint_refusal(c.soap_endpoint);
    if (!refusal.isEmpty()) {
        set_status(refusal);
        return LoginResult::UnsafeEndpoint;
    }
    // Checked before the user and password are written to the shared service object.
    if (c.busy) { // another call runs: nothing of it is touched
        set_status(QStringLiteral("Another call to the web service is still running."));
        return LoginResult::NoConnection;
    }
    logging_in_ = true;
    // Declared before the run and so destroyed after it: logging_in() is still true while the run
    // shows its closing status.
    const auto done = qScopeGuard([this] { logging_in_ = false; });
    const SearchRun run(*this); // Esc, Cancel or a close breaks off the whole log-in
    // Cleared up front, so each early return below leaves the session unconnected.
    connected_ = false;
    c.rr_user = login_user;
    c.rr_password = login_pass;
    // Lowered before INITSOAP, so the flag of an earlier log-in does not stand while the
    // description is loaded.
    c.soap_ready = kFalse;
    c.soap_ready = INITSOAP() ? kTrue : kFalse;
    if (!c.soap_ready) {
        set_status(QStringLiteral("Error, can not load WSDL file. Check firewall settings."));
        return LoginResult::NoDescription;
    }
    emit busy_changed(true);
    const bool answered = getUserData();
    // Sent before the answer is judged, so both outcomes end the busy state.
    emit busy_changed(false);
    if (!answered) {
        set_status(QStringLiteral("Error, can't read user data from RR server."));
        return LoginResult::UserDataFailed;
    }
    const QString expiry = rr_account().user.subExpireDate;
    // An answer alone is not enough; the log-in counts only when the account carries an expiry
    // text.
    connected_ = !expiry.isEmpty();
    if (!connected_) {
        prompter().ask(QStringLiteral("No Response From Web Service."), QString(),
                       Prompter::Buttons::Ok, Prompter::Icon::Critical);
        set_status(QStringLiteral("No connection"));
        return LoginResult::NoConnection;
    }
    beep();
    set_status(QStringLiteral("Connected. Your subscription expires on: ") + expiry);
    // The search is not run from here. The timer fires once and emits search_wanted after log_in
    // has had time to return.
    if (!typed_freq.isEmpty()) search_timer.start();
    return LoginResult::Connected;
}

QList<ChoiceEntry> SearchSession::country_states() {
    QList<ChoiceEntry> entries;
    if (country_id < 1) return entries;
    show_progress(QStringLiteral("Reading States "));
    if (!getCountryInfo(country_id)) {
        // Given after the failed call, so at the end of a surrounding run this text, which holds
        // the reason, can stand.
        set_status(QStringLiteral("Error, the states could not be read: ") + ws().last_error);
        return entries;
    }
    const RrCountryLists& c = rr_geography().country;
    // The reported count is capped by the real list size. With no states the prompt is left out
    // too, and the progress text stays for a surrounding run to turn into "Done".
    const qsizetype n = std::min<qsizetype>(c.stateCount, c.stateList.size());
    if (n < 1) return entries;
    set_status(QStringLiteral("Please select State."));
    entries << ChoiceEntry{QLatin1String(kCountryStatePrompt), -1};
    for (qsizetype i = 0; i < n; ++i)
        entries << ChoiceEntry{c.stateList[i].code + QStringLiteral(" / ") + c.stateList[i].name,
                               c.stateList[i].id};
    return entries;
}

} // namespace qurel::rrsearch
