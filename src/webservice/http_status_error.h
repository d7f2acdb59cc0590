// The error Qt's network layer derives from an HTTP status (a copy of its table), by which an
// answer with an error status is told from a failed exchange.
#pragma once

#include "core/namespaces.h"

#include <QNetworkReply>

namespace qurel::webservice {

// The error a reply of that status carries when the answer arrived whole (none below 400); any
// other error is a failed exchange (a broken connection, a decompression that was stopped
// ...), whatever status came first.
QNetworkReply::NetworkError http_status_error(int status);

} // namespace qurel::webservice
