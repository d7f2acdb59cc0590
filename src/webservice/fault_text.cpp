/*
 * Cuts long fault texts at two sizes, counted in UTF-16 units, and marks each cut with an
 * ellipsis.
 */
#include "webservice/fault_text.h"

namespace qurel::webservice {

namespace {

constexpr char16_t kEllipsis = u'\u2026';

} // namespace

QString fault_box_text(const QString& text) {
    qsizetype end = -1; // the line break after the last line shown
    // With fewer than 20 line breaks the search ends at -1, and only the character limit applies.
    for (qsizetype line = 0; line < kFaultBoxLines; ++line)
        if ((end = text.indexOf(u'\n', end + 1)) < 0) break;
    qsizetype keep = qMin(end < 0 ? text.size() : end, kFaultBoxChars);
    if (keep >= text.size()) return text;
    // If unit 1999 opens a surrogate pair, 1999 units are kept instead of 2000.
    if (keep > 0 && text[keep - 1].isHighSurrogate()) --keep; // never half a character
    QString out = text.left(keep);
    // A CRLF break would otherwise leave its carriage return before the ellipsis.
    while (out.endsWith(u'\r'))
        out.chop(1);
    return out + kEllipsis;
}

QString fault_log_text(const QString& text) {
    if (text.size() <= kFaultLogChars) return text;
    qsizetype keep = kFaultLogChars;
    if (text[keep - 1].isHighSurrogate()) --keep;
    return text.left(keep) + kEllipsis +
           QStringLiteral(" (cut; the fault text holds %1 characters)").arg(text.size());
}

} // namespace qurel::webservice
