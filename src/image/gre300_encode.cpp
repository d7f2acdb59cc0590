/*
 * Writes channels, talkgroups and lockout lists by passing this family's positions, from
 * kLayout300 and the address map, to the general encoders, which do the conversion and report
 * problems.
 */
#include "image/gre300_encode.h"

#include "image/gre300_layout.h"
#include "image/lockout_sections.h"

namespace qurel::image {

void encode_channel300(Gre300Image& image, const Grid& grid, int bank, int channel,
                       const QString& frequency, QStringList& problems) {
    encode_channel_pro(image, kLayout300, grid, bank, channel, frequency, problems);
}

void encode_talkgroup300(Gre300Image& image, const Grid& grid, int bank, int talkgroup, QString& id,
                         const TrunkPanel& panel, QStringList& problems) {
    encode_talkgroup_pro(image, kLayout300, grid, bank, talkgroup, id, panel, problems);
}

void put_lockouts300(Gre300Image& image, const SearchTables& tables, QStringList& problems) {
    const Gre300Addresses& a = set_addresses300();
    // lockout_list ties each list to its section, so this order need not follow the image, where
    // lists 5 and 6 precede list 0.
    for (int k : {0, 1, 2, 3, 4, 5, 6})
        put_lockout_list(image, a.lockout_list(k).pos, k, tables, problems);
}

} // namespace qurel::image
