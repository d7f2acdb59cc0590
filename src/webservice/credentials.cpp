#include "webservice/credentials.h"

#include "core/services.h"
#include "webservice/exchange_gate.h"
#include "webservice/rr_settings_notifier.h"
#include "webservice/soap_client.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <qt6keychain/keychain.h>

namespace qurel::webservice {

namespace {

constexpr char kService[] = "Qurel web service";
// A look-up of what the Secret Service keeps asks the user nothing and answers at once; the
// wait holds everything back, so it is short.
constexpr int kSearchTimeoutMs = 2000;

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

} // namespace

// The log-in starts of the windows open now.
struct LoginStarts {
    static QList<LoginStart*>& all() {
        static QList<LoginStart*> starts;
        return starts;
    }
    // The keychain keeps password for user now ("" where it keeps none).
    static void keychain_holds(const QString& user, const QString& password) {
        for (LoginStart* start : std::as_const(all()))
            if (start->user_ == user) start->password_ = password;
    }
};

CredentialStore::Status CredentialStore::holds(const QString&) { return Status::Unavailable; }

KeychainStore::KeychainStore(Starter start, int timeout_ms)
    : start_(start ? std::move(start) : Starter([](QKeychain::Job& job) { job.start(); })),
      timeout_ms_(timeout_ms) {}

// Waits for a job until it finishes or the time is up. The job deletes itself once it has
// finished, so that an answer after the wait gave up still reaches a live job; take reads what
// a job that finished in time holds.
CredentialStore::Status KeychainStore::run(QKeychain::Job* job,
                                           const std::function<void(QKeychain::Job&)>& take) {
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop loop;
    std::optional<Status> status;
    // The loop is the receiver: once the wait gives up, the answer reaches nothing of it.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        status = status_of(done->error());
        if (*status == Status::Ok && take) take(*done);
        loop.quit();
    });
    QTimer::singleShot(timeout_ms_, &loop, &QEventLoop::quit);
    const LocalWait wait;
    start_(*job);
    if (!status) loop.exec(wait.flags());
    return status.value_or(Status::NoAnswer);
}

CredentialStore::Status KeychainStore::read(const QString& user, QString& password) {
    auto* job = new QKeychain::ReadPasswordJob(QLatin1String(kService));
    job->setKey(user);
    return run(job, [&password](QKeychain::Job& done) {
        password = static_cast<QKeychain::ReadPasswordJob&>(done).textData();
    });
}

CredentialStore::Status KeychainStore::write(const QString& user, const QString& password) {
    auto* job = new QKeychain::WritePasswordJob(QLatin1String(kService));
    job->setKey(user);
    job->setTextData(password);
    return run(job);
}

CredentialStore::Status KeychainStore::remove(const QString& user) {
    auto* job = new QKeychain::DeletePasswordJob(QLatin1String(kService));
    job->setKey(user);
    return run(job);
}

CredentialStore::Status KeychainStore::holds(const QString& user) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return Status::Unavailable;
    static const QMetaType registered = qDBusRegisterMetaType<QMap<QString, QString>>();
    Q_UNUSED(registered);
    QDBusMessage search = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    // the attributes QtKeychain gives the entries it keeps in a Secret Service
    const QMap<QString, QString> attributes{
        {QStringLiteral("xdg:schema"), QStringLiteral("org.qt.keychain")},
        {QStringLiteral("server"), QLatin1String(kService)},
        {QStringLiteral("user"), user}};
    search << QVariant::fromValue(attributes);
    const QDBusMessage reply = bus.call(search, QDBus::Block, kSearchTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return Status::Unavailable;
    const auto unlocked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(0));
    const auto locked = qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().at(1));
    return unlocked.isEmpty() && locked.isEmpty() ? Status::NotFound : Status::Ok;
}

CredentialStore& credential_store() { return *installed(); }

void set_credential_store(std::shared_ptr<CredentialStore> store) {
    installed() = store ? std::move(store) : std::make_shared<KeychainStore>();
    forget_run_login();
}

