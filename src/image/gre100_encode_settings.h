// The settings encoders of the PSR-100/WS1010 image: the general-settings panel, the FIPS
// codes and the service-search words of the document into the settings fields.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class Gre100Image;

// The US radios (sub-models 0 to 4): both settings copies (base and WS1025 positions, the
// search option bytes included), the check sum and stalker groups of the base copy, and the
// marine flags; record
// 103 first takes its WS1025 form when ws1025 is set. With no bank ticked bank 1 is enabled.
// The FIPS cells of samegrid are cleaned in place. Fields whose value does not fit keep the
// bytes the image held.
void encode_settings100(Gre100Image& image, Document& doc, bool ws1025);

// The UK radios (sub-models 5 and 6): general flags, priority frequency and delay and the
// enabled banks, at 3361 and again 254 bytes further on.
void encode_settings100uk(Gre100Image& image, const Document& doc);

// The count bytes of a priority frequency text: the same rule as a channel's frequency, so
// that the decoder reads back what was written; an empty text gives zeros, a text that is no
// frequency gives nothing.
QByteArray priority_bytes(const QString& mhz);

// A marine flag digit as its byte: 4 x the digit, 0 for any other character.
quint8 marine_byte(QChar digit);

} // namespace qurel::image
