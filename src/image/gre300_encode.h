// The PSR-300 channel, talkgroup and lockout-list encoders: grid rows and lists into the image.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::model {
struct SearchTables;
} // namespace qurel::model

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {
struct TrunkPanel;
} // namespace qurel::document

namespace qurel::image {

class Gre300Image;

// Channel `channel` (0 to 99) of bank 0 to 9 from its grid row; see encode_channel_pro.
void encode_channel300(Gre300Image& image, const Grid& grid, int bank, int channel,
                       const QString& frequency, QStringList& problems);

// Talkgroup `talkgroup` (0 to 149) of bank 0 to 9 from its grid row; see encode_talkgroup_pro.
void encode_talkgroup300(Gre300Image& image, const Grid& grid, int bank, int talkgroup, QString& id,
                         const TrunkPanel& panel, QStringList& problems);

// Lists 0 to 6 into their sections of the image (list 7 has none); what cannot be written is
// added to problems (see put_lockout_list).
void put_lockouts300(Gre300Image& image, const SearchTables& tables, QStringList& problems);

} // namespace qurel::image
