#include "image/gre96_defaults.h"

#include "image/gre96_image.h"

namespace qurel::image {

namespace {

constexpr int kLastBodyRecord = 479;
constexpr int kFirstTailRecord = 480;

// A stretch of equal bytes at a joined position (1-based).
struct Run {
    int pos;
    int length;
    quint8 value;
};

constexpr Run kRuns[] = {
    {1, 2000, 9},       // channel frequencies
    {2001, 6000, 32},   // channel tags
    {8001, 3400, 0},    // talkgroup IDs and trunk settings
    {12221, 132, 32},   // bank names and the priority tag
    {12353, 40, 232},   // CB search flags
    {12393, 128, 0},    // not edited by the program ...
    {12521, 139, 233},  //
    {12660, 13, 255},   // ... up to the global settings
    {12759, 42, 255},   // the first talkgroup tags
    {12801, 17920, 32}, // talkgroup tags, continued
    {30721, 42, 255},   // band-plan stretch head (end of the talkgroup tags)
    {31483, 1002, 0},   // channel and priority tones, spare records
    {32533, 40, 255},   // after the opening message
};

// Empty lockout list sections: a lead byte, the count and fifty 4-byte entries.
constexpr int kLockoutSectionSize = 202;
constexpr int kLockoutEntryBytes = 200;

// Bytes 310 to 318 of banks 1 to 9's talkgroup blocks: step 25 kHz, offset 380, base
// 406.000 MHz, ID delay 2000 ms.
const QByteArray kTrunkDefaults = QByteArray::fromHex("64 7c 01 c0 c7 18 00 d0 07");
constexpr int kTrunkDefaultsAt = 310;

constexpr int kSettingsPos = 12673; // record 198 byte 1
const QByteArray kSettings = QByteArray::fromHex("00 00 00 00 00 80 26 04 09 00 92 09 00 54 a5 01"
                                                 "00 24 14 1d 00 28 8e 1c 09 80 97 06 08 80 b5 01"
                                                 "09 54 a5 01 08 de 06 09 00 54 a5 01 00 80 58 4f"
                                                 "00 00 00 00 80 ff ff ff ff ff ff 3e 00 09 bf 37"
                                                 "bf 41 3f 79 3f 83 bf 2c bf 36 3f 86 3f 90 ff 50"
                                                 "3f 5f f4 01 d0 07");

constexpr int kSearchNamePos = 12209;
const QByteArray kSearchName = QByteArrayLiteral("Limit Search");

// Band plans: bank b's six 12-byte entries at 30763 + 72b.
constexpr int kPlanPos = 30763;
constexpr int kPlanBankBytes = 72;
const QByteArray kPlanSegment1 = QByteArray::fromHex("00 00 f7 02 64 00 00 00 12 f1 33 00");
const QByteArray kPlanEmpty = QByteArray::fromHex("ff ff ff ff 64 00 00 00 00 00 00 00");
constexpr int kPlanSegments = 6;
constexpr int kPlanEntryBytes = 12;

constexpr int kOpeningPos = 32485; // record 507 byte 37
const QByteArray kOpening = QByteArrayLiteral(" Welcome To "
                                              "   Digital  "
                                              "  Trunking  "
                                              "   D 1847   ");

QByteArray build_defaults() {
    QByteArray img(kImageLen96, '\0');
    const auto put = [&](int pos, const QByteArray& bytes) {
        img.replace(pos - 1, bytes.size(), bytes);
    };
    for (const Run& r : kRuns)
        put(r.pos, QByteArray(r.length, char(r.value)));
    for (const Lockout96& l : kLockouts96)
        put(l.address, QByteArray(1, char(0xFF)) + QByteArray(1, '\0') +
                           QByteArray(kLockoutEntryBytes, char(0xFF)));
    static_assert(kLockoutSectionSize == 2 + kLockoutEntryBytes);
    for (int k = 1; k < kBanks96; ++k)
        put(tg96_block_pos(k) - 1 + kTrunkDefaultsAt, kTrunkDefaults);
    put(kSettingsPos, kSettings);
    put(kSearchNamePos, kSearchName);
    for (int b = 0; b < kBanks96; ++b) {
        put(kPlanPos + kPlanBankBytes * b, kPlanSegment1);
        for (int s = 1; s < kPlanSegments; ++s)
            put(kPlanPos + kPlanBankBytes * b + kPlanEntryBytes * s, kPlanEmpty);
    }
    put(kOpeningPos, kOpening);
    return img;
}

} // namespace

QByteArray default_image_bytes96() {
    static const QByteArray bytes = build_defaults();
    return bytes;
}

void default_image96(DtsImage& image) {
    image.set_records_from(default_image_bytes96(), 0, kLastBodyRecord);
}

void default_tail96(DtsImage& image) {
    image.set_records_from(default_image_bytes96(), kFirstTailRecord, kDtsLastRecord);
}

} // namespace qurel::image
