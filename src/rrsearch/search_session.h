// The frequency search window's connection: the stored account, the automatic log-in after
// opening, the search after a log-in, the status line, and the country's state list.
// Headless: the window shows what it holds.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_layout.h"
#include "webservice/call_timer.h"
#include "webservice/exchange_gate.h"

#include <QObject>
#include <optional>

namespace qurel::rrsearch {

inline constexpr int kLoginDelayMs = 500;
inline constexpr int kSearchDelayMs = 250;
inline constexpr char kCountryStatePrompt[] = ">>>  Select State <<<";
// Where the password is not known: the way to log in.
inline constexpr char kHowToLogIn[] =
    "Please enter your RadioReference.com password in the RadioReference Import window "
    "(Internet > RadioReference.com Import) and press Connect. The search then connects by "
    "itself; the password is kept in memory until the program ends.";

// How a log-in ended.
enum class LoginResult {
    NoUser,
    NoPassword,
    UnsafeEndpoint, // the configured address would carry the account unencrypted
    NoDescription,
    UserDataFailed,
    NoConnection, // answered without a subscription end
    Connected,
};

class SearchSession : public QObject {
    Q_OBJECT
public:
    explicit SearchSession(QObject* parent = nullptr);
    ~SearchSession() override;

    // The account: the user from the reader settings, the password from the credential store.
    QString login_user, login_pass;
    qint32 country_id = 0;
    // The frequency box's text: a log-in starts the search only when it holds text.
    QString typed_freq;

    bool connected() const { return connected_; }
    bool logging_in() const { return logging_in_; }
    const QString& status() const { return status_; }
    // A word of the window's: inside a run of calls (SearchRun), the run's own word on what
    // they returned, which its end weighs.
    void set_status(const QString& text);
    // A word of what the window does now ("Reading States "): a run that ends on it ends "Done".
    void show_progress(const QString& text);

    // Reads the account and country; false when no user is stored: it says to open the import
    // window and log in there, and the import window is wanted (the automatic log-in that
    // follows says nothing more of it).
    bool load_account();
    // All waits are multiplied by this (tests make them short).
    void set_time_scale(double scale);
    // Starts the log-in timer.
    void start();
    // A log-in of the import window was kept for the run: unless connected or logging in
    // already, reads the account again and starts the log-in timer.
    void follow_run_login();
    // The account was cleared in the import window: forgets it and is no longer connected.
    void forget_login();
    void stop();
    LoginResult log_in();
    // The states of country_id, prompt first (data -1), each with its state id; empty when
    // there is no country or the call failed.
    QList<ChoiceEntry> country_states();

    // Each tick waits its turn while a wait runs (its own window's calls or another's).
    CallTimer login_timer, search_timer;

signals:
    void changed();
    void busy_changed(bool busy);
    // The user must enter the account in the import window.
    void import_window_wanted();
    // The search timer fired.
    void search_wanted();

private:
    friend class SearchRun;
    // What the running SearchRun needs to say what its calls returned.
    struct Run {
        const ExchangeChain* chain = nullptr;
        std::optional<QString> word; // the handler's own word
        int failures_at_word = 0;    // how many calls had failed when it was given
    };
    void show(const QString& text);

    QString status_;
    bool connected_ = false;
    bool logging_in_ = false;
    bool user_told_ = false; // load_account said that no user is stored
    std::optional<Run> run_;
    bool progress_ = false;      // the status tells of what the window does now
    bool status_failed_ = false; // the status tells of a failed or broken-off run
};

// One run of the search window's calls (a log-in, the states, a search): its exchanges form one
// chain, which Esc, Cancel or the window's close breaks off whole. When it ends, the status says
// what its calls returned, in this order: that they were broken off; that a call failed and why,
// unless the run's own word came after the last failure (and names it); the run's own word;
// "Done" where the status told only of progress, or of an earlier run's failure. So no failure
// outlives a run that succeeded, and no run that failed ends on an older word.
class SearchRun {
public:
    explicit SearchRun(SearchSession& s);
    ~SearchRun();
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

private:
    SearchSession& s_;
    ExchangeChain chain_;
    bool outermost_;
};

} // namespace qurel::rrsearch
