/*
 * Keeps printed output as data, page by page, and turns a page back into text lines. Texts, rules
 * and line ends go through open_page(), which adds a page only when none is open; a page break
 * closes the current one, so a job ending on a break gets no extra page.
 */
#include "tools/printing/recording_printer.h"

#include <map>

namespace qurel::tools {

RecordingPrinter::Page& RecordingPrinter::open_page() {
    if (!page_open_) {
        pages_.emplace_back();
        page_open_ = true;
    }
    return pages_.back();
}

bool RecordingPrinter::put_text(int column, QPoint at, const QString& text) {
    open_page().items.push_back({column, at, text, font_size()});
    return true;
}

bool RecordingPrinter::put_line(QPoint from, QPoint to, const QColor& color) {
    open_page().rules.push_back({from, to, color});
    return true;
}

void RecordingPrinter::line_ended(int y) { open_page().line_tops.push_back(y); }

bool RecordingPrinter::put_page() {
    // Breaks count from 1, so the default 0 matches none.
    if (++breaks_ == fail_at_page_break) return false;
    // A second break in a row records a blank page.
    open_page();
    page_open_ = false;
    return true;
}

bool RecordingPrinter::put_end() {
    if (fail_at_end) return false;
    ++end_count;
    page_open_ = false;
    return true;
}

QStringList RecordingPrinter::lines(int page) const {
    if (page < 0 || page >= int(pages_.size())) return {};
    const Page& p = pages_[size_t(page)];
    struct Line {
        QString text;
        bool has_text = false;
        bool rule = false;
    };
    std::map<int, Line> by_top;
    // Indexing alone creates the entry, so a line without items still shows as an empty text.
    for (int y : p.line_tops)
        by_top[y];
    for (const Rule& r : p.rules)
        if (r.from.y() == r.to.y()) by_top[r.from.y()].rule = true;
    for (const Item& item : p.items) {
        Line& line = by_top[item.at.y()];
        // Set before empty texts are skipped: an empty item at a rule's height then hides the rule
        // mark.
        line.has_text = true;
        if (item.text.isEmpty()) continue;
        // With "Ch" at column 1 and the next item at column 5, two blanks bring the length to 4.
        if (line.text.size() < item.column - 1)
            line.text.append(QString(item.column - 1 - line.text.size(), u' '));
        line.text.append(item.text);
    }
    QStringList out;
    for (const auto& [y, line] : by_top)
        out << (line.has_text || !line.rule ? line.text : QStringLiteral("<rule>"));
    return out;
}

std::vector<RecordingPrinter::Item> RecordingPrinter::items_with(int page,
                                                                 const QString& text) const {
    std::vector<Item> out;
    if (page < 0 || page >= int(pages_.size())) return out;
    for (const Item& item : pages_[size_t(page)].items)
        if (item.text == text) out.push_back(item);
    return out;
}

} // namespace qurel::tools
