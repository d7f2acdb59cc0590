// The tone of an imported conventional frequency, read from the import list's "Subtone:"
// text ("100.0 PL", "023 DPL", "293 NAC", "1 RAN", "7 CC", "CSQ") by each family's rules.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::rrimport {

enum class ToneKind {
    None,
    Search,
    Ctcss,
    Dcs,
    P25,
    Dmr,
    Ran
};

// The families whose rules differ.
enum class ToneFamily {
    Tree245,
    Grid330, // 230, 330 and 996
    Tree396,
    Grid500,
};

struct Tone {
    ToneKind kind = ToneKind::None;
    QString value; // the cleaned tone text
};

// The kind from the markers the text contains (a later marker of the family's list wins),
// then the text without the family's markers and the characters it drops; a value whose
// leading number is 0 is emptied where the family says so.
Tone read_tone(ToneFamily family, const QString& text);

// "SEARCH", "CTCSS", "DCS", "P25", "DMR", "RAN", or empty for none.
QString tone_kind_text(ToneKind kind);

// Fields 6 and 7 of a 245 frequency line: the tone kind ("All" for none or search) and
// the value ("Search" for none or search, the colour code for DMR, the RAN as a number).
// The mode code "6" makes any tone a DMR one.
struct ToneFields {
    QString kind;
    QString value;
};
ToneFields tone_fields_245(const QString& text, const QString& mode_code,
                           const QString& colour_code);

// The 230/330 mode of a tone: "Analog" for DCS and for CTCSS with a value, "Digital" for
// P25 (whose value is then emptied), otherwise empty.
QString mode_330(Tone& tone);

} // namespace qurel::rrimport
