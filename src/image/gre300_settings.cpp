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

namespace {

constexpr int kTimeoutLimit = 8191; // 13 bits of hundredths
constexpr quint8 kTimeoutHighBits = 31;
constexpr quint8 kKeypressActiveBit = 32;
constexpr quint8 kIgnoreFirstKeyBit = 64;
constexpr quint8 kSearchMaskFlag = 128;
constexpr quint8 kGlobalAttBit = 128;
constexpr quint8 kGlobalAttOnBit = 64;
constexpr quint8 kAttMaskBits = 63;
constexpr quint8 kPriModeBase = 128;
constexpr quint8 kPriAttBit = 4;
constexpr quint8 kPriDelayBit = 8;
constexpr int kPriModes = 4;
constexpr int kPriModeCtcss = 2;
constexpr int kPriModeDcs = 3;
constexpr quint8 kDimmerNone = 255;
constexpr int kSearchWordsOption = 5; // words 0 to 4 carry bit 128 in the image
constexpr int kBanksLow = 8;          // banks 0 to 7 in the first byte

// The display bits and the boxes they stand for; Keybeep's bit means key beep off.
struct DisplayBit {
    quint8 bit;
    int box;
    bool inverted;
};
constexpr DisplayBit kDisplayBits[] = {
    {1, pro_scan_up, false},      {2, pro_keybeep_on, true},   {4, pro_stalker, false},
    {8, pro_prio_enabled, false}, {16, pro_wx_channel, false}, {32, pro_id_banks, false},
    {64, pro_seek_on, false},     {128, pro_show_id, false},
};

bool ticked(qint16 v) {
    return v == 1;
}

bool numeric_one(const QString& text) {
    return leading_number(text) == 1;
}

// Collects problems with the place they belong to.
struct Problems {
    QStringList& list;
    void add(const QString& place, const QString& what) {
        list << place + QStringLiteral(": ") + what;
    }
};

quint8 service_byte(const QString& flags, int i) {
    return marine_byte(i < flags.size() ? flags[i] : QChar(u' '));
}

void write_service_flags(Gre300Image& image, ByteField field, const QString& flags, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(service_byte(flags, i)));
    image.set_bytes(field.pos, bytes);
}

QString read_service_flags(const ImageText& image, ByteField field, int count) {
    const QByteArray bytes = image.text({field.pos, count});
    QString out;
    for (char b : bytes)
        out.append(marine_digit(quint8(b)));
    return out;
}

void encode_search(Gre300Image& image, Document& doc, Problems& p) {
    const Gre300Addresses& a = set_addresses300();
    const SearchSettings& ss = doc.search_settings;
    image.write(a.search_limit_name, text_field(ss.limit_name, kTagWidth300));
    const auto low = mhz_to_raw3(ss.limit_low);
    if (low) {
        image.write(a.search_limit_low_copy, *low);
        image.write(a.search_limit_low, *low);
    } else {
        p.add(QStringLiteral("Search limit"),
              QStringLiteral("\"%1\" is no frequency").arg(ss.limit_low));
    }
    const auto high = mhz_to_raw3(ss.limit_high);
    if (high)
        image.write(a.search_limit_high, *high);
    else
        p.add(QStringLiteral("Search limit"),
              QStringLiteral("\"%1\" is no frequency").arg(ss.limit_high));
    for (int w = 0; w < kSearchWordsOption; ++w)
        image.set_number(a.search_mask(w), quint8(search_word(doc, w)) | kSearchMaskFlag);

    // The check sum of record 398 bytes 1 to 42, which nothing after this changes.
    const auto block = image.read({a.settings_398a.pos, a.rec398_sum.pos - a.settings_398a.pos});
    if (block) {
        quint32 sum = 0;
        for (char b : *block)
            sum += quint8(b);
        image.set_number(a.rec398_sum, sum);
    }

    for (int w = kSearchWordsOption; w < kSearchMaskWords; ++w)
        image.set_number(a.search_mask(w), quint8(search_word(doc, w)));
    quint8 att = quint8(search_word(doc, 10));
    if (ticked(doc.chk_prio[pro_global_att])) att |= kGlobalAttBit;
    if (ticked(doc.chk_prio[pro_global_att_on])) att |= kGlobalAttOnBit;
    image.set_number(a.search_mask_10, att);

    write_service_flags(image, a.cb_flags, ss.cb_flags, SearchSettings::kCbChannels);
    write_service_flags(image, a.marine_flags, ss.marine_flags, SearchSettings::kMarineChannels);
    write_service_flags(image, a.frs_flags, ss.frs_flags, SearchSettings::kFrsChannels);
}

