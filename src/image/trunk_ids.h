// Talkgroup IDs as the trunking images store them: Motorola IDs in steps of 16, EDACS
// agency-fleet-subfleet and LTR area-home-user packed into 15 bits. Shared by the families.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <optional>

namespace qurel::image {

// The bank's system type by the trunk panel's list position.
enum class TrunkKind {
    None = 0,
    Motorola = 1,
    Edacs = 2,
    Ltr = 3
};
TrunkKind trunk_kind(qint16 cmb_type);

// The 15-bit value of an ID text, or why it cannot be stored.
struct PackedId {
    std::optional<quint32> value;
    QString problem; // set when value is none, or when the value was brought into range
    QString afs;     // EDACS: the AFS text a decimal ID stands for
};

// Motorola: the decimal ID divided by 16 (remainder dropped); a text that is not a whole
// number, or an ID of 524,288 and more, cannot be stored.
PackedId pack_motorola(const QString& id);
// EDACS: agency x 128 + fleet x 8 + subfleet of "AA-FFS"; a text without "-" is a decimal
// ID, written as AFS text first (one above 2,047 is stored as 15-157 and reported, one above
// 32,767 cannot be stored); an AFS text whose value passes 2,047 cannot be stored.
PackedId pack_edacs(const QString& id);
// LTR: area x 8,192 + home x 256 + user of "A-HH-UUU" or "AHHUUU" (a shorter text is
// filled with "001001" from the left); an area above 1, a home repeater above 31 or a user
// above 255 cannot be stored.
PackedId pack_ltr(const QString& id);
// The ID text as a whole number (halves to the even neighbour) of 0 to 65,535; a text that
// is no number, or a number out of that range, cannot be stored.
PackedId pack_number(const QString& id);
// By system type; a bank that is not trunked stores 0.
PackedId pack_talkgroup(TrunkKind kind, const QString& id);

// The ID text of a stored value (not 0): Motorola value x 16, EDACS "AA-FFS", LTR "A-HH-UUU",
// otherwise the number.
QString unpack_talkgroup(TrunkKind kind, quint32 value);

} // namespace qurel::image
