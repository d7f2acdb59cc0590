/*
 * Posts a request without waiting and hands the result to a callback when the reply arrives. Once
 * sent, a call sits in one shared list until finished or drop ends it. Whichever comes first
 * clears reply_, and the other then returns at its null check.
 */
#include "webservice/background_call.h"

#include "webservice/http_exchange.h"
#include "webservice/soap_client.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace qurel::webservice {

namespace {

// An owner may delete its call without finished or drop running; the QPointer then turns null, and
// drop_background_calls skips it.
QList<QPointer<BackgroundCall>>& calls_out() {
    static QList<QPointer<BackgroundCall>> calls;
    return calls;
}

} // namespace

BackgroundCall::BackgroundCall(QObject* owner, Take take)
    : QObject(owner), nam_(new QNetworkAccessManager(this)), take_(std::move(take)) {}

BackgroundCall* BackgroundCall::send(QObject* owner, qint32 method_index, QList<SoapParam> params,
                                     Take take) {
    const WebService& c = ws();
    SoapOperation op;
    // Each check that can refuse comes before the call is created, so returning nullptr leaves
    // nothing to delete.
    if (!find_operation(c.wsdl, method_index, op)) return nullptr;
    const QUrl address(c.soap_endpoint + QStringLiteral("index.php"));
    if (!address_allowed(address)) return nullptr;
    const QByteArray request = build_request(unprefixed_message(op.input_message),
                                             c.wsdl.target_namespace, with_auth_info(params));
    auto* call = new BackgroundCall(owner, std::move(take));
    call->output_element_ = unprefixed_message(op.output_message);
    call->reply_ =
        post_request(*call->nam_, address, op.binding.soap_action, request, c.post_timeout_ms);
    connect(call->reply_, &QNetworkReply::finished, call, &BackgroundCall::finished);
    connect(call->reply_, &QNetworkReply::downloadProgress, call, [call](qint64 received, qint64) {
        // Checked as the bytes arrive, so an oversized answer is cut off early instead of being
        // read whole.
        if (received > kMaxAnswerBytes) call->drop();
    });
    calls_out().append(call);
    return call;
}

void BackgroundCall::finished() {
    QNetworkReply* reply = reply_.data();
    if (!reply) return; // dropped
    // Cleared before take_ runs, so an exchange started from within take_ finds no call to drop.
    reply_.clear();
    calls_out().removeAll(this);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool answered = reply->error() == QNetworkReply::NoError && status.toInt() == 200;
    const SoapAnswer answer = answered ? read_answer(reply->readAll()) : SoapAnswer{};
    reply->deleteLater();
    // Deletion is scheduled before the check below, so a refused answer is cleaned up too.
    deleteLater();
    if (!answer.readable() || answer.is_fault() || answer.name() != output_element_) return;
    // A reader that refuses part of the answer tells it as a call's failure would: nobody
    // asked for this call, so the line of the last failure stays as the user's calls left it.
    const QString last_error = ws().last_error;
    take_(answer.result_part());
    ws().last_error = last_error;
}

void BackgroundCall::drop() {
    QNetworkReply* reply = reply_.data();
    if (!reply) return;
    // This must come before abort, which emits finished at once: finished() then sees null and
    // does not treat the dropped call as answered.
    reply_.clear();
    calls_out().removeAll(this);
    reply->abort();
    reply->deleteLater();
    deleteLater();
}

void drop_background_calls() {
    // The shared list is emptied first because drop() removes entries from it, which would disturb
    // a loop over it.
    const QList<QPointer<BackgroundCall>> out = std::exchange(calls_out(), {});
    for (const QPointer<BackgroundCall>& call : out)
        if (call) call->drop();
}

} // namespace qurel::webservice
