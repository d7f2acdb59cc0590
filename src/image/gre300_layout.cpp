/*
 * Hands out the one address map, a compile-time constant shared by all callers, and turns field
 * bytes into text.
 */
#include "image/gre300_layout.h"

#include <QString>

namespace qurel::image {

const Gre300Addresses& set_addresses300() {
    static constexpr Gre300Addresses kAddresses{};
    return kAddresses;
}

QString field_text(const QByteArray& bytes, bool trim_trailing) {
    QString s = QString::fromLatin1(bytes);
    if (trim_trailing)
        while (s.endsWith(u' '))
            s.chop(1);
    return s;
}

} // namespace qurel::image
