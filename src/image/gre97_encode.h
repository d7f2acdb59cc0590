// The PRO-97 encoders: channel and talkgroup rows, the settings and the lockout lists into
// the upload image.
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
class Document;
struct TrunkPanel;
} // namespace qurel::document

namespace qurel::image {

class Gre97Image;

// Channel `channel` (0 to 99) of bank 0 to 9 from its grid row (an empty "Mode" adds no mode
// value); see encode_channel_pro.
void encode_channel97(Gre97Image& image, const Grid& grid, int bank, int channel,
                      const QString& frequency, QStringList& problems);

// Talkgroup `talkgroup` (0 to 149) of bank 0 to 9; see encode_talkgroup_pro.
void encode_talkgroup97(Gre97Image& image, const Grid& grid, int bank, int talkgroup, QString& id,
                        const TrunkPanel& panel, QStringList& problems);

// Lists 0, 1, 2, 4, 5 and 6 at their sections (the image has no list 3 and no list 7).
void put_lockouts97(Gre97Image& image, const SearchTables& tables, QStringList& problems);

// The search, trunk, bank-name, priority, option, time-out, tone, weather, county-code,
// opening-message, band-plan and bank-flag fields. Each field is checked first; one that
// cannot be stored is added to problems with its place and keeps the template's bytes,
// every other field is still written. The county-code cells are replaced by their cleaned
// text.
void encode_settings97(Gre97Image& image, Document& doc, QStringList& problems);

} // namespace qurel::image