void encode_trunk_system(Gre300Image& image, const Document& doc, int b, Problems& p) {
    if (b >= int(doc.trunk_panels.size())) return;
    const TrunkPanel& panel = doc.trunk_panels[size_t(b)];
    const TrunkSystemFields f = trunk_system_fields(b);
    const QString place = QStringLiteral("Bank %1 trunk settings").arg(b);
    QByteArray fleet;
    for (qint16 pos : panel.cm_b)
        fleet.append(char(quint8(pos)));
    if (std::any_of(panel.cm_b.begin(), panel.cm_b.end(),
                    [](qint16 v) { return v < 0 || v > 255; }))
        p.add(place, QStringLiteral("a fleet-map block has no choice"));
    else
        image.write(f.fleet_map, fleet);

    quint8 type = 0;
    for (int k = 0; k < kSubBankBoxes; ++k)
        if (panel.chk_sb[size_t(k)] == 0) type |= quint8(1 << k);
    if (panel.cmb_type >= 0 && panel.cmb_type < int(kSystemTypeCodes.size()))
        type |= kSystemTypeCodes[size_t(panel.cmb_type)];
    if (panel.cm_afs == 1) type |= kAfsFormatBit;
    image.set_number(f.type_byte, type);

    const double delay = round_half_even(leading_number(panel.txt_idd));
    if (delay >= 0 && delay <= 65535)
        image.set_number(f.id_delay, quint32(delay));
    else
        p.add(place, QStringLiteral("ID delay %1 is out of range (0-65535)").arg(panel.txt_idd));

    quint8 split = 0;
    if (panel.opt_splint == 1) split = kSplitSplinter;
    if (panel.opt_splint == 2) split = kSplitCustom;
    image.set_number(f.split, split);
}

void encode_trunk_plans(Gre300Image& image, const Document& doc, int b, Problems& p) {
    if (b >= int(doc.trunk_panels.size())) return;
    const TrunkPanel& panel = doc.trunk_panels[size_t(b)];
    for (int r = 0; r < kTrunkPlanRows300; ++r) {
        const TrunkPlanRowFields f = trunk_plan_fields(b, r);
        const qint16 step = panel.cm_step[size_t(r)];
        const QString step_text = step >= 0 && step < int(kStepTexts300.size())
                                      ? QString::fromLatin1(kStepTexts300[size_t(step)])
                                      : QString();
        const auto base = mhz_to_raw3(panel.txt_fr[size_t(r)]);
        const auto offset = num_to_raw2(panel.txt_off[size_t(r)]);
        const auto khz = khz_to_raw2(step_text);
        if (!base || !offset || !khz) {
            p.add(QStringLiteral("Bank %1 VHF/UHF row %2").arg(b).arg(r + 1),
                  QStringLiteral("frequency, offset or step cannot be stored"));
            continue;
        }
        image.write(f.base, *base);
        image.write(f.offset, *offset);
        image.write(f.step, *khz);
    }
}

void encode_band_plans(Gre300Image& image, const Document& doc, int s, Problems& p) {
    for (int g = 0; g < kBandPlanSegments300; ++g) {
        const auto field = [&](int k) { return doc.bandplan.at(s, g + 1, k); };
        const auto lowest = num_to_raw2(field(1));
        const auto highest = num_to_raw2(field(2));
        const auto spacing = khz_to_raw2(field(5));
        const auto first = num_to_raw2(field(3));
        const auto base = mhz_to_raw3(field(4));
        if (!lowest || !highest || !spacing || !first || !base) {
            p.add(QStringLiteral("Band plan %1 segment %2").arg(s).arg(g + 1),
                  QStringLiteral("a value cannot be stored"));
            continue;
        }
        image.write(band_plan_fields(s, g).whole,
                    *lowest + *highest + *spacing + *first + *base + '\0');
    }
}

quint8 display_bits(const Document& doc) {
    quint8 bits = 0;
    for (const DisplayBit& d : kDisplayBits)
        if (ticked(doc.chk_prio[size_t(d.box)]) != d.inverted) bits |= d.bit;
    return bits;
}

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

