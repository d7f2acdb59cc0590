// The names of the import window's numbered controls ("tfilter3", "Label12_3"), which name
// their settings too.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::rrimport {

inline QString setting_name(const char* prefix, int i) {
    return QLatin1String(prefix) + QString::number(i);
}

} // namespace qurel::rrimport
