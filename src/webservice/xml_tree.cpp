/*
 * Builds an element tree from XML text and answers searches on it by name. parse_xml first lets
 * refusal() scan the raw text, and only an accepted text reaches the stream reader. parse_with
 * then keeps a stack of open elements, attaches each new one to the innermost, and enforces the
 * depth and size limits as it goes. The tree owns its elements, so pointers returned by the
 * searches last only as long as the root.
 */
#include "webservice/xml_tree.h"

#include "webservice/answer_decode.h"
#include "webservice/xml_prescan.h"

#include <QXmlStreamReader>

namespace qurel::webservice {

namespace {

// Calls visit on e itself first and ends the whole walk as soon as visit returns false.
template <typename Visit> void walk(const XmlElement& e, Visit&& visit) {
    // Iterative pre-order walk: deep documents never grow the call stack.
    std::vector<const XmlElement*> stack{&e};
    while (!stack.empty()) {
        const XmlElement* node = stack.back();
        stack.pop_back();
        if (!visit(*node)) return;
        // Pushed last to first, so that the first child is popped next and the order stays that of
        // the document.
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            stack.push_back(it->get());
    }
}

} // namespace

QStringView XmlElement::local_name() const {
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? QStringView(name) : QStringView(name).mid(colon + 1);
}

std::optional<QString> XmlElement::attribute(QStringView attr_name) const {
    for (const XmlAttribute& a : attributes)
        if (a.name == attr_name) return a.value;
    return std::nullopt;
}

// With several matches the first in document order wins. Namespace declarations count as well:
// "xmlns:tns" is found as "tns".
std::optional<QString> XmlElement::attribute_local(QStringView local) const {
    for (const XmlAttribute& a : attributes) {
        const qsizetype colon = a.name.indexOf(u':');
        const QStringView own =
            colon < 0 ? QStringView(a.name) : QStringView(a.name).mid(colon + 1);
        if (own == local) return a.value;
    }
    return std::nullopt;
}

QString XmlElement::text() const {
    // A leaf, the usual holder of a value, returns its own string without a walk.
    if (children.empty()) return own_text;
    QString out;
    walk(*this, [&](const XmlElement& n) {
        out += n.own_text;
        return true;
    });
    return out;
}

const XmlElement* XmlElement::find_first(QStringView wanted) const {
    const XmlElement* found = nullptr;
    walk(*this, [&](const XmlElement& n) {
        if (n.name == wanted) found = &n;
        return found == nullptr;
    });
    return found;
}

// Goes on below a match, so an element of the same name nested in another is listed too.
QList<const XmlElement*> XmlElement::find_all(QStringView wanted) const {
    QList<const XmlElement*> out;
    walk(*this, [&](const XmlElement& n) {
        if (n.name == wanted) out << &n;
        return true;
    });
    return out;
}

// Unlike find_first, this looks one level down only and ignores the prefix.
const XmlElement* XmlElement::child_local(QStringView local) const {
    for (const auto& c : children)
        if (c->local_name() == local) return c.get();
    return nullptr;
}

namespace {

// The element names met so far: an answer repeats a few dozen names thousands of times, and
// each element shares the one copy.
class NameCache {
public:
    QString get(QStringView name) {
        // Returning the stored QString shares its data instead of allocating again. The search is
        // linear, which the cap of 256 names keeps short; names met after that get their own copy.
        for (const QString& n : names_)
            if (n == name) return n;
        if (names_.size() < kMaxCached) names_.append(name.toString());
        return name.toString();
    }

private:
    static constexpr qsizetype kMaxCached = 256;
    QList<QString> names_;
};

// Why the text is refused unread; "" when the reader may take it.
QString refusal(QStringView text) {
    const XmlPrescan found = prescan_xml(text);
    // Comes before the attribute check because the scan stops at the declaration, leaving the
    // attribute count incomplete.
    if (found.document_type) return QLatin1String(kDocumentTypeRefused);
    if (found.most_attributes > kMaxXmlAttributes)
        return QStringLiteral("more than %1 attributes on one element").arg(kMaxXmlAttributes);
    return QString();
}

XmlParseResult parse_with(QXmlStreamReader& reader) {
    XmlParseResult result;
    NameCache names;
    // Must be set before the first readNext. It keeps prefixes in the names and makes the xmlns
    // declarations appear as ordinary attributes, which read_header relies on.
    reader.setNamespaceProcessing(false);
    std::unique_ptr<XmlElement> root;
    // The path from the root to the current element. The pointers do not own anything; each
    // element belongs to root or to its parent's children.
    std::vector<XmlElement*> open;
    qsizetype nodes = 0; // elements and attributes read so far
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // The root is level 1, so 128 levels pass and the 129th is refused. Destroying the
            // tree recurses through the children, and this limit bounds that recursion as well.
            if (open.size() >= size_t(kMaxXmlDepth)) {
                result.error = QStringLiteral("elements nested deeper than %1").arg(kMaxXmlDepth);
                return result;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            // An element with three attributes adds 4. The check comes before the element is
            // built, and an early return drops the partial tree, leaving result.root null.
            nodes += 1 + attributes.size();
            if (nodes > kMaxXmlNodes) {
                result.error =
                    QStringLiteral("more than %1 elements and attributes").arg(kMaxXmlNodes);
                return result;
            }
            auto element = std::make_unique<XmlElement>();
            element->name = names.get(reader.qualifiedName());
            if (!attributes.isEmpty()) {
                element->attributes.reserve(attributes.size());
                for (const QXmlStreamAttribute& a : attributes)
                    element->attributes.append(
                        {names.get(a.qualifiedName()), a.value().toString()});
            }
            // Taken before the move, which empties element.
            XmlElement* raw = element.get();
            if (open.empty())
                root = std::move(element);
            else
                open.back()->children.push_back(std::move(element));
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            // Blanks ahead of the first child are stored at first, since it is not yet known
            // whether a child follows. An element without children keeps them: "<a> </a>" has the
            // value " ".
            if (!open.back()->children.empty() && open.back()->own_text.trimmed().isEmpty())
                open.back()->own_text.clear(); // layout before the first child
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Blanks between child elements are layout, not a value.
            if (!open.empty() && !(reader.isWhitespace() && !open.back()->children.empty()))
                open.back()->own_text += reader.text();
            break;
        default:
            break;
        }
    }
    // The loop also ends on an error, including text that stops too early, so a root may exist
    // here and still must not be handed out.
    if (reader.hasError() || !root) {
        result.error = reader.hasError() ? QStringLiteral("%1 (line %2, column %3)")
                                               .arg(reader.errorString())
                                               .arg(reader.lineNumber())
                                               .arg(reader.columnNumber())
                                         : QStringLiteral("no element");
        return result;
    }
    result.root = std::move(root);
    return result;
}

} // namespace

XmlParseResult parse_xml(const QString& text) {
    XmlParseResult refused;
    refused.error = refusal(text);
    if (!refused.error.isEmpty()) return refused;
    QXmlStreamReader reader(text);
    return parse_with(reader);
}

XmlParseResult parse_xml(const QByteArray& bytes) { return parse_xml(decode_answer(bytes)); }

} // namespace qurel::webservice
