// The RadioShack PRO-96/PRO-2096 image: 511 records of 64 bytes numbered from 0, its channel
// and talkgroup encoders and its lockout lists.
#pragma once

#include "core/namespaces.h"
#include "image/bin_file.h"
#include "image/record_image.h"

#include <QString>
#include <QStringList>

namespace qurel::model {
struct SearchTables;
} // namespace qurel::model

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {
struct TrunkPanel;
} // namespace qurel::document

namespace qurel::image {

inline constexpr int kDtsRecordSize = 64;
inline constexpr int kDtsLastRecord = 510;
// Records 0 to 510 joined: record r, byte b (1-based) is position 64r + b.
inline constexpr RecordShape kDtsShape{kDtsRecordSize, kDtsLastRecord, 0, kDtsLastRecord};
inline constexpr int kImageLen96 = (kDtsLastRecord + 1) * kDtsRecordSize; // 32,704

inline constexpr int kBanks96 = 10;
inline constexpr int kChannelsPerBank96 = 50;
inline constexpr int kTalkgroupsPerBank96 = 150;
inline constexpr int kTagWidth96 = 12;

class DtsImage : public RecordImage {
public:
    DtsImage() : RecordImage(kDtsShape) {}
};

// Channel n = 50 x bank + channel (0 to 499).
constexpr ByteField chan96_freq_field(int n) { return {4 * n + 1, 4}; }
constexpr ByteField chan96_tag_field(int n) { return {2001 + kTagWidth96 * n, kTagWidth96}; }
constexpr ByteField chan96_tone_field(int n) { return {31483 + 2 * n, 2}; }
// Slot s (0 to 149) of bank k.
constexpr int tg96_block_pos(int k) { return 8001 + 340 * k; }
constexpr ByteField tg96_id_field(int k, int s) { return {tg96_block_pos(k) + 2 * s, 2}; }
constexpr ByteField tg96_tag_field(int k, int s) {
    return {12759 + 1800 * k + kTagWidth96 * s, kTagWidth96};
}

// The four lockout sections the image carries (lists 0, 1, 2 and 4), each 202 bytes.
struct Lockout96 {
    int list;
    int address;
};
inline constexpr Lockout96 kLockouts96[] = {{0, 11401}, {1, 11603}, {2, 11805}, {4, 12007}};

// The flag byte: 64, the mode ("FM" and "FM/P25" 1, "MOT" 2, "EDACS" 3, "CTCSS" 128, "DCS"
// 129, others 0), 16 lockout, 8 delay, 4 attenuator.
quint8 chan96_flag_byte(const Grid& grid, int row);

// The two tone bytes: a DCS code of the list on a DCS channel as its octal value x 64, else
// the position of a CTCSS tone among the first 50, else 0.
QByteArray chan96_tone_bytes(const QString& tone, bool dcs);

// Channel `channel` (0 to 49) of bank 0 to 9: frequency record (four zero bytes for a
// frequency of 0), 12-character tag and tone bytes. A frequency that is not a number, or a
// bank or channel out of range, is added to problems and writes nothing.
void encode_channel96(DtsImage& image, const Grid& grid, int bank, int channel,
                      const QString& frequency, QStringList& problems);

// Talkgroup row `row` (1 to 150) of bank 0 to 9: the ID (Motorola and untrunked banks the
// number itself, EDACS the agency-fleet-subfleet value) and the 12-character tag. An ID that
// is no number or does not fit 16 bits is added to problems and writes nothing.
void encode_talkgroup96(DtsImage& image, const Grid& grid, int bank, int row, const QString& id,
                        const TrunkPanel& panel, QStringList& problems);

// The per-row hook of the family's second image: that image holds no rows, so a channel or
// talkgroup row changes nothing in it.
void encode_channel_gre96(const Grid& grid, int bank, int index, const QString& text);

// Lists 0, 1, 2 and 4 into the image's four lockout sections.
void put_lockouts96(DtsImage& image, const SearchTables& tables, QStringList& problems);

// File > Open of a ".bin" file on model 96: this program does not read the family's bin
// files, so the file is not opened; the user is told so ("Open File") and nothing changes.
BinRead load_bin96(const QString& path);

} // namespace qurel::image