void encode_panel(Gre300Image& image, Document& doc, Problems& p) {
    const Gre300Addresses& a = set_addresses300();
    if (doc.cmb_dis[0] >= 0 && doc.cmb_dis[0] <= 255)
        image.set_number(a.contrast_byte, quint8(doc.cmb_dis[0]));
    else
        p.add(QStringLiteral("Contrast"), QStringLiteral("no choice"));
    image.set_number(a.display_bits, display_bits(doc));

    const auto t = timeout_hundredths(doc.txt_pri[kProTimeOut]);
    if (t) {
        quint32 word = quint32(*t & 0xFF) | (quint32((*t >> 8) & kTimeoutHighBits) << 8);
        if (ticked(doc.chk_prio[pro_keypress_active])) word |= quint32(kKeypressActiveBit) << 8;
        if (ticked(doc.chk_prio[pro_ignore_first_key])) word |= quint32(kIgnoreFirstKeyBit) << 8;
        image.set_number(a.timeout_word, word);
    } else {
        p.add(
            QStringLiteral("Time-Out"),
            QStringLiteral("\"%1\" is out of range (0 to 81.91 s)").arg(doc.txt_pri[kProTimeOut]));
    }
    if (doc.cmb_dis[1] < 0) doc.cmb_dis[1] = 0;
    image.set_number(a.dimmer_byte, quint8(doc.cmb_dis[1]));

    image.write(a.pri_tag, text_field(doc.txt_pri[kProPriTag], kTagWidth300));
    const auto freq = mhz_to_raw3(doc.txt_pri[kProPriFrequency]);
    if (freq)
        image.write(a.pri_freq, *freq);
    else
        p.add(QStringLiteral("Priority frequency"),
              QStringLiteral("\"%1\" is no frequency").arg(doc.txt_pri[kProPriFrequency]));
    quint8 mode = 0;
    if (ticked(doc.chk_prio[pro_prio_att])) mode |= kPriAttBit;
    if (ticked(doc.chk_prio[pro_prio_delay])) mode |= kPriDelayBit;
    if (doc.cmb_primode >= 0 && doc.cmb_primode < kPriModes) mode += kPriModeBase + doc.cmb_primode;
    image.set_number(a.pri_mode_byte, mode);
    image.set_number(a.pri_sub, priority_sub_tone(doc));

    quint8 wx = 0;
    for (int k = 0; k < kWxAttenuators; ++k)
        if (ticked(doc.Check6[size_t(k)])) wx |= quint8(1 << k);
    image.set_number(a.wx_att_bits, wx);
}

void encode_fips(Gre300Image& image, Document& doc) {
    for (int i = 0; i < kFipsCodes300; ++i) {
        const int row = i + 1;
        if (row >= doc.samegrid.rows()) break;
        const QString code = clean_text(doc.samegrid.text(row, same_code));
        doc.samegrid.set_text(row, same_code, code);
        image.write(fips_code_field(i), text_field(code, kFipsCodeWidth));
        const QString tag = clean_text(doc.samegrid.text(row, same_tag));
        doc.samegrid.set_text(row, same_tag, tag);
        image.write(fips_tag_field(i), text_field(tag, kTagWidth300));
    }
}

// The two bytes of bank bits: banks 0 to 7, then banks 8 and 9. With force_first, a table
// without any enabled bank gives bank 0 in the first byte.
template <size_t N> quint32 bank_bits(const std::array<QString, N>& table, bool force_first) {
    quint32 sum = 0;
    for (int b = 0; b < kBanks300; ++b)
        if (numeric_one(table[size_t(b)])) sum |= quint32(1) << b;
    const quint32 low = (force_first && sum == 0) ? 1 : sum & 0xFF;
    return low | ((sum >> kBanksLow) << 8);
}

} // namespace

int panel_list_count(const char* key) {
    return int(value_list(QString::fromLatin1(key)).size());
}

qint16 search_word(const Document& doc, int w) {
    const SearchSettings& ss = doc.search_settings;
    if (w >= 0 && w < 5) return ss.sr_flags[size_t(w)];
    if (w >= 5 && w < 10) return ss.sr_masks[size_t(w - 5)];
    if (w >= 10 && w < kSearchMaskWords) return ss.sr_extra[size_t(w - 10)];
    return 0;
}

void set_search_word(Document& doc, int w, qint16 value) {
    SearchSettings& ss = doc.search_settings;
    if (w >= 0 && w < 5) ss.sr_flags[size_t(w)] = value;
    if (w >= 5 && w < 10) ss.sr_masks[size_t(w - 5)] = value;
    if (w >= 10 && w < kSearchMaskWords) ss.sr_extra[size_t(w - 10)] = value;
}

