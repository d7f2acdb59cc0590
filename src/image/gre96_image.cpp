/*
 * Turns single channel and talkgroup grid rows into fixed fields of the joined image and copies
 * the lockout lists into their sections. The row encoders check their indexes and convert the
 * frequency or ID before the first write, so a refused row adds a line to problems and leaves the
 * bytes the image held. Cells are looked up by column caption, and a channel's Mode cell steers
 * both its flag byte and its tone bytes. Opening a bin file yields only an error report.
 */
#include "image/gre96_image.h"

#include "core/lenient_number.h"
#include "core/raw_codecs.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "image/lockout_sections.h"
#include "image/pro_encode.h"
#include "image/trunk_ids.h"
#include "model/tone_tables.h"

#include <QDir>
#include <cmath>

namespace qurel::image {

namespace {

struct ModeCode {
    const char* text;
    quint8 value;
};
constexpr ModeCode kModes96[] = {{"FM", 1},    {"FM/P25", 1},  {"MOT", 2},
                                 {"EDACS", 3}, {"CTCSS", 128}, {"DCS", 129}};
struct FlagCell {
    const char* caption;
    quint8 bit;
};
constexpr FlagCell kFlagCells96[] = {
    {"Lockout", kChanLockout}, {"Delay", kChanDelay}, {"Attenuator", kChanAttenuator}};

constexpr int kDcsDigitWeights[] = {4096, 512, 64}; // the code read as octal, times 64

constexpr int kDcsCodes96 = 112;

// A caption the grid does not have reads as empty text, so its flag stays clear or its tag is
// encoded from an empty string.
QString cell(const Grid& grid, int row, const char* caption) {
    const int c = caption_column(grid, QString::fromLatin1(caption));
    return c < 0 ? QString() : grid.text(row, c);
}

// Compares the text exactly with entries 1 to 112; entry 0 is not looked at.
bool dcs_code_listed(const QString& code) {
    const auto& list = tone_tables().dcs_list;
    for (int i = 1; i <= kDcsCodes96; ++i)
        if (list[size_t(i)] == code) return true;
    return false;
}

} // namespace

// The parts are ORed onto the in-use bit: a "CTCSS" row with only Lockout "On" gives 64 + 128 + 16
// = 208.
quint8 chan96_flag_byte(const Grid& grid, int row) {
    quint8 f = kChanInUse;
    const QString mode = cell(grid, row, "Mode");
    for (const ModeCode& m : kModes96)
        if (mode == QLatin1String(m.text)) f |= m.value;
    for (const FlagCell& c : kFlagCells96)
        if (cell(grid, row, c.caption) == u"On") f |= c.bit;
    return f;
}

// Code "023" gives 0 x 4096 + 2 x 512 + 3 x 64 = 1216, which is octal 23 (19) times 64. A DCS text
// outside the list is not refused but falls through to the CTCSS lookup.
QByteArray chan96_tone_bytes(const QString& tone, bool dcs) {
    if (dcs && dcs_code_listed(tone)) {
        const QString code = tone.rightJustified(3, u'0');
        int v = 0;
        for (int i = 0; i < 3; ++i)
            v += (code[i].unicode() - u'0') * kDcsDigitWeights[i];
        return le_bytes(quint32(v), 2);
    }
    return le_bytes(chan_tone_byte(tone, false), 2);
}

void encode_channel96(DtsImage& image, const Grid& grid, int bank, int channel,
                      const QString& frequency, QStringList& problems) {
    const int row = channel + 1;
    if (bank < 0 || bank >= kBanks96 || channel < 0 || channel >= kChannelsPerBank96 ||
        row >= grid.rows()) {
        problems << channel_place(bank, channel) + QStringLiteral(": no such channel");
        return;
    }
    const auto mhz = convert_number(frequency.trimmed());
    const auto code = mhz_to_raw3(frequency);
    // Both conversions must succeed: the number decides the zero case below, the raw code supplies
    // the three frequency bytes.
    if (!mhz || !code) {
        problems << channel_place(bank, channel) +
                        QStringLiteral(": frequency \"%1\" cannot be stored").arg(frequency);
        return;
    }
    const int n = bank * kChannelsPerBank96 + channel;
    // A zero frequency clears the flag byte too, so the in-use bit goes off; tag and tone are
    // still written.
    const bool zero = *mhz * 100000 == 0;
    image.write(chan96_freq_field(n),
                zero ? QByteArray(4, '\0') : *code + char(chan96_flag_byte(grid, row)));
    image.write(chan96_tag_field(n), text_field(cell(grid, row, "Alpha Tag"), kTagWidth96));
    image.write(chan96_tone_field(n),
                chan96_tone_bytes(cell(grid, row, "PL/DPL"), cell(grid, row, "Mode") == u"DCS"));
}

void encode_talkgroup96(DtsImage& image, const Grid& grid, int bank, int row, const QString& id,
                        const TrunkPanel& panel, QStringList& problems) {
    const int slot = row - 1;
    if (bank < 0 || bank >= kBanks96 || slot < 0 || slot >= kTalkgroupsPerBank96 ||
        row >= grid.rows()) {
        problems << talkgroup_place(bank, slot) + QStringLiteral(": no such talkgroup");
        return;
    }
    // Types 0 and 1 pack a plain number and type 2 an EDACS ID; for other types the typed ID is
    // ignored and 0 is stored.
    PackedId packed;
    if (panel.cmb_type == 0 || panel.cmb_type == 1)
        packed = pack_number(id);
    else if (panel.cmb_type == 2)
        packed = pack_edacs(id);
    else
        packed.value = 0;
    if (!packed.problem.isEmpty())
        problems << talkgroup_place(bank, slot) + QStringLiteral(": ") + packed.problem;
    if (!packed.value) return;
    image.set_number(tg96_id_field(bank, slot), *packed.value);
    QString tag = cell(grid, row, "Alpha Tag");
    // Changes this copy only; the grid keeps its semicolons.
    tag.replace(u';', u',');
    image.write(tg96_tag_field(bank, slot), text_field(tag, kTagWidth96));
}

void encode_channel_gre96(const Grid&, int, int, const QString&) {}

void put_lockouts96(DtsImage& image, const SearchTables& tables, QStringList& problems) {
    for (const Lockout96& l : kLockouts96)
        put_lockout_list(image, l.address, l.list, tables, problems);
}

BinRead load_bin96(const QString& path) {
    BinRead read;
    read.error = QStringLiteral("This program cannot read PRO-96/PRO-2096 bin files: ") +
                 QDir::toNativeSeparators(path);
    report_bin_read(read);
    return read;
}

} // namespace qurel::image
