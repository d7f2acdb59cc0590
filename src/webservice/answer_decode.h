// An answer's bytes as text, decoded as its byte-order mark or XML declaration says.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>

namespace qurel::webservice {

// The text of an answer (or of an XML file): a byte-order mark for UTF-8, UTF-16LE or
// UTF-16BE says the encoding; else a leading "<" beside a zero byte says UTF-16; else the
// encoding the XML declaration names, when the decoder knows it; else UTF-8. A mark is not
// part of the text; bytes that do not decode become U+FFFD.
QString decode_answer(const QByteArray& bytes);

} // namespace qurel::webservice
