// Reading the fields of an answer: a child by name, its nil flag, its value converted to the
// field's type (a value that does not convert leaves the field as it was), and the items of
// a list with a count that must fit 16 bits.
#pragma once

#include "core/namespaces.h"
#include "webservice/xml_tree.h"

#include <QList>
#include <QString>
#include <optional>

namespace qurel::webservice {

// The child of node named `name` (without prefix); nullptr when node is null or lacks it.
const XmlElement* answer_child(const XmlElement* node, QStringView name);

// True when the element is marked nil (xsi:nil="true" or "1").
bool is_nil(const XmlElement* e);

// The child list `name` of node; nullptr when missing or nil, so that the list is skipped.
const XmlElement* present_list(const XmlElement* node, QStringView name);

// Whether the element has child elements.
bool has_children(const XmlElement* e);

// Rule for one field: the child's value converted to the field's type. Returns false and
// leaves field as it was when the child is missing, nil or does not convert.
bool read_field(const XmlElement* node, QStringView name, qint32& field);
bool read_field(const XmlElement* node, QStringView name, qint16& field);
bool read_field(const XmlElement* node, QStringView name, double& field);
bool read_field(const XmlElement* node, QStringView name, QString& field);
// A truth value (-1 true, 0 false): a number (true when not 0) or "true"/"false" in any case.
bool read_flag(const XmlElement* node, QStringView name, qint16& field);

// The value of the child as text even where it holds a number; nullopt when missing or nil.
std::optional<QString> child_text(const XmlElement* node, QStringView name);

// The largest count a list keeps (16-bit counts).
inline constexpr qsizetype kMaxListCount = 32767;

// The items of a list value: the element's children when it is an array (a SOAP array type or
// children all named "item"); an empty list for a value that is not an array.
QList<const XmlElement*> list_items(const XmlElement* value);

// A list's items with their count checked: nullopt when there are more than kMaxListCount, a
// refused answer: the call failed (set_last_error), as every failure of a call is told.
std::optional<QList<const XmlElement*>> bounded_items(const XmlElement* value);

// Re-creates list from the items of value: entries 0 to n - 1 filled in answer order by
// fill(record, item), then `spares` empty entries; count = n. A value that is not a list
// gives n = 0; more than kMaxListCount items give n = 0, a failed call and false.
template <typename Record, typename Fill>
bool fill_list(const XmlElement* value, QList<Record>& list, qint16& count, int spares,
               Fill&& fill) {
    const auto items = bounded_items(value);
    const qsizetype n = items ? items->size() : 0;
    list = QList<Record>(n + spares);
    count = qint16(n);
    for (qsizetype i = 0; i < n; ++i)
        fill(list[i], (*items)[i]);
    return items.has_value();
}

} // namespace qurel::webservice
