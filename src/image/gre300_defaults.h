// The factory-default contents of the PSR-300 family image, byte for byte, and the three
// routines that give the image its records from them.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>

namespace qurel::image {

class Gre300Image;

// The whole default image, records 1 to 813 joined (52,032 bytes).
const QByteArray& default_image_bytes300();

// Records 1 to 312: channel frequency fill and the default channel labels.
void default_tags300(Gre300Image& image);
// Records 313 to 372, 374 and 375: the last labels, the talkgroup blocks with the default
// trunk-system bytes, and lockout list 5.
void blank_records300(Gre300Image& image);
// Records 373 and 376 to 813: lockout lists, names, search and global settings, tones,
// trunk plans, county codes, talkgroup tags, opening message and band plans.
void default_records300(Gre300Image& image);
// All three: every record 1 to 813.
void default_image300(Gre300Image& image);

// The records a "JIX300" file lacks (799 to 813, the band plans), at their defaults.
void default_band_plan_records300(Gre300Image& image);

// One bank's default band plan (96 bytes) and one trunk-plan row (8 bytes), shared with the
// PRO-97 image.
QByteArray default_band_plan();
QByteArray default_trunk_plan_row();
// An empty lockout-list section of `size` bytes: 255 but for the count 0 in its second byte.
QByteArray default_lockout_section(int size);
// The default channel label of label number n (bank n / 100, channel n mod 100).
QByteArray default_channel_label(int n);

} // namespace qurel::image
