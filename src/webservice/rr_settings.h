// The web-database reader's settings: texts stored with one "x" appended under their own key
// of the settings store.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::webservice {

// The key of the reader's settings.
inline constexpr char kRrSettingsKey[] = "Software\\Qurel\\Skorvel\\settings";

// The stored text of the setting, or default_value when none is stored, less its last
// character (callers pass defaults ending in "x"; an empty default gives "").
QString get_rr_setting(const QString& name, const QString& default_value);

// Stores text & "x" exactly as given: leading and trailing blanks are kept. A stored setting
// is announced by rr_settings_notifier().
void save_rr_setting(const QString& name, const QString& text);

} // namespace qurel::webservice
