// The service description read into tables: messages, complex types, portType and binding
// operations, the service address; the method table and the lookup of one operation.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>

namespace qurel::webservice {

// Methods of the web service by index (0 to 28).
inline constexpr int kSoapMethodCount = 29;

// The method name of index, or "" outside 0 to 28.
QString soap_method_name(qint32 index);

struct WsdlPart {
    QString name;
    QString type;
};

struct WsdlMessage {
    QString name;
    QList<WsdlPart> parts{WsdlPart{}}; // entries 1 to part_count; entry 0 empty
    qint16 part_count = 0;
};

struct WsdlPortOperation {
    QString name;
    QString documentation;
    QString input_message;
    QString output_message;
};

struct WsdlBody {
    QString use;
    QString namespace_;
    QString encoding_style;
};

struct WsdlBindingOperation {
    QString name;
    QString soap_action;
    QString style;
    WsdlBody input_body;
    WsdlBody output_body;
};

struct WsdlRestriction {
    QString base;
    QString ref;
    QString array_type;
};

struct WsdlComplexType {
    QString name;
    QList<WsdlPart> elements{WsdlPart{}}; // entries 1 to element_count
    qint16 element_count = 0;
    WsdlRestriction restriction;
};

struct WsdlHeader {
    QString xmlns, soap, soap_enc, soap_env, wsdl, tns, xsi;
};

struct WsdlBinding {
    QString name, type, style, transport;
};

struct WsdlService {
    QString name, port_name, port_binding, location;
};

// The tables of one parsed description. Lists keep the old layout: entries 1 to count for
// imports, complex types and messages (entry 0 empty), entries 0 to count - 1 plus an empty
// entry count for the operations.
struct WsdlTables {
    QString target_namespace;
    WsdlHeader header;
    QString schema_namespace;
    QList<QString> imports{QString()};
    qint16 import_count = 0;
    QList<WsdlComplexType> complex_types{WsdlComplexType{}};
    qint16 complex_type_count = 0;
    QList<WsdlMessage> messages{WsdlMessage{}};
    qint16 message_count = 0;
    QString port_type_name;
    QList<WsdlPortOperation> port_operations{WsdlPortOperation{}};
    qint16 port_operation_count = 0;
    WsdlBinding binding;
    QList<WsdlBindingOperation> binding_operations{WsdlBindingOperation{}};
    qint16 binding_operation_count = 0;
    WsdlService service;
};

// The operation last looked up.
struct SoapOperation {
    QString method;
    QString input_message; // as written in the portType, with its prefix
    QString output_message;
    WsdlBindingOperation binding;
    QList<WsdlPart> input_parts{WsdlPart{}};
    qint16 input_part_count = 0;
    QList<WsdlPart> output_parts{WsdlPart{}};
    qint16 output_part_count = 0;
    QString type_name;
    QString type_array_type;
    QList<WsdlPart> type_elements{WsdlPart{}};
    qint16 type_element_count = 0;
};

// How a parse ended.
struct WsdlParseOutcome {
    enum class Kind {
        Parsed,    // every part read
        NotLoaded, // not well-formed XML, no definitions, or an empty definitions element
        Failed,    // stopped at a missing element or attribute, or a table overflow
    };
    Kind kind = Kind::Parsed;
    QString message; // for Failed: "ParseWSDL: <number> - <description>"; for NotLoaded: why
};

// Parses text into tables (which start from the empty state). What was read before a failure
// stays in the tables.
WsdlParseOutcome parse_wsdl_text(const QString& text, WsdlTables& tables);

// Fills op with the entries of method index. True only when the portType operation, its
// input and output messages and the binding operation were all found; fields whose entry is
// not found are cleared, so nothing of an earlier lookup remains.
bool find_operation(const WsdlTables& tables, qint32 index, SoapOperation& op);

// The message name without its four-character prefix ("tns:getTag" gives "getTag").
QString unprefixed_message(const QString& message);

} // namespace qurel::webservice
