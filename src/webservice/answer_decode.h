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
// UTF-8. Undecodable bytes become U+FFFD (a named encoding's decoder may put a substitute of
// its own, U+001A). A character cut off at the end becomes exactly one U+FFFD, however many of
// its bytes (or which half of a surrogate pair) came; in a named encoding other than a
// shift-state one, whose decoder cannot tell the two apart, only where the text holds no
// undecodable bytes elsewhere: the substitutes show the damage then. A mark is dropped.
QString decode_answer(QByteArrayView bytes);

// A text decoded so, as UTF-8 bytes whose XML declaration, where it names an encoding, names
// UTF-8: a copy on disk that reads back as the text.
QByteArray utf8_copy(const QString& text);

} // namespace qurel::webservice
