/*
 * Turns an HTTP status into a Qt network error: below 400 there is none, a listed status gives its
 * table entry, and the rest fall back to a general client or server error.
 */
#include "webservice/http_status_error.h"

namespace qurel::webservice {

namespace {

struct StatusError {
    int status;
    QNetworkReply::NetworkError error;
};
constexpr StatusError kStatusErrors[] = {
    {400, QNetworkReply::ProtocolInvalidOperationError},
    {401, QNetworkReply::AuthenticationRequiredError},
    {403, QNetworkReply::ContentAccessDenied},
    {404, QNetworkReply::ContentNotFoundError},
    {405, QNetworkReply::ContentOperationNotPermittedError},
    {407, QNetworkReply::ProxyAuthenticationRequiredError},
    {409, QNetworkReply::ContentConflictError},
    {410, QNetworkReply::ContentGoneError},
    {418, QNetworkReply::ProtocolInvalidOperationError},
    {500, QNetworkReply::InternalServerError},
    {501, QNetworkReply::OperationNotImplementedError},
    {503, QNetworkReply::ServiceUnavailableError},
};

} // namespace

QNetworkReply::NetworkError http_status_error(int status) {
    if (status < 400) return QNetworkReply::NoError;
    for (const StatusError& s : kStatusErrors)
        if (s.status == status) return s.error;
    // Only statuses absent from the table get here, and 500 itself is listed, so the test needs no
    // equality: 502 gives UnknownServerError, 422 gives UnknownContentError.
    return status > 500 ? QNetworkReply::UnknownServerError : QNetworkReply::UnknownContentError;
}

} // namespace qurel::webservice
