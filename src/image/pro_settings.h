// Settings values the PRO-series images (PSR-300 and PRO-97) share: the settings-page boxes,
// option and time-out bytes, priority channel mode and tone, bank bits, service-search
// channel bytes and a bank's trunked-system bytes, each built from the document and checked.
#pragma once

#include "core/namespaces.h"
#include "image/record_image.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qurel::document {
class Document;
struct TrunkPanel;
} // namespace qurel::document

namespace qurel::image {

// chk_prio elements of the PRO-series settings page.
enum ProSettingsBox {
    pro_prio_enabled = 0,     // priority "Enabled"
    pro_prio_att = 1,         // priority "ATT"
    pro_prio_delay = 2,       // priority "Delay"
    pro_ignore_first_key = 3, // "Ignore First Keypress"
    pro_keypress_active = 4,  // "Keypress Activated"
    pro_keybeep_on = 5,       // "Keybeep On"
    pro_scan_up = 6,          // "Scan Mode Up"
    pro_id_banks = 7,         // "Display ID banks in trunk mode "
    pro_wx_channel = 8,       // "Is WX channel"
    pro_seek_on = 9,          // "Search Mode Seek On"
    pro_show_id = 10,         // "Display ID number"
    pro_global_att = 13,      // "Global ATT"
    pro_global_att_on = 14,   // "Global ATT On"
    pro_stalker = 15,         // "Fire/Police Stalker"
};
// txt_pri elements of that page.
inline constexpr int kProPriFrequency = 0;
inline constexpr int kProPriTag = 1;
inline constexpr int kProTimeOut = 2;

// The priority "Mode:" list positions with a tone.
inline constexpr int kPriModeCtcss = 2;
inline constexpr int kPriModeDcs = 3;
inline constexpr int kPriModes = 4;
inline constexpr quint8 kPriModeBase = 128;
inline constexpr quint8 kPriAttBit = 4;
inline constexpr quint8 kPriDelayBit = 8;

inline constexpr quint8 kGlobalAttBit = 128;
inline constexpr quint8 kGlobalAttOnBit = 64;
inline constexpr quint8 kSearchOptionFlag = 128; // set in every stored search option word

// The option bits and the boxes they stand for; Keybeep's bit means key beep off.
struct DisplayBit {
    quint8 bit;
    int box;
    bool inverted;
};
inline constexpr DisplayBit kDisplayBits[] = {
    {1, pro_scan_up, false},      {2, pro_keybeep_on, true},   {4, pro_stalker, false},
    {8, pro_prio_enabled, false}, {16, pro_wx_channel, false}, {32, pro_id_banks, false},
    {64, pro_seek_on, false},     {128, pro_show_id, false},
};

// The time-out word: hundredths in the low 13 bits, "Keypress Activated" and "Ignore First
// Keypress" in bits 13 and 14.
inline constexpr int kTimeoutLimit = 8191;
inline constexpr quint32 kTimeoutMask = 0x1FFF;
inline constexpr quint32 kKeypressActiveBit = 0x2000;
inline constexpr quint32 kIgnoreFirstKeyBit = 0x4000;

// The step texts of the trunk panel's "Step:" lists, by list position.
inline constexpr std::array<const char*, 15> kStepTexts{
    "05.00", "06.25", "10.00", "12.50", "15.00", "18.75", "20.00", "25.00",
    "30.00", "31.25", "35.00", "37.50", "40.00", "43.75", "50.00"};
// The text of a "Step:" list position; empty for none.
QString step_text(qint16 position);

// The search word w (0 to 12) of the document's search settings: option words 0 to 4,
// group masks 5 to 7, stalker and police/fire groups 8 and 9, group attenuators 10 to 12.
qint16 search_word(const Document& doc, int w);
void set_search_word(Document& doc, int w, qint16 value);

bool box_on(qint16 value);

// Search word w as one byte with the extra bits; a word that does not fit a byte is reported
// and keeps the byte as it was.
void put_search_word(RecordImage& image, ByteField f, const Document& doc, int w, quint8 extra,
                     QStringList& problems);

quint8 display_bits(const Document& doc);
// A "Time-Out:" text in seconds as hundredths; none outside 0 to 81.91 s.
std::optional<int> timeout_hundredths(const QString& seconds);
// The time-out word with the keypress boxes; none when the time-out does not fit.
std::optional<quint32> timeout_word(const Document& doc);
quint8 priority_mode_byte(const Document& doc);
// The table position of the priority "SubTone:" choice when the mode has a tone; else 0.
quint8 priority_sub_tone(const Document& doc);
quint8 wx_att_bits(const Document& doc);

// Bank bits of banks 0 to 9 whose table text has the value 1 (or, with `when`, another
// value): the low byte banks 0 to 7, the high byte banks 8 and 9. With force_first a table
// without any such bank gives bank 0 in the low byte.
quint32 bank_bits(const std::array<QString, 101>& table, bool force_first);
quint32 bank_bits(const std::array<QString, 21>& table, bool force_first, double when = 1);

// `count` service-search channel bytes: 4 x the digit of each flag character, 0 otherwise.
QByteArray service_flag_bytes(const QString& flags, int count);

// A bank's trunked-system bytes from its trunk panel. None (with the reason) when a value
// does not fit: a fleet-map block without a choice, an ID delay outside 0 to 65535.
QByteArray fleet_map_bytes(const TrunkPanel& p, QString* problem);
quint8 system_type_byte(const TrunkPanel& p);
std::optional<quint32> id_delay(const TrunkPanel& p, QString* problem);

using FrequencyCoder = std::optional<QByteArray> (*)(const QString& text);

// Bank b's trunked-system bytes in its talkgroup block (block bytes 301 to 308 fleet map,
// 309 sub banks and system type, 317 and 318 ID delay, 319 the split byte given).
void encode_trunk_system(RecordImage& image, const TrunkPanel& panel, int bank, quint8 split,
                         QStringList& problems);
// The same bytes in a block that begins at block_pos (a family with its own block layout).
void encode_trunk_system_at(RecordImage& image, const TrunkPanel& panel, int block_pos, int bank,
                            quint8 split, QStringList& problems);

// The three "VHF/UHF:" rows of a bank's trunk panel as 8-byte rows from `pos`: base frequency
// code, a byte left alone, offset, step. A row that cannot be stored keeps its bytes.
void encode_plan_rows(RecordImage& image, const TrunkPanel& panel, int bank, int pos,
                      FrequencyCoder frequency, FrequencyCoder step, QStringList& problems);

// The custom search range: its name as a 16-character text, its start code into both start
// fields, its stop code. A start or stop that is no frequency is reported and keeps its bytes.
struct RangeFields {
    ByteField name, start, start_copy, stop;
};
void encode_search_range(RecordImage& image, const Document& doc, const RangeFields& f,
                         FrequencyCoder frequency, QStringList& problems);

// "\"text\" is no frequency".
QString no_frequency(const QString& text);

// Cleans the county-code cells of samegrid rows 1 to `rows` in place and gives the codes
// (column 1) and tags (column 2).
void clean_fips_cells(Document& doc, int rows, QStringList& codes, QStringList& tags);

// Adds "place: what" to a problem list.
void add_problem(QStringList& problems, const QString& place, const QString& what);

} // namespace qurel::image
