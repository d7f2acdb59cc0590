/*
 * Builds the 795-record factory image once and copies ranges of its records into a Gre97Image. The
 * build takes the PSR-300 family's image cut to this length and overwrites the sections that
 * differ, so whatever is not overwritten is inherited from that family. The range functions all
 * draw on the same finished bytes, so their order does not change the result.
 */
#include "image/gre97_defaults.h"

#include "image/gre300_defaults.h"
#include "image/gre97_layout.h"

namespace qurel::image {

namespace {

// Records 1 to 375 are the same in both families' factory images.
constexpr int kSharedRecords = 375;

// fromHex skips characters that are not hex digits, so the grouping blanks have no effect, but a
// mistyped digit would shift the bytes after it without an error.
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// Positions 25217 to 25308: record 395 and the first 28 bytes of record 396.
QByteArray default_settings97() {
    // The first 38 bytes add up to 1704 (0x06A8), held low byte first as A8 06; changing one of
    // them calls for a new sum.
    return hex("00 00 01 00 00 01 A0 86 01 48 00 92 09" // settings bytes 1 to 13
               "00 54 A5 01  00 8A 3B 1C  00 30 0A 02"  // police/fire, aircraft, HAM options
               "09 00 00 06  08 80 B5 01  09"           // custom option, kept bytes
               "A0 86 01  08  A8 06  03  00"            // custom start, checksum, option bits
               "A0 86 01 00  80 58 4F 00  00 00 00  81" // custom range, priority
               "FF 03 FF FF  FF FF  1E 7E 00 00  3A 0F" // bank bits, groups, stalker groups
               "00 09 BF 37 BF 41 3F 79 3F 83 BF 2C BF 36 3F 86 3F 90" // wx attenuators
               "FF 50 3F 5F  00 02  D0 07");                           // time-out
}

QByteArray build_default_image97() {
    const Gre97Sections& s = kSections97;
    QByteArray d = default_image_bytes300().left(kImageLen97);
    // Positions count from 1. The length replaced is that of the given bytes, not of the field, so
    // one put can cover several fields: the settings block puts 92 bytes at a 1-byte field.
    const auto put = [&d](int pos, const QByteArray& bytes) {
        d.replace(pos - 1, bytes.size(), bytes);
    };
    put(s.lockout_list6.pos, default_lockout_section(s.lockout_list6.length));
    for (ByteField f : {s.lockout_list0, s.lockout_list1, s.lockout_list2, s.lockout_list4})
        put(f.pos, default_lockout_section(f.length));
    put(s.search_limit_name.pos, text_field(QStringLiteral("Limit Search"), kProTagWidth));
    for (int b = 0; b < kProBanks; ++b)
        put(bank_name97_field(b).pos, text_field(QStringLiteral("Bank %1").arg(b), kProTagWidth));
    put(s.pri_tag.pos, QByteArray("Priority Channel"));
    put(s.cb_flags.pos, QByteArray(s.cb_flags.length, '\xE8'));
    put(s.marine_flags.pos, QByteArray(s.marine_flags.length, '\xE9'));
    // 27 channel flags and 45 fill bytes make up the 72-byte section, which ends right before
    // position 25217.
    put(s.frs_flags.pos, QByteArray(27, '\xE9') + QByteArray(45, '\xFF'));
    put(s.first_settings_byte.pos, default_settings97());
    put(s.chan_tones.pos, QByteArray(s.chan_tones.length + 1, '\0')); // with the priority tone
    for (int b = 0; b < kProBanks; ++b)
        for (int k = 0; k < 3; ++k)
            put(plan97_fields(b, k).base.pos, hex("C0C718007C016400"));
    put(s.fips_codes.pos, QByteArray(s.fips_codes.length, '\xA0'));
    put(s.fips_tags.pos, QByteArray(s.fips_tags.length, ' '));
    put(s.tg_tags.pos, QByteArray(s.tg_tags.length, '\xFF'));
    put(s.template_tail.pos, QByteArray(43, '\xFF') + hex("78574613"));
    put(s.opening_message.pos,
        QByteArray("  Nulti-system  Trunking Scanner   RadioShack   ") + QByteArray(16, ' '));
    return d;
}

} // namespace

const QByteArray& default_image_bytes97() {
    static const QByteArray kImage = build_default_image97();
    return kImage;
}

void default_tags97(Gre97Image& image) { image.set_records_from(default_image_bytes97(), 1, 312); }

void blank_records97(Gre97Image& image) {
    image.set_records_from(default_image_bytes97(), 313, 372);
    image.set_records_from(default_image_bytes97(), 374, kSharedRecords);
}

void default_records97(Gre97Image& image) {
    // Records 374 and 375 are also copied by blank_records97, from the same source, so the overlap
    // changes nothing.
    image.set_records_from(default_image_bytes97(), 373, kGre97Records);
}

void default_image97(Gre97Image& image) {
    default_tags97(image);
    blank_records97(image);
    default_records97(image);
}

} // namespace qurel::image
