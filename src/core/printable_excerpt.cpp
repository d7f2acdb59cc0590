#include "core/printable_excerpt.h"

namespace qurel::core {

namespace {

// A character a message may show: printable, not the mark of an undecodable byte, and no
// line or paragraph separator (the message keeps its own lines).
bool shows(QChar c) {
    if (!c.isPrint() || c == QChar::ReplacementCharacter) return false;
    const QChar::Category kind = c.category();
    return kind != QChar::Separator_Line && kind != QChar::Separator_Paragraph;
}

} // namespace

QString printable_excerpt(const QString& text, int max_chars) {
    QString out;
    for (QChar c : text) {
        if (!shows(c)) continue;
        if (out.size() == max_chars) return out + QStringLiteral("...");
        out += c;
    }
    return out;
}

} // namespace qurel::core
