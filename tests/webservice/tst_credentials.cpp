#include "support/fakes.h"
#include "webservice/credentials.h"
#include "webservice/soap_client.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QTest>
#include <optional>
#include <qt6keychain/keychain.h>

using namespace qurel::webservice;

namespace {

// A keychain in memory; `running` false plays a desktop without a keychain service, `locked`
// one whose keyring is locked and the user declines to unlock it (as QtKeychain then answers:
// a read finds nothing, a removal is done, and the entry stays).
struct FakeKeychain final : CredentialStore {
    QHash<QString, QString> stored;
    bool running = true;
    bool locked = false;
    std::optional<Status> removal; // what a removal answers, when not what it did
    Status read(const QString& user, QString& password) override {
        if (!running) return Status::Unavailable;
        if (!stored.contains(user) || locked) return Status::NotFound;
        password = stored.value(user);
        return Status::Ok;
    }
    Status write(const QString& user, const QString& password) override {
        if (!running) return Status::Unavailable;
        stored.insert(user, password);
        return Status::Ok;
    }
    Status remove(const QString& user) override {
        if (removal) return *removal;
        if (!running) return Status::Unavailable;
        if (locked) return Status::Ok;
        return stored.remove(user) ? Status::Ok : Status::NotFound;
    }
    Status holds(const QString& user) override {
        if (!running) return Status::Unavailable;
        return stored.contains(user) ? Status::Ok : Status::NotFound;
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

    // Forgetting the account: the run's log-in and the client's go whatever the keychain
    // does; a removal it refuses or does not answer in time is told, naming the user, once.
    void forgettingTellsWhatTheKeychainDidNotRemove_data() {
        QTest::addColumn<int>("removal"); // CredentialStore::Status, -1: as it did, -2: none runs,
                                          // -3: locked
        QTest::addColumn<bool>("told");
        QTest::newRow("removed") << -1 << false;
        QTest::newRow("locked keychain") << -3 << true;
        // a locked keychain answers a removal without an error and keeps the entry
        QTest::newRow("reported removed, still kept") << int(CredentialStore::Status::Ok) << true;
        QTest::newRow("no keychain service") << -2 << false;
        QTest::newRow("refused") << int(CredentialStore::Status::Failed) << true;
        QTest::newRow("no answer in time") << int(CredentialStore::Status::NoAnswer) << true;
    }
    void forgettingTellsWhatTheKeychainDidNotRemove() {
        QFETCH(int, removal);
        QFETCH(bool, told);
        FakeServices fakes;
        auto keychain = std::make_shared<FakeKeychain>();
        keychain->stored = {{"fan", "secret"}, {"other", "secret2"}};
        if (removal >= 0) keychain->removal = CredentialStore::Status(removal);
        keychain->running = removal != -2;
        keychain->locked = removal == -3;
        set_credential_store(keychain);
        keep_run_login("fan", "secret");
        ws().rr_user = QStringLiteral("fan");
        ws().rr_password = QStringLiteral("secret");
        forget_account({QStringLiteral("other")});
        QCOMPARE(run_login_user(), QString());
        QVERIFY(ws().rr_user.isEmpty() && ws().rr_password.isEmpty());
        const QStringList expected{
            QString::fromLatin1(kNotRemovedMessage).arg(QStringLiteral("other, fan"))};
        QCOMPARE(fakes.prompter->texts(), told ? expected : QStringList());
        QVERIFY(!fakes.prompter->texts().join(u' ').contains("secret"));
        if (removal == -1) QVERIFY(keychain->stored.isEmpty());
    }

    // Emptying the password box removes the stored password through the same judge: a
    // removal that leaves the entry, or that the keychain refuses, is told, naming the user.
    void anEmptiedPasswordIsRemovedOrTold_data() {
        QTest::addColumn<int>("removal"); // CredentialStore::Status, -1: as it did, -3: locked
        QTest::addColumn<bool>("told");
        QTest::newRow("removed") << -1 << false;
        QTest::newRow("reported removed, still kept") << int(CredentialStore::Status::Ok) << true;
        QTest::newRow("refused") << int(CredentialStore::Status::Failed) << true;
        QTest::newRow("locked keychain") << -3 << true;
    }
    void anEmptiedPasswordIsRemovedOrTold() {
        QFETCH(int, removal);
        QFETCH(bool, told);
        FakeServices fakes;
        auto keychain = std::make_shared<FakeKeychain>();
        keychain->stored = {{"fan", "secret"}};
        if (removal >= 0) keychain->removal = CredentialStore::Status(removal);
        keychain->locked = removal == -3;
        set_credential_store(keychain);
        QVERIFY(!remember_password("fan", QString()));
        const QStringList expected{QString::fromLatin1(kNotRemovedMessage).arg("fan")};
        QCOMPARE(fakes.prompter->texts(), told ? expected : QStringList());
    }

    // The keychain may answer long after the wait gave up (it asks the user for its own
    // password first): the request it answers is still alive then, the answer is dropped, and
    // the request goes once it has finished. What the user is told says the keychain was late.
    void aLateKeychainAnswerReachesALiveRequest_data() {
        QTest::addColumn<QString>("request");
        QTest::newRow("read") << "read";
        QTest::newRow("write") << "write";
        QTest::newRow("remove") << "remove";
    }
    void aLateKeychainAnswerReachesALiveRequest() {
        QFETCH(QString, request);
        QList<QPointer<QKeychain::Job>> started;
        KeychainStore store([&](QKeychain::Job& job) { started << &job; }, 20);
        QString password = "untouched";
        const CredentialStore::Status s = request == "read"    ? store.read("fan", password)
                                          : request == "write" ? store.write("fan", "pw")
                                                               : store.remove("fan");
        QCOMPARE(s, CredentialStore::Status::NoAnswer);
        QCOMPARE(started.size(), 1);
        QVERIFY2(started[0], "the request went when the wait gave up");
        started[0]->emitFinished(); // the keychain's late answer
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!started[0], "a finished request stays");
        QCOMPARE(password, "untouched");
    }
    void anAnswerInTimeIsTaken() {
        KeychainStore store(
            [](QKeychain::Job& job) { QTimer::singleShot(0, &job, &QKeychain::Job::emitFinished); },
            5000);
        QCOMPARE(store.write("fan", "pw"), CredentialStore::Status::Ok);
        QCOMPARE(store.remove("fan"), CredentialStore::Status::Ok);
    }
    void aLateKeychainIsToldAsLate() {
        FakeServices fakes;
        QList<QPointer<QKeychain::Job>> started;
        set_credential_store(
            std::make_shared<KeychainStore>([&](QKeychain::Job& job) { started << &job; }, 20));
        QVERIFY(!remember_password("fan", "secret"));
        QCOMPARE(fakes.prompter->texts(), QStringList{QLatin1String(kKeychainLateMessage)});
        for (const QPointer<QKeychain::Job>& job : started)
            if (job) job->emitFinished();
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
            written == CredentialStore::Status::Failed ||
            written == CredentialStore::Status::NoAnswer)
            QSKIP("no keychain service (Secret Service or KWallet) answers on the session bus");
        QCOMPARE(written, CredentialStore::Status::Ok);
        QString back;
        QCOMPARE(store.read(user, back), CredentialStore::Status::Ok);
        QCOMPARE(back, QStringLiteral("kc-test"));
        QCOMPARE(store.holds(user), CredentialStore::Status::Ok);
        QCOMPARE(store.remove(user), CredentialStore::Status::Ok);
        QCOMPARE(store.holds(user), CredentialStore::Status::NotFound);
        QCOMPARE(store.read(user, back), CredentialStore::Status::NotFound);
    }
};

QTEST_GUILESS_MAIN(TestCredentials)
#include "tst_credentials.moc"
