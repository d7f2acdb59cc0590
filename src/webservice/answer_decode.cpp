#include "webservice/answer_decode.h"

#include <QStringDecoder>

namespace qurel::webservice {

namespace {

// The bytes are the whole text: a character cut off at the end becomes U+FFFD too.
constexpr auto kWhole = QStringConverter::Flag::Stateless;

// How far into the bytes the XML declaration is looked for.
constexpr qsizetype kDeclarationReach = 1024;

qsizetype skip_blanks(QByteArrayView text, qsizetype at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    return at;
}

// The declaration "<?xml ... ?>" at the start of the bytes; empty when there is none.
QByteArrayView declaration(QByteArrayView bytes) {
    const QByteArrayView head = bytes.first(qMin(bytes.size(), kDeclarationReach));
    if (!head.startsWith("<?xml") || head.size() < 6 || skip_blanks(head, 5) == 5) return {};
    const qsizetype end = QByteArrayView(head).indexOf("?>");
    return end < 0 ? QByteArrayView() : head.first(end + 2);
}

// The value of the declaration's encoding="..." (or '...') where it lies in the declaration;
// empty when it names none.
QByteArrayView encoding_value(QByteArrayView decl) {
    qsizetype at = decl.indexOf("encoding");
    if (at < 0) return {};
    at = skip_blanks(decl, at + qsizetype(qstrlen("encoding")));
    if (at >= decl.size() || decl[at] != '=') return {};
    at = skip_blanks(decl, at + 1);
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\'')) return {};
    const qsizetype end = decl.indexOf(decl[at], at + 1);
    return end < 0 ? QByteArrayView() : decl.sliced(at + 1, end - at - 1);
}

// The encoding the declaration names, when Qt knows it and it reads the declaration itself as
// written (a 16-bit or EBCDIC encoding named in 8-bit ASCII does not); empty otherwise.
QByteArray declared_encoding(QByteArrayView bytes) {
    const QByteArrayView decl = declaration(bytes);
    QByteArray name = encoding_value(decl).toByteArray();
    if (name.isEmpty()) return {};
    QStringDecoder check(name.constData());
    if (!check.isValid() || QString(check(decl)) != QLatin1String(decl)) return {};
    return name;
}

} // namespace

QString decode_answer(QByteArrayView bytes) {
    // A mark, or the first "<" in 16 or 32 bits, decides; the declaration comes next.
    if (const auto by_form = QStringConverter::encodingForData(bytes, u'<'))
        return QStringDecoder(*by_form, kWhole)(bytes);
    const QByteArray name = declared_encoding(bytes);
    if (name.isEmpty()) return QStringDecoder(QStringConverter::Utf8, kWhole)(bytes);
    if (const auto own = QStringConverter::encodingForName(name.constData()))
        return QStringDecoder(*own, kWhole)(bytes);
    // The decoder of another named encoding drops a cut-off last character when told the bytes
    // are the whole text, and counts it as an error. Its other errors (undecodable bytes within
    // the text) it counts too, but only a decoder that is not told so counts them alone.
    QStringDecoder whole(name.constData(), kWhole);
    QString text = whole(bytes);
    if (whole.hasError()) {
        QStringDecoder within(name.constData());
        const QString counted = within(bytes); // decoded for its errors alone
        if (!within.hasError()) text += QChar(QChar::ReplacementCharacter);
    }
    return text;
}

QByteArray utf8_copy(const QString& text) {
    QByteArray bytes = text.toUtf8();
    const QByteArrayView value = encoding_value(declaration(bytes));
    if (!value.isEmpty()) bytes.replace(value.data() - bytes.constData(), value.size(), "UTF-8");
    return bytes;
}

} // namespace qurel::webservice
