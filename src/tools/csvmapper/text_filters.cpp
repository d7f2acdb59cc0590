/*
 * Applies text rules to a list of lines in place: some remove lines that fail a test, others
 * rewrite each line. The removing rules share a helper that does not hand empty lines to the test,
 * so those stay whatever the rule. The digit rules use the same run test as the file filters, but
 * on the line itself. The remaining functions work on a single text or on the grid.
 */
#include "tools/csvmapper/text_filters.h"

#include "tools/csvmapper/line_filters.h"
#include "tools/csvmapper/mapper_clipboard.h"

#include <functional>

namespace qurel::tools {

namespace {

// splitter keeps the fields 0 to this.
constexpr int kLastSplitField = 20;

void remove_failing(QStringList& lines, const std::function<bool(const QString&)>& keep) {
    lines.removeIf([&](const QString& line) { return !line.isEmpty() && !keep(line); });
}

void rewrite(QStringList& lines, const std::function<QString(const QString&)>& change) {
    for (QString& line : lines)
        line = change(line);
}

void digit_rule(QStringList& lines, int n, bool div16) {
    remove_failing(lines, [&](const QString& line) { return has_digit_run(line, n, div16); });
}

} // namespace

void filter_rule1(QStringList& lines, const QString& text) {
    remove_failing(lines, [&](const QString& line) { return !line.contains(text); });
}

void filter_rule2(QStringList& lines, const QString& search) {
    filter_rule3(lines, search, QStringLiteral(" "));
}

void filter_rule3(QStringList& lines, const QString& search, const QString& replacement) {
    if (search.isEmpty()) return;
    // QString::replace changes the string it is called on, so it runs on a copy of the const line.
    rewrite(lines, [&](const QString& line) { return QString(line).replace(search, replacement); });
}

void filter_rule4(QStringList& lines, const QString& search) {
    remove_failing(lines, [&](const QString& line) { return line.contains(search); });
}

void filter_rule5(QStringList& lines, bool div16) { digit_rule(lines, 2, div16); }
void filter_rule6(QStringList& lines, bool div16) { digit_rule(lines, 3, div16); }
void filter_rule7(QStringList& lines, bool div16) { digit_rule(lines, 4, div16); }
void filter_rule8(QStringList& lines, bool div16) { digit_rule(lines, 5, div16); }

void filter_rule10(QStringList& lines) { digit_rule(lines, 1, false); }

void filter_rule11(QStringList& lines) {
    rewrite(lines, [](const QString& line) { return line.toUpper(); });
}

void filter_rule12(QStringList& lines) {
    rewrite(lines, [](const QString& line) { return line.toLower(); });
}

// One flag holds the state, so nested brackets are not counted: "a<b<c>d>e" gives "ade", because
// the first ">" already ends the skipping.
QString html_filter(const QString& text) {
    QString out;
    bool inside = false;
    for (QChar c : text) {
        if (c == u'<')
            inside = true;
        else if (c == u'>')
            inside = false;
        else if (!inside)
            out += c;
    }
    return out;
}

QString splitter(const QString& line, int index) {
    if (index < 0 || index > kLastSplitField) return {};
    // Empty fields keep their place: in "a,,b" index 1 is empty and index 2 is "b".
    const QStringList fields = line.split(u',');
    return index < fields.size() ? fields[index] : QString();
}

void copytext(const Grid& grid) { copy_cells(grid); }

} // namespace qurel::tools
