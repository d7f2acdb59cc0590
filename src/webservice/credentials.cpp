#include "webservice/credentials.h"

#include "core/services.h"
#include "webservice/exchange_gate.h"
#include "webservice/rr_settings_notifier.h"
#include "webservice/soap_client.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace qurel::webservice {

namespace {

constexpr char kService[] = "Qurel web service";

std::shared_ptr<CredentialStore>& installed() {
    static std::shared_ptr<CredentialStore> store = std::make_shared<KeychainStore>();
    return store;
}

bool g_notice_shown = false;

// The log-in of this run, in memory only.
struct RunLogin {
    QString user, password;
};
RunLogin& run_login() {
    static RunLogin login;
    return login;
}

CredentialStore::Status status_of(QKeychain::Error e) {
    switch (e) {
    case QKeychain::NoError:
        return CredentialStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return CredentialStore::Status::NotFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return CredentialStore::Status::Unavailable;
    default:
        return CredentialStore::Status::Failed;
    }
}

// Runs a keychain job to its end, or until its time is up.
CredentialStore::Status run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(KeychainStore::kTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished ? status_of(job.error()) : CredentialStore::Status::NoAnswer;
}

} // namespace

CredentialStore::Status KeychainStore::read(const QString& user, QString& password) {
    QKeychain::ReadPasswordJob job{QLatin1String(kService)};
    job.setKey(user);
    const Status s = run(job);
    if (s == Status::Ok) password = job.textData();
    return s;
}

CredentialStore::Status KeychainStore::write(const QString& user, const QString& password) {
    QKeychain::WritePasswordJob job{QLatin1String(kService)};
    job.setKey(user);
    job.setTextData(password);
    return run(job);
}

CredentialStore::Status KeychainStore::remove(const QString& user) {
    QKeychain::DeletePasswordJob job{QLatin1String(kService)};
    job.setKey(user);
    return run(job);
}

CredentialStore& credential_store() { return *installed(); }

void set_credential_store(std::shared_ptr<CredentialStore> store) {
    installed() = store ? std::move(store) : std::make_shared<KeychainStore>();
    forget_run_login();
}

bool remember_password(const QString& user, const QString& password) {
    if (user.isEmpty()) return false;
    const LocalWait wait; // the keychain's: a close asked for meanwhile waits for it
    const CredentialStore::Status s = password.isEmpty() ? credential_store().remove(user)
                                                         : credential_store().write(user, password);
    // Without a keychain service the keychain layer reports either kind of failure.
    const bool not_kept =
        s != CredentialStore::Status::Ok && s != CredentialStore::Status::NotFound;
    if (not_kept && !password.isEmpty() && !g_notice_shown) {
        g_notice_shown = true;
        prompter().message(QLatin1String(kNoKeychainMessage));
    }
    return s == CredentialStore::Status::Ok && !password.isEmpty();
}

QString recall_password(const QString& user) {
    if (user.isEmpty()) return QString();
    if (user == run_login().user) return run_login().password;
    QString password;
    const LocalWait wait;
    if (credential_store().read(user, password) != CredentialStore::Status::Ok) return QString();
    return password;
}

void keep_run_login(const QString& user, const QString& password) {
    if (user.isEmpty() || password.isEmpty()) return;
    run_login() = RunLogin{user, password};
    emit rr_settings_notifier().login_kept(user);
}

QString run_login_user() { return run_login().user; }

void forget_run_login() { run_login() = RunLogin{}; }

void forget_account(QStringList users) {
    WebService& c = ws();
    users << c.rr_user << run_login().user;
    users.removeAll(QString());
    users.removeDuplicates();
    forget_run_login();
    c.rr_user.clear();
    c.rr_password.clear();
    emit rr_settings_notifier().login_forgotten();
    // The keychain last: a close during its waits waits for all of them, and finds nothing
    // left to write back.
    QStringList not_removed;
    {
        const LocalWait wait;
        for (const QString& user : users) {
            const CredentialStore::Status s = credential_store().remove(user);
            if (s == CredentialStore::Status::Failed || s == CredentialStore::Status::NoAnswer)
                not_removed << user;
        }
    }
    if (!not_removed.isEmpty())
        prompter().message(
            QString::fromLatin1(kNotRemovedMessage).arg(not_removed.join(QStringLiteral(", "))));
}

void reset_credential_notice() { g_notice_shown = false; }

} // namespace qurel::webservice
