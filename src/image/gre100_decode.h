// The decoder of the PSR-100/WS1010 image into the document: channel rows, marine flags,
// service-search words and the general-settings panel.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class Gre100Image;

// Decodes the image for the current sub_model: the channel rows of banks 0 to 9 (a used slot
// gives its frequency and "On" in "LockOut" and "Delay"; an unused slot a blank row), the
// marine flags, and the US settings (base or WS1025 layout) or the UK ones (sub-models 5
// and 6). The image itself and data_modified are left alone. A field that lies past the end
// of a short image ends its step: later rows or settings keep what they held.
void decode_image100(const Gre100Image& image, Document& doc);

// File > New on model 100: the factory image of the current sub-model, decoded.
void decode_default_image100(Gre100Image& image, Document& doc);

// The marine flag digit of a byte: the first character of byte / 4 written as a number.
QChar marine_digit(quint8 byte);

} // namespace qurel::image
