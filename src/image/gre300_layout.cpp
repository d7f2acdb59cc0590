#include "image/gre300_layout.h"

#include <QString>

const Gre300Addresses& set_addresses300() {
    static constexpr Gre300Addresses kAddresses{};
    return kAddresses;
}

QByteArray text_field(const QString& text, int width) {
    QByteArray out;
    out.reserve(width);
    for (QChar ch : text.left(width))
        out.append(ch.unicode() < 256 ? char(ch.unicode()) : '?');
    return out.leftJustified(width, ' ');
}

QString field_text(const QByteArray& bytes, bool trim_trailing) {
    QString s = QString::fromLatin1(bytes);
    if (trim_trailing)
        while (s.endsWith(u' '))
            s.chop(1);
    return s;
}
