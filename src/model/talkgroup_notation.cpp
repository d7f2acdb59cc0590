/*
 * Converts talkgroup texts to and from numbers, keeping no state between calls. check_afs brings
 * typed text into fixed columns (agency at 0-1, dash at 2, fleet at 3-4, subfleet at 5), and
 * afs_to_dec reads those same columns, so the two must agree on them. dec_to_afs and packed_to_ltr
 * go the other way, cutting fields out of an integer with shifts and masks.
 */
#include "model/talkgroup_notation.h"

#include "core/lenient_number.h"

#include <algorithm>

namespace qurel::model {

namespace {

constexpr int kMaxAgency = 15;
constexpr int kMaxFleet = 15;
constexpr int kMaxSubfleet = 7;
constexpr int kMaxEdacsId = 2047;

// The leading number of part of a text (positions from 0).
double number_at(const QString& text, int pos, int len) {
    return leading_number(QStringView(text).mid(pos, len));
}

// The leading number of part of a text as a whole number held within 0..top.
int field_at(const QString& text, int pos, int len, int top) {
    // Clamping comes before the cast, as a double outside the range of int has no defined
    // conversion.
    return int(round_half_even(std::clamp(number_at(text, pos, len), 0.0, double(top))));
}

// Overwrites characters from pos on, as far as the text reaches; the length stays.
void overwrite(QString& text, int pos, const QString& with) {
    for (int i = 0; i < with.size() && pos + i < text.size(); ++i)
        text[pos + i] = with[i];
}

} // namespace

QString check_afs(const QString& text) {
    const int dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        // A minus sign counts as a dash, so no negative number gets here. An accepted text goes
        // back unchanged, leading zeros included.
        const double v = leading_number(text);
        return (v > kMaxEdacsId || v == 0) ? QStringLiteral("0") : text;
    }
    QString r = text;
    // Moves the dash to index 2, which the fixed positions below rely on: "5-203" becomes
    // "05-203", whose fleet 20 is then overwritten to give "05-153".
    switch (dash + 1) { // position of the first dash, counted from 1
    case 1:
        r.prepend(QStringLiteral("00"));
        break;
    case 2:
        r.prepend(QLatin1Char('0'));
        break;
    case 3:
        break;
    case 4:
        r.remove(0, 1);
        break;
    default:
        r.clear();
        break;
    }
    if (number_at(r, 0, 2) > kMaxAgency) overwrite(r, 0, QStringLiteral("15"));
    r.truncate(6);
    const int len = r.size();
    if (len == 3)
        r += QStringLiteral("***");
    else if (len == 4)
        r = r.left(3) + QLatin1Char('0') + r.right(1);
    else if (len == 5)
        r += QLatin1Char('*');
    if (number_at(r, 3, 2) > kMaxFleet) overwrite(r, 3, QStringLiteral("15"));
    if (number_at(r, 5, 1) > kMaxSubfleet) overwrite(r, 5, QStringLiteral("7"));
    if (r == QStringLiteral("00----")) r.clear();
    return r;
}

QString afs_to_dec(const QString& text) {
    QString t = text;
    // Missing trailing digits count as zeros: "01-01" is read as "01-010", which gives 128 + 8 +
    // 0, so "0136".
    if (t.size() >= 3 && t.size() <= 5) t += QString(6 - t.size(), QLatin1Char('0'));
    const int agency = field_at(t, 0, 2, kMaxAgency);
    const int fleet = field_at(t, 3, 2, kMaxFleet);
    const int subfleet = field_at(t, 5, 1, kMaxSubfleet);
    return QStringLiteral("%1").arg(agency * 128 + fleet * 8 + subfleet, 4, 10, QLatin1Char('0'));
}

QString dec_to_afs(qint16 id) {
    if (id < 1) return QStringLiteral("00-000");
    if (id >= kMaxEdacsId) return QStringLiteral("15-157");
    return QStringLiteral("%1-%2%3")
        .arg((id >> 7) & 0xF, 2, 10, QLatin1Char('0'))
        .arg((id >> 3) & 0xF, 2, 10, QLatin1Char('0'))
        .arg(id & 0x7);
}

QString packed_to_ltr(qint16 word) {
    // Bits 14 and 15 are dropped. 0x2105 has bit 13 set, 1 in bits 8-12 and 5 in the low byte,
    // giving "1-01-005".
    const quint16 w = quint16(word);
    return QStringLiteral("%1-%2-%3")
        .arg((w >> 13) & 0x1)
        .arg((w >> 8) & 0x1F, 2, 10, QLatin1Char('0'))
        .arg(w & 0xFF, 3, 10, QLatin1Char('0'));
}

} // namespace qurel::model
