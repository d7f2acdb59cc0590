// The search of one county's frequencies by service tag into the tag result list.
#pragma once

#include "core/namespaces.h"

#include <QString>

class QStandardItemModel;

namespace qurel::rrsearch {

// Asks for the frequencies of county ctid with tag tag_id and lists them, rows keyed
// "result0", "result1" ... With no county or no tag chosen (an id of 0 or less) nothing is
// sent and the list stays as it was. Returns the status line's text ("" when the answer
// was listed).
QString run_tag_search(qint32 ctid, qint32 tag_id, QStandardItemModel& list);

} // namespace qurel::rrsearch
