// The PRO-96/PRO-2096 image's default contents: records 0 to 479 (channels, talkgroups, lockout
// lists, names and the global settings) and the tail records 480 to 510 (band plans and the
// opening message).
#pragma once

#include "core/namespaces.h"

#include <QByteArray>

namespace qurel::image {

class DtsImage;

// Replaces records 0 to 479 with their defaults; the other records keep what they hold.
void default_image96(DtsImage& image);
// Replaces records 480 to 510 with their defaults; the other records keep what they hold.
void default_tail96(DtsImage& image);

// The joined default image, 32,704 bytes.
QByteArray default_image_bytes96();

} // namespace qurel::image
