// The service description the stand-in serves: all 29 methods, in the form the client reads,
// with switches that damage it in the ways the parser must survive.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

inline constexpr char kStandInNamespace[] = "http://api.radioreference.com/soap2";

struct DescriptionOptions {
    QStringList omit;                     // methods left out of portType, messages and binding
    QString no_documentation;             // a method whose portType operation lacks documentation
    bool swap_element_attributes = false; // complexType elements written type first
    QString repeat_message;               // a method whose input message is written twice, the
                                          // second time with an extra part "extra"
};

QByteArray standin_description(const DescriptionOptions& options = {});

// The request parameters of a method, in order (authInfo not included).
QStringList standin_parameters(const QString& method);
