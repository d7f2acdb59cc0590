// The cell text as the checkers read it: space characters at both ends removed.
#pragma once

#include <QString>

// Only the space character counts as a blank here; tabs and other white space stay.
inline QString trim_blanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}
