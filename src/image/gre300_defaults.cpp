/*
 * Builds the factory image once and copies ranges of its records into a Gre300Image.
 * build_default_image starts from zeros and lays the bytes of each section over them at the
 * positions of the address map, so a section it does not fill, such as the channel tones, stays
 * zero. The three routines that default_image300 runs split the image by record number, not by
 * section, and only together do they cover all 813 records.
 */
#include "image/gre300_defaults.h"

#include "image/gre300_layout.h"

#include <QString>

namespace qurel::image {

namespace {

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// Block bytes 310 to 318 of every bank's trunk-system bytes; the last two are the ID delay.
QByteArray default_trunk_system_bytes() { return hex("287C0180E90900D007"); }

// Positions 25409 to 25507: record 398 and the first 35 bytes of record 399.
QByteArray default_settings_bytes() {
    // These 99 bytes run without a gap from settings_398a to dimmer_byte, so adding or dropping
    // one shifts every later setting. The pair 4A 09 is the sum of the 42 bytes before it, 0x094A
    // = 2378, and must be updated with any change to them.
    return hex("00000000000140"
               "9C004800D403" // settings_398a
               "0088A800"
               "00044B0B"
               "00E0D000" // settings_398b to d
               "0900A302"
               "0800AF00"
               "09D0E603"
               "09" // search_mask_0 to 3
               "409C00"
               "08"
               "4A09"
               "03"
               "00" // limit copy, mask 4, sum, contrast, bits
               "409C0000"
               "00BD1F00"
               "000000"
               "81" // limits, priority frequency and mode
               "FF03FFFF"
               "FFFF"             // enabled and closed banks
               "3E1EFE800000A57D" // search masks 5 to 12
               "0009"
               "3F307F3D3F8FFF983F203F2EFF913F9E" // wx_att_bits
               "7F70FF81"
               "F401"
               "D007"
               "FF"); // timeout, dimmer
}

QByteArray default_settings_797() {
    // 10 + 27 + 3 bytes fill the 40 of the section.
    return hex("6F01BF010F025502AA02") + QByteArray(27, '\xFF') + hex("237256");
}

QByteArray default_opening_message() {
    return QByteArray("  Nulti-system  Trunking Scanner     PSR-300                     ");
}

QByteArray build_default_image() {
    const Gre300Addresses& a = set_addresses300();
    QByteArray d(kImageLen300, '\0');
    // Positions count from 1 and array indexes from 0. As many bytes are replaced as are put in,
    // which keeps the image length.
    const auto put = [&d](int pos, const QByteArray& bytes) {
        d.replace(pos - 1, bytes.size(), bytes);
    };

    put(a.chan_freqs.pos, hex("1307CDAB55") + QByteArray(a.chan_freqs.length - 5, '\x09'));
    for (int n = 0; n < kChannels300; ++n)
        put(chan_tag_field(n).pos, default_channel_label(n));
    // The block starts at tg_block_pos(b), so adding 309 reaches block byte 310. The type byte at
    // 309 stays 0, which decodes as Not Trunked with no sub bank switched off.
    for (int b = 0; b < kBanks300; ++b)
        put(tg_block_pos(b) + 309, default_trunk_system_bytes());
    for (int k = 0; k < kLockoutSections; ++k)
        put(a.lockout_list(k).pos, default_lockout_section(a.lockout_list(k).length));
    put(a.search_limit_name.pos, text_field(QStringLiteral("Limit Search"), kTagWidth300));
    for (int b = 0; b < kBanks300; ++b)
        put(bank_name_field(b).pos, text_field(QStringLiteral("Bank %1").arg(b), kTagWidth300));
    put(a.pri_tag.pos, QByteArray("Priority Channel"));
    put(a.cb_flags.pos, QByteArray(a.cb_flags.length, '\xE8'));
    put(a.marine_flags.pos, QByteArray(a.marine_flags.length, '\xE9'));
    put(a.frs_flags.pos, QByteArray(34, '\xE9') + QByteArray(28, '\xFF'));
    put(a.settings_398a.pos, default_settings_bytes());
    for (int b = 0; b < kBanks300; ++b)
        for (int r = 0; r < kTrunkPlanRows300; ++r)
            put(trunk_plan_fields(b, r).base.pos, default_trunk_plan_row());
    put(a.fips_codes.pos, QByteArray(a.fips_codes.length, '\xA0'));
    put(a.fips_tags.pos, QByteArray(a.fips_tags.length, ' '));
    put(a.tg_tags.pos, QByteArray(a.tg_tags.length, '\xFF'));
    put(a.settings_797.pos, default_settings_797());
    put(a.opening_message.pos, default_opening_message());
    for (int b = 0; b < kBanks300; ++b)
        put(band_plan_fields(b, 0).whole.pos, default_band_plan());
    return d;
}

} // namespace

// Eight entries of 12 bytes, numbers low byte first. The first one begins with lowest 0x01B8 =
// 440, highest 0x022F = 559, spacing code 40 and first 440. The last two lie beyond the six
// segments that are decoded and encoded.
QByteArray default_band_plan() {
    return hex("B8012F022800B801E8C61400"
               "0000CF0228000000D4C61400"
               "D002F7022800000000B41400"
               "2F033F032800000068AB1400"
               "BE03BE032800BE0318371500"
               "C103FE032800000040971400"
               "FFFFFFFF0000000000000000"
               "FFFFFFFF0000000000000000");
}

// Base code, spare byte, offset 0x017C = 380 and step code 0x0028 = 40.
QByteArray default_trunk_plan_row() { return hex("80E909007C012800"); }

// The text has to be 16 characters to fill a label: label 305 gives "Bank 3 Chan 05" and two
// blanks.
QByteArray default_channel_label(int n) {
    return QStringLiteral("Bank %1 Chan %2  ")
        .arg(n / kChannelsPerBank300)
        .arg(n % kChannelsPerBank300, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

// The size must be at least 2, since the second byte is written.
QByteArray default_lockout_section(int size) {
    QByteArray s(size, '\xFF');
    s[1] = '\0'; // no entries
    return s;
}

// Built on the first call and kept for the life of the program, so the reference stays valid.
const QByteArray& default_image_bytes300() {
    static const QByteArray kImage = build_default_image();
    return kImage;
}

// 312 records are 19,968 bytes, which is the 4,000 of the frequencies and 998 labels. Labels 998
// and 999 lie in record 313 and come with blank_records300.
void default_tags300(Gre300Image& image) {
    image.set_records_from(default_image_bytes300(), 1, 312);
}

// Record 373, skipped here, holds the end of lockout list 5 and the start of list 6, so neither
// list is complete until default_records300 has run as well.
void blank_records300(Gre300Image& image) {
    image.set_records_from(default_image_bytes300(), 313, 372);
    image.set_records_from(default_image_bytes300(), 374, 375);
}

void default_records300(Gre300Image& image) {
    image.set_records_from(default_image_bytes300(), 373, 373);
    image.set_records_from(default_image_bytes300(), 376, kGre300Records);
}

void default_image300(Gre300Image& image) {
    default_tags300(image);
    blank_records300(image);
    default_records300(image);
}

// Record 799 starts at position 51073, exactly where the band plans begin, so no other section is
// touched.
void default_band_plan_records300(Gre300Image& image) {
    image.set_records_from(default_image_bytes300(), kGre300RecordsOld + 1, kGre300Records);
}

} // namespace qurel::image
