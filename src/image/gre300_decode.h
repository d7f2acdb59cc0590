// The decoder of the PSR-300 family image into the document: channels, talkgroups, bank
// names, trunk panels, band plans, search limit, settings and lockout lists.
#pragma once

#include "core/namespaces.h"

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class Gre300Image;
class ImageText;

// Decodes the whole image. An image shorter than a 798-record one is reported ("Warning:
// data_string length problem:" and its length) and decoded as far as it goes. Every channel
// and talkgroup row of banks 0 to 9 is blanked before it is filled, so nothing of the
// previous document survives; the grids are hidden while they fill and shown again at the end.
void decode_image300(const Gre300Image& image, Document& doc);

// The search limit and the channel rows.
void decode_chanflags300(const ImageText& image, Document& doc);
// Band plans, bank names, trunk panels and talkgroup rows.
void decode_banks300(const ImageText& image, Document& doc);
// The seven lockout lists; list 7 is emptied.
void decode_lockouts300(const ImageText& image, Document& doc);

} // namespace qurel::image
