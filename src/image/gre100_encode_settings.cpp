/*
 * Writes the document's settings into the image. The US encoder fills the base and WS1025
 * positions in one pass, whichever radio is set, and the UK encoder fills its block and the copy
 * 254 bytes on. Small helpers turn tick boxes into bytes, and put stores one value in several
 * fields. In the US encoder the order counts: the fixed record goes in before the marine flags,
 * and the check sum follows the option bytes.
 */
#include "image/gre100_encode_settings.h"

#include "core/text_clean.h"
#include "document/document.h"
#include "image/gre100_frequency.h"
#include "image/gre100_layout.h"
#include "image/gre100_panel_map.h"

namespace qurel::image {

namespace {

constexpr int kServiceGroupsSr3 = 7;  // groups 0 to 2
constexpr int kServiceGroupsSr5 = 15; // groups 0 to 3
constexpr int kServiceGroupsSr4 = 3;  // groups 0 and 1
constexpr int kStalkerGroupBits = 127;
constexpr int kStalkerWord = 3; // sr_masks: SR3, SR4, SR5, stalker 1, stalker 2

// Bank 1 is bit 0 and bank 10 is bit 9, so banks 1 and 10 together give 513.
int banks_sum(const Document& doc) {
    int sum = 0;
    for (int k = 0; k < kBankBoxes; ++k)
        if (box_ticked(doc.chk_prio[size_t(chk_bank_first + k)])) sum += 1 << k;
    return sum;
}

// Banks 1 to 8 from the low sum, banks 9 and 10 from the high one, as the 2-byte field.
quint32 banks_word(int low_sum, int high_sum) {
    // A sum of 513 gives low byte 1 and high byte 2. The sums are separate so that the US encoder
    // can replace the low one when no bank is ticked.
    return quint32(low_sum & 0xFF) | (quint32((high_sum >> 8) & (kBank9Bit | kBank10Bit)) << 8);
}

quint8 general_flags(const Document& doc) {
    quint8 b = 0;
    for (const FlagBox& f : kGeneralFlagBoxes)
        if (box_ticked(doc.chk_prio[size_t(f.box)])) b |= f.bit;
    return b;
}

quint8 prio_flags(const Document& doc) {
    return box_ticked(doc.chk_prio[chk_prio_delay]) ? kPrioDelayBit : 0;
}

quint8 wx_bits(const Document& doc) {
    quint8 b = 0;
    for (int k = 0; k < kWxChannels; ++k)
        if (box_ticked(doc.Check6[size_t(k)])) b |= quint8(1 << k);
    return b;
}

// Group word with group k in bit k + 1, as the byte with group k in bit k.
quint8 group_byte(qint16 word, int mask) { return quint8(((word & 254) / 2) & mask); }

// A FIPS code as its six bytes: right-aligned with blanks, a longer code cut to six.
QByteArray fips_field(const QString& code) {
    const QString six = code.rightJustified(kFipsWidth, u' ', true);
    QByteArray out;
    // Each character must give exactly one byte to keep the field six bytes wide, so one above 255
    // becomes a question mark.
    for (QChar ch : six)
        out.append(ch.unicode() < 256 ? char(ch.unicode()) : '?');
    return out;
}

void put(Gre100Image& image, std::initializer_list<ByteField> fields, quint32 value) {
    for (ByteField f : fields)
        image.set_number(f, value);
}

void put(Gre100Image& image, std::initializer_list<ByteField> fields, const QByteArray& bytes) {
    for (ByteField f : fields)
        image.write(f, bytes);
}

void encode_fips(Gre100Image& image, Document& doc) {
    for (int r = 1; r <= kFipsFieldsUsed; ++r) {
        const QString code = clean_text(doc.samegrid.text(r, same_code));
        // The cleaned code goes back into the grid, so the document shows the text that was
        // encoded.
        doc.samegrid.set_text(r, same_code, code);
        put(image, {kAddressesBase.fips_field(r - 1), kAddressesWs1025.fips_field(r - 1)},
            fips_field(code));
    }
}

void encode_checksum(Gre100Image& image) {
    const auto block = image.read(kChecksumBlock);
    if (!block) return;
    quint32 sum = 0;
    // The cast makes byte 0xFF count as 255 where char is signed. 25 bytes add up to at most 6375,
    // which fits the two-byte field.
    for (char b : *block)
        sum += quint8(b);
    image.set_number(kChecksumField, sum);
}

} // namespace

QByteArray priority_bytes(const QString& mhz) {
    if (mhz.isEmpty()) return QByteArray(3, '\0');
    const auto count = gre100_count(mhz);
    // An empty result means the text is no usable frequency. Both encoders test for it and then
    // keep the old bytes.
    return count ? gre100_count_bytes(*count) : QByteArray();
}

quint8 marine_byte(QChar digit) {
    // isDigit also accepts digits of other scripts, hence the limit of 128. Digit 3 gives 12,
    // which marine_digit turns back into 3.
    return digit.isDigit() && digit.unicode() < 128 ? quint8(4 * (digit.unicode() - u'0')) : 0;
}

void encode_settings100(Gre100Image& image, Document& doc, bool ws1025) {
    const Gre100Addresses& base = kAddressesBase;
    const Gre100Addresses& w = kAddressesWs1025;
    const SearchSettings& ss = doc.search_settings;
    // Must come first: the record's first four bytes are marine channels 57 to 60, which the
    // marine loop below fills from the document.
    if (ws1025) image.set_record(kWs1025FixedRecord, ws1025_record103());

    const int sum = banks_sum(doc);
    put(image, {base.banks, w.banks}, banks_word(sum == 0 ? 1 : sum, sum));
    put(image, {base.wx_att, w.wx_att}, wx_bits(doc));
    put(image, {base.general, w.general}, general_flags(doc));
    encode_fips(image, doc);

    // The WS1025 copy gets the option bytes too: its radios read them there.
    const ByteField options[][2] = {{base.sr3_option, w.sr3_option},
                                    {base.sr4_option, w.sr4_option},
                                    {base.sr5_option, w.sr5_option}};
    for (int i = 0; i < 3; ++i) {
        const qint16 word = ss.sr_flags[size_t(i)];
        if (word >= 0 && word <= 0xFF) put(image, {options[i][0], options[i][1]}, quint8(word));
    }
    // The summed block, 3585 to 3609, contains the three base option bytes, so they must be final
    // by now.
    encode_checksum(image);

    // sr_masks holds SR3, SR4 and SR5 in that order. A word of 10 becomes byte 5, and the mask
    // drops groups the service does not have.
    put(image, {base.sr3_groups, w.sr3_groups}, group_byte(ss.sr_masks[0], kServiceGroupsSr3));
    put(image, {base.sr5_groups, w.sr5_groups}, group_byte(ss.sr_masks[2], kServiceGroupsSr5));
    // The stalker word is stored unshifted, unlike the other groups, and in the base layout alone.
    image.set_number(kStalkerGroups, quint8(ss.sr_masks[kStalkerWord] & kStalkerGroupBits));
    put(image, {base.sr4_groups, w.sr4_groups}, group_byte(ss.sr_masks[1], kServiceGroupsSr4));

    for (int c = 0; c < kMarineChannels; ++c) {
        const QChar digit = c < ss.marine_flags.size() ? ss.marine_flags[c] : QChar(u' ');
        // The marine field has the same position in both layouts, so one write serves both.
        // Missing flags count as blanks and give 0.
        image.set_byte(base.marine.pos + c, marine_byte(digit));
    }

    const QByteArray prio = priority_bytes(doc.txt_pri[kTxtPriFrequency]);
    if (!prio.isEmpty()) put(image, {base.prio_freq, w.prio_freq}, prio);
    put(image, {base.prio_flags, w.prio_flags}, prio_flags(doc));
}

void encode_settings100uk(Gre100Image& image, const Document& doc) {
    const QByteArray prio = priority_bytes(doc.txt_pri[kTxtPriFrequency]);
    const int sum = banks_sum(doc);
    // decode_settings_uk reads the moved copy for the WS1010 UK and the first one otherwise, so
    // both are kept equal. Here no ticked bank stays as zero.
    for (int d : {0, kUkCopyOffset}) {
        const Gre100UkAddresses a = kAddressesUk.moved(d);
        if (!prio.isEmpty()) image.write(a.prio_freq, prio);
        image.set_number(a.prio_flags, prio_flags(doc));
        image.set_number(a.general, general_flags(doc));
        image.set_number(a.banks, banks_word(sum, sum));
    }
}

} // namespace qurel::image
