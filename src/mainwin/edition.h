// The edition the program is built as, and the model code each edition serves.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::mainwin {

// This build's edition code.
inline constexpr char kEditionCode[] = "JIX404";

// The model code of an edition code: compared whole and with letter case; 300 when no row
// matches.
qint16 model_for_edition(const QString& edition_code);

} // namespace qurel::mainwin