namespace {

// Removes the password of user and looks whether the keychain still keeps it: a locked
// keychain reports a removal it did not make, and a read of the entry "not found". Where the
// store cannot tell, a read decides; a keychain that cannot be reached at all (QtKeychain
// reports a failure, not a missing service, where no session bus runs) keeps nothing a later
// start could recall either.
bool password_gone(const QString& user) {
    using Status = CredentialStore::Status;
    const Status removed = credential_store().remove(user);
    if (removed == Status::NoAnswer) return false;
    switch (credential_store().holds(user)) {
    case Status::Ok:
        return false;
    case Status::NotFound:
        return true;
    default:
        break;
    }
    QString still;
    switch (credential_store().read(user, still)) {
    case Status::NotFound:
        return true;
    case Status::Unavailable:
    case Status::Failed:
        return removed != Status::Ok; // unreachable for both, or it went and then failed
    default:
        return false; // still there, or no answer
    }
}

} // namespace

bool remember_password(const QString& user, const QString& password) {
    if (user.isEmpty()) return false;
    if (password.isEmpty()) {
        remove_passwords({user});
        return false;
    }
    CredentialStore::Status s;
    {
        const LocalWait wait; // the keychain's: a close asked for meanwhile waits for it
        s = credential_store().write(user, password);
    }
    if (s == CredentialStore::Status::Ok) LoginStarts::keychain_holds(user, password);
    if (s != CredentialStore::Status::Ok && !g_notice_shown) {
        g_notice_shown = true;
        prompter().message(QLatin1String(
            s == CredentialStore::Status::NoAnswer ? kKeychainLateMessage : kNoKeychainMessage));
    }
    return s == CredentialStore::Status::Ok;
}

bool remove_passwords(const QStringList& users) {
    QStringList left;
    {
        const LocalWait wait;
        for (const QString& user : users)
            if (password_gone(user))
                LoginStarts::keychain_holds(user, QString());
            else
                left << user;
    }
    if (!left.isEmpty())
        prompter().message(
            QString::fromLatin1(kNotRemovedMessage).arg(left.join(QStringLiteral(", "))));
    return left.isEmpty();
}

namespace {

// Why the keychain did not give a password it keeps, or "" where it gave it or keeps none.
QString read_password(const QString& user, QString& password) {
    using Status = CredentialStore::Status;
    const LocalWait wait;
    switch (credential_store().read(user, password)) {
    case Status::Ok:
        return QString();
    case Status::NoAnswer:
        return QStringLiteral("it did not answer in time (it may be waiting for you to unlock it)");
    case Status::Failed:
        return QStringLiteral("it refused to give it");
    case Status::NotFound: // a locked keychain answers so once the user declines to unlock it
        if (credential_store().holds(user) == Status::Ok) return QStringLiteral("it is locked");
        return QString();
    case Status::Unavailable:
        break;
    }
    return QString();
}

} // namespace

QString recall_password(const QString& user) {
    if (user.isEmpty()) return QString();
    if (user == run_login().user) return run_login().password;
    QString password;
    const LocalWait wait;
    if (credential_store().read(user, password) != CredentialStore::Status::Ok) return QString();
    return password;
}

QString recall_password_or_tell(const QString& user) {
    if (user.isEmpty()) return QString();
    if (user == run_login().user) return run_login().password;
    QString password;
    const QString why = read_password(user, password);
    if (why.isEmpty()) return password;
    prompter().message(QString::fromLatin1(kPasswordNotGivenMessage).arg(user, why));
    return QString();
}

void keep_login_change(const QString& start_user, const QString& start_password,
                       const QString& user, const QString& password) {
    if (user.isEmpty() || (user == start_user && password == start_password)) return;
    if (!password.isEmpty())
        remember_password(user, password);
    else if (user == start_user) // the user emptied the box that showed the password
        remove_passwords({user});
}

LoginStart::LoginStart() { LoginStarts::all().append(this); }

LoginStart::~LoginStart() { LoginStarts::all().removeAll(this); }

void LoginStart::hold(const QString& user, const QString& password) {
    user_ = user;
    password_ = password;
    held_ = true;
}

void LoginStart::keep(const QString& user, const QString& password) const {
    if (held_) keep_login_change(user_, password_, user, password);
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
    remove_passwords(users);
}

void reset_credential_notice() { g_notice_shown = false; }

} // namespace qurel::webservice
