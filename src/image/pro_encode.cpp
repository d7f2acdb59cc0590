/*
 * Encodes single channel and talkgroup rows of the grid for the radios that share this record
 * design; a ProLayout supplies what differs, such as the frequency conversion and the meaning of
 * an empty mode. Each row encoder checks its indexes, converts the value that may fail, and only
 * then writes, so a refused row leaves its bytes untouched. The flag, tone and text helpers turn
 * grid cells into the bytes that are written.
 */
#include "image/pro_encode.h"

#include "core/raw_codecs.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "image/trunk_ids.h"
#include "model/tone_tables.h"

namespace qurel::image {

namespace {

constexpr int kStandardCtcss = 50;
constexpr int kDcsCodes = 112;

struct ModeCode {
    const char* text;
    quint8 value;
};
// These are codes, not independent bits: EDACS (3) equals FM (1) OR MOT (2). They can be ORed into
// the flag byte only because a mode text matches a single row.
constexpr ModeCode kModes[] = {{"FM", 1},      {"MOT", 2},   {"EDACS", 3},
                               {"CTCSS", 128}, {"DCS", 129}, {"LTR", 130}};

struct FlagCell {
    const char* caption;
    quint8 bit;
};
constexpr FlagCell kFlagCells[] = {
    {"Lockout", kChanLockout}, {"Delay", kChanDelay}, {"Attenuator", kChanAttenuator}};

// A missing column reads as an empty cell, so a grid without it takes the same path as one left
// blank.
QString cell(const Grid& grid, int row, const char* caption) {
    const int c = caption_column(grid, QString::fromLatin1(caption));
    return c < 0 ? QString() : grid.text(row, c);
}

QString mode_text(const Grid& grid, int row, bool empty_is_fm) {
    const QString mode = cell(grid, row, "Mode");
    return mode.isEmpty() && empty_is_fm ? QStringLiteral("FM") : mode;
}

} // namespace

QString channel_place(int bank, int channel) {
    return QStringLiteral("Bank %1, channel %2").arg(bank).arg(channel + 1);
}

QString talkgroup_place(int bank, int talkgroup) {
    return QStringLiteral("Bank %1, talkgroup %2").arg(bank).arg(talkgroup + 1);
}

// A mode text not in the table adds no value, and a flag counts only when its cell reads exactly
// "On"; the in-use bit is set regardless.
quint8 chan_flag_byte(const Grid& grid, int row, bool empty_mode_is_fm) {
    quint8 f = kChanInUse;
    const QString mode = mode_text(grid, row, empty_mode_is_fm);
    for (const ModeCode& m : kModes)
        if (mode == QLatin1String(m.text)) f |= m.value;
    for (const FlagCell& c : kFlagCells)
        if (cell(grid, row, c.caption) == u"On") f |= c.bit;
    return f;
}

// The result is the tone's index in its list, counted from 1, and 0 when nothing matches; entry 0
// is never compared. With dcs set, a match in the DCS list replaces any CTCSS match.
quint8 chan_tone_byte(const QString& tone, bool dcs) {
    const ToneTables& tables = tone_tables();
    quint8 t = 0;
    const auto& ctcss = tables.ctcss_list;
    for (int i = 1; i <= kStandardCtcss && i < int(ctcss.size()); ++i)
        if (ctcss[size_t(i)] == tone) {
            t = quint8(i);
            break;
        }
    if (dcs) {
        const auto& codes = tables.dcs_list;
        for (int i = 1; i <= kDcsCodes && i < int(codes.size()); ++i)
            if (codes[size_t(i)] == tone) {
                t = quint8(i);
                break;
            }
    }
    return t;
}

// Gives exactly width bytes: longer text is cut, shorter text is filled with blanks, and a UTF-16
// unit above 255 becomes a question mark. "AB" at width 16 is followed by 14 blanks.
QByteArray text_field(const QString& text, int width) {
    QByteArray out;
    out.reserve(width);
    for (QChar ch : text.left(width))
        out.append(ch.unicode() < 256 ? char(ch.unicode()) : '?');
    return out.leftJustified(width, ' ');
}

void encode_channel_pro(RecordImage& image, const ProLayout& layout, const Grid& grid, int bank,
                        int channel, const QString& frequency, QStringList& problems) {
    // Grid row 0 holds no channel, so channel 0 is read from row 1.
    const int row = channel + 1;
    if (bank < 0 || bank >= kProBanks || channel < 0 || channel >= kProChannelsPerBank ||
        row >= grid.rows()) {
        problems << channel_place(bank, channel) + QStringLiteral(": no such channel");
        return;
    }
    const auto code = layout.frequency_code(frequency);
    if (!code) {
        problems << channel_place(bank, channel) +
                        QStringLiteral(": frequency \"%1\" cannot be stored").arg(frequency);
        return;
    }
    // Channels are numbered through all banks: with 100 per bank, bank 3, channel 7 is 307.
    const int n = bank * kProChannelsPerBank + channel;
    const quint8 flags = chan_flag_byte(grid, row, layout.empty_mode_is_fm);
    // The flag byte directly follows the frequency code, and both go out in one write.
    image.write(chan_freq_field(n), *code + char(flags));
    image.write(chan_tag_field(layout, n), text_field(cell(grid, row, "Alpha Tag"), kProTagWidth));
    const bool dcs = cell(grid, row, "Mode") == u"DCS";
    image.set_number(chan_tone_field(layout, n), chan_tone_byte(cell(grid, row, "PL/DPL"), dcs));
}

void encode_talkgroup_pro(RecordImage& image, const ProLayout& layout, const Grid& grid, int bank,
                          int talkgroup, QString& id, const TrunkPanel& panel,
                          QStringList& problems) {
    const int row = talkgroup + 1;
    if (bank < 0 || bank >= kProBanks || talkgroup < 0 || talkgroup >= kProTalkgroupsPerBank ||
        row >= grid.rows()) {
        problems << talkgroup_place(bank, talkgroup) + QStringLiteral(": no such talkgroup");
        return;
    }
    // The problem text and the value are independent: an id may be reported and still be stored,
    // and only a missing value ends the row. When packing supplies an AFS text, it replaces the
    // caller's id.
    const PackedId packed = pack_talkgroup(trunk_kind(panel.cmb_type), id);
    if (!packed.problem.isEmpty())
        problems << talkgroup_place(bank, talkgroup) + QStringLiteral(": ") + packed.problem;
    if (!packed.value) return;
    if (!packed.afs.isEmpty()) id = packed.afs;
    quint32 word = *packed.value;
    // The lockout bit shares the word with the packed id, so it is added after packing and before
    // the write.
    if (cell(grid, row, "Lockout") == u"On") word |= kTgLockout;
    image.set_number(tg_id_field(bank, talkgroup), word);
    QString tag = cell(grid, row, "Alpha Tag");
    // Semicolons become commas in talkgroup tags only; channel tags are stored without this
    // change.
    tag.replace(u';', u',');
    image.write(tg_tag_field(layout, bank, talkgroup), text_field(tag, kProTagWidth));
}

} // namespace qurel::image
