/*
 * Builds the tag of an imported row from its short tag or its description, with entities and
 * delimiters in the description replaced first.
 */
#include "rrimport/alpha_tag.h"

#include "rrimport/import_text.h"

namespace qurel::rrimport {

QString clean_description(const QString& description) {
    QString out = description;
    // Decoded first, so that "&amp;quot;" turns into "&quot;" and is dropped by the next line.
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
    // left() returns the whole text for a negative length, hence the qMax.
    tag = filter_sp(tag).left(qMax(0, length));
    return options.upper_case ? tag.toUpper() : tag;
}

} // namespace qurel::rrimport