std::optional<int> timeout_hundredths(const QString& seconds) {
    const double t = round_half_even(leading_number(seconds) * 100);
    if (!std::isfinite(t) || t < 0 || t > kTimeoutLimit) return std::nullopt;
    return int(t);
}

void encode_settings300(Gre300Image& image, Document& doc, QStringList& problems) {
    Problems p{problems};
    encode_search(image, doc, p);
    for (int b = 0; b < kBanks300; ++b) {
        encode_trunk_system(image, doc, b, p);
        encode_band_plans(image, doc, b, p);
        encode_trunk_plans(image, doc, b, p);
        image.write(bank_name_field(b), text_field(doc.bank_names[size_t(b)], kTagWidth300));
    }
    encode_panel(image, doc, p);
    encode_fips(image, doc);
    for (int k = 0; k < kOpeningLines; ++k)
        image.write(opening_line_field(k), text_field(doc.oms[size_t(k)], kTagWidth300));
    const Gre300Addresses& a = set_addresses300();
    image.set_number(a.bank_enable_bits, bank_bits(doc.bank_enabled, true));
    image.set_number(a.bank_closed_bits, bank_bits(doc.bank_closed, false));
}

namespace {

void set_box(Document& doc, int box, bool on) {
    doc.chk_prio[size_t(box)] = on ? 1 : 0;
}

// A list position from an image byte, when the list has that many entries; else `fallback`.
qint16 list_position(std::optional<quint32> value, int count, qint16 fallback) {
    return value && int(*value) < count ? qint16(*value) : fallback;
}

void decode_search(const ImageText& image, Document& doc) {
    const Gre300Addresses& a = set_addresses300();
    for (int w = 0; w < kSearchMaskWords; ++w)
        if (const auto v = image.number(a.search_mask(w))) set_search_word(doc, w, qint16(*v));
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
    if (const auto bits = image.number(a.display_bits))
        for (const DisplayBit& d : kDisplayBits)
            set_box(doc, d.box, bool(*bits & d.bit) != d.inverted);
    if (const auto t = image.number(a.timeout_word)) {
        const int hundredths = int(*t & 0xFF) + int((*t >> 8) & kTimeoutHighBits) * 256;
        doc.txt_pri[kProTimeOut] = written_as_text(hundredths / 100.0);
        set_box(doc, pro_keypress_active, (*t >> 8) & kKeypressActiveBit);
        set_box(doc, pro_ignore_first_key, (*t >> 8) & kIgnoreFirstKeyBit);
    }
    if (const auto c = image.number(a.pri_freq)) {
        QString mhz = raw3_to_mhz(int(*c & 0xFF), int((*c >> 8) & 0xFF), int(*c >> 16));
        doc.txt_pri[kProPriFrequency] = mhz;
    }
    if (const auto x = image.number(a.pri_mode_byte)) {
        set_box(doc, pro_prio_att, *x & kPriAttBit);
        set_box(doc, pro_prio_delay, *x & kPriDelayBit);
        doc.cmb_primode = 0;
        for (int m = 0; m < kPriModes; ++m)
            if ((*x & (kPriModeBase + m)) == quint32(kPriModeBase + m)) doc.cmb_primode = qint16(m);
        const auto sub = image.number(a.pri_sub);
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
    if (!enabled || !closed) return;
    const auto bit = [](quint32 word, int b) {
        return b < kBanksLow ? (word >> b) & 1 : (word >> (8 + b - kBanksLow)) & 1;
    };
    for (int b = 0; b < kBanks300; ++b) {
        const bool on = bit(*enabled, b), shut = bit(*closed, b);
        doc.bank_enabled[size_t(b)] = on ? QStringLiteral("1") : QStringLiteral("0");
        doc.bank_closed[size_t(b)] = shut ? QStringLiteral("1") : QStringLiteral("0");
        if (b < int(doc.trunk_panels.size())) {
            doc.trunk_panels[size_t(b)].chk_enabled = on ? 1 : 0;
            doc.trunk_panels[size_t(b)].chk_closed = shut ? 1 : 0;
        }
    }
}

void decode_fips(const ImageText& image, Document& doc) {
    for (int i = 0; i < kFipsCodes300 && i + 1 < doc.samegrid.rows(); ++i) {
        const QByteArray code = image.text(fips_code_field(i));
        const QByteArray tag = image.text(fips_tag_field(i));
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
        if (line.size() == kTagWidth300) doc.oms[size_t(k)] = field_text(line, true);
    }
}
