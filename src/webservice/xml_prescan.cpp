#include "webservice/xml_prescan.h"

namespace qurel::webservice {

namespace {

char16_t unit(QChar c) { return c.unicode(); }
char16_t unit(char c) { return char16_t(uchar(c)); }

// Where markup that holds no attributes starts and ends.
struct Skipped {
    const char* open;
    const char* close;
};
constexpr Skipped kSkipped[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};

template <typename View> bool starts_at(View text, qsizetype at, const char* with) {
    for (qsizetype k = 0; with[k] != '\0'; ++k)
        if (at + k >= text.size() || unit(text[at + k]) != char16_t(with[k])) return false;
    return true;
}

template <typename View> qsizetype find_from(View text, qsizetype from, const char* what) {
    for (qsizetype at = from; at < text.size(); ++at)
        if (unit(text[at]) == char16_t(what[0]) && starts_at(text, at, what)) return at;
    return text.size();
}

template <typename View> qsizetype most_attributes(View text) {
    qsizetype most = 0;
    qsizetype at = 0;
    while ((at = find_from(text, at, "<")) < text.size()) {
        bool skipped = false;
        for (const Skipped& s : kSkipped) {
            if (starts_at(text, at, s.open)) {
                at = find_from(text, at + qsizetype(qstrlen(s.open)), s.close);
                skipped = true;
                break;
            }
        }
        if (skipped) continue;
        qsizetype count = 0;
        char16_t quote = 0;
        for (++at; at < text.size(); ++at) {
            const char16_t c = unit(text[at]);
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'=') {
                ++count;
            } else if (c == u'>') {
                break;
            }
        }
        most = qMax(most, count);
    }
    return most;
}

} // namespace

qsizetype most_attributes_in_a_tag(QStringView text) { return most_attributes(text); }

qsizetype most_attributes_in_a_tag(QByteArrayView bytes) { return most_attributes(bytes); }

} // namespace qurel::webservice
