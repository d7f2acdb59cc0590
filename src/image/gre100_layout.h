// The PSR-100/WS1010 memory image: its record array, positions, radio variants, the two
// address layouts, the channel slots and the settings fields, with typed accessors.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <optional>

// Records 1 to 116 are the radio's memory, 32 bytes each; record 0 and record 117 lie outside
// it (the WS1010 UK defaults give record 117 32 bytes, which nothing saves or reads).
inline constexpr int kGre100RecordSize = 32;
inline constexpr int kGre100FirstRecord = 1;
inline constexpr int kGre100LastRecord = 116;
inline constexpr int kGre100ExtraRecord = 117;
inline constexpr int kGre100RecordCount = 118;                                  // records 0 to 117
inline constexpr int kGre100ImageBytes = kGre100LastRecord * kGre100RecordSize; // 3712

// Image positions are 1-based: position p is byte ((p - 1) mod 32) + 1 of record
// ((p - 1) div 32) + 1.
constexpr int record_of(int pos) {
    return (pos - 1) / kGre100RecordSize + 1;
}
constexpr int byte_in_record(int pos) {
    return (pos - 1) % kGre100RecordSize + 1;
}
constexpr int position_of(int record, int byte) {
    return (record - 1) * kGre100RecordSize + byte;
}

// The record array. Records are raw bytes, never text.
class Gre100Image {
  public:
    // The record's bytes; an empty array for an index outside 0 to 117.
    const QByteArray& record(int r) const;
    // Replaces a record; false (nothing changes) for an index outside 0 to 117.
    bool set_record(int r, const QByteArray& bytes);
    // Every record 0 to 117 empty (what a download starts from).
    void clear();

    // Records 1 to 117 joined: the form the decoder reads positions from.
    QByteArray joined() const;

    // The byte at an image position inside its own record; none when the record is shorter.
    std::optional<quint8> byte(int pos) const;
    // Replaces bytes in place inside their records; a record never changes its length, so a
    // write that would reach past a record's end changes nothing and gives false.
    bool set_byte(int pos, quint8 value);
    bool set_bytes(int pos, QByteArrayView bytes);
    // Bytes from pos on, across records; none when any of them is missing.
    std::optional<QByteArray> bytes(int pos, int count) const;

    bool operator==(const Gre100Image&) const = default;

  private:
    std::array<QByteArray, kGre100RecordCount> records_;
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

// Start positions of the settings fields of the US radios in the two layouts.
struct Gre100Addresses {
    int marine;     // 60 marine flag bytes
    int sr3_option; // option bytes of SR3 (Police/Fire), SR4 (Aircraft), SR5 (HAM)
    int sr4_option;
    int sr5_option;
    int general;   // general flags
    int prio_freq; // 3 bytes, frequency count
    int prio_flags;
    int banks; // 2 bytes: banks 1 to 8, banks 9 and 10
    int sr3_groups;
    int sr5_groups;
    int sr4_groups;
    int wx_att; // weather-channel attenuators
    int fips;   // 8 fields of 6 characters
};
inline constexpr Gre100Addresses kAddressesBase{3209, 3600, 3604, 3608, 3612, 3613, 3616,
                                                3617, 3619, 3620, 3624, 3645, 3649};
inline constexpr Gre100Addresses kAddressesWs1025{3209, 3344, 3348, 3352, 3360, 3361, 3364,
                                                  3365, 3367, 3368, 3372, 3393, 3457};
constexpr const Gre100Addresses& image_addresses100(bool ws1025) {
    return ws1025 ? kAddressesWs1025 : kAddressesBase;
}

// Fields the base layout alone has: the check sum over the search settings block and the
// stalker group bits.
inline constexpr int kChecksumFirst = 3585;
inline constexpr int kChecksumLast = 3609;
inline constexpr int kChecksumPos = 3610; // 2 bytes, low byte first
inline constexpr int kStalkerGroupsPos = 3623;

inline constexpr int kMarineChannels = 60;
inline constexpr int kFipsWidth = 6;
inline constexpr int kFipsFieldsUsed = 7; // of 8; the last keeps its default bytes

// The settings block of the UK radios, at these positions and again 254 bytes further on.
struct Gre100UkAddresses {
    int general;
    int prio_freq;
    int prio_flags;
    int banks;
};
inline constexpr Gre100UkAddresses kAddressesUk{3361, 3362, 3365, 3366};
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
constexpr int slot_position(int n) {
    return kSlotSize * n + 1;
}

struct ChannelSlot {
    quint32 count = 0;
    quint8 flags = 0;
    bool in_use() const { return flags & kSlotInUse; }
};
// Slot n from the joined image; none when any of its bytes lies past the end.
std::optional<ChannelSlot> read_slot(QByteArrayView joined, int n);
// Writes slot n in place; false when its record is not a full record.
bool write_slot(Gre100Image& image, int n, const ChannelSlot& slot);

// Bits of the settings bytes that the program interprets (the general flags: see the panel map).
inline constexpr quint8 kPrioDelayBit = 8;
inline constexpr quint8 kBank9Bit = 1;
inline constexpr quint8 kBank10Bit = 2;
inline constexpr int kWxChannels = 7; // attenuator bits 0 to 6
