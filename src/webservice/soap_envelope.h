// The SOAP messages of the client: the request envelope with its typed parameters, and the
// answer read into a tree with its body element, result part and fault.
#pragma once

#include "core/namespaces.h"
#include "webservice/xml_tree.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <variant>

namespace qurel::webservice {

// One request parameter: a 32-bit integer, a text, or a structure of further parameters.
struct SoapParam {
    QString name;
    std::variant<qint32, QString, QList<SoapParam>> value;
};

// The request's XML: the method element (in namespace ns) holding the parameters in order.
QByteArray build_request(const QString& method, const QString& ns, const QList<SoapParam>& params);

// An answer read from its XML.
struct SoapAnswer {
    std::unique_ptr<XmlElement> document;
    const XmlElement* body_element = nullptr; // the body's first element: the answer or Fault
    QString error;                            // why the answer could not be read

    bool readable() const { return body_element != nullptr; }
    bool is_fault() const { return body_element && body_element->local_name() == u"Fault"; }
    // The answer element's local name ("getTagResponse").
    QString name() const;
    // The first part of the answer (its return value); nullptr when it has none.
    const XmlElement* result_part() const;
    QString fault_code() const;
    QString fault_string() const;
};

SoapAnswer read_answer(const QByteArray& bytes);

} // namespace qurel::webservice
