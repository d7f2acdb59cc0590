/*
 * Turns a method name and a list of parameters into the bytes of a SOAP 1.1 request, and the bytes
 * of an answer into a tree with a pointer to the element that matters. build_request writes
 * envelope, body and method element and leaves the parameters to write_params, which calls itself
 * for structures. read_answer parses the bytes and sets body_element; the other SoapAnswer methods
 * start from that pointer and give an empty text or nullptr when it was not set.
 */
#include "webservice/soap_envelope.h"

#include <QXmlStreamWriter>

namespace qurel::webservice {

namespace {

constexpr char kEnvNs[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char kEncNs[] = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr char kXsdNs[] = "http://www.w3.org/2001/XMLSchema";
constexpr char kXsiNs[] = "http://www.w3.org/2001/XMLSchema-instance";

// Each parameter becomes one element, in list order, which is the order the service receives. An
// integer 7 named "id" gives an "id" element of type xsd:int with the text 7. A structure carries
// no type attribute, only its nested elements; an empty one gives an empty element. The writer
// escapes "&" and "<" in texts, so values are passed in as they are.
void write_params(QXmlStreamWriter& w, const QList<SoapParam>& params) {
    for (const SoapParam& p : params) {
        w.writeStartElement(p.name);
        if (const auto* n = std::get_if<qint32>(&p.value)) {
            w.writeAttribute(QLatin1String(kXsiNs), QStringLiteral("type"),
                             QStringLiteral("xsd:int"));
            w.writeCharacters(QString::number(*n));
        } else if (const auto* t = std::get_if<QString>(&p.value)) {
            w.writeAttribute(QLatin1String(kXsiNs), QStringLiteral("type"),
                             QStringLiteral("xsd:string"));
            w.writeCharacters(*t);
        } else {
            write_params(w, std::get<QList<SoapParam>>(p.value));
        }
        w.writeEndElement();
    }
}

// A missing parent or child gives an empty text, so callers cannot tell a missing element from an
// empty one.
QString child_text(const XmlElement* parent, QStringView local) {
    const XmlElement* c = parent ? parent->child_local(local) : nullptr;
    return c ? c->text() : QString();
}

} // namespace

QByteArray build_request(const QString& method, const QString& ns, const QList<SoapParam>& params) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Namespaces written before the first start element are declared on that element, here the
    // Envelope. The xsd prefix must be declared by hand: it occurs only inside attribute values
    // such as "xsd:int", where the writer does not see it as a prefix.
    w.writeNamespace(QLatin1String(kEnvNs), QStringLiteral("SOAP-ENV"));
    w.writeNamespace(QLatin1String(kEncNs), QStringLiteral("SOAP-ENC"));
    w.writeNamespace(QLatin1String(kXsdNs), QStringLiteral("xsd"));
    w.writeNamespace(QLatin1String(kXsiNs), QStringLiteral("xsi"));
    w.writeStartElement(QLatin1String(kEnvNs), QStringLiteral("Envelope"));
    w.writeAttribute(QLatin1String(kEnvNs), QStringLiteral("encodingStyle"), QLatin1String(kEncNs));
    w.writeStartElement(QLatin1String(kEnvNs), QStringLiteral("Body"));
    if (ns.isEmpty()) {
        w.writeStartElement(method);
    } else {
        // Has to come right before the method element so that the prefix "m" is declared there.
        // The parameters inside are written without a prefix.
        w.writeNamespace(ns, QStringLiteral("m"));
        w.writeStartElement(ns, method);
    }
    write_params(w, params);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QString SoapAnswer::name() const {
    return body_element ? body_element->local_name().toString() : QString();
}

// Takes the first child whatever its name is; further children of the answer are not looked at.
const XmlElement* SoapAnswer::result_part() const {
    if (!body_element || body_element->children.empty()) return nullptr;
    return body_element->children.front().get();
}

QString SoapAnswer::fault_code() const { return child_text(body_element, u"faultcode"); }

QString SoapAnswer::fault_string() const { return child_text(body_element, u"faultstring"); }

// Has three outcomes: bytes that do not parse leave only error set; XML without an Envelope, a
// Body or an element in the Body keeps its document but sets error; otherwise body_element is set
// and error stays empty. The names are compared without their prefix, so the service may choose
// any.
SoapAnswer read_answer(const QByteArray& bytes) {
    SoapAnswer answer;
    XmlParseResult parsed = parse_xml(bytes);
    if (!parsed.root) {
        answer.error = parsed.error;
        return answer;
    }
    answer.document = std::move(parsed.root);
    const XmlElement* body = answer.document->local_name() == u"Envelope"
                                 ? answer.document->child_local(u"Body")
                                 : nullptr;
    if (!body || body->children.empty()) {
        answer.error = QStringLiteral("no SOAP body element");
        return answer;
    }
    // Points into the tree that document owns. Moving the SoapAnswer keeps it valid, because the
    // tree itself stays where it is on the heap; replacing document alone would leave it dangling.
    answer.body_element = body->children.front().get();
    return answer;
}

} // namespace qurel::webservice
