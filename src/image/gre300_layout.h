// The PSR-300/PSR-400 family memory image: 813 records of 64 bytes, its named sections and
// the positions of every channel, talkgroup and bank field.
#pragma once

#include "core/namespaces.h"
#include "core/raw_codecs.h"
#include "image/pro_encode.h"
#include "image/record_image.h"

#include <array>

namespace qurel::image {

inline constexpr int kGre300RecordSize = 64;
inline constexpr int kGre300Records = 813;
inline constexpr int kGre300RecordsOld = 798; // a "JIX300" file
inline constexpr RecordShape kGre300Shape{kGre300RecordSize, kGre300Records, 1, kGre300Records};
inline constexpr int kImageLen300 = kGre300Records * kGre300RecordSize;       // 52,032
inline constexpr int kImageLenOld300 = kGre300RecordsOld * kGre300RecordSize; // 51,072

inline constexpr int kBanks300 = kProBanks;
inline constexpr int kChannelsPerBank300 = kProChannelsPerBank;
inline constexpr int kChannels300 = kBanks300 * kChannelsPerBank300;
inline constexpr int kTalkgroupsPerBank300 = kProTalkgroupsPerBank;
inline constexpr int kTagWidth300 = kProTagWidth;
inline constexpr int kFipsCodes300 = 10;
inline constexpr int kFipsCodeWidth = 6;
inline constexpr int kLockoutSections = 7; // lists 0 to 6; list 7 has no section
inline constexpr int kBandPlanEntries = 8; // of which the first 6 carry segments 1 to 6
inline constexpr int kBandPlanSegments300 = 6;
inline constexpr int kTrunkPlanRows300 = 3;

class Gre300Image : public RecordImage {
public:
    Gre300Image() : RecordImage(kGre300Shape) {}
};

// The named sections of the image, in order of position.
struct Gre300Addresses {
    ByteField chan_freqs{1, 4000};
    ByteField chan_tags{4001, 16000};
    ByteField tg_blocks{20001, 3240};
    ByteField lockout_list5{23241, 602};
    ByteField lockout_list6{23843, 202};
    ByteField lockout_list0{24045, 202};
    ByteField lockout_list1{24247, 202};
    ByteField lockout_list2{24449, 202};
    ByteField lockout_list3{24651, 202};
    ByteField lockout_list4{24853, 202};
    ByteField search_limit_name{25055, 16};
    ByteField bank_name_block{25071, 160};
    ByteField pri_tag{25231, 16};
    ByteField cb_flags{25247, 40};
    ByteField marine_flags{25287, 60};
    ByteField frs_flags{25347, 62};
    ByteField settings_398a{25409, 13};
    ByteField settings_398b{25422, 4};
    ByteField settings_398c{25426, 4};
    ByteField settings_398d{25430, 4};
    ByteField search_mask_0{25434, 1};
    ByteField search_mask_1{25438, 1};
    ByteField search_mask_2{25442, 1};
    ByteField search_mask_3{25446, 1};
    ByteField search_limit_low_copy{25447, 3};
    ByteField search_mask_4{25450, 1};
    ByteField rec398_sum{25451, 2};
    ByteField contrast_byte{25453, 1};
    ByteField display_bits{25454, 1};
    ByteField search_limit_low{25455, 3};
    ByteField search_limit_high{25459, 3};
    ByteField pri_freq{25463, 3};
    ByteField pri_mode_byte{25466, 1};
    ByteField bank_enable_bits{25467, 2};
    ByteField bank_closed_bits{25471, 2};
    ByteField search_mask_5{25473, 1};
    ByteField search_mask_6{25474, 1};
    ByteField search_mask_7{25475, 1};
    ByteField search_mask_10{25476, 1};
    ByteField search_mask_11{25477, 1};
    ByteField search_mask_12{25478, 1};
    ByteField search_mask_8{25479, 1};
    ByteField search_mask_9{25480, 1};
    ByteField wx_att_bits{25481, 1};
    ByteField settings_399_27{25499, 4};
    ByteField timeout_word{25503, 2};
    ByteField settings_399_33{25505, 2};
    ByteField dimmer_byte{25507, 1};
    ByteField chan_tones{25508, 1000};
    ByteField pri_sub{26508, 1};
    ByteField trunk_plans{26509, 240};
    ByteField fips_codes{26749, 60};
    ByteField fips_tags{26809, 160};
    ByteField tg_tags{26969, 24000};
    ByteField settings_797{50969, 40};
    ByteField opening_message{51009, 64};
    ByteField band_plans{51073, 960};

