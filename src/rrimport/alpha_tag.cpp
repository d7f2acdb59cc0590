#include "rrimport/alpha_tag.h"

#include "core/text_clean.h"

namespace {

// Entities decoded, "," and quotes made harmless, the upper half and control codes other
// than the line feed dropped.
QString decoded_tag(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    out.replace(QLatin1String("&quot;"), QLatin1String("'"));
    out.replace(QLatin1Char(','), QLatin1Char(';'));
    out.replace(QLatin1Char('"'), QLatin1Char('\''));
    QString kept;
    kept.reserve(out.size());
    for (QChar c : out) {
        const int code = cp1252_code(c);
        const bool control = code >= 1 && code <= 31 && code != 10;
        if (!control && !(code >= 128 && code <= 255)) kept += c;
    }
    return kept;
}

} // namespace

QString clean_description(const QString& description) {
    QString out = description;
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    out.remove(QLatin1String("&quot;"));
    out.replace(QLatin1Char(','), QLatin1Char(';'));
    out.replace(QLatin1Char('"'), QLatin1Char('\''));
    return out;
}

QString alpha_tag(const QString& display, const QString& description, const TagOptions& options,
                  int length) {
    const QString cleaned = clean_description(description);
    QString tag = (display.isEmpty() || !options.short_tag) ? cleaned : display;
    const bool leave = options.keep_short && tag.size() <= length;
    if (!leave && options.remove_spaces && tag.size() > length) tag.remove(QLatin1Char(' '));
    tag = decoded_tag(tag).left(qMax(0, length));
    return options.upper_case ? tag.toUpper() : tag;
}
