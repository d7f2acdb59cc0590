#include "webservice/answer_decode.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <optional>

namespace qurel::webservice {

namespace {

// Leading bytes that say the encoding: the byte-order marks, then a first "<" in UTF-16.
struct Lead {
    QByteArrayView bytes;
    QStringConverter::Encoding encoding;
};
constexpr Lead kLeads[] = {
    {QByteArrayView("\xEF\xBB\xBF", 3), QStringConverter::Utf8},
    {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
    {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
    {QByteArrayView("<\0", 2), QStringConverter::Utf16LE},
    {QByteArrayView("\0<", 2), QStringConverter::Utf16BE},
};

// The declaration stands first and is short; what lies past this is not searched.
constexpr qsizetype kDeclarationReach = 512;

// The encoding name of the XML declaration at the start of bytes; empty when there is none.
QByteArray declared_encoding(const QByteArray& bytes) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(^<\?xml\s[^?>]*?encoding\s*=\s*(["'])([A-Za-z][A-Za-z0-9._-]*)\1)"));
    const QString head = QString::fromLatin1(bytes.left(kDeclarationReach));
    return declaration.match(head).captured(2).toLatin1();
}

std::optional<QStringDecoder> decoder_for(const QByteArray& bytes) {
    for (const Lead& lead : kLeads)
        if (bytes.startsWith(lead.bytes)) return QStringDecoder(lead.encoding);
    const QByteArray name = declared_encoding(bytes);
    if (name.isEmpty()) return std::nullopt;
    QStringDecoder named(name.constData());
    if (!named.isValid()) return std::nullopt;
    return named;
}

} // namespace

QString decode_answer(const QByteArray& bytes) {
    QStringDecoder decoder = decoder_for(bytes).value_or(QStringDecoder(QStringConverter::Utf8));
    return decoder.decode(bytes);
}

} // namespace qurel::webservice
