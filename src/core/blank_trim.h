// Trimming of blanks: only the space character counts, tabs and other white space stay.
#pragma once

#include <QString>
#include <QStringView>

namespace qurel::core {

// The text without the spaces at both ends, as a view of it.
inline QStringView blanks_trimmed(QStringView text) {
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// The text without the spaces at both ends.
inline QString trim_blanks(const QString& text) {
    const QStringView all(text);
    const QStringView kept = blanks_trimmed(all);
    return text.mid(kept.data() - all.data(), kept.size());
}

} // namespace qurel::core
