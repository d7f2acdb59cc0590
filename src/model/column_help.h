// The one-line help text shown in the status bar for a grid column (or the bank-name box).
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::model {

// The help text of a column caption, compared exactly; "N/A " and the caption when no help
// text is known.
QString column_help(const QString& caption);

} // namespace qurel::model