    // The sections of lockout lists 0 to 6, by list.
    constexpr ByteField lockout_list(int k) const {
        const ByteField lists[kLockoutSections] = {lockout_list0, lockout_list1, lockout_list2,
                                                   lockout_list3, lockout_list4, lockout_list5,
                                                   lockout_list6};
        return lists[k];
    }
    // The search mask words 0 to 12 in the order of the program's table.
    constexpr ByteField search_mask(int word) const {
        const ByteField words[] = {search_mask_0, search_mask_1, search_mask_2,  search_mask_3,
                                   search_mask_4, search_mask_5, search_mask_6,  search_mask_7,
                                   search_mask_8, search_mask_9, search_mask_10, search_mask_11,
                                   search_mask_12};
        return words[word];
    }
};
inline constexpr int kSearchMaskWords = 13;

// The address map of the family; the same every time.
const Gre300Addresses& set_addresses300();

// The channel and talkgroup layout of the family.
inline constexpr ProLayout kLayout300{4001, 25508, 26969, true, &mhz_to_raw3};
constexpr ByteField chan_tag_field(int n) { return chan_tag_field(kLayout300, n); }
constexpr ByteField chan_tone_field(int n) { return chan_tone_field(kLayout300, n); }
constexpr ByteField tg_tag_field(int b, int t) { return tg_tag_field(kLayout300, b, t); }

// The trunked-system bytes of bank b (block bytes 301 to 324).
struct TrunkSystemFields {
    ByteField fleet_map; // 8 block codes
    ByteField type_byte; // sub banks, system type, EDACS ID format
    ByteField id_delay;  // ms
    ByteField split;     // Mot 800 system type
};
constexpr TrunkSystemFields trunk_system_fields(int b) {
    const int base = tg_block_pos(b) - 1; // block byte k is at base + k
    return {{base + 301, 8}, {base + 309, 1}, {base + 317, 2}, {base + 319, 1}};
}
inline constexpr quint8 kSubBankBits = 31; // bit k: sub bank k switched off
inline constexpr quint8 kSystemTypeBits = 96;
inline constexpr quint8 kAfsFormatBit = 128;
inline constexpr quint8 kSplitCustom = 1;
inline constexpr quint8 kSplitSplinter = 2;

// System type bits by the trunk panel's list position: Not Trunked, Motorola, EDACS, LTR.
inline constexpr std::array<quint8, 4> kSystemTypeCodes{0, 32, 96, 64};

// Bank b's name.
constexpr ByteField bank_name_field(int b) { return {25071 + kTagWidth300 * b, kTagWidth300}; }

// Trunk frequency plan row r (0 to 2) of bank b: base code, a spare byte, offset, step.
struct TrunkPlanRowFields {
    ByteField base;
    ByteField offset;
    ByteField step;
};
constexpr TrunkPlanRowFields trunk_plan_fields(int b, int r) {
    const int p = 26509 + 24 * b + 8 * r;
    return {{p, 3}, {p + 4, 2}, {p + 6, 2}};
}

// Band-plan entry s (0 to 7) of bank b: lowest, highest, spacing, first, base code, a 0 byte.
struct BandPlanEntryFields {
    ByteField lowest;
    ByteField highest;
    ByteField spacing;
    ByteField first;
    ByteField base;
    ByteField whole; // all 12 bytes
};
constexpr BandPlanEntryFields band_plan_fields(int b, int s) {
    const int p = 51073 + 96 * b + 12 * s;
    return {{p, 2}, {p + 2, 2}, {p + 4, 2}, {p + 6, 2}, {p + 8, 3}, {p + 0, 12}};
}

// County code i (0 to 9) and its tag; opening-message line k (0 to 3).
constexpr ByteField fips_code_field(int i) { return {26749 + kFipsCodeWidth * i, kFipsCodeWidth}; }
constexpr ByteField fips_tag_field(int i) { return {26809 + kTagWidth300 * i, kTagWidth300}; }
constexpr ByteField opening_line_field(int k) { return {51009 + kTagWidth300 * k, kTagWidth300}; }

// The bytes of a field as text, one character per byte, trailing blanks kept or removed.
QString field_text(const QByteArray& bytes, bool trim_trailing);

} // namespace qurel::image
