/*
 * Moves the settings between document and image in both directions: search, priority channel,
 * display, banks, band plans, trunk panels, county codes and opening message. encode_settings300
 * and decode_settings300 call one helper per group, and the helpers of a pair must agree on bits
 * and positions. When encoding, a value that cannot be stored is added to the problems list and
 * the rest is still written. When decoding, a field the image is too short for is mostly skipped,
 * which leaves the document's value as it was. The check sum is taken inside encode_search, so
 * bytes it covers must not be written later.
 */
#include "image/gre300_settings.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/raw_codecs.h"
#include "core/text_clean.h"
#include "document/document.h"
#include "image/gre100_decode.h"
#include "image/gre100_encode_settings.h"
#include "image/gre300_layout.h"
#include "model/tone_tables.h"
#include "model/value_lists.h"

#include <cmath>

namespace qurel::image {

namespace {

// The part of search mask word 10 that is the mask itself; the two global attenuator boxes are
// kept in the same byte.
constexpr quint8 kAttMaskBits = 63;
// The dimmer byte of the factory image; decode_panel reads it as list position 0.
constexpr quint8 kDimmerNone = 255;
constexpr int kSearchWordsOption = 5; // words 0 to 4 carry the option flag in the image

// Reads `count` bytes from the start of the field, whatever the field's own length, and turns each
// into one character. All three services use it, not just marine.
QString read_service_flags(const ImageText& image, ByteField field, int count) {
    const QByteArray bytes = image.text({field.pos, count});
    QString out;
    for (char b : bytes)
        out.append(marine_digit(quint8(b)));
    return out;
}

// The order matters: the low limit copy and mask words 0 to 4 lie in the summed bytes, so they are
// written first. The high limit, words 5 to 12 and the service flags lie outside them.
void encode_search(Gre300Image& image, const Document& doc, QStringList& p) {
    const Gre300Addresses& a = set_addresses300();
    const SearchSettings& ss = doc.search_settings;
    encode_search_range(
        image, doc,
        {a.search_limit_name, a.search_limit_low, a.search_limit_low_copy, a.search_limit_high},
        &mhz_to_raw3, p);
    for (int w = 0; w < kSearchWordsOption; ++w)
        image.set_number(a.search_mask(w), quint8(search_word(doc, w)) | kSearchOptionFlag);

    // The check sum of record 398 bytes 1 to 42, which nothing after this changes.
    if (const auto block =
            image.read({a.settings_398a.pos, a.rec398_sum.pos - a.settings_398a.pos})) {
        // The 42 bytes at 25409 to 25450 are added as unsigned values. The factory bytes give
        // 2378, stored as 4A 09.
        quint32 sum = 0;
        for (char b : *block)
            sum += quint8(b);
        image.set_number(a.rec398_sum, sum);
    }

    for (int w = kSearchWordsOption; w < kSearchMaskWords; ++w)
        image.set_number(a.search_mask(w), quint8(search_word(doc, w)));
    // The loop above has just written word 10 without the global attenuator bits, so it is written
    // again with them; this has to stay after the loop.
    quint8 att = quint8(search_word(doc, 10));
    if (box_on(doc.chk_prio[pro_global_att])) att |= kGlobalAttBit;
    if (box_on(doc.chk_prio[pro_global_att_on])) att |= kGlobalAttOnBit;
    image.set_number(a.search_mask_10, att);

    image.write(a.cb_flags, service_flag_bytes(ss.cb_flags, SearchSettings::kCbChannels));
    image.write(a.marine_flags,
                service_flag_bytes(ss.marine_flags, SearchSettings::kMarineChannels));
    // Written by position because the number of flags comes from kFrsChannels and not from the
    // 62-byte section.
    image.set_bytes(a.frs_flags.pos,
                    service_flag_bytes(ss.frs_flags, SearchSettings::kFrsChannels));
}

// The numbers cross over: choice 2 is stored as 1 (custom) and choice 1 as 2 (splinter).
// decode_trunk_panel undoes this, so change both together.
quint8 split_byte300(const TrunkPanel& panel) {
    if (panel.opt_splint == 2) return kSplitCustom;
    return panel.opt_splint == 1 ? kSplitSplinter : 0;
}

// A segment is stored whole or not at all: if one of its five values cannot be converted, its 12
// bytes in the image stay as they were. Problems name the bank from 0 and the segment from 1.
void encode_band_plans(Gre300Image& image, const Document& doc, int s, QStringList& p) {
    for (int g = 0; g < kBandPlanSegments300; ++g) {
        const auto field = [&](int k) { return doc.bandplan.at(s, g + 1, k); };
        const auto lowest = num_to_raw2(field(1));
        const auto highest = num_to_raw2(field(2));
        const auto spacing = khz_to_raw2(field(5));
        const auto first = num_to_raw2(field(3));
        const auto base = mhz_to_raw3(field(4));
        if (!lowest || !highest || !spacing || !first || !base) {
            add_problem(p, QStringLiteral("Band plan %1 segment %2").arg(s).arg(g + 1),
                        QStringLiteral("a value cannot be stored"));
            continue;
        }
        // The image order differs from the column order, with spacing (column 5) ahead of first
        // (3) and base (4). The closing zero byte brings 2 + 2 + 2 + 2 + 3 to the 12 bytes of the
        // entry.
        image.write(band_plan_fields(s, g).whole,
                    *lowest + *highest + *spacing + *first + *base + '\0');
    }
}

void encode_panel(Gre300Image& image, Document& doc, QStringList& p) {
    const Gre300Addresses& a = set_addresses300();
    // With no valid choice the contrast byte keeps its old value. The time-out and the priority
    // frequency below are handled the same way.
    if (doc.cmb_dis[0] >= 0 && doc.cmb_dis[0] <= 255)
        image.set_number(a.contrast_byte, quint8(doc.cmb_dis[0]));
    else
        add_problem(p, QStringLiteral("Contrast"), QStringLiteral("no choice"));
    image.set_number(a.display_bits, display_bits(doc));
    if (const auto t = timeout_word(doc))
        image.set_number(a.timeout_word, *t);
    else
        add_problem(
            p, QStringLiteral("Time-Out"),
            QStringLiteral("\"%1\" is out of range (0 to 81.91 s)").arg(doc.txt_pri[kProTimeOut]));
    // A negative position means no choice and is set to 0 in the document as well. Cast to a byte,
    // -1 would become 255, which is kDimmerNone.
    if (doc.cmb_dis[1] < 0) doc.cmb_dis[1] = 0;
    image.set_number(a.dimmer_byte, quint8(doc.cmb_dis[1]));
    image.write(a.pri_tag, text_field(doc.txt_pri[kProPriTag], kTagWidth300));
    if (const auto freq = mhz_to_raw3(doc.txt_pri[kProPriFrequency]))
        image.write(a.pri_freq, *freq);
    else
        add_problem(p, QStringLiteral("Priority frequency"),
                    no_frequency(doc.txt_pri[kProPriFrequency]));
    image.set_number(a.pri_mode_byte, priority_mode_byte(doc));
    image.set_number(a.pri_sub, priority_sub_tone(doc));
    image.set_number(a.wx_att_bits, wx_att_bits(doc));
}

void encode_fips(Gre300Image& image, Document& doc) {
    QStringList codes, tags;
    // Both lists must come back with at least ten entries, since the loop indexes them without a
    // check.
    clean_fips_cells(doc, kFipsCodes300, codes, tags);
    for (int i = 0; i < kFipsCodes300; ++i) {
        image.write(fips_code_field(i), text_field(codes[i], kFipsCodeWidth));
        image.write(fips_tag_field(i), text_field(tags[i], kTagWidth300));
    }
}

} // namespace

// Number of entries in a named value list, used as the upper bound for list positions read from
// the image.
int panel_list_count(const char* key) { return int(value_list(QString::fromLatin1(key)).size()); }

void encode_settings300(Gre300Image& image, Document& doc, QStringList& problems) {
    encode_search(image, doc, problems);
    for (int b = 0; b < kBanks300; ++b) {
        encode_band_plans(image, doc, b, problems);
        // A bank without a trunk panel still gets its band plan and name; its trunk bytes are left
        // alone.
        if (b < int(doc.trunk_panels.size())) {
            const TrunkPanel& panel = doc.trunk_panels[size_t(b)];
            encode_trunk_system(image, panel, b, split_byte300(panel), problems);
            // Given the position of the bank's first plan row, 26509 + 24 * b, so 26581 for bank
            // 3.
            encode_plan_rows(image, panel, b, trunk_plan_fields(b, 0).base.pos, &mhz_to_raw3,
                             &khz_to_raw2, problems);
        }
        image.write(bank_name_field(b), text_field(doc.bank_names[size_t(b)], kTagWidth300));
    }
    encode_panel(image, doc, problems);
    encode_fips(image, doc);
    for (int k = 0; k < kOpeningLines; ++k)
        image.write(opening_line_field(k), text_field(doc.oms[size_t(k)], kTagWidth300));
    const Gre300Addresses& a = set_addresses300();
    // The bank words are built from doc.bank_enabled and doc.bank_closed, not from chk_enabled and
    // chk_closed of the trunk panels. Code that changes a panel box must update these too.
    image.set_number(a.bank_enable_bits, bank_bits(doc.bank_enabled, true));
    image.set_number(a.bank_closed_bits, bank_bits(doc.bank_closed, false));
}

namespace {

// The bool parameter turns any non-zero bit test into 1, so callers can pass a masked value as it
// is.
void set_box(Document& doc, int box, bool on) { doc.chk_prio[size_t(box)] = on ? 1 : 0; }

// A list position from an image byte, when the list has that many entries; else `fallback`.
qint16 list_position(std::optional<quint32> value, int count, qint16 fallback) {
    return value && int(*value) < count ? qint16(*value) : fallback;
}

void decode_search(const ImageText& image, Document& doc) {
    const Gre300Addresses& a = set_addresses300();
    for (int w = 0; w < kSearchMaskWords; ++w)
        if (const auto v = image.number(a.search_mask(w))) set_search_word(doc, w, qint16(*v));
    // The loop has stored the whole byte as word 10; this replaces it with the mask bits and sends
    // the other two to their boxes.
    if (const auto att = image.number(a.search_mask_10)) {
        set_search_word(doc, 10, qint16(*att & kAttMaskBits));
        set_box(doc, pro_global_att_on, *att & kGlobalAttOnBit);
        set_box(doc, pro_global_att, *att & kGlobalAttBit);
    }
    SearchSettings& ss = doc.search_settings;
    ss.marine_flags = fixed_length_flags(
        read_service_flags(image, a.marine_flags, SearchSettings::kMarineChannels),
        SearchSettings::kMarineChannels);
    ss.cb_flags =
        fixed_length_flags(read_service_flags(image, a.cb_flags, SearchSettings::kCbChannels),
                           SearchSettings::kCbChannels);
    ss.frs_flags =
        fixed_length_flags(read_service_flags(image, a.frs_flags, SearchSettings::kFrsChannels),
                           SearchSettings::kFrsChannels);
}

void decode_panel(const ImageText& image, Document& doc) {
    const Gre300Addresses& a = set_addresses300();
    doc.txt_pri[kProPriTag] = field_text(image.text(a.pri_tag), false);
    doc.cmb_dis[0] = list_position(image.number(a.contrast_byte), panel_list_count("LED Color"), 0);
    // For an inverted entry the box is ticked when its bit is clear.
    if (const auto bits = image.number(a.display_bits))
        for (const DisplayBit& d : kDisplayBits)
            set_box(doc, d.box, bool(*bits & d.bit) != d.inverted);
    // The word holds hundredths of a second below two flag bits: the factory value 0x01F4 = 500
    // gives 5 seconds.
    if (const auto t = image.number(a.timeout_word)) {
        doc.txt_pri[kProTimeOut] = written_as_text(int(*t & kTimeoutMask) / 100.0);
        set_box(doc, pro_keypress_active, *t & kKeypressActiveBit);
        set_box(doc, pro_ignore_first_key, *t & kIgnoreFirstKeyBit);
    }
    if (const auto c = image.number(a.pri_freq)) {
        QString mhz = raw3_to_mhz(int(*c & 0xFF), int((*c >> 8) & 0xFF), int(*c >> 16));
        doc.txt_pri[kProPriFrequency] = mhz;
    }
    if (const auto x = image.number(a.pri_mode_byte)) {
        set_box(doc, pro_prio_att, *x & kPriAttBit);
        set_box(doc, pro_prio_delay, *x & kPriDelayBit);
        doc.cmb_primode = 0;
        // All bits of a mode must be set, and the last match wins. That matters because a larger
        // number can contain the bits of smaller ones, as 3 contains 1 and 2. With no match the
        // mode stays 0.
        for (int m = 0; m < kPriModes; ++m)
            if ((*x & (kPriModeBase + m)) == quint32(kPriModeBase + m)) doc.cmb_primode = qint16(m);
        const auto sub = image.number(a.pri_sub);
        // CTCSS codes run from 0 to ctcss_count inclusive, hence the + 1. Code 0, a code out of
        // range, or a mode below CTCSS leaves the choice at -1.
        const int count =
            doc.cmb_primode == kPriModeDcs ? kDcsEntries : tone_tables().ctcss_count + 1;
        doc.cmb_prisub = -1;
        if (doc.cmb_primode >= kPriModeCtcss && sub && *sub > 0 && int(*sub) < count)
            doc.cmb_prisub = qint16(*sub);
    }
    if (const auto wx = image.number(a.wx_att_bits))
        for (int k = 0; k < kWxAttenuators; ++k)
            doc.Check6[size_t(k)] = (*wx & (1u << k)) ? 1 : 0;
    auto dimmer = image.number(a.dimmer_byte);
    if (dimmer && *dimmer == kDimmerNone) dimmer = 0;
    doc.cmb_dis[1] = list_position(dimmer, panel_list_count("dimmer"), 0);
}

void decode_bank_boxes(const ImageText& image, Document& doc) {
    const Gre300Addresses& a = set_addresses300();
    const auto enabled = image.number(a.bank_enable_bits);
    const auto closed = image.number(a.bank_closed_bits);
    // Both words are needed; if either is missing, no bank is changed.
    if (!enabled || !closed) return;
    // Banks 0 to 7 in the low byte, 8 and 9 in the high one: bank b is bit b of the word.
    for (int b = 0; b < kBanks300; ++b) {
        // The factory bytes FF 03 read as 0x03FF, so bits 0 to 9 are set and all ten banks are
        // enabled.
        const bool on = (*enabled >> b) & 1, shut = (*closed >> b) & 1;
        doc.bank_enabled[size_t(b)] = on ? QStringLiteral("1") : QStringLiteral("0");
        doc.bank_closed[size_t(b)] = shut ? QStringLiteral("1") : QStringLiteral("0");
        // The same state is kept twice, as "1" or "0" text and as a panel box, and both are set
        // here so that they agree.
        if (b < int(doc.trunk_panels.size())) {
            doc.trunk_panels[size_t(b)].chk_enabled = on ? 1 : 0;
            doc.trunk_panels[size_t(b)].chk_closed = shut ? 1 : 0;
        }
    }
}

void decode_fips(const ImageText& image, Document& doc) {
    // County rows start at 1, so code i goes to row i + 1, and the loop ends early if the grid has
    // fewer rows.
    for (int i = 0; i < kFipsCodes300 && i + 1 < doc.samegrid.rows(); ++i) {
        const QByteArray code = image.text(fips_code_field(i));
        const QByteArray tag = image.text(fips_tag_field(i));
        // Every later tag lies further on in the image, so the first incomplete pair ends the loop
        // and the remaining rows keep their contents.
        if (code.size() < kFipsCodeWidth || tag.size() < kTagWidth300) return;
        doc.samegrid.set_text(i + 1, same_code, field_text(code, false));
        doc.samegrid.set_text(i + 1, same_tag, field_text(tag, true));
    }
}

} // namespace

void decode_settings300(const ImageText& image, Document& doc) {
    decode_search(image, doc);
    decode_panel(image, doc);
    decode_fips(image, doc);
    decode_bank_boxes(image, doc);
    for (int k = 0; k < kOpeningLines; ++k) {
        const QByteArray line = image.text(opening_line_field(k));
        // An incomplete line is skipped, so a short image does not overwrite the document's text
        // with a fragment.
        if (line.size() == kTagWidth300) doc.oms[size_t(k)] = field_text(line, true);
    }
}

} // namespace qurel::image
