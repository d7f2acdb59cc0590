// The service-type LED rows of the import window: the service-tag name of an imported item
// (with the untagged-data choice) and the ticked LED rows that show that name.
#pragma once

#include "core/namespaces.h"
#include "rrimport/trunk_rows.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qurel::rrimport {

// The name of tag id `tag_id` in `names`, or "" when the id is no number or has no name.
QString service_name(const QStringList& names, const QString& tag_id);

// The item's service-tag name: its own tag's, else, when that has none and `untagged` is
// above 0, the name of tag `untagged`.
QString item_service(const QStringList& names, const QString& tag_id, int untagged);

// The ticked LED rows whose service-type name is `service`, in row order.
QList<LedRow> matching_leds(const QList<LedRow>& leds, const QString& service);

} // namespace qurel::rrimport
