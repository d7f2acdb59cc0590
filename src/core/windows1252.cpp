#include "core/windows1252.h"

#include <algorithm>
#include <array>

namespace qurel::core {

namespace {

// The characters of the codes 0x80-0x9F; every other code is the character of the same number
// (the code page agrees with Latin-1 there). The five unused codes stand for the C1 control of
// the same number.
constexpr char16_t kFirstHigh = 0x80;
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The character of every code, made from the table above.
constexpr std::array<char16_t, 256> kChars = [] {
    std::array<char16_t, 256> out{};
    for (int code = 0; code < 256; ++code)
        out[size_t(code)] = char16_t(code);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        out[kFirstHigh + i] = kHighControls[i];
    return out;
}();

// The code of a character above U+00FF: one of the table's.
int upper_code(char16_t u) {
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), u);
    return found == kHighControls.end() ? -1 : int(kFirstHigh + (found - kHighControls.begin()));
}

inline int code_of(char16_t u) {
    if (u < kChars.size()) return kChars[u] == u ? u : -1;
    return upper_code(u);
}

} // namespace

int cp1252_code(QChar c) { return code_of(c.unicode()); }

QByteArray to_windows1252(const QString& text, bool* lossy, Unencodable per) {
    if (text.isNull()) return QByteArray();
    QByteArray out(text.size(), Qt::Uninitialized);
    char* to = out.data();
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = from + text.size();
    bool lost = false;
    for (; from != end; ++from) {
        const int code = code_of(*from);
        if (code >= 0) {
            *to++ = char(code);
            continue;
        }
        lost = true;
        *to++ = '?';
        // A surrogate pair is one character.
        if (per == Unencodable::PerCharacter && QChar::isHighSurrogate(*from) && from + 1 != end &&
            QChar::isLowSurrogate(from[1]))
            ++from;
    }
    out.truncate(to - out.constData());
    if (lost && lossy) *lossy = true;
    return out;
}

QString from_windows1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (const char b : bytes)
        *to++ = kChars[uchar(b)];
    return out;
}

} // namespace qurel::core
