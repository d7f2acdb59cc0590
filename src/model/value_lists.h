// The value list of every field key on the current model: the fixed first items, the
// items of the field's value domain, and the position a caller's list_index selects.
#pragma once

#include "core/namespaces.h"
#include "model/value_tables.h"

namespace qurel::model {

// The field keys in dispatch order (182 of them). Keys are compared exactly.
const QStringList& field_keys();

// The fixed first items that first_item asks for: an odd value gives "None"; 2 an empty
// item; 3 "None" and "Search"; 4 "Off"; 6 "0"; any other value nothing.
QList<ComboItem> first_items(qint16 first_item);

// The items of a field's value domain on the current model and flags; nothing for a key
// that is no field key. first_item matters only to the scan-list choice, prefix only to
// the numeric ranges. A domain that warns the user leaves its text in *notice.
QList<ComboItem> domain_items(const QString& key, qint16 first_item = 0,
                              const QString& prefix = QString(), QString* notice = nullptr);

// Whether an item of a field's domain (as domain_items gives it with no first items and no
// prefix), upper-cased, equals the given text.
bool domain_holds_upper(const QString& key, QStringView upper);

// What a list shows for a field: the first items, then the domain's items. A domain's
// warning is shown to the user (through the prompter) before the items are returned.
QList<ComboItem> value_list(const QString& key, qint16 first_item = 0,
                            const QString& prefix = QString());

// The position that list_index selects in a list of count items: list_index - 100 when
// that lies inside the list, otherwise -1 (no selection).
int selected_position(qint16 list_index, int count);

} // namespace qurel::model
