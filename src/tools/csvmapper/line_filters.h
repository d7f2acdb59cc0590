// The line filters of File > Open: which lines of a file the mapper takes, and the digit-run
// test they share with the public text filters.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringView>

namespace qurel::tools {

// The "File Open Filter Options:" tab.
struct LineFilterOptions {
    bool comma = false;     // "Line must have at least one comma"
    bool frequency = false; // "Line must include a frequency"
    bool digits = false;    // "Line must include a number of at least" N "digits."
    bool dash = false;      // "Line must include a dash"
    bool string = false;    // "Line must include following string:"
    bool div16 = false;     // "Line must include a number dividable by 16"
    int digit_choice = 0;   // 0, 1, 2: at least 2, 3, 4 digits; anything else: digits filter off
    QString text;           // the string of the string filter, exact case
};

// The line with every character other than the digits, "," and "." turned into a blank.
QString work_copy(QStringView line);

// True when the text holds a run of n digits ("0" to "9"). With div16 the run's value must
// also be above 0 and divisible by 16; from n = 3 on, a run of zeros counts as well.
bool has_digit_run(QStringView text, int n, bool div16);

// True when a comma-separated piece of the work copy, the first included, holds a "." and
// reads as a number above 25 and below 1300.
bool has_frequency_piece(QStringView work);

// True when the line passes every filter that is on.
bool passes_line_filters(const QString& line, const LineFilterOptions& options);

} // namespace qurel::tools
