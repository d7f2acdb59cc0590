// The CSV mapper's public text operations: filters over a line list, a tag stripper, a
// field picker and the copy of the selected cells. Nothing in the mapper window calls them.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::tools {

// Removes every line that contains the text (exact case); with an empty text every non-empty
// line.
void filter_rule1(QStringList& lines, const QString& text);

// Replaces each occurrence of the search text by one blank; an empty search text changes
// nothing.
void filter_rule2(QStringList& lines, const QString& search);

// Replaces each occurrence of the search text by the replacement; an empty search text
// changes nothing.
void filter_rule3(QStringList& lines, const QString& search, const QString& replacement);

// Removes every non-empty line that does not contain the search text (exact case).
void filter_rule4(QStringList& lines, const QString& search);

// Remove every non-empty line without a run of 2, 3, 4 or 5 digits; with div16 the run's
// value must be above 0 and divisible by 16 (runs of 3 or more zeros pass too).
void filter_rule5(QStringList& lines, bool div16);
void filter_rule6(QStringList& lines, bool div16);
void filter_rule7(QStringList& lines, bool div16);
void filter_rule8(QStringList& lines, bool div16);

// Removes every non-empty line that holds no digit.
void filter_rule10(QStringList& lines);

// Every line in upper case, or in lower case.
void filter_rule11(QStringList& lines);
void filter_rule12(QStringList& lines);

// The text outside every "<" ... ">" pair, without any ">" (a "<" without its ">" drops the
// rest of the text).
QString html_filter(const QString& text);

// Field index (0 to 20) of the line cut at every comma, quotes kept; empty when the line has
// no such field or the index is outside 0 to 20.
QString splitter(const QString& line, int index);

// The selected cells to the clipboard, as Copy does.
void copytext(const Grid& grid);

} // namespace qurel::tools
