/*
 * Turns the document's settings, channel rows, talkgroup rows and lockout lists into bytes of an
 * image that already holds template values. The settings go in three steps: search options with
 * their checksum, then each bank's name and trunk data, then the priority, display and text
 * fields. Channels and talkgroups pass through the shared family encoders with this radio's
 * layout. A value that cannot be stored becomes a line in the problem list, and the work goes on
 * with the next field.
 */
#include "image/gre97_encode.h"

#include "core/raw_codecs.h"
#include "document/document.h"
#include "image/gre97_layout.h"
#include "image/lockout_sections.h"
#include "image/pro_settings.h"

namespace qurel::image {

namespace {

constexpr int kFipsCodes97 = 10;
constexpr int kFipsWidth97 = 6;
// Only the first 27 bytes of the 72-byte section are written; the 45 after them keep what the
// image held.
constexpr int kFrsChannels97 = 27;
constexpr quint8 kFirstSettingsByte = 2;
constexpr quint8 kSplinter97 = 2;

// Search words by their place in the program's table.
constexpr int kPoliceFireOption = 0, kAircraftOption = 1, kHamOption = 2, kCustomOption = 4;
// The numbering skips 3 and 6, for which no field is written here, so it must not be closed up.
constexpr int kPoliceFireGroups = 5, kHamGroups = 7, kStalker1 = 8, kStalker2 = 9;
constexpr int kPoliceFireAtt = 10, kAircraftAtt = 11;

// Order matters up to the checksum: the start copy, the first settings byte and the four option
// words lie in positions 25217 to 25254, the block being summed. The groups and attenuator words
// start at 25277 and may follow it.
void encode_search97(Gre97Image& image, const Document& doc, QStringList& p) {
    const Gre97Sections& s = kSections97;
    const SearchSettings& ss = doc.search_settings;
    encode_search_range(image, doc,
                        {s.search_limit_name, s.custom_start, s.custom_start_copy, s.custom_stop},
                        &mhz_to_raw3_air, p);
    image.set_number(s.first_settings_byte, kFirstSettingsByte);
    put_search_word(image, s.police_fire_option, doc, kPoliceFireOption, kSearchOptionFlag, p);
    put_search_word(image, s.aircraft_option, doc, kAircraftOption, kSearchOptionFlag, p);
    put_search_word(image, s.ham_option, doc, kHamOption, kSearchOptionFlag, p);
    put_search_word(image, s.custom_option, doc, kCustomOption, kSearchOptionFlag, p);
    // Summing the image rather than the document's values also covers bytes left alone because
    // their value was refused. 38 bytes of at most 255 give at most 9690, which fits the 2-byte
    // field. Template bytes with only the first one raised from 0 to 2 would give 1706.
    if (const auto block = image.read(kChecksumBlock97)) {
        quint32 sum = 0;
        for (char b : *block)
            sum += quint8(b);
        image.set_number(s.checksum, sum);
    }
    put_search_word(image, s.police_fire_groups, doc, kPoliceFireGroups, 0, p);
    put_search_word(image, s.ham_groups, doc, kHamGroups, 0, p);
    // The two global attenuator bits travel only in the police/fire attenuator word; the other
    // words get no extra bits from them.
    quint8 global = 0;
    if (box_on(doc.chk_prio[pro_global_att])) global |= kGlobalAttBit;
    if (box_on(doc.chk_prio[pro_global_att_on])) global |= kGlobalAttOnBit;
    put_search_word(image, s.police_fire_att, doc, kPoliceFireAtt, global, p);
    put_search_word(image, s.aircraft_att, doc, kAircraftAtt, 0, p);
    put_search_word(image, s.stalker_groups1, doc, kStalker1, 0, p);
    put_search_word(image, s.stalker_groups2, doc, kStalker2, 0, p);
    image.write(s.cb_flags, service_flag_bytes(ss.cb_flags, SearchSettings::kCbChannels));
    image.write(s.marine_flags,
                service_flag_bytes(ss.marine_flags, SearchSettings::kMarineChannels));
    image.write(s.frs_flags, service_flag_bytes(ss.frs_flags, kFrsChannels97));
}

// The name is written before the panel test, so a bank without a trunk panel still gets its name
// while its trunk bytes stay as they were.
void encode_bank97(Gre97Image& image, const Document& doc, int b, QStringList& p) {
    image.write(bank_name97_field(b), text_field(doc.bank_names[size_t(b)], kProTagWidth));
    if (b >= int(doc.trunk_panels.size())) return;
    const TrunkPanel& panel = doc.trunk_panels[size_t(b)];
    encode_trunk_system(image, panel, b, panel.opt_splint == 1 ? kSplinter97 : 0, p);
    // Passes the position of the bank's first plan row; a bank takes 24 bytes, three rows of 8, so
    // bank 2 starts at 26310 + 48 = 26358.
    encode_plan_rows(image, panel, b, plan97_fields(b, 0).base.pos, &mhz_to_raw3_air,
                     &khz_to_raw2_250, p);
}

// The document is not const because the county-code cells are cleaned in place. The fields written
// here all lie outside the checksummed block, so the sum made by encode_search97 stays valid.
void encode_panel97(Gre97Image& image, Document& doc, QStringList& p) {
    const Gre97Sections& s = kSections97;
    image.set_number(s.option_bits, display_bits(doc));
    if (const auto t = timeout_word(doc))
        image.set_number(s.timeout_word, *t);
    else
        add_problem(
            p, QStringLiteral("Time-Out"),
            QStringLiteral("\"%1\" is out of range (0 to 81.91 s)").arg(doc.txt_pri[kProTimeOut]));
    image.write(s.pri_tag, text_field(doc.txt_pri[kProPriTag], kProTagWidth));
    if (const auto freq = mhz_to_raw3_air(doc.txt_pri[kProPriFrequency]))
        image.write(s.pri_freq, *freq);
    else
        add_problem(p, QStringLiteral("Priority frequency"),
                    no_frequency(doc.txt_pri[kProPriFrequency]));
    image.set_number(s.pri_mode_byte, priority_mode_byte(doc));
    image.set_number(s.pri_sub, priority_sub_tone(doc));
    image.set_number(s.wx_att_bits, wx_att_bits(doc));
    QStringList codes, tags;
    // Cleaning comes first so that the image gets the same text the document is left with; both
    // lists must hold ten entries for the loop below.
    clean_fips_cells(doc, kFipsCodes97, codes, tags);
    for (int i = 0; i < kFipsCodes97; ++i) {
        image.write(fips_code97_field(i), text_field(codes[i], kFipsWidth97));
        image.write(fips_tag97_field(i), text_field(tags[i], kProTagWidth));
    }
    for (int k = 0; k < kOpeningLines; ++k)
        image.write(opening_line97_field(k), text_field(doc.oms[size_t(k)], kProTagWidth));
    image.set_number(s.bank_enable_bits, bank_bits(doc.bank_enabled, true));
    // The open bits are derived from the document's closed flags, hence false here against true
    // for the enabled flags.
    image.set_number(s.bank_open_bits, bank_bits(doc.bank_closed, false, 0));
}

} // namespace

void encode_channel97(Gre97Image& image, const Grid& grid, int bank, int channel,
                      const QString& frequency, QStringList& problems) {
    encode_channel_pro(image, kLayout97, grid, bank, channel, frequency, problems);
}

void encode_talkgroup97(Gre97Image& image, const Grid& grid, int bank, int talkgroup, QString& id,
                        const TrunkPanel& panel, QStringList& problems) {
    encode_talkgroup_pro(image, kLayout97, grid, bank, talkgroup, id, panel, problems);
}

// List number and address-map entry are different numbers: list 0 is found through entry 6, list 5
// through entry 3. The first selects the table row, the second the position.
void put_lockouts97(Gre97Image& image, const SearchTables& tables, QStringList& problems) {
    const Pro97Addresses& a = set_addresses97();
    for (const LockoutEntry& l : kLockouts97)
        put_lockout_list(image, a.entry[size_t(l.entry)], l.list, tables, problems);
}

// The checksum is finished inside the search step, so a new field within the first 38 bytes of
// record 395 has to be written there, before the sum.
void encode_settings97(Gre97Image& image, Document& doc, QStringList& problems) {
    encode_search97(image, doc, problems);
    for (int b = 0; b < kProBanks; ++b)
        encode_bank97(image, doc, b, problems);
    encode_panel97(image, doc, problems);
}

} // namespace qurel::image
