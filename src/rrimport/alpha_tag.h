// The alpha tag of an imported talkgroup or frequency: the short tag or the description,
// spaces, length and case by the tag options.
#pragma once

#include "core/namespaces.h"
#include "rrimport/trunk_rows.h"

#include <QString>

namespace qurel::rrimport {

// The description with "&amp;" as "&", "&quot;" dropped, "," as ";" and quotes as "'".
QString clean_description(const QString& description);

// The tag: the short tag when it is wanted and present, else the cleaned description;
// blanks removed from a long one when asked (unless a short one is to stay as it is);
// entities decoded and the upper half and control codes dropped, then cut to `length`, then
// upper-cased when asked.
QString alpha_tag(const QString& display, const QString& description, const TagOptions& options,
                  int length);

} // namespace qurel::rrimport
