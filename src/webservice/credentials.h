// The web-service password kept in the desktop's keychain: never in the settings file, never
// in a log. Where no keychain service runs the password is not remembered from one run to the
// next; the log-in typed in the import window is kept in memory for the rest of the run.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace QKeychain {
class Job;
}

namespace qurel::webservice {

class CredentialStore {
public:
    enum class Status {
        Ok,
        NotFound,    // nothing stored for this user
        Unavailable, // no keychain service runs
        Failed,      // the keychain refused or failed
        NoAnswer,    // the keychain did not answer in time
    };
    virtual ~CredentialStore() = default;
    virtual Status read(const QString& user, QString& password) = 0;
    virtual Status write(const QString& user, const QString& password) = 0;
    virtual Status remove(const QString& user) = 0;
    // Whether an entry for user is kept, locked or not, without asking the user anything: Ok
    // or NotFound, else the store cannot tell (Unavailable, the default).
    virtual Status holds(const QString& user);
};

// The desktop keychain through QtKeychain (Secret Service, KWallet ...), without any
// plain-text fallback. A request waits at most the time-out; the keychain may answer much
// later (while it asks the user for its own password), so each request lives until it has
// finished, and a late answer is dropped.
class KeychainStore final : public CredentialStore {
public:
    // How long a keychain request may take before it counts as not answered.
    static constexpr int kTimeoutMs = 10000;
    // Starts a request: QKeychain's own start, unless a test plays the keychain (it ends the
    // request with the job's emitFinished... when it likes).
    using Starter = std::function<void(QKeychain::Job&)>;
    explicit KeychainStore(Starter start = {}, int timeout_ms = kTimeoutMs);
    Status read(const QString& user, QString& password) override;
    Status write(const QString& user, const QString& password) override;
    Status remove(const QString& user) override;
    // Asks the desktop's Secret Service which entries it keeps (a locked keychain answers a
    // read "not found" once the user declines to unlock it, and a removal "done").
    Status holds(const QString& user) override;

private:
    Status run(QKeychain::Job* job, const std::function<void(QKeychain::Job&)>& take = {});
    Starter start_;
    int timeout_ms_;
};

// The store in use: the keychain, unless a test installed another. Installing a store also
// forgets the run's log-in (each test starts as a new run).
CredentialStore& credential_store();
void set_credential_store(std::shared_ptr<CredentialStore> store);

// The message shown once a run when the password cannot be remembered.
inline constexpr char kNoKeychainMessage[] =
    "No keychain service is running: the web service password is not remembered and must be "
    "typed again at the next start.";
// The message shown instead when the keychain did not answer in time.
inline constexpr char kKeychainLateMessage[] =
    "The desktop keychain did not answer in time: it may be waiting for you to unlock it or "
    "to choose its password. The web service password may not be remembered; if it is not, "
    "type it again at the next start.";

// Stores the password of user; where no keychain runs (or it does not answer in time) it says
// so once a run. An empty password removes the stored one (remove_password). True when stored.
bool remember_password(const QString& user, const QString& password);

// Removes the password the keychain keeps for each of users and judges each removal by what
// the keychain holds afterwards: where an entry is still there, or the keychain refused or did
// not answer, it is told once, naming the users (kNotRemovedMessage). True when none is left.
bool remove_passwords(const QStringList& users);

// The password of user: the one of this run's log-in (keep_run_login), else the one the
// keychain keeps, or "" when there is none.
QString recall_password(const QString& user);

// recall_password for a window that shows the password in its box: where the keychain keeps a
// password it cannot give (locked, refused, no answer in time), the user is told
// (kPasswordNotGivenMessage), and "" is returned.
QString recall_password_or_tell(const QString& user);

// The message when the keychain keeps a password it did not give: %1 the user, %2 why.
inline constexpr char kPasswordNotGivenMessage[] =
    "The desktop keychain did not give the web service password of %1: %2. The password box "
    "is left empty and the stored password is kept; type the password to log in.";

// What a window's close keeps of the log-in its boxes showed at its start and show now: a
// password typed is stored; the stored one is removed only where the user emptied the box
// that showed it; boxes left as they opened change nothing, so a password the keychain kept
// but could not give at the opening stays where it is.
void keep_login_change(const QString& start_user, const QString& start_password,
                       const QString& user, const QString& password);

// The log-in a window's boxes showed once it started, for its close (keep_login_change). What
// the program changes in the keychain while the window is open moves it: a password removed
// (Clear data) is no longer its start's, so that the same password typed again is stored; a
// password stored is.
class LoginStart {
public:
    LoginStart();
    ~LoginStart();
    LoginStart(const LoginStart&) = delete;
    LoginStart& operator=(const LoginStart&) = delete;

    void hold(const QString& user, const QString& password);
    // keep_login_change from the start to what the boxes show now; nothing before hold (a
    // window closed before it started changed nothing).
    void keep(const QString& user, const QString& password) const;

private:
    friend struct LoginStarts;
    QString user_, password_;
    bool held_ = false;
};

// Keeps the account of a log-in made in the import window in memory until the program ends
// (never on disk, never in a log), and announces it (RrSettingsNotifier::login_kept), so that
// the frequency search can log in where no keychain keeps the password. Empty texts keep
// nothing.
void keep_run_login(const QString& user, const QString& password);
// The user of this run's log-in, or "".
QString run_login_user();
// Forgets this run's log-in (the service refused it).
void forget_run_login();
// Forgets the account wherever the program holds it: this run's log-in and the client's (ws()),
// announced (RrSettingsNotifier::login_forgotten) so that windows drop their copies; then what
// the keychain keeps for each of users, the client's user and the run's (remove_passwords).
void forget_account(QStringList users);

// The message when the keychain may still keep a password: %1 is the users' names.
inline constexpr char kNotRemovedMessage[] =
    "The desktop keychain may still keep the web service password of %1: it did not remove "
    "it, refused or did not answer (a locked keychain leaves it in place). Remove it with the "
    "desktop's password manager, or the program logs in with it again at the next start.";

// Forgets that the "not remembered" message was shown (tests).
void reset_credential_notice();

} // namespace qurel::webservice
