// Trimming of blanks: only the space character counts, tabs and other white space stay.
#pragma once

#include <QString>

namespace qurel::core {

// The text without the spaces at both ends.
inline QString trim_blanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace qurel::core
