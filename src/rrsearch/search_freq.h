// The frequency the search sends: the typed MHz text brought to the service's shape, and
// whether the entry is a frequency at all.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::rrsearch {

// Four integer digits, the point and four decimals (155.125 gives 0155.1250); a fifth typed
// decimal is kept (154.45624 gives 0154.45624), further ones are cut. A four-decimal result
// ending in 12, 62, 37 or 87 gets a "5", the shorthand of 6.25 kHz channels (851.0012 gives
// 0851.00125).
QString normalise_search_freq(const QString& typed);

// False for an empty entry, or one whose leading number is 0 (a text starting with a letter).
bool search_freq_usable(const QString& typed);

} // namespace qurel::rrsearch
