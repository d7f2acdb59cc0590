/*
 * Holds the layout that printed reports share: page set-up, title and footer texts, and rows
 * flowed over pages above a footer. column_stops turns caption lengths into the positions
 * stop_items places cells at, and print_rows measures each row's items before printing them.
 */
#include "tools/printing/report_page.h"

#include "core/program_state.h"
#include "grid/grid.h"

#include <QLocale>

namespace qurel::tools {

namespace {

const QString kReportFont = QStringLiteral("Lucida Console");
constexpr int kRuleDrop = 100;
constexpr int kRuleShort = 2000;

// The model-100 variants by sub_model.
const std::array<const char*, 7> kVariants{"PSR-100/PSR-200", "WS1010",        "WS1010 400 ch",
                                           "WS1025",          "WS1025 300 ch", "WS1010 UK",
                                           "WS1025 UK"};

} // namespace

void set_up_page(LinePrinter& p, double points) {
    p.set_origin(kReportOrigin);
    p.set_font_name(kReportFont);
    p.set_font_size(points);
    p.set_position(0, 0);
}

QString model_text() {
    const ProgramState& s = state();
    if (s.modelnumber == 100 && s.sub_model >= 0 && s.sub_model < qint16(kVariants.size()))
        return QString::fromLatin1(kVariants[size_t(s.sub_model)]);
    return QStringLiteral("model %1").arg(s.modelnumber);
}

QString title_line(const QDate& date) {
    return QStringLiteral("Ovanta ") + model_text() + QStringLiteral(" - ") +
           QLocale::system().toString(date, QLocale::ShortFormat);
}

QString footer_line(const QDate& date) {
    return QStringLiteral("Printed with %1, %2").arg(state().edition_name).arg(date.year());
}

void print_footer(LinePrinter& p, int y) {
    // x must go back to 0, or the item at column 1 could wrap to the line below y.
    p.set_position(0, y);
    p.set_font_size(kFooterPoints);
    p.print_line({{1, footer_line()}});
}

void print_rule(LinePrinter& p) {
    p.set_current_y(p.current_y() + kRuleDrop);
    const int y = p.current_y();
    // The position stays at the rule's right end, so a following item at column 1 wraps to the
    // next line, clear of the rule.
    p.draw_line(QPoint(0, y), QPoint(p.page_width() - kRuleShort, y));
}

Stops column_stops(const Grid& first, const Grid& heading, int cols, int tag_width) {
    auto len = [&](int c) { return int(heading.text(0, c).size()); };
    Stops s{};
    s[1] = 5;
    // A 9-character caption gives stop 2 = 5 + 9 + 2 = 16; a tag width of 16 then gives stop 3 =
    // 36.
    s[2] = s[1] + int(first.text(0, 1).size()) + 2;
    s[3] = s[2] + tag_width + 4;
    s[4] = s[3] + len(3) + 4;
    s[5] = s[4] + len(4) + 2;
    s[6] = s[5] + len(5) + 2;
    s[7] = cols >= 7 ? s[6] + len(6) + 2 : kNoStop;
    s[8] = cols >= 8 ? s[7] + len(7) + 2 : kNoStop;
    return s;
}

QList<PrintItem> stop_items(const Grid& g, int r, const Stops& stops, int count, bool label) {
    QList<PrintItem> items;
    if (label) items.append({1, g.text(r, 0)});
    // Stops ends at entry 8, so count must not exceed 8.
    for (int k = 1; k <= count; ++k)
        items.append({stops[size_t(k)], g.text(r, k)});
    return items;
}

void print_rows(LinePrinter& p, int first, int last, int footer_y,
                const std::function<QList<PrintItem>(int)>& row,
                const std::function<void()>& head) {
    for (int r = first; r <= last && !p.failed(); ++r) {
        const QList<PrintItem> items = row(r);
        if (!items.isEmpty()) {
            // A row whose bottom is exactly footer_y still fits.
            if (p.y_after(items) > footer_y) {
                print_footer(p, footer_y);
                p.new_page();
                // The footer left the font at 6 points, so head() has to set the row font again.
                head();
            }
            p.print_line(items);
        }
        // Goes by row number, not rows printed: a run from 46 has its first gap after row 50.
        if (r % 10 == 0) p.empty_line();
    }
}

} // namespace qurel::tools
