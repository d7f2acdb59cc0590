/*
 * Looks up children of an answer's XML tree and converts their text to the types of the caller's
 * fields. The numeric read_field overloads go through child_number and child_text to answer_child,
 * so a null node, a missing child and a nil child all end as a plain false. Lists take a separate
 * path: list_items decides whether an element is a list at all, and bounded_items adds the limit
 * on its length, the one refusal here that is reported as a failed call.
 */
#include "webservice/answer_reader.h"

#include "core/lenient_number.h"
#include "webservice/client_report.h"

namespace qurel::webservice {

const XmlElement* answer_child(const XmlElement* node, QStringView name) {
    return node ? node->child_local(name) : nullptr;
}

bool is_nil(const XmlElement* e) {
    // Null counts as not nil, so a caller tests for null itself, as present_list and child_text
    // do.
    if (!e) return false;
    const auto nil = e->attribute_local(u"nil");
    return nil && (*nil == u"true" || *nil == u"1");
}

const XmlElement* present_list(const XmlElement* node, QStringView name) {
    const XmlElement* list = answer_child(node, name);
    return list && !is_nil(list) ? list : nullptr;
}

bool has_children(const XmlElement* e) { return e && !e->children.empty(); }

std::optional<QString> child_text(const XmlElement* node, QStringView name) {
    const XmlElement* c = answer_child(node, name);
    if (!c || is_nil(c)) return std::nullopt;
    return c->text();
}

namespace {

std::optional<double> child_number(const XmlElement* node, QStringView name) {
    const auto text = child_text(node, name);
    if (!text) return std::nullopt;
    return convert_number(*text);
}

} // namespace

bool read_field(const XmlElement* node, QStringView name, qint32& field) {
    const auto n = child_number(node, name);
    // Two steps can refuse, the text to a number and the number to 32 bits; field is written only
    // after both.
    const auto v = n ? to_int32(*n) : std::nullopt;
    if (v) field = *v;
    return v.has_value();
}

bool read_field(const XmlElement* node, QStringView name, qint16& field) {
    const auto n = child_number(node, name);
    const auto v = n ? to_int16(*n) : std::nullopt;
    if (v) field = *v;
    return v.has_value();
}

bool read_field(const XmlElement* node, QStringView name, double& field) {
    const auto n = child_number(node, name);
    if (n) field = *n;
    return n.has_value();
}

bool read_field(const XmlElement* node, QStringView name, QString& field) {
    const XmlElement* c = answer_child(node, name);
    if (!c || is_nil(c) || has_children(c)) // a structure has no text value
        return false;
    field = c->text();
    return true;
}

bool read_flag(const XmlElement* node, QStringView name, qint16& field) {
    const auto text = child_text(node, name);
    if (!text) return false;
    const QString t = text->trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        field = -1;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        field = 0;
        return true;
    }
    const auto n = convert_number(t);
    if (!n) return false;
    // Any number but 0 is stored as -1: a text that converts to 2 gives -1, not 2.
    field = *n != 0 ? -1 : 0;
    return true;
}

QList<const XmlElement*> list_items(const XmlElement* value) {
    QList<const XmlElement*> items;
    if (!value || is_nil(value)) return items;
    const bool typed_array =
        value->attribute_local(u"arrayType").has_value() ||
        value->attribute_local(u"type").value_or(QString()).endsWith(QLatin1String("Array"));
    bool all_items = !value->children.empty();
    for (const auto& c : value->children)
        if (c->local_name() != u"item") all_items = false;
    // Without an array type, one child of another name is enough to refuse the whole value: item,
    // item, total gives no entries, while the same children under an array type give three.
    if (!typed_array && !all_items) return items;
    items.reserve(qsizetype(value->children.size()));
    for (const auto& c : value->children)
        items << c.get();
    return items;
}

std::optional<QList<const XmlElement*>> bounded_items(const XmlElement* value) {
    QList<const XmlElement*> items = list_items(value);
    // 32767 items pass; 32768 refuse the whole list rather than cut it, which keeps fill_list's
    // cast of the count to qint16 exact.
    if (items.size() > kMaxListCount) {
        set_last_error(QStringLiteral("The answer holds %1 entries in one list, more than %2.")
                           .arg(items.size())
                           .arg(kMaxListCount));
        return std::nullopt;
    }
    return items;
}

} // namespace qurel::webservice
