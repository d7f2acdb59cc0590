/*
 * Sends a GET or POST and blocks in a local event loop until the reply finishes or is aborted,
 * then sorts the result into one outcome. Both blocking calls first ask not_sent, which turns away
 * a call that has no running chain or a broken-off one. They then build the request and hand the
 * reply to exchange, which does the waiting. post_request only sends, so http_post shares it with
 * callers that do not wait.
 */
#include "webservice/http_exchange.h"

#include "webservice/background_call.h"
#include "webservice/exchange_gate.h"
#include "webservice/http_status_error.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <optional>

namespace qurel::webservice {

namespace {

HttpResult::Outcome outcome_of(QNetworkReply::NetworkError e) {
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
        return HttpResult::Outcome::Refused;
    case QNetworkReply::HostNotFoundError:
        return HttpResult::Outcome::HostUnknown;
    case QNetworkReply::TimeoutError:
    // An abort ends with this error too, but exchange sorts out its own aborts first; what arrives
    // here is the request's transfer time-out.
    case QNetworkReply::OperationCanceledError:
        return HttpResult::Outcome::TimedOut;
    case QNetworkReply::AuthenticationRequiredError:
        return HttpResult::Outcome::AuthRefused;
    default:
        return HttpResult::Outcome::Failed;
    }
}

// Runs one request to its end in a local loop that holds back user input (unless a gate is
// open, ExchangeGate).
HttpResult exchange(QNetworkAccessManager& nam, QNetworkReply* reply, const QString& user,
                    const QString& password, int timeout_ms) {
    HttpResult result;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Every abort leaves the same network error, so these flags remember which limit caused it.
    bool timed_out = false;
    bool too_large = false;
    int challenges = 0;
    // The loop is the context object of these connections, so none of them can reach the captured
    // locals after the function has returned.
    QObject::connect(&nam, &QNetworkAccessManager::authenticationRequired, &loop,
                     [&](QNetworkReply*, QAuthenticator* auth) {
                         // Offered once: a second challenge means the pair was refused.
                         if (challenges++ == 0 && !user.isEmpty()) {
                             auth->setUser(user);
                             auth->setPassword(password);
                         }
                     });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timed_out = true;
        reply->abort();
    });
    // Exactly kMaxAnswerBytes still passes. The flag keeps a further progress signal from aborting
    // twice.
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > kMaxAnswerBytes && !too_large) {
            too_large = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Made after finished is connected and before the loop runs: in a chain already broken off the
    // constructor aborts the reply at once. A quit sent before exec has no effect, so the loop is
    // entered only if the reply is still unfinished.
    ExchangeWait wait(reply);
    // Bounds the whole exchange; the request's own transfer time-out only ends one on which no
    // data moves.
    timer.start(timeout_ms);
    if (!reply->isFinished()) loop.exec(wait.flags());
    timer.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 means no HTTP status arrived; such a reply never counts as answered, even without a
    // network error.
    result.status = status.isValid() ? status.toInt() : 0;
    result.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError error = reply->error();
    // The order matters: the exchange's own aborts come first, since their network error alone
    // would read as a time-out. A status then counts as an answer only if the error is none or the
    // one belonging to that status: a 500 with its own error is answered, a 200 whose connection
    // broke midway is not.
    if (wait.aborted())
        result.outcome = HttpResult::Outcome::Cancelled;
    else if (timed_out)
        result.outcome = HttpResult::Outcome::TimedOut;
    else if (too_large)
        result.outcome = HttpResult::Outcome::TooLarge;
    else if (result.status != 0 && error != QNetworkReply::AuthenticationRequiredError &&
             (error == QNetworkReply::NoError || error == http_status_error(result.status)))
        result.outcome = HttpResult::Outcome::Answered; // an HTTP error status still answers
    else if (error == QNetworkReply::UnknownContentError && reply->hasRawHeader("Content-Encoding"))
        result.outcome = HttpResult::Outcome::NotUnpacked; // a broken or endless compression
    else
        result.outcome =
            error == QNetworkReply::NoError ? HttpResult::Outcome::Failed : outcome_of(error);
    // For other outcomes the body stays empty, so a partial answer is not passed on.
    if (result.outcome == HttpResult::Outcome::Answered) result.body = reply->readAll();
    result.error_text = reply->errorString();
    result.error_number = int(error);
    reply->deleteLater();
    return result;
}

QNetworkRequest make_request(const QUrl& url, int timeout_ms) {
    QNetworkRequest request(url);
    // Redirects are not followed: an answer must come from the address the user chose.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Counts from the last data moved, so it also limits a reply from post_request, which has no
    // timer here.
    request.setTransferTimeout(timeout_ms);
    return request;
}

// Why an exchange is not sent at all: no window's chain runs it (a fault of ours, told in the
// debug output), or its chain was broken off already.
std::optional<HttpResult> not_sent() {
    HttpResult result;
    if (!exchange_chain_running()) {
        qWarning("qurel: a web service call was started outside every window's chain; not made");
        result.outcome = HttpResult::Outcome::NoOwner;
    } else if (exchange_chain_cancelled()) {
        result.outcome = HttpResult::Outcome::Cancelled;
    } else {
        // Reached only when the call may go out; a refused call leaves the background calls alone.
        drop_background_calls(); // the call to be sent goes first
        return std::nullopt;
    }
    return result;
}

} // namespace

// Compares the text of the host without a name lookup: a name other than localhost is no loopback,
// even if it resolves to 127.0.0.1.
bool is_loopback(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool address_allowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") ||
           (scheme == QLatin1String("http") && is_loopback(url));
}

// The manager lives for this call only, so no cached log-in or open connection carries over to the
// next one.
HttpResult http_get(const QUrl& url, const QString& user, const QString& password, int timeout_ms) {
    if (const auto refused = not_sent()) return *refused;
    QNetworkAccessManager nam;
    QNetworkReply* reply = nam.get(make_request(url, timeout_ms));
    return exchange(nam, reply, user, password, timeout_ms);
}

QNetworkReply* post_request(QNetworkAccessManager& nam, const QUrl& url, const QString& soap_action,
                            const QByteArray& body, int timeout_ms) {
    QNetworkRequest request = make_request(url, timeout_ms);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("text/xml; charset=utf-8"));
    // The action is sent inside double quotes, as SOAP 1.1 expects; an empty one becomes a pair of
    // quotes.
    request.setRawHeader("SOAPAction", '"' + soap_action.toUtf8() + '"');
    return nam.post(request, body);
}

HttpResult http_post(const QUrl& url, const QString& soap_action, const QByteArray& body,
                     int timeout_ms) {
    if (const auto refused = not_sent()) return *refused;
    QNetworkAccessManager nam;
    QNetworkReply* reply = post_request(nam, url, soap_action, body, timeout_ms);
    // With an empty user a log-in challenge goes unanswered, and the exchange ends as AuthRefused.
    return exchange(nam, reply, QString(), QString(), timeout_ms);
}

} // namespace qurel::webservice
