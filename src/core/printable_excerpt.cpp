#include "core/printable_excerpt.h"

namespace qurel::core {

QString printable_excerpt(const QString& text, int max_chars) {
    QString out;
    for (QChar c : text)
        if (c.isPrint()) out += c;
    if (out.size() > max_chars) out = out.left(max_chars) + QStringLiteral("...");
    return out;
}

} // namespace qurel::core
