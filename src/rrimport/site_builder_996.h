// The 996's site import: one ticked site of a trunked system under the site slot the family
// window gives, its node in the navigation tree, its settings and band plans in the site
// tables, and its chosen frequencies handed to the window packed as digit texts.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class ImportHost;
struct ImportInput;
struct ImportListRow;

// Fields of the fixed 800 MHz band plan every site gets.
inline constexpr int kSitePlanFields996 = 8;

// A frequency packed for the window: the eight digits of "0851.0125" without the point,
// then the LCN of at least three digits and "000" (`lcn` given, plain mode on EDACS and
// LTR), else "00000".
QString packed_frequency(const QString& fixed_freq, const QString* lcn);

// Builds the site of `site` (a row of the site list) of system `system`. The site slot
// comes from the host's second lookup; a slot of 0, none, or one beyond the site tables
// ends the builder before anything is written. `use_tag_filters` is the window's
// "Use Tag Filters" box. Returns the number of frequencies handed on.
int create_site996(ImportHost& host, Document& doc, const ImportInput& in, int system,
                   const ImportListRow& site, bool use_tag_filters);

} // namespace qurel::rrimport
