// The PRO-97/PRO-2055 upload image: 795 records of 64 bytes (records 0 and 796 to 800 of the
// array stay empty), its sections and the address map of its settings.
#pragma once

#include "core/namespaces.h"
#include "core/raw_codecs.h"
#include "image/pro_encode.h"
#include "image/record_image.h"

#include <array>

namespace qurel::image {

inline constexpr int kGre97RecordSize = 64;
inline constexpr int kGre97Records = 795;
inline constexpr int kGre97LastIndex = 800;
inline constexpr RecordShape kGre97Shape{kGre97RecordSize, kGre97LastIndex, 1, kGre97Records};
inline constexpr int kImageLen97 = kGre97Records * kGre97RecordSize; // 50,880

class Gre97Image : public RecordImage {
public:
    Gre97Image() : RecordImage(kGre97Shape) {}
};

// The channel and talkgroup layout of the family: 250 Hz counts with the air-band code.
inline constexpr ProLayout kLayout97{4001, 25309, 26770, false, &mhz_to_raw3_air};

// The settings sections at fixed positions.
struct Gre97Sections {
    ByteField lockout_list5{23241, 602};
    ByteField lockout_list6{23843, 202};
    ByteField lockout_list0{24045, 202};
    ByteField lockout_list1{24247, 202};
    ByteField lockout_list2{24449, 202};
    ByteField lockout_list4{24651, 202};
    ByteField search_limit_name{24853, 16};
    ByteField bank_names{24869, 160};
    ByteField pri_tag{25029, 16};
    ByteField cb_flags{25045, 40};
    ByteField marine_flags{25085, 60};
    ByteField frs_flags{25145, 27}; // of a 72-byte section
    ByteField first_settings_byte{25217, 1};
    ByteField police_fire_option{25230, 1};
    ByteField aircraft_option{25234, 1};
    ByteField ham_option{25238, 1};
    ByteField custom_option{25242, 1};
    ByteField custom_start_copy{25251, 3};
    ByteField checksum{25255, 2}; // of record 395 bytes 1 to 38
    ByteField option_bits{25258, 1};
    ByteField custom_start{25259, 3};
    ByteField custom_stop{25263, 3};
    ByteField pri_freq{25267, 3};
    ByteField pri_mode_byte{25270, 1};
    ByteField bank_enable_bits{25271, 2};
    ByteField bank_open_bits{25275, 2};
    ByteField police_fire_groups{25277, 1};
    ByteField ham_groups{25278, 1};
    ByteField police_fire_att{25279, 1};
    ByteField aircraft_att{25280, 1};
    ByteField stalker_groups1{25281, 1};
    ByteField stalker_groups2{25282, 1};
    ByteField wx_att_bits{25283, 1};
    ByteField timeout_word{25305, 2};
    ByteField chan_tones{25309, 1000};
    ByteField pri_sub{26309, 1};
    ByteField trunk_plans{26310, 240};
    ByteField fips_codes{26550, 60};
    ByteField fips_tags{26610, 160};
    ByteField tg_tags{26770, 24000};
    ByteField template_tail{50770, 47};
    ByteField opening_message{50817, 64};
};
inline constexpr Gre97Sections kSections97{};
inline constexpr ByteField kChecksumBlock97{25217, 38};

// The address map the program's table holds for this image: entries 0 to 69 and the opening
// message; an entry the map does not set holds kEntryNotSet, one the image lacks holds 0.
inline constexpr int kAddressEntries = 70;
inline constexpr int kEntryNotSet = -1;
struct Pro97Addresses {
    std::array<int, kAddressEntries> entry;
    int opening_message;
};
const Pro97Addresses& set_addresses97();

// The lockout lists the image carries, with their address-map entries.
struct LockoutEntry {
    int list;
    int entry;
};
inline constexpr LockoutEntry kLockouts97[] = {{0, 6}, {1, 7}, {2, 8}, {4, 10}, {5, 3}, {6, 4}};

// Trunk band plan row k (0 to 2) of bank b: base code, a spare byte, offset, step.
struct Plan97Fields {
    ByteField base;
    ByteField offset;
    ByteField step;
};
constexpr Plan97Fields plan97_fields(int b, int k) {
    const int p = 26310 + 24 * b + 8 * k;
    return {{p, 3}, {p + 4, 2}, {p + 6, 2}};
}
constexpr ByteField bank_name97_field(int b) { return {24869 + kProTagWidth * b, kProTagWidth}; }
constexpr ByteField fips_code97_field(int i) { return {26550 + 6 * i, 6}; }
constexpr ByteField fips_tag97_field(int i) { return {26610 + kProTagWidth * i, kProTagWidth}; }
constexpr ByteField opening_line97_field(int k) { return {50817 + kProTagWidth * k, kProTagWidth}; }

} // namespace qurel::image
