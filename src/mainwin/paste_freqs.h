// The frequency paste: the frequencies found in any copied text (a web page, a listing),
// cleaned, checked for the model and each listed once, written down the Frequency column of
// the channel grid on view or put back on the clipboard one per line.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::mainwin {

// The checked frequencies of the text in order of first appearance, no two of the same
// value. Only tokens with a "." count; letters, commas and other signs separate or vanish.
// A CTCSS tone is told from a frequency by its form and context, never by its value alone:
// it carries a tone word ("151.4Hz"), stands beside one with at most two decimals ("PL 151.4",
// "100.0 PL"), or is written with one decimal at most and equals one of the model's tones
// ("151.4"). A frequency such as "156.700" stays even where 156.7 is a tone.
QStringList paste_freqs(const QString& text);

// The paste's two modes: "multi" (the caption of the paste button) puts the list back on
// the clipboard only; any other caption also writes it into the grid.
inline constexpr char kPasteMulti[] = "multi";
inline constexpr char kPasteSingle[] = "single";

struct FreqPasteResult {
    QStringList entries; // the list (its count is what the count label shows)
    int written = 0;     // cells of the grid that changed
};

// The paste button's click on the clipboard's text. Single mode writes entry i into column 1
// of row (cursor row + i) of the grid while rows last; a change marks the document as
// changed. Multi mode sets the caption back to "single". With any entry the clipboard then
// holds the entries, each followed by CR LF; without one, grid and clipboard stay as they were.
FreqPasteResult paste_frequencies(Grid* grid, QString& caption);

} // namespace qurel::mainwin
