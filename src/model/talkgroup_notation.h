// EDACS agency-fleet-subfleet ("AA-FFS") and LTR ("A-HH-UUU") talkgroup texts.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::model {

// Normalises a talkgroup typed for an EDACS system: AFS texts get two-digit agency and
// fleet fields held within range ("AA-***" and "AA-FF*" for missing fleet or subfleet);
// a decimal text outside 1..2047 becomes "0".
QString check_afs(const QString& text);

// AFS text to the decimal ID, at least four digits ("01-012" gives "0138").
QString afs_to_dec(const QString& text);

// Decimal ID to AFS text: below 1 "00-000", 2047 and above "15-157".
QString dec_to_afs(qint16 id);

// Packed LTR talkgroup word (area bit 13, repeater bits 8-12, group bits 0-7) to "A-HH-UUU".
QString packed_to_ltr(qint16 word);

} // namespace qurel::model
