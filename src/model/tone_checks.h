// Squelch tone and code cells: their kind, their position in the model's tables, and the
// P25 network access code check.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::model {

// What a squelch text is on the current model.
enum ToneKind : qint16 {
    ToneNone = -1,
    ToneCtcss = 1, // a CTCSS tone of the model, or "Search"
    ToneDcs = 2,
    ToneNac = 3,   // a P25 network access code (hexadecimal, 0..4096)
    ToneSmall = 4, // a whole number 0..15 on model 396
};
qint16 tone_kind(const QString& text);

// The position of a tone in the model's tone list (1..ctcss_count) as text, "0" when it is
// not there or the text is empty. On model 8200 the radio's code as two hexadecimal
// digits ("06".."37"), "00" for a tone without a code.
QString ctcss_code(const QString& text);

// The position (1..112) of a DCS code in the model's code list, exactly as written
// ("023", not 23); 0 when there is none.
int dcs_code(const QString& text);

// A P25 network access code: "Search" or a hexadecimal value 0..4096.
bool check_nac(const QString& text);

} // namespace qurel::model
