/*
 * Turns the text of a service description into flat tables and joins their entries into one
 * operation on request. parse_wsdl_text clears the tables, builds the XML tree, reads the header
 * and then hands each child of the definitions element to the reading function for its name. They
 * all share one Reader, which remembers a failure and turns later element and attribute reads into
 * empty results, so calls can be chained without a check after each. find_operation works on the
 * filled tables alone, going from method index to name, from there to the portType operation, and
 * on to messages, binding and complex types.
 */
#include "webservice/wsdl_tables.h"

#include "webservice/xml_tree.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qurel::webservice {

namespace {

// The position is the method's index: getTrsTalkgroups is 0, getTag 7 and getUserData 28.
// Inserting or reordering names shifts what existing indexes mean, and kSoapMethodCount has to
// match the number of names.
constexpr std::array<const char*, kSoapMethodCount> kMethods = {
    "getTrsTalkgroups", "getTrsTalkgroupCats", "getTrsDetails",          "getTrsBySysid",
    "getTrsSites",      "getStatesByList",     "getCountiesByList",      "getTag",
    "getMode",          "getTrsType",          "getTrsFlavor",           "getTrsVoice",
    "getCountryList",   "getCountryInfo",      "getStateInfo",           "getCountyInfo",
    "getAgencyInfo",    "getSubcatFreqs",      "searchCountyFreq",       "searchStateFreq",
    "searchMetroFreq",  "getCountyFreqsByTag", "getAgencyFreqsByTag",    "getMetroArea",
    "getZipcodeInfo",   "fccGetCallsign",      "fccGetRadioServiceCode", "fccGetProxCallsigns",
    "getUserData",
};

// Error numbers of the parse report, as the old runtime numbered them.
constexpr int kErrOverflow = 6;
constexpr int kErrNoObject = 91;
constexpr int kErrNullValue = 94;
// Used by refuse() for values that are present but unacceptable; 91 stands for a missing element,
// 94 for a missing attribute and 6 for a full table.
constexpr int kErrInvalidArgument = 5;

// Matches the Unicode control category, which includes carriage return and line feed. An attribute
// can hold these through character references such as "&#10;".
bool has_control_chars(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Reads elements and attributes that must exist; the first one missing stops the parse with
// its report, later reads give empty values and change nothing.
class Reader {
public:
    bool ok() const { return number_ == 0; }
    QString report() const {
        return QStringLiteral("ParseWSDL: %1 - %2").arg(number_).arg(description_);
    }

    // Searches the whole subtree of in, itself included, not just its direct children. The nullptr
    // returned on a failure may be passed straight to attribute(), but must be checked before it
    // is dereferenced. A missing address in a port named P reports "ParseWSDL: 91 - no element
    // soap:address in port P".
    const XmlElement* element(const XmlElement& in, const char* wanted) {
        const XmlElement* e = ok() ? in.find_first(QString::fromLatin1(wanted)) : nullptr;
        if (!e && ok())
            stop(kErrNoObject, QStringLiteral("no element %1 in %2 %3")
                                   .arg(QLatin1String(wanted), in.name,
                                        in.attribute(u"name").value_or(QString())));
        return e;
    }
    // Only an absent attribute stops the parse; one that is present with an empty value is
    // accepted. A null e gives an empty string without a new report, since element() has already
    // stored one.
    QString attribute(const XmlElement* e, const char* attr) {
        if (!e || !ok()) return QString();
        const auto v = e->attribute(QString::fromLatin1(attr));
        if (!v)
            stop(kErrNullValue,
                 QStringLiteral("no attribute %1 on %2").arg(QLatin1String(attr), e->name));
        return v.value_or(QString());
    }
    // The attribute at position index (0-based), whatever its name.
    QString attribute_at(const XmlElement& e, int index) {
        if (!ok()) return QString();
        // Asking for index 1 on an element with a single attribute reports "fewer than 2
        // attributes".
        if (index >= e.attributes.size()) {
            stop(kErrNullValue,
                 QStringLiteral("%1 has fewer than %2 attributes").arg(e.name).arg(index + 1));
            return QString();
        }
        return e.attributes[index].value;
    }
    // count + 1 of a 16-bit table; false (and the report) past 32767.
    bool grow(qint16& count) {
        // Checked before the increment, because going past 32767 would not fit the type. Callers
        // grow the count first and append the entry afterwards, which keeps the last index equal
        // to the count.
        if (count == std::numeric_limits<qint16>::max()) {
            stop(kErrOverflow, QStringLiteral("more than 32767 entries in a table"));
            return false;
        }
        ++count;
        return true;
    }
    // A value the client must not use as it stands: the description is damaged.
    void refuse(const QString& description) { stop(kErrInvalidArgument, description); }
    // For lists whose length is known up front: it has to pass before the length is narrowed to
    // qint16, and it leaves the tables untouched.
    bool fits(qsizetype n) {
        if (n <= std::numeric_limits<qint16>::max()) return true;
        stop(kErrOverflow, QStringLiteral("more than 32767 entries in a table"));
        return false;
    }

private:
    // Replaces whatever report is stored. element(), attribute() and attribute_at() check ok()
    // first, so the earlier report survives them.
    void stop(int number, const QString& description) {
        number_ = number;
        description_ = description;
    }
    int number_ = 0;
    QString description_;
};

// Handles two shapes, told apart by the first child: "all" lists named elements, "complexContent"
// describes a restriction with an array type. With any other first child, or none, the type keeps
// its name and an element count of 0.
void read_complex_type(Reader& r, const XmlElement& node, WsdlComplexType& type) {
    type.name = r.attribute(&node, "name");
    if (node.children.empty() || !r.ok()) return;
    const XmlElement& first = *node.children.front();
    if (first.local_name() == u"all") {
        const QList<const XmlElement*> elements = first.find_all(u"xsd:element");
        if (!r.fits(elements.size())) return;
        type.element_count = qint16(elements.size());
        // One entry more than there are elements, since entry 0 stays empty: three elements give a
        // list of four, filled from 1 to 3.
        type.elements = QList<WsdlPart>(elements.size() + 1);
        for (qsizetype k = 0; k < elements.size() && r.ok(); ++k) // by position, whatever the names
            type.elements[k + 1] = {r.attribute_at(*elements[k], 0),
                                    r.attribute_at(*elements[k], 1)};
    } else if (first.local_name() == u"complexContent") {
        type.restriction.base = r.attribute(r.element(first, "xsd:restriction"), "base");
        const XmlElement* attr = r.element(first, "xsd:attribute");
        type.restriction.ref = r.attribute(attr, "ref");
        type.restriction.array_type = r.attribute(attr, "wsdl:arrayType");
    }
}

void read_types(Reader& r, const XmlElement& types, WsdlTables& t) {
    const XmlElement* schema = r.element(types, "xsd:schema");
    t.schema_namespace = r.attribute(schema, "targetNamespace");
    if (!r.ok()) return;
    // Starts these lists over with their empty entry 0, so a second types element replaces the
    // first one's entries instead of adding to them.
    t.complex_types = {WsdlComplexType{}};
    t.complex_type_count = 0;
    t.imports = {QString()};
    t.import_count = 0;
    for (const auto& child : schema->children) {
        if (child->name == u"xsd:import") {
            if (!r.grow(t.import_count)) return;
            t.imports.append(r.attribute(child.get(), "namespace"));
        } else if (child->name == u"xsd:complexType") {
            if (!r.grow(t.complex_type_count)) return;
            t.complex_types.append(WsdlComplexType{});
            read_complex_type(r, *child, t.complex_types.last());
        }
        if (!r.ok()) return;
    }
}

void read_message(Reader& r, const XmlElement& node, WsdlTables& t) {
    if (!r.grow(t.message_count)) return;
    t.messages.append(WsdlMessage{});
    // The reference stays valid because nothing is appended to t.messages while the parts are
    // read.
    WsdlMessage& m = t.messages.last();
    m.name = r.attribute(&node, "name");
    for (const XmlElement* part : node.find_all(u"part")) {
        // A part with a missing attribute does not end this loop; later parts are added with empty
        // fields, and parse_wsdl_text sees the failure once this function returns.
        if (!r.grow(m.part_count)) return;
        m.parts.append({r.attribute(part, "name"), r.attribute(part, "type")});
    }
}

void read_port_type(Reader& r, const XmlElement& node, WsdlTables& t) {
    t.port_type_name = r.attribute(&node, "name");
    const QList<const XmlElement*> ops = node.find_all(u"operation");
    if (!r.ok() || !r.fits(ops.size())) return;
    // The count is set before the entries are read. After a failure at entry k it still gives the
    // full number, while the entries from k on are empty.
    t.port_operation_count = qint16(ops.size());
    t.port_operations = QList<WsdlPortOperation>(ops.size() + 1);
    for (qsizetype k = 0; k < ops.size(); ++k) {
        // Built aside and stored only when every read succeeded, so the table holds no half-filled
        // operation.
        WsdlPortOperation op;
        op.name = r.attribute(ops[k], "name");
        const XmlElement* doc = r.element(*ops[k], "documentation");
        op.documentation = doc ? doc->text() : QString();
        op.input_message = r.attribute(r.element(*ops[k], "input"), "message");
        op.output_message = r.attribute(r.element(*ops[k], "output"), "message");
        if (!r.ok()) return;
        t.port_operations[k] = op;
    }
}

WsdlBody read_body(Reader& r, const XmlElement* body) {
    return {r.attribute(body, "use"), r.attribute(body, "namespace"),
            r.attribute(body, "encodingStyle")};
}

void read_binding(Reader& r, const XmlElement& node, WsdlTables& t) {
    t.binding.name = r.attribute(&node, "name");
    t.binding.type = r.attribute(&node, "type");
    const XmlElement* soap_binding = r.element(node, "soap:binding");
    t.binding.style = r.attribute(soap_binding, "style");
    t.binding.transport = r.attribute(soap_binding, "transport");
    // Names are compared with their prefix, so this finds the "operation" elements and leaves out
    // the "soap:operation" inside each of them.
    const QList<const XmlElement*> ops = node.find_all(u"operation");
    if (!r.ok() || !r.fits(ops.size())) return;
    t.binding_operation_count = qint16(ops.size());
    t.binding_operations = QList<WsdlBindingOperation>(ops.size() + 1);
    for (qsizetype k = 0; k < ops.size(); ++k) {
        WsdlBindingOperation op;
        op.name = r.attribute(ops[k], "name");
        const XmlElement* soap_op = r.element(*ops[k], "soap:operation");
        op.soap_action = r.attribute(soap_op, "soapAction");
        if (has_control_chars(op.soap_action)) // it goes into a header line as it stands
            r.refuse(QStringLiteral("control characters in the soapAction of %1").arg(op.name));
        op.style = r.attribute(soap_op, "style");
        // The result is dropped on purpose: the call only makes a missing input element stop the
        // parse, as the one for output does below.
        r.element(*ops[k], "input");
        op.input_body = read_body(r, r.element(*ops[k], "soap:body"));
        r.element(*ops[k], "output");
        // The body search runs over the whole operation, so the output repeats the input's
        // body; the service writes both alike.
        op.output_body = read_body(r, r.element(*ops[k], "soap:body"));
        if (!r.ok()) return;
        t.binding_operations[k] = op;
    }
}

void read_service(Reader& r, const XmlElement& node, WsdlTables& t) {
    t.service.name = r.attribute(&node, "name");
    const XmlElement* port = r.element(node, "port");
    t.service.port_name = r.attribute(port, "name");
    t.service.port_binding = r.attribute(port, "binding");
    // A missing port has already been reported, but port is dereferenced here and therefore needs
    // its own check. The address is looked for inside the first port only.
    if (port) t.service.location = r.attribute(r.element(*port, "soap:address"), "location");
}

void read_header(Reader& r, const XmlElement& defs, WsdlTables& t) {
    t.target_namespace = r.attribute(&defs, "targetNamespace");
    // The two arrays pair up by position and must keep the same order and length. Each namespace
    // declaration is required: without "xmlns:xsi", for instance, the parse fails with number 94
    // before any table is read.
    QString* const fields[] = {&t.header.xmlns,    &t.header.soap, &t.header.soap_enc,
                               &t.header.soap_env, &t.header.wsdl, &t.header.tns,
                               &t.header.xsi};
    const char* const names[] = {"xmlns",      "xmlns:soap", "xmlns:SOAP-ENC", "xmlns:SOAP-ENV",
                                 "xmlns:wsdl", "xmlns:tns",  "xmlns:xsi"};
    for (size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = r.attribute(&defs, names[i]);
}

} // namespace

QString soap_method_name(qint32 index) {
    if (index < 0 || index >= kSoapMethodCount) return QString();
    return QLatin1String(kMethods[size_t(index)]);
}

// Cuts by length without looking for a colon, so it fits only prefixes of three letters plus the
// colon. A text of four characters or fewer gives an empty string.
QString unprefixed_message(const QString& message) { return message.mid(4); }

WsdlParseOutcome parse_wsdl_text(const QString& text, WsdlTables& t) {
    t = WsdlTables{};
    // Owns the tree that defs and all the element pointers below point into, so it has to live
    // until the reading is done.
    const XmlParseResult doc = parse_xml(text);
    if (!doc.root) return {WsdlParseOutcome::Kind::NotLoaded, doc.error};
    const XmlElement* defs = doc.root->find_first(u"definitions");
    if (!defs || defs->children.empty())
        return {WsdlParseOutcome::Kind::NotLoaded, QStringLiteral("no definitions element")};
    Reader r;
    read_header(r, *defs, t);
    // Sections may come in any order, and children with other names are skipped. An absent section
    // is no failure: its tables stay empty and the outcome is still Parsed.
    for (const auto& child : defs->children) {
        if (!r.ok()) break;
        if (child->name == u"types")
            read_types(r, *child, t);
        else if (child->name == u"message")
            read_message(r, *child, t);
        else if (child->name == u"portType")
            read_port_type(r, *child, t);
        else if (child->name == u"binding")
            read_binding(r, *child, t);
        else if (child->name == u"service")
            read_service(r, *child, t);
    }
    if (!r.ok()) return {WsdlParseOutcome::Kind::Failed, r.report()};
    return {};
}

// The portType operation comes first because it supplies the message names used for the other
// lookups. When the index is valid but no such operation exists, the result is false and op holds
// just the method name.
bool find_operation(const WsdlTables& t, qint32 index, SoapOperation& op) {
    op = SoapOperation{};
    op.method = soap_method_name(index);
    if (op.method.isEmpty()) return false;
    bool found_port = false, found_in = false, found_out = false, found_binding = false;
    // The count is included in the range because the list layouts differ: operations fill 0 to
    // count - 1, messages 1 to count. The size check keeps the index inside the list in either
    // case.
    for (qsizetype i = 0; i <= t.port_operation_count && i < t.port_operations.size(); ++i) {
        if (t.port_operations[i].name == op.method) {
            op.input_message = t.port_operations[i].input_message;
            op.output_message = t.port_operations[i].output_message;
            found_port = true;
            break;
        }
    }
    if (!found_port) return false;
    const QString in_name = unprefixed_message(op.input_message);
    const QString out_name = unprefixed_message(op.output_message);
    // Every message is compared: of two messages of one name the later one counts.
    for (qsizetype i = 0; i <= t.message_count && i < t.messages.size(); ++i) {
        const WsdlMessage& m = t.messages[i];
        if (m.name == in_name) {
            op.input_parts = m.parts;
            op.input_part_count = m.part_count;
            found_in = true;
        } else if (m.name == out_name) {
            op.output_parts = m.parts;
            op.output_part_count = m.part_count;
            found_out = true;
        }
    }
    for (qsizetype i = 0; i <= t.binding_operation_count && i < t.binding_operations.size(); ++i) {
        if (t.binding_operations[i].name == op.method) {
            op.binding = t.binding_operations[i];
            found_binding = true;
            break;
        }
    }
    // Complex types are matched by the message names without prefix. A match with the input gives
    // only the type name; a match with the output also brings the elements and the array type.
    // Finding none does not affect the result, as an operation need not have such a type.
    for (qsizetype i = 1; i <= t.complex_type_count && i < t.complex_types.size(); ++i) {
        const WsdlComplexType& c = t.complex_types[i];
        if (c.name == in_name) {
            op.type_name = c.name;
        } else if (c.name == out_name) {
            op.type_name = c.name;
            op.type_elements = c.elements;
            op.type_element_count = c.element_count;
            op.type_array_type = c.restriction.array_type;
        }
    }
    return found_in && found_out && found_binding;
}

} // namespace qurel::webservice
