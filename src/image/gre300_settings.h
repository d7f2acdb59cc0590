// The PSR-300 settings region: bank names, bank bits, trunk-system bytes, trunk and band
// plans, search words and channels, priority channel, display options, county codes and the
// opening message, between the document and the image.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Document;
class Gre300Image;
class ImageText;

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

// The step texts of the trunk panel's "Step:" lists, by list position.
inline constexpr std::array<const char*, 15> kStepTexts300{
    "05.00", "06.25", "10.00", "12.50", "15.00", "18.75", "20.00", "25.00",
    "30.00", "31.25", "35.00", "37.50", "40.00", "43.75", "50.00"};

// The search word w (0 to 12) of the document's search settings.
qint16 search_word(const Document& doc, int w);
void set_search_word(Document& doc, int w, qint16 value);

// Writes every settings field of the document into the image. Each field is checked first:
// one that cannot be stored (a time-out above 81.91 s, a list without a choice, a number
// or frequency out of range) is added to problems with where it is and keeps the bytes the
// image held; every other field is still written. The "Dimmer:" list without a choice is
// set to its first entry; the county-code cells are replaced by their cleaned text.
void encode_settings300(Gre300Image& image, Document& doc, QStringList& problems);

// Reads the settings the encoder writes back into the document (search words and channels,
// priority channel, display and time-out options, county codes, weather attenuators, bank
// boxes, opening message). Fields past the end of a short image keep their values.
void decode_settings300(const ImageText& image, Document& doc);

// The entry count of a settings-panel list filled from the value list `key`.
int panel_list_count(const char* key);

// A number text's leading number written as a time-out in hundredths; none when it lies
// outside 0 to 8191.
std::optional<int> timeout_hundredths(const QString& seconds);
