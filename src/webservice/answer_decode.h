// The text of an answer, a service description or an XML file from its bytes, decoded as its
// byte-order mark or XML declaration says.
#pragma once

#include "core/namespaces.h"

#include <QByteArrayView>
#include <QString>

namespace qurel::webservice {

// The bytes as text: by their byte-order mark (UTF-8, UTF-16, UTF-32) or, without one, by the
// width of their first character "<" (UTF-16 or UTF-32 without a mark); else by the encoding
// their XML declaration names, when Qt knows it and it reads the declaration as written; else
// UTF-8. Undecodable bytes become U+FFFD; a mark is dropped.
QString decode_answer(QByteArrayView bytes);

} // namespace qurel::webservice
