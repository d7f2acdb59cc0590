// The PSR-300 settings region: bank names, bank bits, trunk-system bytes, trunk and band
// plans, search words and channels, priority channel, display options, county codes and the
// opening message, between the document and the image.
#pragma once

#include "core/namespaces.h"
#include "image/pro_settings.h"

#include <QString>
#include <QStringList>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class Gre300Image;
class ImageText;

// Writes every settings field of the document into the image. Each field is checked first:
// one that cannot be stored (a time-out above 81.91 s, a list without a choice, a number
// or frequency out of range) is added to problems with where it is and keeps the bytes the
// image held; every other field is still written. The "Dimmer:" list without a choice is
// set to its first entry; the county-code cells are replaced by their cleaned text.
void encode_settings300(Gre300Image& image, Document& doc, QStringList& problems);

// Reads the settings the encoder writes back into the document (search words and channels,
// priority channel, display and time-out options, county codes, weather attenuators, bank
// boxes, opening message). Fields past the end of a short image keep their values.
void decode_settings300(const ImageText& image, Document& doc);

// The entry count of a settings-panel list filled from the value list `key`.
int panel_list_count(const char* key);

} // namespace qurel::image
