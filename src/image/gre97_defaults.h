// The factory template of the PRO-97 upload image, byte for byte: records 1 to 372, 374 and
// 375 are those of the PSR-300 family's factory image, records 373 to 795 the PRO-97's own.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>

namespace qurel::image {

class Gre97Image;

// Records 1 to 795 joined (50,880 bytes).
const QByteArray& default_image_bytes97();

// Records 1 to 312: channel frequency fill and default channel labels.
void default_tags97(Gre97Image& image);
// Records 313 to 372, 374 and 375: last labels, talkgroup blocks, lockout list 5.
void blank_records97(Gre97Image& image);
// Records 373 to 795.
void default_records97(Gre97Image& image);
// All three.
void default_image97(Gre97Image& image);

} // namespace qurel::image
