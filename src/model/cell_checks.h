// The cell checkers of the enumerated columns: is a cell's text an acceptable value of its
// column on the current model? Each accepts what the column's value list offers on the
// model, plus the texts stored files have always been allowed to hold.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::model {

// Blanks at both ends removed, letter case ignored.
bool check_delay_time(const QString& text);
bool check_fleetmap(const QString& text);
bool check_alert_light(const QString& text);
bool check_duplex(const QString& text);
bool check_alert_pattern(const QString& text);
bool check_alert_tone(const QString& text);
bool check_alert_level(const QString& text);
bool check_audio_type(const QString& text);
bool check_alarm(const QString& text);
bool check_search_dir(const QString& text);
bool check_filter(const QString& text);
bool check_on_off(const QString& text);
bool check_yes_no(const QString& text);
bool check_multi_site(const QString& text);
bool check_volume_offset(const QString& text);
bool check_ttables(const QString& text);
bool check_backlight(const QString& text);
bool check_sq_mode(const QString& text);
bool check_sql_type(const QString& text);
bool check_system_type(const QString& text);
bool check_skip(const QString& text);
bool check_tone_mode(const QString& text);
bool check_search_type(const QString& text);
bool check_srvc(const QString& text);
bool check_ttype(const QString& text);
bool check_led_mode(const QString& text);
bool check_led_color(const QString& text);
bool check_search_mode(const QString& text);
// The attenuator column: on/off, or the attenuator steps of the models that have them.
bool check_attenuator(const QString& text);

// The receive mode. Models with a mode table compare exactly (blanks removed); a model
// the program knows no modes of shows "mode deffen" and answers false.
bool check_mode(const QString& text);

// The bank group: the text exactly as it stands, letter case and blanks included.
bool check_bank_group(const QString& text);

using CellCheck = bool (*)(const QString&);

// The checker the grid validation uses for a column caption on the current model, or
// nullptr when the column is not checked.
CellCheck cell_checker(const QString& caption);

} // namespace qurel::model
