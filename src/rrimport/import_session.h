// The import window's connection: the log-in with its lookup lists, the automatic log-in,
// the one-retry watchdog and the country keep-alive, the status line and the state list.
// Headless: the window shows what it holds and forwards the user's commands.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_layout.h"
#include "webservice/call_timer.h"
#include "webservice/background_call.h"
#include "webservice/exchange_gate.h"
#include "webservice/soap_client.h"

#include <QObject>
#include <QPointer>
#include <optional>

namespace qurel::rrimport {

inline constexpr int kAutoLoginMs = 2000;
inline constexpr int kWatchdogMs = 30000;
inline constexpr int kKeepAliveFirstMs = 60000;
inline constexpr int kKeepAliveMs = 20000;
inline constexpr int kWatchdogLimit = 10;
inline constexpr char kServiceDomain[] = "RadioReference.com";
inline constexpr char kStateListPrompt[] = ">>>  Select State <<<";
// The status after a run of calls that failed, followed by why.
inline constexpr char kCallFailed[] = "The web service call failed: ";
inline constexpr char kSessionEnded[] =
    "The session with the web service ended. Press Connect to log in again.";

class ImportSession : public QObject, public LoginBoxes {
    Q_OBJECT
public:
    explicit ImportSession(QObject* parent = nullptr);
    ~ImportSession() override;

    // The user's boxes.
    QString user_text, password_text, zip_text;
    qint32 country = 1; // the chosen country's id (0: "Select")

    // Window fields.
    bool has_credentials = false;
    bool logged_in = false;
    int login_retries = 0;
    QString expiry_text;       // the account's subscription end, or "UnKnown"
    QList<ChoiceEntry> states; // the state list: the prompt (-1), then positions 0, 1 ...

    const QString& status() const { return status_; }
    // The status line is red while it shows progress (show_progress).
    bool status_red() const { return progress_; }
    bool login_running() const { return login_running_; }
    // A web call or a log-in runs: the location lists and view options are disabled.
    bool call_running() const { return login_running_ || ws().busy || busy_depth_ > 0; }

    // All waits are multiplied by this (tests make them short).
    void set_time_scale(double scale);
    // Arms the automatic log-in when both boxes hold text.
    void arm_auto_login();
    // The Connect button; does nothing while a log-in runs.
    void log_in();
    // The country choice: fetches its states (not while another call runs).
    void choose_country(qint32 id);
    // Empties the browser pane: states, the subscription text, the county record.
    void reset_controls();
    // Settings > database address saved: the connection starts again from the stored account.
    void reload();
    // Stops every timer; nothing fires afterwards.
    void stop();
    // The status line's final word (during a run of calls: the handler's own, which stands).
    void set_status(const QString& text);
    // What the window is doing while its calls run ("Wait ...", in red).
    void show_progress(const QString& text);
    // The handler's word once its calls are done: shown at once, and kept when the run of
    // calls ends only if every call of the run succeeded (BusyScope).
    void set_done_status(const QString& text);

    // Each tick waits its turn while a wait runs (its own window's calls or another's). The
    // keep-alive's call is one nobody waits for (background_call.h): it holds no input, shows
    // nothing, and gives way to every other call.
    CallTimer auto_login_timer, watchdog_timer, keep_alive_timer;

    // Emptied by the client when the service refuses the pair.
    void clear_credentials() override;
    // The user cleared the account: the boxes empty, the connection ends (no timer runs on)
    // and the account is forgotten everywhere, with the keychain's password of the boxes' user
    // and of stored_user.
    void clear_account(const QString& stored_user);

signals:
    void changed();
    void busy_changed(bool busy);
    void credentials_cleared();

private:
    void auto_login_tick();
    void watchdog_tick();
    void keep_alive_tick();
    void load_country(qint32 id);
    void fill_states();
    bool probe_local_server();
    enum class Word {
        Progress,
        Done,
        Final
    };
    void show(const QString& text, Word word);
    friend class BusyScope;

    // What the outermost BusyScope needs to say what its run of calls returned.
    struct Run {
        const ExchangeChain* chain = nullptr; // the run's calls, and those that failed
        std::optional<QString> done;          // set_done_status
        std::optional<QString> final;         // the handler's final word (set_status)
        int failures_at_final = 0;            // how many calls had failed when it was given
        bool final_latest = false;            // no done word came after it
    };
    int run_failures() const { return run_.chain ? run_.chain->failures() : 0; }

    QString status_;
    bool progress_ = false;
    bool status_failed_ = false; // the status tells of a failed or broken-off run
    Run run_;
    bool login_running_ = false;
    int busy_depth_ = 0;
    double scale_ = 1.0;
    QPointer<BackgroundCall> keep_alive_; // the keep-alive's call while it is out
};

// Shows the busy state for its lifetime, whatever way the handler leaves. Its exchanges form
// one chain: when the user breaks one off, the rest end at once. When the outermost scope ends
// the status says what the run's calls returned (its own: another window's never count), in
// this order: that they were broken off; that a call failed and why (or the handler's final
// word given after the last failure, which names it); the handler's final or done word,
// whichever came last; "Done" where only progress was shown. No word of an earlier run is
// left: a run that shows progress ends with a word of its own.
class BusyScope {
public:
    explicit BusyScope(ImportSession& s);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    ImportSession& s_;
    ExchangeChain chain_;
};

} // namespace qurel::rrimport
