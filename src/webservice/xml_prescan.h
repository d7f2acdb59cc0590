// A quick pass over XML text before it is parsed: the most attributes any one tag holds, so
// that a tag with a huge number of them (which the stream reader checks pairwise, taking
// minutes) is refused before the reader sees it.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>

namespace qurel::webservice {

// The largest number of attributes a tag holds (counted as "=" outside quoted values), markup
// that holds no attributes (comments, CDATA, processing instructions) passed over. Bytes are
// taken as they come: the markup characters are single bytes, or a byte beside a zero byte in
// UTF-16, either way counted alike.
qsizetype most_attributes_in_a_tag(QStringView text);
qsizetype most_attributes_in_a_tag(QByteArrayView bytes);

} // namespace qurel::webservice
