// The channel and talkgroup encoders of the PRO-series images (PSR-300 and PRO-97): one grid
// row into its bytes, at the positions of the image's layout.
#pragma once

#include "core/namespaces.h"
#include "image/record_image.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {
struct TrunkPanel;
} // namespace qurel::document

namespace qurel::image {

// Where an image keeps its channels and talkgroups, and how it codes them.
struct ProLayout {
    int chan_tags;         // tag of channel 0; 16 bytes a channel
    int chan_tones;        // tone byte of channel 0
    int tg_tags;           // tag of talkgroup 0 of bank 0; 2,400 bytes a bank, 16 a talkgroup
    bool empty_mode_is_fm; // an empty "Mode" cell counts as "FM"
    std::optional<QByteArray> (*frequency_code)(const QString& mhz);
};

inline constexpr int kProBanks = 10;
inline constexpr int kProChannelsPerBank = 100;
inline constexpr int kProTalkgroupsPerBank = 150;
inline constexpr int kProTagWidth = 16;
inline constexpr int kProTgBlockSize = 324;
inline constexpr int kProTgBlocks = 20001;
inline constexpr quint32 kTgLockout = 0x8000;
inline constexpr quint32 kTgIdMask = 0x7FFF;

// The channel flag byte.
inline constexpr quint8 kChanInUse = 64;
inline constexpr quint8 kChanLockout = 16;
inline constexpr quint8 kChanDelay = 8;
inline constexpr quint8 kChanAttenuator = 4;
inline constexpr quint8 kChanModeMask = 131;

// Channel n = bank x 100 + channel (0 to 999).
constexpr ByteField chan_freq_field(int n) {
    return {1 + 4 * n, 4}; // 3 code bytes, then the flag byte
}
constexpr ByteField chan_tag_field(const ProLayout& l, int n) {
    return {l.chan_tags + kProTagWidth * n, kProTagWidth};
}
constexpr ByteField chan_tone_field(const ProLayout& l, int n) { return {l.chan_tones + n, 1}; }
// Talkgroup t (0 to 149) of bank b: its ID word (bit 15 the lockout flag) and its tag.
constexpr int tg_block_pos(int b) { return kProTgBlocks + kProTgBlockSize * b; }
constexpr ByteField tg_id_field(int b, int t) { return {tg_block_pos(b) + 2 * t, 2}; }
constexpr ByteField tg_tag_field(const ProLayout& l, int b, int t) {
    return {l.tg_tags + 2400 * b + kProTagWidth * t, kProTagWidth};
}

// The flag byte of a channel row: in use, the mode of the "Mode" cell, lockout, delay and
// attenuator of their "On" cells.
quint8 chan_flag_byte(const Grid& grid, int row, bool empty_mode_is_fm);

// The tone byte: the position of the "PL/DPL" text among the first 50 CTCSS tones, or on a
// DCS channel among the 112 DCS codes; 0 when it is in neither.
quint8 chan_tone_byte(const QString& tone, bool dcs);

// A text as a field of `width` bytes: cut, padded with blanks; characters beyond one byte
// become "?".
QByteArray text_field(const QString& text, int width);

// Channel `channel` (0 to 99, grid row channel + 1) of bank 0 to 9: frequency code and
// flags, alpha tag and tone byte. A frequency that cannot be coded, or a bank or channel out
// of range, is added to problems and writes nothing.
void encode_channel_pro(RecordImage& image, const ProLayout& layout, const Grid& grid, int bank,
                        int channel, const QString& frequency, QStringList& problems);

// Talkgroup `talkgroup` (0 to 149, grid row talkgroup + 1) of bank 0 to 9: the ID word by
// the bank's system type with the lockout bit, and the alpha tag (";" stored as ","). An
// ID that cannot be stored is added to problems and writes nothing. For EDACS a decimal ID
// is written back into `id` as its AFS text.
void encode_talkgroup_pro(RecordImage& image, const ProLayout& layout, const Grid& grid, int bank,
                          int talkgroup, QString& id, const TrunkPanel& panel,
                          QStringList& problems);

// Where a problem lies, as the user names it: "Bank 3, channel 12" (1-based channel).
QString channel_place(int bank, int channel);
QString talkgroup_place(int bank, int talkgroup);

} // namespace qurel::image
