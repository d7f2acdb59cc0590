// A small ordered XML element tree: names with their prefixes as written, attributes in
// document order, and the "//name" searches the service description and the answers use.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

namespace qurel::webservice {

struct XmlAttribute {
    QString name; // as written, prefix included ("xmlns:tns", "wsdl:arrayType")
    QString value;
};

class XmlElement {
public:
    QString name; // as written, prefix included ("xsd:schema")
    QList<XmlAttribute> attributes;
    std::vector<std::unique_ptr<XmlElement>> children;
    QString own_text; // character data directly inside this element

    // The name without its prefix.
    QStringView local_name() const;

    // The value of the attribute of that name (exact, prefix included); none when absent.
    std::optional<QString> attribute(QStringView attr_name) const;
    // The value of an attribute found by its name without prefix (any prefix).
    std::optional<QString> attribute_local(QStringView local) const;

    // All character data of the element and its descendants, in document order.
    QString text() const;

    // The first element named `wanted` in document order, the element itself included (a
    // "//wanted" query on a copy of this element); nullptr when none.
    const XmlElement* find_first(QStringView wanted) const;
    // All such elements in document order.
    QList<const XmlElement*> find_all(QStringView wanted) const;

    // The first direct child whose name without prefix is `local`; nullptr when none.
    const XmlElement* child_local(QStringView local) const;
};

// The deepest nesting accepted; deeper documents are refused as damaged.
inline constexpr int kMaxXmlDepth = 128;
// The most elements and attributes, together, that one document may hold; a larger one is
// refused while it is read. Far above any real answer (its lists stop at 32767 entries),
// while the tree stays within a few hundred MB.
inline constexpr qsizetype kMaxXmlNodes = 2'000'000;
// The most attributes one element may carry; a document with more is refused before it is
// read (the service's own elements carry a handful).
inline constexpr qsizetype kMaxXmlAttributes = 128;
// Why a document with a document type declaration is refused before it is read: no answer of
// the service holds one, and its declarations would keep the reader busy for minutes.
inline constexpr char kDocumentTypeRefused[] =
    "it holds a document type declaration (<!DOCTYPE), which the web service never sends";

struct XmlParseResult {
    std::unique_ptr<XmlElement> root; // nullptr when the text is not well-formed XML
    QString error;                    // what was wrong, with line and column
};

// Parses text without namespace processing, so names keep their prefixes as written. A text
// with a document type declaration or a tag with more than kMaxXmlAttributes attributes is
// refused before the reader starts.
XmlParseResult parse_xml(const QString& text);
// The same for bytes, read as decode_answer decodes them: the reader takes the very text the
// checks passed over.
XmlParseResult parse_xml(const QByteArray& bytes);

} // namespace qurel::webservice
