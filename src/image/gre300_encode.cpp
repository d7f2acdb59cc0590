#include "image/gre300_encode.h"

#include "core/raw_codecs.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "image/gre300_layout.h"
#include "image/lockout_sections.h"
#include "image/trunk_ids.h"
#include "model/tone_tables.h"

namespace {

constexpr int kStandardCtcss = 50;
constexpr int kDcsCodes = 112;

struct ModeCode {
    const char* text;
    quint8 value;
};
constexpr ModeCode kModes[] = {{"FM", 1},      {"MOT", 2},   {"EDACS", 3},
                               {"CTCSS", 128}, {"DCS", 129}, {"LTR", 130}};

struct FlagCell {
    const char* caption;
    quint8 bit;
};
constexpr FlagCell kFlagCells[] = {
    {"Lockout", kChanLockout}, {"Delay", kChanDelay}, {"Attenuator", kChanAttenuator}};

QString cell(const Grid& grid, int row, const char* caption) {
    const int c = caption_column(grid, QString::fromLatin1(caption));
    return c < 0 ? QString() : grid.text(row, c);
}

QString mode_text(const Grid& grid, int row) {
    const QString mode = cell(grid, row, "Mode");
    return mode.isEmpty() ? QStringLiteral("FM") : mode;
}

} // namespace

QString channel_place(int bank, int channel) {
    return QStringLiteral("Bank %1, channel %2").arg(bank).arg(channel + 1);
}

QString talkgroup_place(int bank, int talkgroup) {
    return QStringLiteral("Bank %1, talkgroup %2").arg(bank).arg(talkgroup + 1);
}

quint8 chan_flag_byte(const Grid& grid, int row) {
    quint8 f = kChanInUse;
    const QString mode = mode_text(grid, row);
    for (const ModeCode& m : kModes)
        if (mode == QLatin1String(m.text)) f |= m.value;
    for (const FlagCell& c : kFlagCells)
        if (cell(grid, row, c.caption) == u"On") f |= c.bit;
    return f;
}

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

void encode_channel300(Gre300Image& image, const Grid& grid, int bank, int channel,
                       const QString& frequency, QStringList& problems) {
    const int row = channel + 1;
    if (bank < 0 || bank >= kBanks300 || channel < 0 || channel >= kChannelsPerBank300 ||
        row >= grid.rows()) {
        problems << channel_place(bank, channel) + QStringLiteral(": no such channel");
        return;
    }
    const auto code = mhz_to_raw3(frequency);
    if (!code) {
        problems << channel_place(bank, channel) +
                        QStringLiteral(": frequency \"%1\" cannot be stored").arg(frequency);
        return;
    }
    const int n = bank * kChannelsPerBank300 + channel;
    const quint8 flags = chan_flag_byte(grid, row);
    image.write(chan_freq_field(n), *code + char(flags));
    image.write(chan_tag_field(n), text_field(cell(grid, row, "Alpha Tag"), kTagWidth300));
    const bool dcs = mode_text(grid, row) == u"DCS";
    image.set_number(chan_tone_field(n), chan_tone_byte(cell(grid, row, "PL/DPL"), dcs));
}

void encode_talkgroup300(Gre300Image& image, const Grid& grid, int bank, int talkgroup, QString& id,
                         const TrunkPanel& panel, QStringList& problems) {
    const int row = talkgroup + 1;
    if (bank < 0 || bank >= kBanks300 || talkgroup < 0 || talkgroup >= kTalkgroupsPerBank300 ||
        row >= grid.rows()) {
        problems << talkgroup_place(bank, talkgroup) + QStringLiteral(": no such talkgroup");
        return;
    }
    const PackedId packed = pack_talkgroup(trunk_kind(panel.cmb_type), id);
    if (!packed.problem.isEmpty())
        problems << talkgroup_place(bank, talkgroup) + QStringLiteral(": ") + packed.problem;
    if (!packed.value) return;
    if (!packed.afs.isEmpty()) id = packed.afs;
    quint32 word = *packed.value;
    if (cell(grid, row, "Lockout") == u"On") word |= kTgLockout;
    image.set_number(tg_id_field(bank, talkgroup), word);
    QString tag = cell(grid, row, "Alpha Tag");
    tag.replace(u';', u',');
    image.write(tg_tag_field(bank, talkgroup), text_field(tag, kTagWidth300));
}

void put_lockouts300(Gre300Image& image, const SearchTables& tables, QStringList& problems) {
    const Gre300Addresses& a = set_addresses300();
    for (int k : {0, 1, 2, 3, 4, 5, 6})
        put_lockout_list(image, a.lockout_list(k).pos, k, tables, problems);
}
