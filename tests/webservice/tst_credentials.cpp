#include "support/fakes.h"
#include "webservice/credentials.h"

#include <QHash>
#include <QtTest>

using namespace qurel::webservice;

namespace {

// A keychain in memory; `running` false plays a desktop without a keychain service.
struct FakeKeychain final : CredentialStore {
    QHash<QString, QString> stored;
    bool running = true;
    Status read(const QString& user, QString& password) override {
        if (!running) return Status::Unavailable;
        if (!stored.contains(user)) return Status::NotFound;
        password = stored.value(user);
        return Status::Ok;
    }
    Status write(const QString& user, const QString& password) override {
        if (!running) return Status::Unavailable;
        stored.insert(user, password);
        return Status::Ok;
    }
    Status remove(const QString& user) override {
        if (!running) return Status::Unavailable;
        return stored.remove(user) ? Status::Ok : Status::NotFound;
    }
};

} // namespace

class TestCredentials : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_credential_notice(); }
    void cleanup() { set_credential_store(nullptr); }

    void roundTripThroughTheStore() {
        FakeServices fakes;
        auto keychain = std::make_shared<FakeKeychain>();
        set_credential_store(keychain);
        QVERIFY(recall_password("fan").isEmpty());
        QVERIFY(remember_password("fan", "pa ss,wörd"));
        QCOMPARE(recall_password("fan"), QStringLiteral("pa ss,wörd"));
        QVERIFY(!remember_password("fan", QString())); // forgetting
        QVERIFY(recall_password("fan").isEmpty());
        QVERIFY(!remember_password(QString(), "x")); // no user, nothing stored
        QVERIFY(keychain->stored.isEmpty());
        QVERIFY(fakes.prompter->shown.isEmpty());
    }

    void withoutKeychainTheUserIsToldOnce() {
        FakeServices fakes;
        auto keychain = std::make_shared<FakeKeychain>();
        keychain->running = false;
        QVERIFY(!remember_password("fan", QString())); // forgetting says nothing
        QVERIFY(fakes.prompter->shown.isEmpty());
        set_credential_store(keychain);
        QVERIFY(!remember_password("fan", "secret"));
        QVERIFY(!remember_password("fan", "secret"));
        QCOMPARE(fakes.prompter->texts(), QStringList{QLatin1String(kNoKeychainMessage)});
        QVERIFY(!fakes.prompter->texts().join(u' ').contains("secret"));
        QVERIFY(recall_password("fan").isEmpty());
    }

    // The real desktop keychain, where a service runs (a desktop session, or a test machine
    // with a Secret Service on its session bus). Headless machines usually have none.
    void realKeychainWhereOneRuns() {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no session bus, so no keychain service can run here");
        KeychainStore store;
        const QString user =
            QStringLiteral("qurel-test-%1").arg(QCoreApplication::applicationPid());
        const CredentialStore::Status written = store.write(user, QStringLiteral("kc-test"));
        if (written == CredentialStore::Status::Unavailable ||
            written == CredentialStore::Status::Failed)
            QSKIP("no keychain service (Secret Service or KWallet) answers on the session bus");
        QCOMPARE(written, CredentialStore::Status::Ok);
        QString back;
        QCOMPARE(store.read(user, back), CredentialStore::Status::Ok);
        QCOMPARE(back, QStringLiteral("kc-test"));
        QCOMPARE(store.remove(user), CredentialStore::Status::Ok);
        QCOMPARE(store.read(user, back), CredentialStore::Status::NotFound);
    }
};

QTEST_GUILESS_MAIN(TestCredentials)
#include "tst_credentials.moc"
