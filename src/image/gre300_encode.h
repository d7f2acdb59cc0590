// The PSR-300 channel and talkgroup encoders: one grid row into its bytes of the image.
#pragma once

#include <QString>
#include <QStringList>

class Grid;
class Gre300Image;
class RecordImage;
struct TrunkPanel;

// The flag byte of a channel row: in use, the mode of the "Mode" cell (empty counts as
// "FM"), lockout, delay and attenuator of their "On" cells.
quint8 chan_flag_byte(const Grid& grid, int row);

// The tone byte: the position of the "PL/DPL" text in the CTCSS list, or on a DCS channel
// in the DCS list; 0 when it is in neither.
quint8 chan_tone_byte(const QString& tone, bool dcs);

// Channel `channel` (0 to 99, grid row channel + 1) of bank 0 to 9: frequency code and flags,
// alpha tag and tone byte. A frequency that cannot be coded, or a bank or channel out of
// range, is added to problems and writes nothing.
void encode_channel300(Gre300Image& image, const Grid& grid, int bank, int channel,
                       const QString& frequency, QStringList& problems);

// Talkgroup `talkgroup` (0 to 149, grid row talkgroup + 1) of bank 0 to 9: the ID word by the
// bank's system type with the lockout bit, and the alpha tag (";" stored as ","). An ID that
// cannot be stored is added to problems and writes nothing. For EDACS a decimal ID is
// written back into `id` as its AFS text.
void encode_talkgroup300(Gre300Image& image, const Grid& grid, int bank, int talkgroup, QString& id,
                         const TrunkPanel& panel, QStringList& problems);

// Where a problem lies, as the user names it: "Bank 3, channel 12" (1-based channel).
QString channel_place(int bank, int channel);
QString talkgroup_place(int bank, int talkgroup);

struct SearchTables;

// Lists 0 to 6 into their sections of the image (list 7 has none); what cannot be written is
// added to problems (see put_lockout_list).
void put_lockouts300(Gre300Image& image, const SearchTables& tables, QStringList& problems);
