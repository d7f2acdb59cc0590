/*
 * Copies the document's global, per-bank and display settings into fixed positions of the joined
 * image. The search settings go first, then each bank's name, trunk block and band plan, then the
 * panel options. A value that cannot be converted is reported in problems and its field is
 * skipped, while the remaining fields are still written. The one strict order is inside the search
 * step, where a sum over the start of record 198 has to follow the writes it covers.
 */
#include "image/gre96_settings.h"

#include "core/raw_codecs.h"
#include "document/document.h"
#include "grid/grid.h"
#include "image/gre96_image.h"
#include "image/pro_encode.h"
#include "image/pro_settings.h"
#include "model/tone_tables.h"

namespace qurel::image {

namespace {

// Joined positions of the global settings.
constexpr int kRecord198 = 198 * kDtsRecordSize; // record 198 byte b is kRecord198 + b
constexpr int kRecord199 = 199 * kDtsRecordSize;
constexpr ByteField kFirstByte{kRecord198 + 1, 1};
// Bytes 1 to 37 take in the first byte, the search option bytes, the custom start and the custom
// option. The sum is stored right behind them in bytes 38 and 39, so it never counts itself.
constexpr ByteField kChecksumBlock{kRecord198 + 1, 37};
constexpr ByteField kChecksum{kRecord198 + 38, 2};
constexpr ByteField kPoliceFireOption{kRecord198 + 25, 1};
constexpr ByteField kAircraftOption{kRecord198 + 29, 1};
constexpr ByteField kHamOption{kRecord198 + 33, 1};
constexpr ByteField kCustomStart{kRecord198 + 34, 3};
constexpr ByteField kCustomOption{kRecord198 + 37, 1};
constexpr ByteField kContrast{kRecord198 + 40, 1};
constexpr ByteField kDisplayFlags{kRecord198 + 41, 1};
// Lies outside the summed block, unlike the first copy of the start frequency at byte 34.
constexpr ByteField kCustomStartCopy{kRecord198 + 42, 3};
constexpr ByteField kCustomStop{kRecord198 + 46, 3};
constexpr ByteField kPriFrequency{kRecord198 + 50, 3};
constexpr ByteField kPriMode{kRecord198 + 53, 1};
constexpr ByteField kEnabledBanks{kRecord198 + 54, 2};
constexpr ByteField kOpenBanks{kRecord198 + 58, 2};
constexpr ByteField kTimeout{kRecord199 + 19, 2};
constexpr quint8 kFirstByteValue = 2;

constexpr ByteField kSearchName{12209, kTagWidth96};
// Ten names of 12 bytes fill 12221 to 12340, directly before the priority tag.
constexpr int kBankNames = 12221;
constexpr ByteField kPriTag{12341, kTagWidth96};
constexpr int kCbFlags = 12353;
// Follows the tone field of channel 499, which ends at 32482.
constexpr ByteField kPriTone{32483, 2};
constexpr int kOpeningLines96 = 32485;
constexpr ByteField kAgc{30762, 1};
// Bank k, segment s (from 0) starts at 30763 + 72k + 12s, so bank 1's second segment is at 30847.
// The ten banks end at 31482, just before the channel tones.
constexpr int kBandPlans = 30763;
constexpr int kBandPlanBank = 72;
constexpr int kBandPlanEntry = 12;
constexpr int kBandPlanSegments96 = 6;

// Search words by their place in the program's table.
constexpr int kPoliceFireWord = 0, kAircraftWord = 1, kHamWord = 2, kCustomWord = 4;

constexpr int kDigitalAgcBox = 12; // chk_prio "Digital AGC On"
constexpr int kContrastBase = 6;
constexpr quint8 kContrastNone = 5;

// The time-out bytes: hundredths in 13 bits, "Keypress Activated" 64 and "Ignore First
// Keypress" 160 in the high byte.
constexpr quint32 kKeypressActive96 = 64u << 8;
// 160 is 128 + 32, so this sets bits 15 and 13 of the word; neither overlaps the 13 time bits or
// the keypress bit 14.
constexpr quint32 kIgnoreFirstKey96 = 160u << 8;

// Trunk block bytes (block byte j at the block's position - 1 + j).
constexpr int kStepByte = 310, kOffsetBytes = 311, kBaseBytes = 313, kSplitByte = 319;
// Nineteen bytes have room for 152 rows, two more than a bank's 150 talkgroups.
constexpr int kLockoutBytes = 320, kLockoutByteCount = 19;
constexpr int kLockoutColumn = 3;
// Band-plan choice bits by option position ("Normal" first).
constexpr quint8 k3600Bits[] = {0, 1, 2, 8};
// These values share no bit with the 3600 choices, so both can be ORed into one byte: positions 3
// and 1 give 8 + 4 = 12.
constexpr quint8 k9600Bits[] = {0, 4, 16};

// A negative or too large position gives 0, the same as "Normal".
template <size_t N> quint8 choice_bit(const quint8 (&bits)[N], qint16 position) {
    return position >= 0 && size_t(position) < N ? bits[position] : 0;
}

// An empty result means the text did not convert: the field keeps its bytes and the problem quotes
// the text.
void put_coded(DtsImage& image, ByteField f, const std::optional<QByteArray>& bytes,
               const QString& place, const QString& text, QStringList& p) {
    if (bytes)
        image.write(f, *bytes);
    else
        add_problem(p, place, QStringLiteral("\"%1\" cannot be stored").arg(text));
}

void encode_search96(DtsImage& image, const Document& doc, QStringList& p) {
    const SearchSettings& ss = doc.search_settings;
    image.write(kSearchName, text_field(ss.limit_name, kTagWidth96));
    const auto start = mhz_to_raw3(ss.limit_low);
    put_coded(image, kCustomStartCopy, start, QStringLiteral("Search limit"), ss.limit_low, p);
    // The start frequency is stored twice. A bad one was already reported by the call above, so
    // this copy is skipped without a second message.
    if (start) image.write(kCustomStart, *start);
    put_coded(image, kCustomStop, mhz_to_raw3(ss.limit_high), QStringLiteral("Search limit"),
              ss.limit_high, p);
    image.set_number(kFirstByte, kFirstByteValue);
    put_search_word(image, kPoliceFireOption, doc, kPoliceFireWord, kSearchOptionFlag, p);
    put_search_word(image, kAircraftOption, doc, kAircraftWord, kSearchOptionFlag, p);
    put_search_word(image, kHamOption, doc, kHamWord, kSearchOptionFlag, p);
    put_search_word(image, kCustomOption, doc, kCustomWord, kSearchOptionFlag, p);
    // Must stay after the first byte, custom start and search words are written, or the stored sum
    // would not match the block. The largest possible sum, 37 x 255 = 9435, fits the two bytes.
    if (const auto block = image.read(kChecksumBlock)) {
        quint32 sum = 0;
        for (char b : *block)
            sum += quint8(b);
        image.set_number(kChecksum, sum);
    }
    image.set_bytes(kCbFlags, service_flag_bytes(ss.cb_flags, SearchSettings::kCbChannels));
}

// Bit i - 1 of lockout byte m for each row 8m + i of the talkgroup grid locked out.
quint8 lockout_byte(const Grid* grid, int m) {
    // Row 10 is bit value 2 of byte 1. In byte 18 the rows 151 and 152 fail the limit check, so
    // its top two bits stay 0, and a bank without a grid gives 0 throughout.
    quint8 bits = 0;
    for (int i = 1; i <= 8; ++i) {
        const int row = 8 * m + i;
        if (grid && row <= kTalkgroupsPerBank96 && row < grid->rows() &&
            grid->text(row, kLockoutColumn) == QStringLiteral("On"))
            bits |= quint8(1 << (i - 1));
    }
    return bits;
}

void encode_bank96(DtsImage& image, const Document& doc, int k, QStringList& p) {
    image.write({kBankNames + kTagWidth96 * k, kTagWidth96},
                text_field(doc.bank_names[size_t(k)], kTagWidth96));
    // The name is written before this check, so a bank without a trunk panel still gets its name
    // while its trunk block is left as it was.
    if (k >= int(doc.trunk_panels.size())) return;
    const TrunkPanel& panel = doc.trunk_panels[size_t(k)];
    const int block = tg96_block_pos(k);
    const quint8 split =
        choice_bit(k3600Bits, panel.opt_3600) | choice_bit(k9600Bits, panel.opt_9600);
    encode_trunk_system_at(image, panel, block, k, split, p);
    const QString place = QStringLiteral("Bank %1 trunk settings").arg(k);
    const QString step = step_text(panel.cm_step[0]);
    // Step, offset and base come from the first entry of the panel's lists and are checked one by
    // one, so one bad value does not hold back the other two.
    put_coded(image, {block - 1 + kStepByte, 1}, khz_to_raw1_250(step), place, step, p);
    put_coded(image, {block - 1 + kOffsetBytes, 2}, num_to_raw2(panel.txt_off[0]), place,
              panel.txt_off[0], p);
    put_coded(image, {block - 1 + kBaseBytes, 3}, mhz_to_raw3(panel.txt_fr[0]), place,
              panel.txt_fr[0], p);
    for (int m = 0; m < kLockoutByteCount; ++m)
        image.set_number({block - 1 + kLockoutBytes + m, 1}, lockout_byte(doc.trunkgrid(k), m));
}

void encode_band_plans96(DtsImage& image, const Document& doc, int k, QStringList& p) {
    for (int s = 0; s < kBandPlanSegments96; ++s) {
        const auto field = [&](int f) { return doc.bandplan.at(k, s + 1, f); };
        const auto lowest = num_to_raw2(field(1));
        const auto highest = num_to_raw2(field(2));
        const auto spacing = khz_to_raw1_250(field(5));
        const auto first = num_to_raw2(field(3));
        const auto base = mhz_to_raw3(field(4));
        // An entry is written whole or not at all: one bad value keeps all 12 old bytes, and the
        // loop goes on with the next segment.
        if (!lowest || !highest || !spacing || !first || !base) {
            add_problem(p, QStringLiteral("Band plan %1 segment %2").arg(k).arg(s + 1),
                        QStringLiteral("a value cannot be stored"));
            continue;
        }
        const QByteArray zero(1, '\0');
        // The byte order differs from the field order: fields 1 and 2, then 5, a zero, then 3, 4
        // and a closing zero, or 2 + 2 + 1 + 1 + 2 + 3 + 1 = 12 bytes.
        image.set_bytes(kBandPlans + kBandPlanBank * k + kBandPlanEntry * s,
                        *lowest + *highest + *spacing + zero + *first + *base + zero);
    }
}

// The priority tone: a CTCSS tone's place among the first 50, a DCS code's octal value x 64.
QByteArray priority_tone96(const Document& doc) {
    // The list position counts from 1. Position 0, one past the list, or a mode other than CTCSS
    // and DCS stores two zero bytes.
    const int pos = doc.cmb_prisub;
    const ToneTables& t = tone_tables();
    if (doc.cmb_primode == kPriModeCtcss && pos >= 1 && pos < kCtcssEntries)
        return chan96_tone_bytes(t.ctcss_list[size_t(pos)], false);
    if (doc.cmb_primode == kPriModeDcs && pos >= 1 && pos < kDcsEntries)
        return chan96_tone_bytes(t.dcs_list[size_t(pos)], true);
    return QByteArray(2, '\0');
}

// The keypad and display bits: "Scan Mode Up" and "Keybeep On" count when not ticked.
constexpr DisplayBit kDisplayBits96[] = {
    {1, pro_scan_up, true},       {kKeybeepOffBits96, pro_keybeep_on, true},
    {8, pro_prio_enabled, false}, {16, pro_wx_channel, false},
    {32, pro_id_banks, false},    {64, pro_seek_on, false},
    {128, pro_show_id, false},
};

// An inverted entry sets its bits when the box is off, so with every box unticked the result is 1
// plus the keybeep bits, not 0.
quint8 display_flags96(const Document& doc) {
    quint8 bits = 0;
    for (const DisplayBit& d : kDisplayBits96)
        if (box_on(doc.chk_prio[size_t(d.box)]) != d.inverted) bits |= d.bit;
    return bits;
}

void encode_panel96(DtsImage& image, const Document& doc, QStringList& p) {
    for (int i = 0; i < kOpeningLines; ++i)
        image.set_bytes(kOpeningLines96 + kTagWidth96 * i,
                        text_field(doc.oms[size_t(i)], kTagWidth96));
    image.set_number(kAgc, box_on(doc.chk_prio[kDigitalAgcBox]) ? 255 : 0);
    const qint16 contrast = doc.cmb_dis[0];
    // List position 0 is stored as 6. No selection, or a position above 249 that would overflow
    // the byte, stores 5.
    image.set_number(kContrast, contrast >= 0 && contrast + kContrastBase <= 255
                                    ? quint8(contrast + kContrastBase)
                                    : kContrastNone);
    image.set_number(kDisplayFlags, display_flags96(doc));
    if (const auto n = timeout_hundredths(doc.txt_pri[kProTimeOut])) {
        // The mask keeps the time within its 13 bits before the options are added: 2000 hundredths
        // with "Keypress Activated" gives 2000 + 16384 = 18384. An invalid time also leaves both
        // option bits as the image had them, since they share the word.
        quint32 word = quint32(*n) & kTimeoutMask;
        if (box_on(doc.chk_prio[pro_keypress_active])) word |= kKeypressActive96;
        if (box_on(doc.chk_prio[pro_ignore_first_key])) word |= kIgnoreFirstKey96;
        image.set_number(kTimeout, word);
    } else {
        add_problem(
            p, QStringLiteral("Time-Out"),
            QStringLiteral("\"%1\" is out of range (0 to 81.91 s)").arg(doc.txt_pri[kProTimeOut]));
    }
    image.write(kPriTag, text_field(doc.txt_pri[kProPriTag], kTagWidth96));
    put_coded(image, kPriFrequency, mhz_to_raw3(doc.txt_pri[kProPriFrequency]),
              QStringLiteral("Priority frequency"), doc.txt_pri[kProPriFrequency], p);
    image.set_number(kPriMode, priority_mode_byte(doc));
    image.write(kPriTone, priority_tone96(doc));
    image.set_number(kEnabledBanks, bank_bits(doc.bank_enabled, true));
    image.set_number(kOpenBanks, bank_bits(doc.bank_closed, false, 0));
}

} // namespace

// Problems are appended in the order of these calls: search limits first, then bank by bank, then
// the panel.
void encode_settings96(DtsImage& image, const Document& doc, QStringList& problems) {
    encode_search96(image, doc, problems);
    for (int k = 0; k < kBanks96; ++k) {
        encode_bank96(image, doc, k, problems);
        encode_band_plans96(image, doc, k, problems);
    }
    encode_panel96(image, doc, problems);
}

} // namespace qurel::image
