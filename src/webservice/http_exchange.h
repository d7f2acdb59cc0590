// One HTTP exchange with the web service: a GET or a POST that waits for its answer in a local
// event loop (user input held back) and ends after a time-out.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace qurel::webservice {

// The largest answer taken; a longer one is broken off as damaged.
inline constexpr qint64 kMaxAnswerBytes = 64LL * 1024 * 1024;

struct HttpResult {
    enum class Outcome {
        Answered,    // an HTTP answer arrived (any status)
        Refused,     // nothing listens at the address
        HostUnknown, // the host name does not resolve
        TimedOut,    // no complete answer within the time-out
        AuthRefused, // the server refused the user name and password
        Failed,      // any other failure: broken connection, truncated answer, TLS ...
        TooLarge,    // the answer exceeded kMaxAnswerBytes
        Cancelled,   // the user broke the exchange off (abort_exchange)
        NotUnpacked, // the answer came compressed and could not be unpacked
        NoOwner,     // started outside every window's chain: never sent (exchange_gate.h)
    };
    Outcome outcome = Outcome::Failed;
    int status = 0;       // the HTTP status of an answer
    QString reason;       // its reason phrase
    QByteArray body;      // the answer's body (also for error statuses)
    QString error_text;   // the network layer's description of a failure
    int error_number = 0; // the network layer's number of it (a QNetworkReply::NetworkError)
};

// A plain http address is taken only for a loopback host (a local server); anything else must
// use https. False for any other scheme too.
bool address_allowed(const QUrl& url);

// Whether the host of url is a loopback address ("localhost", 127.0.0.0/8, ::1).
bool is_loopback(const QUrl& url);

// Both exchanges are made only inside a chain (ExchangeChain), so that they belong to the
// window that started them; outside every chain they end at once with NoOwner. Each drops
// the background calls that are out before it sends (drop_background_calls).

// GET url; on an authentication challenge the user and password are offered once.
HttpResult http_get(const QUrl& url, const QString& user, const QString& password, int timeout_ms);

// POST body (text/xml) with the SOAPAction header.
HttpResult http_post(const QUrl& url, const QString& soap_action, const QByteArray& body,
                     int timeout_ms);

// The same POST, sent without waiting: the reply (nam's child) finishes on its own, within
// timeout_ms. For a call the user did not start (background_call.h); it belongs to no chain.
QNetworkReply* post_request(QNetworkAccessManager& nam, const QUrl& url, const QString& soap_action,
                            const QByteArray& body, int timeout_ms);

} // namespace qurel::webservice
