/*
 * Decides whether a line is taken, with plain character tests on the line itself first and the
 * number tests after them. The number tests read a copy in which other characters became blanks;
 * blanks rather than removal keep digits apart that a letter separated, so "12a34" holds no run of
 * four. The first filter that fails ends the check.
 */
#include "tools/csvmapper/line_filters.h"

#include "core/lenient_number.h"

namespace qurel::tools {

namespace {

constexpr double kLowestFrequency = 25.0;    // MHz, not included
constexpr double kHighestFrequency = 1300.0; // MHz, not included
constexpr int kChannelStep = 16;

bool is_ascii_digit(QChar c) { return c >= u'0' && c <= u'9'; }

// The digit count of the digits filter by its list position, 0 when the filter is off.
int digit_count(int choice) { return (choice >= 0 && choice <= 2) ? choice + 2 : 0; }

bool run_counts(QStringView run, bool div16) {
    if (!div16) return true;
    const qint64 value = run.toLongLong();
    if (value == 0) return run.size() >= 3;
    return value % kChannelStep == 0;
}

} // namespace

QString work_copy(QStringView line) {
    QString out(line.size(), u' ');
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (is_ascii_digit(c) || c == u',' || c == u'.') out[i] = c;
    }
    return out;
}

bool has_digit_run(QStringView text, int n, bool div16) {
    if (n <= 0) return false;
    qsizetype run = 0; // digits ending at i
    for (qsizetype i = 0; i < text.size(); ++i) {
        run = is_ascii_digit(text[i]) ? run + 1 : 0;
        // Each window of n digits is tested by itself, so a longer run can pass through a part of
        // it: with n = 3 and div16, "1160" fails on 116 and passes on 160, which is 10 times 16.
        if (run >= n && run_counts(text.mid(i - n + 1, n), div16)) return true;
    }
    return false;
}

bool has_frequency_piece(QStringView work) {
    for (QStringView piece : work.tokenize(u',')) {
        if (!piece.contains(u'.')) continue;
        const double v = leading_number(piece);
        if (v > kLowestFrequency && v < kHighestFrequency) return true;
    }
    return false;
}

bool passes_line_filters(const QString& line, const LineFilterOptions& o) {
    if (o.comma && !line.contains(u',')) return false;
    if (o.dash && !line.contains(u'-')) return false;
    if (o.string && !o.text.isEmpty() && !line.contains(o.text)) return false;
    if (!o.digits && !o.frequency) return true;
    const QString work = work_copy(line);
    const int n = digit_count(o.digit_choice);
    // has_digit_run returns false for n = 0, so it is the n > 0 test that turns the filter off
    // instead of refusing the line.
    if (o.digits && n > 0 && !has_digit_run(work, n, o.div16)) return false;
    return !o.frequency || has_frequency_piece(work);
}

} // namespace qurel::tools
