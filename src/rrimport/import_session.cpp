/*
 * Runs the log-in to the web service and keeps the status line, the state list and three timers in
 * step with it. A log-in comes from the user, the automatic timer or the watchdog, and each way
 * ends in log_in, which fetches the account, the lookup lists and the country's states and then
 * starts the keep-alive. Handlers that make calls hold a BusyScope; while one is open, show
 * collects their words in run_, and the outermost scope picks the one that stays. The connection
 * data itself is shared through ws(), so a call running elsewhere also blocks a log-in or a
 * country choice.
 */
#include "rrimport/import_session.h"

#include "core/program_state.h"
#include "core/services.h"
#include "webservice/credentials.h"
#include "webservice/rr_account.h"
#include "webservice/rr_county.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_lookups.h"

#include <QScopeGuard>
#include <utility>

namespace qurel::rrimport {

namespace {

// The lower bound of 1 keeps a small scale from rounding an interval down to 0.
int scaled(int ms, double scale) { return std::max(1, int(ms * scale)); }

// The lookup lists a log-in fetches, in order.
constexpr LookupKind kLoginLookups[] = {LookupKind::TrsFlavor, LookupKind::TrsType,
                                        LookupKind::TrsVoice,  LookupKind::Mode,
                                        LookupKind::Tag,       LookupKind::MetroArea};

} // namespace

BusyScope::BusyScope(ImportSession& s) : s_(s), chain_(&s) {
    // A nested scope only raises the depth. The run and its failure count belong to the outermost
    // scope, so an inner handler neither clears words already given nor ends the busy state.
    if (s_.busy_depth_++ > 0) return;
    s_.run_ = ImportSession::Run{};
    s_.run_.chain = &chain_;
    emit s_.busy_changed(true);
}

BusyScope::~BusyScope() {
    if (--s_.busy_depth_ > 0) return;
    // The failures are counted before run_ is emptied, since the count is reached through
    // run_.chain. With the depth at 0 and run_ empty, the set_status calls below go straight to
    // the line instead of being collected again.
    const int failures = s_.run_failures();
    const ImportSession::Run run = std::exchange(s_.run_, {});
    const bool failed = failures > 0 || exchange_chain_cancelled();
    if (exchange_chain_cancelled())
        s_.set_status(QLatin1String(kCallCancelled));
    else if (failures > 0 && run.final && run.failures_at_final == failures)
        s_.set_status(*run.final);
    else if (failures > 0)
        s_.set_status(QLatin1String(kCallFailed) + chain_.last_failure());
    else if (run.final && run.final_latest)
        s_.set_status(*run.final);
    else if (run.done)
        s_.set_status(*run.done);
    else if (s_.progress_ || s_.status_failed_) // no earlier run's failure outlives this one
        s_.set_status(QStringLiteral("Done"));
    // This must follow the set_status calls above, because show clears the flag when no scope is
    // open.
    s_.status_failed_ = failed;
    emit s_.busy_changed(false);
}

ImportSession::ImportSession(QObject* parent) : QObject(parent) {
    // The timers repeat, so the automatic log-in and the watchdog stop their own timer at the
    // start of their tick to fire once per start.
    for (CallTimer* t : {&auto_login_timer, &watchdog_timer, &keep_alive_timer})
        t->setSingleShot(false);
    set_time_scale(1.0);
    connect(&auto_login_timer, &CallTimer::tick, this, &ImportSession::auto_login_tick);
    connect(&watchdog_timer, &CallTimer::tick, this, &ImportSession::watchdog_tick);
    connect(&keep_alive_timer, &CallTimer::tick, this, &ImportSession::keep_alive_tick);
    ws().login_boxes = this;
}

ImportSession::~ImportSession() {
    stop();
    // Another session may have registered itself since, and its entry must not be removed.
    if (ws().login_boxes == this) ws().login_boxes = nullptr;
}

void ImportSession::set_time_scale(double scale) {
    scale_ = scale;
    auto_login_timer.setInterval(scaled(kAutoLoginMs, scale));
    watchdog_timer.setInterval(scaled(kWatchdogMs, scale));
    keep_alive_timer.setInterval(scaled(kKeepAliveFirstMs, scale));
}

void ImportSession::set_status(const QString& text) { show(text, Word::Final); }

void ImportSession::show_progress(const QString& text) { show(text, Word::Progress); }

void ImportSession::set_done_status(const QString& text) { show(text, Word::Done); }

void ImportSession::show(const QString& text, Word word) {
    // Outside a run any new word replaces what an earlier failed run left, so the next scope need
    // not overwrite it with "Done".
    if (busy_depth_ == 0) status_failed_ = false;
    if (busy_depth_ > 0 && word == Word::Final) {
        run_.final = text;
        run_.failures_at_final = run_failures();
        run_.final_latest = true;
    } else if (busy_depth_ > 0 && word == Word::Done) {
        // The word is recorded even when a failure keeps it off the line. Clearing final_latest
        // lets it win over an earlier final word if the run ends without failures.
        run_.done = text;
        run_.final_latest = false;
        if (run_failures() > 0) return; // a failure of the run stays on the line
    }
    status_ = text;
    progress_ = word == Word::Progress;
    emit changed();
}

void ImportSession::clear_credentials() {
    forget_run_login();
    user_text.clear();
    password_text.clear();
    emit credentials_cleared();
    emit changed();
}

void ImportSession::clear_account(const QString& stored_user) {
    stop();
    // The names are copied before the boxes are emptied, because forget_account needs them at the
    // end.
    const QStringList users{user_text, stored_user};
    user_text.clear();
    password_text.clear();
    if (logged_in) {
        logged_in = false;
        set_status(QLatin1String(kSessionEnded));
    }
    emit changed();        // the boxes follow
    forget_account(users); // the keychain last, once no copy is left to write back
}

void ImportSession::arm_auto_login() {
    if (!user_text.isEmpty() && !password_text.isEmpty()) auto_login_timer.start();
}

void ImportSession::stop() {
    for (CallTimer* t : {&auto_login_timer, &watchdog_timer, &keep_alive_timer})
        t->stop();
}

void ImportSession::auto_login_tick() {
    auto_login_timer.stop();
    if (logged_in || login_running_) return; // the user's Connect came first
    // a box emptied meanwhile: the log-in says what is missing, and nothing waits
    if (!user_text.isEmpty() && !password_text.isEmpty()) {
        // The watchdog starts before log_in, which stops it on success, on a cancelled run or when
        // a box is empty. After other failures it runs on and brings the retry.
        watchdog_timer.start();
        show_progress(QStringLiteral("Wait connecting."));
    }
    log_in();
}

// Its tick waits for a running log-in (CallTimer), so that it judges one that has ended
// without an answer, never one that is still waiting for it.
void ImportSession::watchdog_tick() {
    watchdog_timer.stop();
    if (logged_in) return;
    // The timer is stopped above and log_in does not start it, so each start of the watchdog gives
    // at most one retry. The counter runs on across starts: at 9 it still logs in, from 10 on only
    // the error is shown.
    ++login_retries;
    if (login_retries < kWatchdogLimit && !login_running_) {
        log_in();
        return;
    }
    login_retries = std::min(login_retries, 100);
    set_status(QStringLiteral("Error, no response from webservice, check "
                              "firewall/username/password"));
}

// Its failure says nothing, and the next one comes on time.
void ImportSession::keep_alive_tick() {
    keep_alive_timer.setInterval(scaled(kKeepAliveMs, scale_));
    // A tick that finds a call running, progress on the line or the previous keep-alive still out
    // is skipped, not queued; the repeating timer brings the next one.
    if (call_running() || status_red() || (keep_alive_ && keep_alive_->out())) return;
    keep_alive_ = country_info_in_background(this, country);
}

bool ImportSession::probe_local_server() {
    const bool answered = HTML_GETSOURCE(ws().soap_endpoint, QString(), QString());
    double wait = 2.0 * scale_;
    const LocalWait pause; // a wait of the log-in's, as its calls' are
    wait_seconds(wait);
    return answered;
}

void ImportSession::log_in() {
    if (login_running_) return;
    auto_login_timer.stop(); // this is the log-in it would start
    if (ws().busy) return;   // another call runs: nothing of it is touched
    logged_in = false;
    if (user_text.isEmpty() || password_text.isEmpty()) {
        prompter().message(QStringLiteral("Please enter your %1 %2.")
                               .arg(QLatin1String(kServiceDomain),
                                    user_text.isEmpty() ? QStringLiteral("username")
                                                        : QStringLiteral("password")));
        watchdog_timer.stop();
        return;
    }
    // Set before the scope opens, so that whoever hears busy_changed(true) already sees a log-in
    // running.
    login_running_ = true;
    BusyScope busy(*this);
    // Declared after the scope, so it runs first on every return: the chain can still be asked
    // whether it was cancelled, and login_running_ is false before busy_changed(false) goes out.
    const auto done = qScopeGuard([this] {
        if (exchange_chain_cancelled()) { // the user broke the log-in off: no retry either
            logged_in = false;
            watchdog_timer.stop();
        }
        login_running_ = false;
        emit changed();
    });
    WebService& c = ws();
    c.rr_user = user_text;
    c.rr_password = password_text;
    has_credentials = true;
    c.soap_ready = kFalse;
    emit changed();
    c.soap_ready = INITSOAP() ? kTrue : kFalse;
    if (!c.soap_ready) {
        set_status(QStringLiteral("INIT not ok, check firewall settings."));
        return;
    }
    if (c.soap_location == 0) {
        if (!getUserData()) {
            set_status(QStringLiteral("INIT not ok, can't read user data."));
            return;
        }
        expiry_text = rr_account().user.subExpireDate;
        // An answer without an end date does not count as a log-in.
        logged_in = !expiry_text.isEmpty();
        set_done_status(QStringLiteral("Subscription expires on: ") + expiry_text);
    } else if (c.soap_location == 1) {
        logged_in = probe_local_server();
        if (logged_in) { // a word of its own, as the service's log-in has
            expiry_text = QStringLiteral("UnKnown");
            set_done_status(QStringLiteral("Subscription expires on: ") + expiry_text);
        }
    }
    if (!logged_in) {
        if (!exchange_chain_cancelled())
            prompter().ask(QStringLiteral("No Response From Web Service."), QString(),
                           Prompter::Buttons::Ok, Prompter::Icon::Critical);
        return;
    }
    watchdog_timer.stop();
    for (LookupKind kind : kLoginLookups)
        fetch_lookup(kind, 0);
    // The guard takes logged_in back on this path, so no keep-alive may start.
    if (exchange_chain_cancelled()) return;
    keep_alive_timer.setInterval(scaled(kKeepAliveFirstMs, scale_));
    keep_alive_timer.start();
    load_country(country);
    // the frequency search logs in with it where no keychain keeps the password
    keep_run_login(user_text, password_text);
}

void ImportSession::reset_controls() {
    states.clear();
    expiry_text.clear();
    RrCountyRecord& county = rr_county_data().county;
    county = RrCountyRecord{};
    county.countyHeader = QStringLiteral("0");
    emit changed();
}

void ImportSession::reload() {
    if (!ws().rr_user.isEmpty() && !ws().rr_password.isEmpty()) {
        has_credentials = true;
        BusyScope busy(*this);
        ws().soap_ready = INITSOAP() ? kTrue : kFalse;
    }
}

void ImportSession::choose_country(qint32 id) {
    // This test must come before the scope, which itself makes call_running true.
    if (call_running()) return;
    BusyScope busy(*this);
    if (id > 0) {
        const int row = country_index(id);
        show_progress(
            QStringLiteral("Reading States for Country ") +
            (row < 0 ? QString::number(id) : QLatin1String(kCountries[std::size_t(row)].text)));
    }
    load_country(id);
    // The list tells whether the fetch worked: load_country empties it first, and fill_states puts
    // in at least the prompt, even for a country without states.
    if (!states.isEmpty()) set_done_status(QStringLiteral("Please select State."));
}

void ImportSession::load_country(qint32 id) {
    country = id;
    states.clear();
    if (id > 0 && getCountryInfo(id)) fill_states();
    emit changed();
}

void ImportSession::fill_states() {
    const RrCountryLists& c = rr_geography().country;
    states << ChoiceEntry{QLatin1String(kStateListPrompt), -1};
    // The smaller of the announced count and the real list size is the limit, so a count of 5 with
    // 3 entries reads only 3. The id stored with each entry is its position in stateList, not an
    // id of the service.
    const qsizetype n = std::min<qsizetype>(c.stateCount, c.stateList.size());
    for (qsizetype i = 0; i < n; ++i)
        states << ChoiceEntry{c.stateList[i].code + QStringLiteral(" / ") + c.stateList[i].name,
                              qint32(i)};
}

} // namespace qurel::rrimport
