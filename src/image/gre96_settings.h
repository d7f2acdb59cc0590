// The PRO-96/PRO-2096 settings: opening message, names, search ranges, the global settings
// record with its checksum, keypad and priority bytes, each bank's trunk settings and
// talkgroup lockout bits, and the trunk band plans.
#pragma once

#include "core/namespaces.h"

#include <QStringList>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class DtsImage;

// The keypad and display flag byte's value 4 has no box of its own: it goes with value 2
// (key beep off), so the two always agree. The "Fire/Police Stalker" box feeds nothing here.
inline constexpr quint8 kKeybeepOffBits96 = 2 | 4;

// Writes the settings over the image in place; a value that cannot be stored is added to
// problems with its place and leaves only its own bytes as they were.
void encode_settings96(DtsImage& image, const Document& doc, QStringList& problems);

} // namespace qurel::image
