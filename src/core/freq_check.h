// The frequency check: turns a typed, pasted or imported frequency into the canonical
// frequency text of the current model, inside its bands and on its channel rasters.
#pragma once

#include <QString>

namespace qurel::core {

struct FreqCheck {
    enum class Outcome : quint8 {
        Accepted, // text holds the frequency
        Empty,    // nothing was left after cleaning; no beep
        Refused,  // zero or not a number; the beep sounded
        NoRules,  // the model code is unknown: the value was left as it was; no beep
    };
    QString text; // the frequency in MHz in the model's shape, or empty
    Outcome outcome = Outcome::Empty;
    bool moved_to_edge = false;   // it lay outside the model's bands and went to an edge
    bool moved_to_raster = false; // it lay off the channel raster and went onto it

    bool accepted() const { return outcome == Outcome::Accepted; }
    bool refused() const { return outcome == Outcome::Refused || outcome == Outcome::NoRules; }
    bool moved() const { return moved_to_edge || moved_to_raster; }
};

// Checks a frequency in MHz for state().modelnumber and sub_model. The caller's value keeps
// only digits, "." and ":". A value outside the bands goes to a band edge, one off the raster
// goes down onto it; only an empty, zero or unreadable value is refused (the last two with a
// beep). Texts use "." as the decimal point whatever the locale. May set options entry 10
// ("Round Euro Airband steps") and band_custom, as the model requires.
FreqCheck check_freq_detailed(QString& value);

// The same, giving only the text: the frequency, or an empty text.
QString check_freq(QString& value);

} // namespace qurel::core
