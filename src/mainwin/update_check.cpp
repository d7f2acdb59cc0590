/*
 * Fetches the status page for the current model from the configured address, reads a verdict from
 * it and tells the user. A request only starts a timer; when it fires, the check drops any check
 * under way and asks for the page, whose arrival leads to the report and the finished signal. The
 * user_waiting_ mark decides whether failures are spoken of, and it lasts until the check ends or
 * is cancelled. At most one reply is current, held in reply_, and others are ignored.
 */
#include "mainwin/update_check.h"

#include "core/desktop_open.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/settings/store.h"
#include "core/settings/writes.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace qurel::mainwin {

namespace {

constexpr char kTempSection[] = "tempstrings";

// The address the settings file gives, whether or not it can be used ("" where none is set).
QString stored_update_host() {
    QString host = read_setting(QString::fromLatin1(kUpdateHostKey), QStringLiteral("x"),
                                QString::fromLatin1(kUpdateSection))
                       .trimmed();
    // The page addresses add their own slash, so those at the end are removed here, however many
    // there are.
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

// The configured address, or "" when it is not an http or https address.
QString update_host() {
    const QString host = stored_update_host();
    // Strict mode rejects a malformed address instead of repairing it. One written without its
    // scheme fails the test as well.
    const QUrl url(host, QUrl::StrictMode);
    const bool web =
        url.isValid() && !url.host().isEmpty() &&
        (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    return web ? host : QString();
}

// Why no check can be made for want of an address: none is set, or the one set is of no use.
QString missing_address() {
    const QString stored = stored_update_host();
    if (stored.isEmpty())
        return QStringLiteral("No update address is set (an http or https address is needed)");
    return QStringLiteral("The update address in the settings file cannot be used: \"%1\" is no "
                          "http or https address")
        .arg(stored);
}

// Empty text has two causes, no usable address or no page name for the model, which run_check
// tells apart by testing the address first. A folder "status" and a name "abc" give the address
// followed by /status/abc.html.
QString page_url(const QString& folder, const QString& name) {
    const QString host = update_host();
    if (host.isEmpty() || name.isEmpty()) return QString();
    return host + QLatin1Char('/') + folder + QLatin1Char('/') + name + QStringLiteral(".html");
}

} // namespace

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent) {
    start_timer_.setSingleShot(true);
    start_timer_.setInterval(kStartDelayMs);
    connect(&start_timer_, &QTimer::timeout, this, &UpdateChecker::run_check);
}

UpdateChecker::~UpdateChecker() { cancel(); }

QString UpdateChecker::status_url(qint16 model, bool rs_edition) {
    return page_url(QStringLiteral("status"), status_page_name(model, rs_edition));
}

QString UpdateChecker::download_url(qint16 model, bool rs_edition) {
    return page_url(QStringLiteral("download"), download_page_name(model, rs_edition));
}

void UpdateChecker::request(bool manual) {
    // An automatic request that follows a manual one does not take the manual mark away.
    manual_ = manual_ || manual;
    // Starting a running timer begins its wait anew, so several requests in quick succession lead
    // to one check.
    start_timer_.start();
}

void UpdateChecker::request_by_user() {
    user_waiting_ = true;
    request(true);
}

// The reply is forgotten and disconnected before the abort, because abort itself sends finished
// and would otherwise run page_arrived for a cancelled check. That handler then no longer deletes
// the reply, so it is done here. No finished signal of our own is sent.
void UpdateChecker::cancel() {
    user_waiting_ = false;
    start_timer_.stop();
    if (QNetworkReply* r = reply_.data()) {
        reply_.clear();
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

void UpdateChecker::run_check() {
    // Cancelling clears the mark, so it is saved and put back; otherwise a user's own check would
    // fail in silence.
    const bool user_waiting = user_waiting_;
    cancel();
    user_waiting_ = user_waiting;
    const ProgramState& st = state();
    const QString url = status_url(st.modelnumber, st.rs_edition != 0);
    if (update_host().isEmpty()) {
        const QString section = QString::fromLatin1(kUpdateSection);
        const QString key = QString::fromLatin1(kUpdateHostKey);
        fail(missing_address() +
             QStringLiteral(", so nothing was checked. Close the program and, ") +
             settings_by_hand_advice(section, key, QLatin1String(kExampleUpdateHost),
                                     QStringLiteral("The address")));
        return end(UpdateVerdict::NoRelease);
    }
    if (url.isEmpty()) {
        fail(QStringLiteral("No update information is published for this model."));
        return end(UpdateVerdict::NoRelease);
    }
    // The braces matter: with round brackets this line would declare a function.
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeout_ms_);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    reply_ = reply;
    // A page over the limit is aborted, which ends the reply with an error, so page_arrived
    // reports a failure and the cut page is never read for a verdict.
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > kMaxPageBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { page_arrived(reply); });
}

void UpdateChecker::page_arrived(QNetworkReply* reply) {
    // Done first so that every way out releases the reply, and deferred because the reply is still
    // sending the signal being handled.
    reply->deleteLater();
    if (reply != reply_) return;
    reply_.clear();
    if (reply->error() != QNetworkReply::NoError) {
        fail(QStringLiteral("The update server did not answer (%1). Check the Internet "
                            "connection and try again later.")
                 .arg(reply->errorString()));
        return end(UpdateVerdict::NoRelease);
    }
    report(QString::fromLatin1(reply->read(kMaxPageBytes)));
}

void UpdateChecker::report(const QString& page) {
    const ProgramState& st = state();
    const StatusFlags flags = read_status_flags(page);
    const QString temp = QString::fromLatin1(kTempSection);
    // The web-link keys are only recorded: no page is fetched that the user did not ask for.
    settings_change([&] {
        write_setting(QStringLiteral("waarde1"),
                      flags.web_link ? QStringLiteral("1") : QStringLiteral("0"), temp);
        // Only a set flag is written; unlike waarde1, this key is not put back to 0 here.
        if (flags.web_link_3) write_setting(QStringLiteral("waarde3"), QStringLiteral("1"), temp);
    });

    const UpdateVerdict verdict = read_status_page(page, st.modelnumber, st.rs_edition != 0);
    // An automatic check that finds nothing new only beeps, whereas a new version is announced
    // whoever asked.
    if (verdict == UpdateVerdict::Current) {
        if (manual_) prompter().message(QStringLiteral("You are running the latest release."));
        beep();
    } else if (verdict == UpdateVerdict::NewVersion) {
        const auto answer = prompter().ask(QStringLiteral("A new version is now available!\r"
                                                          "Click OK to open the download page.\r"),
                                           QString(), Prompter::Buttons::OkCancel);
        const QString download = download_url(st.modelnumber, st.rs_edition != 0);
        if (answer == Prompter::Answer::Ok && !download.isEmpty()) open_url_or_say(download);
    } else {
        fail(QStringLiteral("The update server's answer names no release, so it cannot tell "
                            "whether a newer version exists. Try again later."));
    }
    end(verdict);
}

// Must be called before end, which clears the mark tested here.
void UpdateChecker::fail(const QString& why) {
    if (user_waiting_) prompter().message(why);
}

void UpdateChecker::end(UpdateVerdict verdict) {
    // Cleared before the signal, so that a receiver which starts a new check for the user keeps
    // its fresh mark.
    user_waiting_ = false;
    emit finished(verdict);
}

} // namespace qurel::mainwin
