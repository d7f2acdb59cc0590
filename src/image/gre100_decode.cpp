/*
 * Decodes the memory image into the document. decode_image100 takes the variant from the program's
 * sub_model, fills the marine flags and channel rows, then runs either the US or the UK settings
 * step and announces the reload. The number, bit and slot reads give an empty result when a byte
 * lies past the end of the image, and the steps use that to stop. The bank grids are hidden while
 * their rows are rewritten and come back after the settings.
 */
#include "image/gre100_decode.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "image/gre100_defaults.h"
#include "image/gre100_frequency.h"
#include "image/gre100_layout.h"
#include "image/gre100_panel_map.h"

namespace qurel::image {

namespace {

void set_grids_shown(Document& doc, bool shown) {
    for (int b = 0; b < kBanks100; ++b)
        if (Grid* g = doc.convgrid(b)) {
            g->set_redraw(shown);
            g->visible = shown;
        }
}

void decode_marine(const ImageText& img, Document& doc, ByteField field) {
    // Padding to 60 bytes keeps the index below in range when the image ends inside the field.
    const QByteArray bytes = img.text(field).leftJustified(kMarineChannels, ' ');
    QString flags(kMarineChannels, u' ');
    for (int k = 0; k < kMarineChannels; ++k)
        flags[k] = marine_digit(quint8(bytes[k]));
    doc.search_settings.marine_flags = flags;
}

void decode_channels(const ImageText& img, Document& doc, const Gre100Variant& v) {
    const Grid* first = doc.convgrid(0);
    // The captions are looked up in bank 0's grid alone, and the columns found serve every bank.
    const int delay = first ? caption_column(*first, QStringLiteral("Delay")) : -1;
    const int lockout = first ? caption_column(*first, QStringLiteral("LockOut")) : -1;
    set_grids_shown(doc, false);
    decode_marine(img, doc, kAddressesBase.marine);
    for (int n = 0; n < kBanks100 * v.num_chan; ++n) {
        const auto slot = read_slot(img, n);
        if (!slot) return; // a short image: this slot and the later ones keep their rows
        Grid* grid = doc.convgrid(n / v.num_chan);
        // Slots run bank by bank: with 20 channels per bank, slot 45 is bank 2, row 6. Row 0 holds
        // no channel.
        const int row = n % v.num_chan + 1;
        if (!grid || row >= grid->rows()) continue;
        // Clearing comes before the in-use test, so an unused slot leaves a blank row instead of
        // the old channel.
        g_clear_row(grid, row);
        if (!slot->in_use()) continue;
        grid->set_text(row, 1, gre100_freq_text(slot->count));
        if (slot->flags & kSlotLockout) grid->set_text(row, lockout, QStringLiteral("On"));
        if (slot->flags & kSlotDelay) grid->set_text(row, delay, QStringLiteral("On"));
    }
}

void decode_general(Document& doc, quint8 b) {
    for (const FlagBox& f : kGeneralFlagBoxes)
        doc.chk_prio[size_t(f.box)] = (b & f.bit) ? 1 : 0;
}

bool decode_prio_freq(const ImageText& img, Document& doc, ByteField field) {
    const auto count = img.number(field);
    if (count) doc.txt_pri[kTxtPriFrequency] = gre100_freq_text(*count);
    return count.has_value();
}

bool decode_prio_delay(const ImageText& img, Document& doc, BitField field) {
    // The box is cleared before the read, so a missing byte leaves it unticked, while a missing
    // frequency keeps its old text.
    doc.chk_prio[chk_prio_delay] = 0;
    const auto on = img.bit(field);
    if (on && *on) doc.chk_prio[chk_prio_delay] = 1;
    return on.has_value();
}

// Clears the bank boxes, then ticks those whose bits are set: low byte 5 and high byte 2 tick
// banks 1, 3 and 10. If only the high byte is missing, banks 1 to 8 are already decoded.
bool decode_banks(const ImageText& img, Document& doc, ByteField field) {
    const int pos = field.pos;
    for (int n = chk_bank_first; n <= chk_bank_last; ++n)
        doc.chk_prio[size_t(n)] = 0;
    const auto low = img.at(pos);
    if (!low) return false;
    for (int k = 0; k < 8; ++k)
        if (*low & (1 << k)) doc.chk_prio[size_t(chk_bank_first + k)] = 1;
    const auto high = img.at(pos + 1);
    if (!high) return false;
    if (*high & kBank9Bit) doc.chk_prio[chk_bank_first + 8] = 1;
    if (*high & kBank10Bit) doc.chk_prio[chk_bank_first + 9] = 1;
    return true;
}

void decode_fips(const ImageText& img, Document& doc, ByteField field) {
    const QByteArray all = img.text(field);
    // Field i goes to grid row i + 1. Past the end of the text, mid gives an empty string, so that
    // cell is blanked.
    for (int i = 0; i < kFipsFieldsUsed; ++i)
        doc.samegrid.set_text(i + 1, same_code,
                              QString::fromLatin1(all.mid(i * kFipsWidth, kFipsWidth)));
}

// Sub-models 0 to 4, at the positions of the layout. Each step stops at the first byte that
// lies past the end of the image.
void decode_settings_us(const ImageText& img, Document& doc, const Gre100Addresses& a) {
    SearchSettings& ss = doc.search_settings;
    const ByteField options[] = {a.sr3_option, a.sr4_option, a.sr5_option};
    for (int i = 0; i < 3; ++i) {
        const auto b = img.number(options[i]);
        if (!b) return;
        ss.sr_flags[size_t(i)] = qint16(*b);
    }
    const ByteField groups[] = {a.sr3_groups, a.sr4_groups, a.sr5_groups};
    for (int i = 0; i < 3; ++i) {
        const auto b = img.number(groups[i]);
        if (!b) return;
        // Doubling moves group k from bit k to bit k + 1 of the word: byte 5 becomes 10.
        // group_byte in the encoder halves it again.
        ss.sr_masks[size_t(i)] = qint16(2 * *b);
    }
    decode_fips(img, doc, a.fips);
    const auto wx = img.number(a.wx_att);
    if (!wx) return;
    for (int k = 0; k < kWxChannels; ++k)
        doc.Check6[size_t(k)] = (*wx & (1 << k)) ? 1 : 0;
    const auto general = img.number(a.general);
    if (!general) return;
    decode_general(doc, quint8(*general));
    // The chain follows the order of the positions, and the first field missing ends it.
    if (decode_prio_freq(img, doc, a.prio_freq) && decode_prio_delay(img, doc, a.prio_delay()))
        decode_banks(img, doc, a.banks);
}

// Sub-models 5 and 6: the UK block, 254 bytes further on for the WS1010 UK.
void decode_settings_uk(const ImageText& img, Document& doc, int d) {
    const Gre100UkAddresses a = kAddressesUk.moved(d);
    if (!decode_prio_freq(img, doc, a.prio_freq) || !decode_prio_delay(img, doc, a.prio_delay()) ||
        !decode_banks(img, doc, a.banks))
        return;
    // The general flags come last although their byte lies before the other three fields, so they
    // are decoded only when those were all present.
    if (const auto general = img.number(a.general)) decode_general(doc, quint8(*general));
}

} // namespace

// Only the first character is kept: byte 12 gives 3, while byte 40 gives 10 and so 1.
QChar marine_digit(quint8 byte) { return written_as_text(byte / 4.0).at(0); }

void decode_image100(const Gre100Image& image, Document& doc) {
    const Gre100Variant v = gre100_variant(state().sub_model);
    const ImageText img(image);
    decode_channels(img, doc, v);
    if (v.uk)
        decode_settings_uk(img, doc, v.ws1010uk ? kUkCopyOffset : 0);
    else
        decode_settings_us(img, doc, image_addresses100(v.ws1025));
    // Done here and not in decode_channels, which can return early on a short image and would
    // leave the grids hidden.
    set_grids_shown(doc, true);
    doc.announce_reload();
}

void decode_default_image100(Gre100Image& image, Document& doc) {
    default_image_for(image, state().sub_model);
    decode_image100(image, doc);
}

} // namespace qurel::image
