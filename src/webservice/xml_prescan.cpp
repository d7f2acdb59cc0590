#include "webservice/xml_prescan.h"

#include <algorithm>

namespace qurel::webservice {

namespace {

// Markup that holds neither tags nor declarations, from its opening to its closing mark.
struct Skipped {
    QStringView open;
    QStringView close;
};
constexpr Skipped kSkipped[] = {{u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}};

constexpr QStringView kDocumentType = u"<!DOCTYPE";

// Counts the attributes of the tag that opens at `at`; returns where the tag ends (its ">",
// or the end of the text).
qsizetype scan_tag(QStringView text, qsizetype at, qsizetype& attributes) {
    char16_t quote = 0;
    for (++at; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'=') {
            ++attributes;
        } else if (c == u'>') {
            break;
        }
    }
    return at;
}

} // namespace

XmlPrescan prescan_xml(QStringView text) {
    XmlPrescan found;
    qsizetype at = 0;
    while ((at = text.indexOf(u'<', at)) >= 0) {
        const QStringView rest = text.sliced(at);
        if (rest.startsWith(kDocumentType)) {
            found.document_type = true;
            return found;
        }
        const auto skipped =
            std::find_if(std::begin(kSkipped), std::end(kSkipped),
                         [&](const Skipped& s) { return rest.startsWith(s.open); });
        if (skipped != std::end(kSkipped)) {
            const qsizetype close = text.indexOf(skipped->close, at + skipped->open.size());
            if (close < 0) break;
            at = close + skipped->close.size();
            continue;
        }
        qsizetype attributes = 0;
        at = scan_tag(text, at, attributes);
        found.most_attributes = std::max(found.most_attributes, attributes);
    }
    return found;
}

} // namespace qurel::webservice
