// Hostile XML for the client's tests: a tag crowded with attributes, document type
// declarations, characters whose UTF-16 bytes look like markup, and the encodings an answer
// may come in.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

namespace hostile {

// The refusals, as the user reads them after "cannot be read: ".
inline const QString kTooManyAttributesMessage =
    QStringLiteral("more than 128 attributes on one element");
inline const QString kDocumentTypeMessage = QStringLiteral(
    "it holds a document type declaration (<!DOCTYPE), which the web service never sends");

// The bound on one element's attributes.
inline constexpr int kAttributeBound = 128;

// Characters with a ">" and a "\"" byte in UTF-16 (U+4E3E, U+4E22).
inline const QString kGreaterThanByte = QString(QChar(0x4E3E));
inline const QString kQuoteByte = QString(QChar(0x4E22));

// A document type declaration whose internal subset declares an attribute.
inline constexpr char kDocumentType[] = "<!DOCTYPE r [<!ATTLIST r a CDATA #IMPLIED>]>";

// An empty element <name> with n attributes, each name ending in name_end, each value value.
inline QString crowded_tag(const QString& name, int n, const QString& name_end = QString(),
                           const QString& value = QString()) {
    QString tag = u'<' + name;
    for (int i = 0; i < n; ++i)
        tag += QStringLiteral(" a%1%2=\"%3\"").arg(QString::number(i), name_end, value);
    return tag + QStringLiteral("/>");
}

// The encodings an answer comes in, by how the client tells them apart.
struct Encoding {
    const char* name;
    QStringConverter::Encoding encoding;
    bool mark; // a byte-order mark leads
};
inline constexpr Encoding kEncodings[] = {
    {"UTF-8", QStringConverter::Utf8, false},
    {"UTF-8 with mark", QStringConverter::Utf8, true},
    {"UTF-16LE with mark", QStringConverter::Utf16LE, true},
    {"UTF-16BE with mark", QStringConverter::Utf16BE, true},
    {"UTF-16LE", QStringConverter::Utf16LE, false},
    {"UTF-16BE", QStringConverter::Utf16BE, false},
};

inline constexpr const Encoding& kUtf8 = kEncodings[0];
inline constexpr const Encoding& kUtf16LeMarked = kEncodings[2];
inline constexpr const Encoding& kUtf16Be = kEncodings[5];

inline QByteArray encoded(const QString& text, const Encoding& e) {
    QStringEncoder encoder(e.encoding, e.mark ? QStringConverter::Flag::WriteBom
                                              : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace hostile
