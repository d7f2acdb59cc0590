#include "webservice/secret_mask.h"

#include <QRegularExpression>

namespace qurel::webservice {

namespace {

struct NamedEntity {
    char32_t c;
    const char* entity;
};

// The names XML gives the five characters it escapes.
constexpr NamedEntity kNamedEntities[] = {
    {U'&', "&amp;"}, {U'<', "&lt;"}, {U'>', "&gt;"}, {U'"', "&quot;"}, {U'\'', "&apos;"}};

bool is_blank(char32_t c) { return c < 0x10000 && QChar(char16_t(c)).isSpace(); }

// The start of a character reference or entity, escaped once or more ("&", "&amp;" ...):
// a fault that echoes an escaped text is escaped again.
constexpr char kAmpersand[] = "&(?:amp;)*";

// A blank as typed, as a character reference, percent-encoded or as the "+" of a form.
const QString& blank_pattern() {
    static const QString p = QStringLiteral("(?:\\s|%1#0*(?:32|9|10|13);|(?i:%1#x0*(?:20|9|a|d);)|"
                                            "(?i:%(?:20|09|0a|0d))|\\+)")
                                 .arg(QLatin1String(kAmpersand));
    return p;
}

// One character of a secret in any of its forms.
QString char_pattern(char32_t c) {
    const QString amp = QLatin1String(kAmpersand);
    QStringList forms;
    forms << QRegularExpression::escape(QString::fromUcs4(&c, 1));
    for (const NamedEntity& e : kNamedEntities)
        if (e.c == c) forms << amp + QRegularExpression::escape(QLatin1String(e.entity + 1));
    forms << amp + QStringLiteral("#0*%1;").arg(quint32(c));
    forms << QStringLiteral("(?i:%1#x0*%2;)").arg(amp).arg(quint32(c), 0, 16);
    QString percent;
    for (const char byte : QString::fromUcs4(&c, 1).toUtf8())
        percent += QStringLiteral("%%1").arg(quint8(byte), 2, 16, QLatin1Char('0'));
    forms << QStringLiteral("(?i:%1)").arg(percent);
    return QStringLiteral("(?:") + forms.join(u'|') + u')';
}

// The secret as a pattern: each character in any form, each run of blanks as any run of
// blanks (none at either end, where folding trims them).
QString secret_pattern(const QString& secret) {
    const QList<uint> chars = secret.toUcs4();
    QString pattern;
    qsizetype i = 0;
    while (i < chars.size()) {
        if (!is_blank(chars[i])) {
            pattern += char_pattern(chars[i++]);
            continue;
        }
        while (i < chars.size() && is_blank(chars[i]))
            ++i;
        const bool at_edge = pattern.isEmpty() || i == chars.size();
        pattern += blank_pattern() + (at_edge ? u'*' : u'+');
    }
    return pattern;
}

} // namespace

QString mask_secrets(const QString& text, const QStringList& secrets) {
    QString out = text;
    for (const QString& secret : secrets) {
        if (secret.isEmpty()) continue;
        if (secret.trimmed().isEmpty()) { // a pattern of blanks alone would match everywhere
            out.replace(secret, QLatin1String(kSecretMask));
            continue;
        }
        const QRegularExpression pattern(secret_pattern(secret));
        out.replace(pattern, QLatin1String(kSecretMask));
    }
    return out;
}

} // namespace qurel::webservice
