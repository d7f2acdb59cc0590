/*
 * Turns talkgroup ID texts into the numbers the images hold, and back. pack_talkgroup and
 * unpack_talkgroup choose the conversion by system type. The packers finish through stored, which
 * sets a value, or refused, which sets just the reason, so callers should test the value and not
 * the problem text. EDACS and LTR texts are cut at fixed character positions and the parts are
 * then weighted and added. No state is kept between calls.
 */
#include "image/trunk_ids.h"

#include "core/lenient_number.h"
#include "model/talkgroup_notation.h"

#include <cmath>

namespace qurel::image {

namespace {

constexpr quint32 kIdLimit = 0x8000; // 15 bits
constexpr int kMotorolaStep = 16;
constexpr int kEdacsLast = 2047;
constexpr int kAgencyShift = 128;
constexpr int kFleetShift = 8;
constexpr int kLtrAreaShift = 8192;
constexpr int kLtrHomeShift = 256;
constexpr int kLtrLastArea = 1;
constexpr int kLtrLastHome = 31;
constexpr int kLtrLastUser = 255;
const QString kLtrFill = QStringLiteral("001001");
constexpr int kLtrDigits = 6;

PackedId refused(const QString& why) {
    PackedId p;
    p.problem = why;
    return p;
}

PackedId stored(quint32 value) {
    PackedId p;
    p.value = value;
    return p;
}

// The leading number of a piece of text, 0 when it begins with none.
int piece(const QString& text, int from, int n) {
    const double v = leading_number(QStringView(text).mid(from, n));
    // The finite test comes first because converting an infinite or NaN double to int is
    // undefined.
    return std::isfinite(v) ? int(v) : 0;
}

} // namespace

TrunkKind trunk_kind(qint16 cmb_type) {
    switch (cmb_type) {
    case 1:
        return TrunkKind::Motorola;
    case 2:
        return TrunkKind::Edacs;
    case 3:
        return TrunkKind::Ltr;
    default:
        return TrunkKind::None;
    }
}

PackedId pack_motorola(const QString& id) {
    const auto n = convert_number(id.trimmed());
    if (!n || *n != std::floor(*n) || *n < 0)
        return refused(QStringLiteral("Motorola ID \"%1\" is not a whole number").arg(id));
    // The quotient stays a double until the limit is checked, so a huge ID cannot overflow the
    // cast. 524287 / 16 floors to 32767 and passes, while 524288 gives 32768 and is refused.
    const double value = std::floor(*n / kMotorolaStep);
    if (value >= kIdLimit)
        return refused(QStringLiteral("Motorola ID %1 is too large (at most 524287)").arg(id));
    return stored(quint32(value));
}

PackedId pack_edacs(const QString& id) {
    QString afs = id;
    QString note;
    if (!id.contains(u'-')) {
        const double n = leading_number(id);
        // 32767 is the top of qint16, the type the number is cast to before it is written as AFS
        // text.
        if (!std::isfinite(n) || n > 32767)
            return refused(QStringLiteral("EDACS ID %1 is beyond 32767").arg(id));
        if (n > kEdacsLast)
            note = QStringLiteral("EDACS ID %1 is beyond 2047, stored as 15-157").arg(id);
        afs = dec_to_afs(qint16(n));
    }
    // Character 2, the dash, is skipped. "15-157" splits into 15, 15 and 7, giving 1920 + 120 + 7
    // = 2047, the highest value accepted.
    const int agency = piece(afs, 0, 2), fleet = piece(afs, 3, 2), subfleet = piece(afs, 5, 1);
    const int value = agency * kAgencyShift + fleet * kFleetShift + subfleet;
    if (value < 0 || value > kEdacsLast)
        return refused(QStringLiteral("EDACS ID %1 is beyond 15-157 (2047)").arg(id));
    PackedId p = stored(quint32(value));
    p.afs = afs;
    // A note can stand beside a valid value here, so a problem text alone does not mean the ID was
    // refused.
    p.problem = note;
    return p;
}

PackedId pack_ltr(const QString& id) {
    QString t = id;
    t.remove(u'-');
    // A short text takes its missing front from the start of the fill: "5" becomes "001005", which
    // is area 0, home 1, user 5 and packs to 256 + 5 = 261. Characters after the sixth are
    // dropped.
    if (t.size() < kLtrDigits) t = kLtrFill.left(kLtrDigits - t.size()) + t;
    t.truncate(kLtrDigits);
    const int area = piece(t, 0, 1), home = piece(t, 1, 2), user = piece(t, 3, 3);
    // Without these limits one part would spill into the next: a home of 32 would add 8192, the
    // same as area 1.
    if (area < 0 || area > kLtrLastArea || home < 0 || home > kLtrLastHome || user < 0 ||
        user > kLtrLastUser)
        return refused(QStringLiteral("LTR ID %1 is out of range (area 0-1, home 0-31, user "
                                      "0-255)")
                           .arg(id));
    return stored(quint32(area * kLtrAreaShift + home * kLtrHomeShift + user));
}

PackedId pack_number(const QString& id) {
    const auto n = convert_number(id.trimmed());
    if (!n) return refused(QStringLiteral("ID \"%1\" is not a number").arg(id));
    // Rounding comes before the range test, so 65535.4 is stored as 65535 but 65535.5 becomes
    // 65536 and is refused.
    const double v = round_half_even(*n);
    if (v < 0 || v > 65535)
        return refused(QStringLiteral("ID %1 is out of range (0-65535)").arg(id));
    return stored(quint32(v));
}

PackedId pack_talkgroup(TrunkKind kind, const QString& id) {
    switch (kind) {
    case TrunkKind::Motorola:
        return pack_motorola(id);
    case TrunkKind::Edacs:
        return pack_edacs(id);
    case TrunkKind::Ltr:
        return pack_ltr(id);
    case TrunkKind::None:
        break;
    }
    return stored(0);
}

// Packing loses the Motorola remainder, so a round trip can change the text: 1000 is stored as 62
// and comes back as 992.
QString unpack_talkgroup(TrunkKind kind, quint32 value) {
    switch (kind) {
    case TrunkKind::Motorola:
        return QString::number(value * kMotorolaStep);
    case TrunkKind::Edacs:
        return dec_to_afs(qint16(value));
    case TrunkKind::Ltr:
        return packed_to_ltr(qint16(value));
    case TrunkKind::None:
        break;
    }
    return QString::number(value);
}

} // namespace qurel::image
