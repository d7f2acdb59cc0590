/*
 * Turns the memory image into the document's grid rows, trunk panels, band plans and lists.
 * decode_image300 wraps the image in an ImageText and runs four stages on it; the channel and bank
 * stages hide their grids first, and decode_image300 shows them again at the end. Numbers are read
 * low byte first. A field past the end of a short image gives no value, and the decoders then
 * blank, skip or stop. Within a bank the trunk panel has to be decoded before the talkgroups,
 * whose ID format depends on its system type.
 */
#include "image/gre300_decode.h"

#include "core/program_state.h"
#include "core/raw_codecs.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "image/gre300_layout.h"
#include "image/gre300_settings.h"
#include "image/lockout_sections.h"
#include "image/trunk_ids.h"
#include "model/search_defaults.h"
#include "model/tone_tables.h"

namespace qurel::image {

namespace {

// Highest tone code looked up; tone_text treats a larger byte as code 0.
constexpr int kToneCodes = 112;
// A two-byte band plan value that is shown as an empty cell.
constexpr quint32 kUnusedWord = 0xFFFF;

struct ModeName {
    quint8 code;
    const char* text;
};
constexpr ModeName kModeNames[] = {{0, "AM"},      {1, "FM"},    {2, "MOT"},  {3, "EDACS"},
                                   {128, "CTCSS"}, {129, "DCS"}, {130, "LTR"}};

struct ChannelFlag {
    quint8 bit;
    const char* caption;
};
// The order has to match the first three entries of the cols array built in decode_chanflags300,
// because decode_channel pairs the two by index.
constexpr ChannelFlag kChannelFlags[] = {
    {kChanAttenuator, "Attenuator"}, {kChanDelay, "Delay"}, {kChanLockout, "LockOut"}};

void show_grids(Document& doc, bool shown, bool trunk) {
    for (int b = 0; b < kBanks300; ++b)
        if (Grid* g = trunk ? doc.trunkgrid(b) : doc.convgrid(b)) {
            g->set_redraw(shown);
            g->visible = shown;
        }
}

// The three-byte code is split low byte first: E8 C6 14 reads as 0x14C6E8 and is passed on as
// 0xE8, 0xC6 and 0x14. A field outside the image gives an empty string.
QString mhz_at(const ImageText& image, ByteField f) {
    const auto c = image.number(f);
    return c ? raw3_to_mhz(int(*c & 0xFF), int((*c >> 8) & 0xFF), int(*c >> 16)) : QString();
}

// Bytes over 112 and CTCSS codes beyond the table fall back to entry 0, while a DCS code beyond
// its table gives no text. The CTCSS list is indexed from 0 to ctcss_count inclusive.
QString tone_text(quint8 t, bool dcs) {
    const ToneTables& tables = tone_tables();
    if (t > kToneCodes) t = 0;
    if (dcs) return t < kDcsEntries ? tables.dcs_list[t] : QString();
    if (t > tables.ctcss_count) t = 0;
    return tables.ctcss_list[t];
}

// Channel rows start at 1, so channel 305 goes to row 6 of bank 3. The row is cleared before the
// in-use test, which leaves an unused or absent channel blank.
void decode_channel(const ImageText& image, Document& doc, int n, const int (&cols)[4]) {
    Grid* grid = doc.convgrid(n / kChannelsPerBank300);
    const int row = n % kChannelsPerBank300 + 1;
    if (!grid || row >= grid->rows()) return;
    g_clear_row(grid, row);
    const auto word = image.number(chan_freq_field(n));
    if (!word || !((*word >> 24) & kChanInUse)) return;
    // The top byte of the entry holds the flags and the mode, the lower three the frequency code.
    const quint8 f = quint8(*word >> 24);
    grid->set_text(
        row, 1,
        raw3_to_mhz(int(*word & 0xFF), int((*word >> 8) & 0xFF), int((*word >> 16) & 0xFF)));
    grid->set_text(row, 2, field_text(image.text(chan_tag_field(n)), true));
    // FM stands when the mode bits match no table entry.
    QString mode = QStringLiteral("FM");
    for (const ModeName& m : kModeNames)
        if ((f & kChanModeMask) == m.code) mode = QString::fromLatin1(m.text);
    grid->set_text(row, cols[3], mode);
    for (int i = 0; i < 3; ++i)
        if (f & kChannelFlags[i].bit) grid->set_text(row, cols[i], QStringLiteral("On"));
    const auto tone = image.at(chan_tone_field(n).pos);
    grid->set_text(row, 4, tone_text(tone ? *tone : 0, mode == u"DCS"));
}

QString word_text(quint32 w) { return w == kUnusedWord ? QString() : QString::number(w); }

void decode_band_plan(const ImageText& image, Document& doc, int b) {
    for (int s = 0; s < kBandPlanSegments300; ++s) {
        const BandPlanEntryFields f = band_plan_fields(b, s);
        const auto value = [&](ByteField field) {
            return image.number(field).value_or(0xFFFFFFFF);
        };
        const auto set = [&](int k, const QString& v) { doc.bandplan.set3(b, s + 1, k, v); };
        // A base code of all ones marks an unused segment, and its five cells are blanked. A
        // missing field also reads as all ones, so segments past the end of the image take this
        // path too. The base is the last value of an entry; when it is present, so are the others.
        if ((value(f.base) & 0xFFFFFF) == 0xFFFFFF) {
            for (int k = 1; k <= 5; ++k)
                set(k, QString());
            continue;
        }
        set(1, word_text(value(f.lowest)));
        set(2, word_text(value(f.highest)));
        set(5, raw2_to_khz(int(value(f.spacing) & 0xFF), 0));
        set(3, word_text(value(f.first)));
        set(4, mhz_at(image, f.base));
    }
}

void decode_trunk_panel(const ImageText& image, Document& doc, int b) {
    if (b >= int(doc.trunk_panels.size())) return;
    TrunkPanel& panel = doc.trunk_panels[size_t(b)];
    const TrunkSystemFields f = trunk_system_fields(b);
    if (const auto x = image.number(f.type_byte)) {
        // The type is compared under the whole mask because the EDACS code 96 contains the bits of
        // Motorola (32) and LTR (64). A sub-bank bit means switched off, so the box is its
        // inverse. For example, 35 gives 35 & 96 = 32, list position 1, with sub banks 0 and 1
        // unticked.
        panel.cmb_type = 0;
        for (size_t k = 0; k < kSystemTypeCodes.size(); ++k)
            if ((*x & kSystemTypeBits) == kSystemTypeCodes[k]) panel.cmb_type = qint16(k);
        for (int k = 0; k < kSubBankBoxes; ++k)
            panel.chk_sb[size_t(k)] = (*x & (1u << k)) ? 0 : 1;
        panel.cm_afs = (*x & kAfsFormatBit) ? 1 : 0;
    }
    if (const auto delay = image.number(f.id_delay)) panel.txt_idd = QString::number(*delay);
    const QByteArray fleet = image.text(f.fleet_map);
    const int blocks = panel_list_count("Cmap");
    for (int j = 0; j < kTrunkBlocks; ++j) {
        // A block code that is missing or beyond the "Cmap" list becomes position 0, so the
        // panel's list position stays in range.
        const int v = j < fleet.size() ? quint8(fleet[j]) : 0;
        panel.cm_b[size_t(j)] = qint16(v < blocks ? v : 0);
    }
    if (const auto split = image.number(f.split)) {
        // The splinter bit is tested last and wins if both bits are set.
        panel.opt_splint = 0;
        if (*split & kSplitCustom) panel.opt_splint = 2;
        if (*split & kSplitSplinter) panel.opt_splint = 1;
    }
    for (int r = 0; r < kTrunkPlanRows300; ++r) {
        const TrunkPlanRowFields p = trunk_plan_fields(b, r);
        // The step is the last field of a row, so once it is present the base and offset are too
        // and can be read without a check. Later rows lie further on, hence the break.
        if (!image.number(p.step)) break;
        panel.txt_fr[size_t(r)] = mhz_at(image, p.base);
        panel.txt_off[size_t(r)] = QString::number(*image.number(p.offset));
        const quint32 step = *image.number(p.step);
        const QString text = raw2_to_khz(int(step & 0xFF), int(step >> 8));
        for (size_t k = 0; k < kStepTexts.size(); ++k)
            if (text == QLatin1String(kStepTexts[k])) panel.cm_step[size_t(r)] = qint16(k);
    }
}

// The panel's cmb_type picks how the IDs are unpacked, so this has to run after decode_trunk_panel
// for the same bank.
void decode_talkgroups(const ImageText& image, Document& doc, int b, int lockout_col) {
    Grid* grid = doc.trunkgrid(b);
    if (!grid) return;
    const TrunkKind kind = b < int(doc.trunk_panels.size())
                               ? trunk_kind(doc.trunk_panels[size_t(b)].cmb_type)
                               : TrunkKind::None;
    for (int t = 0; t < kTalkgroupsPerBank300; ++t) {
        const int row = t + 1;
        if (row >= grid->rows()) return;
        g_clear_row(grid, row);
        const auto word = image.number(tg_id_field(b, t));
        if (!word) continue;
        // The lockout mark is set before the ID test, so a talkgroup without an ID still shows it.
        if (*word & kTgLockout) grid->set_text(row, lockout_col, QStringLiteral("On"));
        const quint32 id = *word & kTgIdMask;
        if (id == 0) continue;
        grid->set_text(row, 1, unpack_talkgroup(kind, id));
        grid->set_text(row, 2, field_text(image.text(tg_tag_field(b, t)), false));
    }
}

} // namespace

void decode_image300(const Gre300Image& image, Document& doc) {
    const ImageText text(image);
    // An image of 798 records (51,072 bytes) passes without a warning. The message does not stop
    // the decoding.
    if (text.size() < kImageLenOld300)
        prompter().message(QStringLiteral("Warning: data_string length problem:") +
                               QString::number(text.size()),
                           QString());
    decode_chanflags300(text, doc);
    decode_banks300(text, doc);
    decode_settings300(text, doc);
    decode_lockouts300(text, doc);
    show_grids(doc, true, false);
    if (state().trunk_capable) show_grids(doc, true, true);
}

void decode_chanflags300(const ImageText& image, Document& doc) {
    const Gre300Addresses& a = set_addresses300();
    SearchSettings& ss = doc.search_settings;
    ss.limit_low = mhz_at(image, a.search_limit_low);
    ss.limit_high = mhz_at(image, a.search_limit_high);
    ss.limit_name = field_text(image.text(a.search_limit_name), false);
    const Grid* first = doc.convgrid(0);
    if (!first) return;
    // The columns are looked up once, in the grid of bank 0, and used for all ten banks, so the
    // grids must share one column order.
    const int cols[4] = {caption_column(*first, QStringLiteral("Attenuator")),
                         caption_column(*first, QStringLiteral("Delay")),
                         caption_column(*first, QStringLiteral("LockOut")),
                         caption_column(*first, QStringLiteral("Mode"))};
    show_grids(doc, false, false);
    for (int n = 0; n < kChannels300; ++n)
        decode_channel(image, doc, n, cols);
}

void decode_banks300(const ImageText& image, Document& doc) {
    const Grid* first = doc.trunkgrid(0);
    const int lockout_col = first ? caption_column(*first, QStringLiteral("LockOut")) : -1;
    show_grids(doc, false, true);
    for (int b = 0; b < kBanks300; ++b) {
        decode_band_plan(image, doc, b);
        const QByteArray name = image.text(bank_name_field(b));
        if (name.size() == kTagWidth300) doc.bank_names[size_t(b)] = field_text(name, true);
        decode_trunk_panel(image, doc, b);
        decode_talkgroups(image, doc, b, lockout_col);
    }
}

void decode_lockouts300(const ImageText& image, Document& doc) {
    // List 7 has no section and is not in the loop below, so this call is what empties it.
    clear_lockouts(doc);
    const Gre300Addresses& a = set_addresses300();
    // This is the order in which the sections lie in the image: list 5 at 23241, list 6 at 23843,
    // then list 0 from 24045.
    for (int k : {5, 6, 0, 1, 2, 3, 4})
        decode_lockout_list(image, a.lockout_list(k).pos, k, doc);
}

} // namespace qurel::image
