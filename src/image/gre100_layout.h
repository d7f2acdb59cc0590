// The PSR-100/WS1010 memory image: its record array, positions, radio variants, the two
// address layouts, the channel slots and the settings fields, with typed accessors.
#pragma once

#include "core/namespaces.h"
#include "image/record_image.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace qurel::image {

// Records 1 to 116 are the radio's memory, 32 bytes each; record 0 and record 117 lie outside
// it (the WS1010 UK defaults give record 117 32 bytes, which nothing saves or reads).
inline constexpr int kGre100RecordSize = 32;
inline constexpr int kGre100FirstRecord = 1;
inline constexpr int kGre100LastRecord = 116;
inline constexpr int kGre100ExtraRecord = 117;
inline constexpr int kGre100RecordCount = 118;                                  // records 0 to 117
inline constexpr int kGre100ImageBytes = kGre100LastRecord * kGre100RecordSize; // 3712

// Records 0 to 117; the joined image is records 1 to 117, so position p is byte
// ((p - 1) mod 32) + 1 of record ((p - 1) div 32) + 1.
inline constexpr RecordShape kGre100Shape{kGre100RecordSize, kGre100ExtraRecord, kGre100FirstRecord,
                                          kGre100ExtraRecord};
constexpr int record_of(int pos) { return kGre100Shape.record_of(pos); }
constexpr int byte_in_record(int pos) { return kGre100Shape.byte_in_record(pos); }
constexpr int position_of(int record, int byte) { return kGre100Shape.position_of(record, byte); }

// The record array. Records are raw bytes, never text.
class Gre100Image : public RecordImage {
public:
    Gre100Image() : RecordImage(kGre100Shape) {}
};

// The program's image, alive for the whole run.
Gre100Image& gre100_image();

// The radio variants (sub_model) and what they decide.
inline constexpr qint16 kSubModelCount = 7;
struct Gre100Variant {
    qint16 sub_model = 0;
    qint16 num_chan = 20;
    bool ws1025 = false;   // WS1025 layout: sub-models 3, 4 and 6
    bool uk = false;       // UK settings block: sub-models 5 and 6
    bool ws1010uk = false; // UK block read 254 bytes further on: sub-model 5
};
// The variant of a sub_model; one outside 0 to 6 counts as the PSR-100 (sub-model 0).
Gre100Variant gre100_variant(qint16 sub_model);

inline constexpr int kMarineChannels = 60;
inline constexpr int kFipsWidth = 6;
inline constexpr int kFipsFields100 = 8;
inline constexpr int kFipsFieldsUsed = 7; // of 8; the last keeps its default bytes

// Bits of the settings bytes that the program interprets (the general flags: see the panel map).
inline constexpr quint8 kPrioDelayBit = 8;
inline constexpr quint8 kBank9Bit = 1;
inline constexpr quint8 kBank10Bit = 2;
inline constexpr int kWxChannels = 7; // attenuator bits 0 to 6

// The settings fields of the US radios in the two layouts.
struct Gre100Addresses {
    ByteField marine;     // 60 marine flag bytes
    ByteField sr3_option; // option bytes of SR3 (Police/Fire), SR4 (Aircraft), SR5 (HAM)
    ByteField sr4_option;
    ByteField sr5_option;
    ByteField general;   // general flags
    ByteField prio_freq; // frequency count
    ByteField prio_flags;
    ByteField banks; // banks 1 to 8, then banks 9 and 10
    ByteField sr3_groups;
    ByteField sr5_groups;
    ByteField sr4_groups;
    ByteField wx_att; // weather-channel attenuators
    ByteField fips;   // 8 fields of 6 characters
    constexpr BitField prio_delay() const { return {prio_flags.pos, kPrioDelayBit}; }
    constexpr ByteField fips_field(int i) const { return {fips.pos + kFipsWidth * i, kFipsWidth}; }
};
constexpr Gre100Addresses us_addresses100(int marine, int sr3_option, int sr4_option,
                                          int sr5_option, int general, int prio_freq,
                                          int prio_flags, int banks, int sr3_groups, int sr5_groups,
                                          int sr4_groups, int wx_att, int fips) {
    return {{marine, kMarineChannels},
            {sr3_option, 1},
            {sr4_option, 1},
            {sr5_option, 1},
            {general, 1},
            {prio_freq, 3},
            {prio_flags, 1},
            {banks, 2},
            {sr3_groups, 1},
            {sr5_groups, 1},
            {sr4_groups, 1},
            {wx_att, 1},
            {fips, kFipsWidth * kFipsFields100}};
}
inline constexpr Gre100Addresses kAddressesBase =
    us_addresses100(3209, 3600, 3604, 3608, 3612, 3613, 3616, 3617, 3619, 3620, 3624, 3645, 3649);
inline constexpr Gre100Addresses kAddressesWs1025 =
    us_addresses100(3209, 3344, 3348, 3352, 3360, 3361, 3364, 3365, 3367, 3368, 3372, 3393, 3457);
constexpr const Gre100Addresses& image_addresses100(bool ws1025) {
    return ws1025 ? kAddressesWs1025 : kAddressesBase;
}

// Fields the base layout alone has: the check sum over the search settings block and the
// stalker group bits.
inline constexpr ByteField kChecksumBlock{3585, 25};
inline constexpr ByteField kChecksumField{3610, 2};
inline constexpr int kChecksumPos = kChecksumField.pos;
inline constexpr ByteField kStalkerGroups{3623, 1};
inline constexpr int kStalkerGroupsPos = kStalkerGroups.pos;

// The settings block of the UK radios, at these positions and again 254 bytes further on.
struct Gre100UkAddresses {
    ByteField general;
    ByteField prio_freq;
    ByteField prio_flags;
    ByteField banks;
    constexpr Gre100UkAddresses moved(int d) const {
        return {general.at(d), prio_freq.at(d), prio_flags.at(d), banks.at(d)};
    }
    constexpr BitField prio_delay() const { return {prio_flags.pos, kPrioDelayBit}; }
};
inline constexpr Gre100UkAddresses kAddressesUk{{3361, 1}, {3362, 3}, {3365, 1}, {3366, 2}};
inline constexpr int kUkCopyOffset = 254;

// Record 103 as the WS1025 radios hold it (its first 4 bytes are marine channels 57 to 60).
inline constexpr int kWs1025FixedRecord = 103;
QByteArray ws1025_record103();

// Channel slots: 4 bytes from position 4n + 1, the count low byte first, then the flags.
inline constexpr int kSlotSize = 4;
inline constexpr quint8 kSlotInUse = 64;
inline constexpr quint8 kSlotLockout = 4;
inline constexpr quint8 kSlotDelay = 8;
inline constexpr int kBanks100 = 10;
constexpr int slot_position(int n) { return kSlotSize * n + 1; }
constexpr ByteField slot_field(int n) { return {slot_position(n), kSlotSize}; }

struct ChannelSlot {
    quint32 count = 0;
    quint8 flags = 0;
    bool in_use() const { return flags & kSlotInUse; }
};
// Slot n from the joined image; none when any of its bytes lies past the end.
std::optional<ChannelSlot> read_slot(const ImageText& joined, int n);
// Writes slot n in place; false when its record is not a full record.
bool write_slot(Gre100Image& image, int n, const ChannelSlot& slot);

} // namespace qurel::image
