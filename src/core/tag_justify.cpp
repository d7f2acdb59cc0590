#include "core/tag_justify.h"

#include "core/program_state.h"

#include <algorithm>

namespace qurel::core {

namespace {

// The tag cut to the display width and trimmed of blanks at both ends.
QString fitted(const QString& text, int width) {
    QString t = text.left(width);
    qsizetype start = 0;
    qsizetype end = t.size();
    while (start < end && t[start] == u' ')
        ++start;
    while (end > start && t[end - 1] == u' ')
        --end;
    return t.mid(start, end - start);
}

// Puts blanks in front of the fitted tag: divisor 2 centres, 1 right-aligns.
QString justify(QString& text, int divisor) {
    const int width = std::max<int>(0, state().alpha_len);
    const QString t = fitted(text, width);
    const int blanks = (width - int(t.size())) / divisor;
    text = QString(std::max(0, blanks), u' ') + t;
    return text;
}

} // namespace

QString center_text(QString& text) { return justify(text, 2); }
QString right_text(QString& text) { return justify(text, 1); }

QString mixed_case(QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = i % 2 == 0 ? text[i].toUpper() : text[i].toLower();
    return text;
}

} // namespace qurel::core
