/*
 * Turns document settings into stored bytes. Small functions each compute one value from page
 * boxes, list positions or texts, and the put and encode functions place such values in a
 * RecordImage. A time-out, ID delay or fleet map that cannot be stored comes back empty; the
 * encoders add a line to the caller's problem list and go on with the next part, so one bad value
 * does not stop the others. Only set_search_word and clean_fips_cells change the document.
 */
#include "image/pro_settings.h"

#include "core/lenient_number.h"
#include "core/raw_codecs.h"
#include "core/text_clean.h"
#include "document/document.h"
#include "image/gre100_encode_settings.h"
#include "image/pro_encode.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <cmath>

namespace qurel::image {

namespace {

constexpr int kBanks = 10;
constexpr int kBanksLow = 8;
constexpr int kOptionWords = 5;
constexpr int kMaskWords = 5;
// Five option words, five mask words and the three words of sr_extra; search_word and
// set_search_word must split the range alike.
constexpr int kSearchWords = 13;
constexpr int kSubBanks = 5;
constexpr std::array<quint8, 4> kTypeBits{0, 32, 96, 64}; // by "Bank Type:" position
constexpr quint8 kAfsBit = 128;

// Bit b is set when entry b reads as the number `when`; entries past the tenth are ignored. Banks
// 0 and 9 give 0x201: low byte 1, high byte 2.
template <size_t N> quint32 bits_of(const std::array<QString, N>& table, double when, bool force) {
    quint32 sum = 0;
    for (int b = 0; b < kBanks && b < int(N); ++b)
        if (leading_number(table[size_t(b)]) == when) sum |= quint32(1) << b;
    // The forced bank 0 applies only when no bank at all matched: bank 8 alone gives 0x100 and
    // leaves the low byte 0.
    const quint32 low = (force && sum == 0) ? 1 : sum & 0xFF;
    return low | ((sum >> kBanksLow) << 8);
}

} // namespace

QString step_text(qint16 position) {
    return position >= 0 && position < qint16(kStepTexts.size())
               ? QString::fromLatin1(kStepTexts[size_t(position)])
               : QString();
}

// Maps one running index onto three arrays: word 7 is sr_masks[2], word 11 is sr_extra[1]. An
// index outside 0 to 12 reads as 0.
qint16 search_word(const Document& doc, int w) {
    const SearchSettings& ss = doc.search_settings;
    if (w >= 0 && w < kOptionWords) return ss.sr_flags[size_t(w)];
    if (w >= kOptionWords && w < kOptionWords + kMaskWords)
        return ss.sr_masks[size_t(w - kOptionWords)];
    if (w >= kOptionWords + kMaskWords && w < kSearchWords)
        return ss.sr_extra[size_t(w - kOptionWords - kMaskWords)];
    return 0;
}

// Uses the same split as search_word, so a word set here is read back under the same index; an
// index outside 0 to 12 changes nothing.
void set_search_word(Document& doc, int w, qint16 value) {
    SearchSettings& ss = doc.search_settings;
    if (w >= 0 && w < kOptionWords) ss.sr_flags[size_t(w)] = value;
    if (w >= kOptionWords && w < kOptionWords + kMaskWords)
        ss.sr_masks[size_t(w - kOptionWords)] = value;
    if (w >= kOptionWords + kMaskWords && w < kSearchWords)
        ss.sr_extra[size_t(w - kOptionWords - kMaskWords)] = value;
}

bool box_on(qint16 value) { return value == 1; }

quint8 display_bits(const Document& doc) {
    quint8 bits = 0;
    // Comparing with `inverted` flips the sense of such a box: with every box at 0 the result is
    // 2, the keybeep bit alone.
    for (const DisplayBit& d : kDisplayBits)
        if (box_on(doc.chk_prio[size_t(d.box)]) != d.inverted) bits |= d.bit;
    return bits;
}

std::optional<int> timeout_hundredths(const QString& seconds) {
    // Rounding comes before the range check, so "2.5" gives 250 and "81.914" still passes as 8191.
    // The finite test must stay, because a NaN would pass both comparisons and reach the int
    // conversion.
    const double t = round_half_even(leading_number(seconds) * 100);
    if (!std::isfinite(t) || t < 0 || t > kTimeoutLimit) return std::nullopt;
    return int(t);
}

// The limit of 8191 fills exactly the 13 mask bits, so the time never reaches the two flag bits.
// 2.5 s with "Keypress Activated" gives 0x00FA + 0x2000 = 0x20FA.
std::optional<quint32> timeout_word(const Document& doc) {
    const auto t = timeout_hundredths(doc.txt_pri[kProTimeOut]);
    if (!t) return std::nullopt;
    quint32 word = quint32(*t) & kTimeoutMask;
    if (box_on(doc.chk_prio[pro_keypress_active])) word |= kKeypressActiveBit;
    if (box_on(doc.chk_prio[pro_ignore_first_key])) word |= kIgnoreFirstKeyBit;
    return word;
}

quint8 priority_mode_byte(const Document& doc) {
    quint8 mode = 0;
    if (box_on(doc.chk_prio[pro_prio_att])) mode |= kPriAttBit;
    if (box_on(doc.chk_prio[pro_prio_delay])) mode |= kPriDelayBit;
    // Positions 0 to 3 need only the two lowest bits, so adding cannot disturb the ATT and delay
    // bits: position 2 with ATT gives 4 + 128 + 2 = 134. Without a valid position the base is left
    // out too.
    if (doc.cmb_primode >= 0 && doc.cmb_primode < kPriModes)
        mode = quint8(mode + kPriModeBase + doc.cmb_primode);
    return mode;
}

// The list position itself is the stored value. Position 0, a position past the mode's table and
// an empty table entry all give 0, as does a mode without a tone.
quint8 priority_sub_tone(const Document& doc) {
    const int pos = doc.cmb_prisub;
    const ToneTables& t = tone_tables();
    if (doc.cmb_primode == kPriModeCtcss && pos >= 1 && pos <= kStandardTones &&
        !t.ctcss_list[size_t(pos)].isEmpty())
        return quint8(pos);
    if (doc.cmb_primode == kPriModeDcs && pos >= 1 && pos < kDcsEntries &&
        !t.dcs_list[size_t(pos)].isEmpty())
        return quint8(pos);
    return 0;
}

// Box k sets bit k, so boxes 0 and 2 alone give 5.
quint8 wx_att_bits(const Document& doc) {
    quint8 wx = 0;
    for (int k = 0; k < kWxAttenuators; ++k)
        if (box_on(doc.Check6[size_t(k)])) wx |= quint8(1 << k);
    return wx;
}

quint32 bank_bits(const std::array<QString, 101>& table, bool force_first) {
    return bits_of(table, 1, force_first);
}

quint32 bank_bits(const std::array<QString, 21>& table, bool force_first, double when) {
    return bits_of(table, when, force_first);
}

QByteArray service_flag_bytes(const QString& flags, int count) {
    QByteArray bytes;
    // Flags shorter than `count` are filled up with blanks, so the result has `count` bytes
    // whatever the text length.
    for (int i = 0; i < count; ++i)
        bytes.append(char(marine_byte(i < flags.size() ? flags[i] : QChar(u' '))));
    return bytes;
}

// An empty array signals failure, and `problem` may be null. All blocks are checked before the
// first is converted, so the narrowing to a byte loses nothing.
QByteArray fleet_map_bytes(const TrunkPanel& p, QString* problem) {
    if (std::any_of(p.cm_b.begin(), p.cm_b.end(), [](qint16 v) { return v < 0 || v > 255; })) {
        if (problem) *problem = QStringLiteral("a fleet-map block has no choice");
        return {};
    }
    QByteArray out;
    for (qint16 v : p.cm_b)
        out.append(char(quint8(v)));
    return out;
}

// Bits 0 to 4 are the sub banks, set where the box is 0; bits 5 and 6 hold the type and bit 7 the
// AFS flag. Type position 1 with only box 0 cleared gives 33, with AFS 161. An unknown type
// position adds no type bits.
quint8 system_type_byte(const TrunkPanel& p) {
    quint8 type = 0;
    for (int k = 0; k < kSubBanks; ++k)
        if (p.chk_sb[size_t(k)] == 0) type |= quint8(1 << k);
    if (p.cmb_type >= 0 && p.cmb_type < qint16(kTypeBits.size()))
        type |= kTypeBits[size_t(p.cmb_type)];
    if (p.cm_afs == 1) type |= kAfsBit;
    return type;
}

std::optional<quint32> id_delay(const TrunkPanel& p, QString* problem) {
    const double delay = round_half_even(leading_number(p.txt_idd));
    // Written as a positive range test so that a NaN fails it and is reported as well.
    if (delay >= 0 && delay <= 65535) return quint32(delay);
    if (problem) *problem = QStringLiteral("ID delay %1 is out of range (0-65535)").arg(p.txt_idd);
    return std::nullopt;
}

void put_search_word(RecordImage& image, ByteField f, const Document& doc, int w, quint8 extra,
                     QStringList& problems) {
    // The whole word must fit before the extra bits are added: 5 with 128 is stored as 133, while
    // a negative word is reported and not cut to a byte.
    const qint16 v = search_word(doc, w);
    if (v < 0 || v > 255)
        add_problem(problems, QStringLiteral("Search setting %1").arg(w),
                    QStringLiteral("%1 does not fit").arg(v));
    else
        image.set_number(f, quint8(v) | extra);
}

void encode_trunk_system(RecordImage& image, const TrunkPanel& panel, int bank, quint8 split,
                         QStringList& problems) {
    encode_trunk_system_at(image, panel, tg_block_pos(bank), bank, split, problems);
}

void encode_trunk_system_at(RecordImage& image, const TrunkPanel& panel, int block_pos, int bank,
                            quint8 split, QStringList& problems) {
    // Bank 0's block begins at 20001, so its byte 301 lies at position 20301.
    const int block = block_pos - 1; // block byte k is at block + k
    const QString place = QStringLiteral("Bank %1 trunk settings").arg(bank);
    QString problem;
    // Fleet map and ID delay fail separately: whichever is bad keeps its stored bytes, while the
    // type byte and the split byte are written regardless.
    const QByteArray fleet = fleet_map_bytes(panel, &problem);
    if (!fleet.isEmpty())
        image.write({block + 301, 8}, fleet);
    else
        add_problem(problems, place, problem);
    image.set_number({block + 309, 1}, system_type_byte(panel));
    if (const auto delay = id_delay(panel, &problem))
        image.set_number({block + 317, 2}, *delay);
    else
        add_problem(problems, place, problem);
    image.set_number({block + 319, 1}, split);
}

void encode_plan_rows(RecordImage& image, const TrunkPanel& panel, int bank, int pos,
                      FrequencyCoder frequency, FrequencyCoder step, QStringList& problems) {
    constexpr int kRows = 3, kRowSize = 8, kOffsetAt = 4, kStepAt = 6;
    for (int r = 0; r < kRows; ++r) {
        const auto base = frequency(panel.txt_fr[size_t(r)]);
        const auto offset = num_to_raw2(panel.txt_off[size_t(r)]);
        // A step position outside the list reaches the coder as an empty text.
        const auto code = step(step_text(panel.cm_step[size_t(r)]));
        // All three codes must exist before the first write, so a row is never left half new and
        // half old.
        if (!base || !offset || !code) {
            add_problem(problems, QStringLiteral("Bank %1 VHF/UHF row %2").arg(bank).arg(r + 1),
                        QStringLiteral("frequency, offset or step cannot be stored"));
            continue;
        }
        // Row 1 begins at pos + 8, with its offset at pos + 12 and its step at pos + 14; the byte
        // at pos + 11 is not touched.
        const int p = pos + kRowSize * r;
        image.write({p, 3}, *base);
        image.write({p + kOffsetAt, 2}, *offset);
        image.write({p + kStepAt, 2}, *code);
    }
}

QString no_frequency(const QString& text) {
    return QStringLiteral("\"%1\" is no frequency").arg(text);
}

void encode_search_range(RecordImage& image, const Document& doc, const RangeFields& f,
                         FrequencyCoder frequency, QStringList& problems) {
    const SearchSettings& ss = doc.search_settings;
    image.write(f.name, text_field(ss.limit_name, kProTagWidth));
    // Both start fields take the same code or both stay as they were. The name is already written
    // by then, and the stop is handled on its own.
    if (const auto start = frequency(ss.limit_low)) {
        image.write(f.start_copy, *start);
        image.write(f.start, *start);
    } else {
        add_problem(problems, QStringLiteral("Search limit"), no_frequency(ss.limit_low));
    }
    if (const auto stop = frequency(ss.limit_high))
        image.write(f.stop, *stop);
    else
        add_problem(problems, QStringLiteral("Search limit"), no_frequency(ss.limit_high));
}

void clean_fips_cells(Document& doc, int rows, QStringList& codes, QStringList& tags) {
    for (int row = 1; row <= rows; ++row) {
        for (auto [col, list] :
             {std::pair{int(same_code), &codes}, std::pair{int(same_tag), &tags}}) {
            // A row the grid lacks still adds an empty text, so each list grows by `rows` entries
            // and the entry order matches the row order. The lists are appended to, not cleared
            // first.
            const QString text =
                row < doc.samegrid.rows() ? clean_text(doc.samegrid.text(row, col)) : QString();
            if (row < doc.samegrid.rows()) doc.samegrid.set_text(row, col, text);
            *list << text;
        }
    }
}

void add_problem(QStringList& problems, const QString& place, const QString& what) {
    problems << place + QStringLiteral(": ") + what;
}

} // namespace qurel::image
