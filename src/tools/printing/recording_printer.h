// RecordingPrinter: a line printer that keeps every item, line, ruled line and page as data,
// on a page of a given size with a fixed-pitch font of 0.6 em by 1.2 em.
#pragma once

#include "core/namespaces.h"
#include "tools/printing/line_printer.h"

#include <QSize>
#include <QStringList>
#include <vector>

namespace qurel::tools {

// The printable area of a Letter page with quarter-inch margins, in twips.
inline constexpr QSize kLetterArea{11520, 15120};

class RecordingPrinter final : public LinePrinter {
public:
    struct Item {
        int column = 0;
        QPoint at;
        QString text;
        double points = 0;
    };
    struct Rule {
        QPoint from;
        QPoint to;
        QColor color;
    };
    struct Page {
        std::vector<Item> items;
        std::vector<Rule> rules;
        std::vector<int> line_tops; // every line ended, empty ones too
    };

    explicit RecordingPrinter(QSize area = kLetterArea) : area_(area) {}

    // The pages printed, the one still open last (a job that printed nothing has none).
    const std::vector<Page>& pages() const { return pages_; }
    int end_count = 0;
    bool aborted = false;
    // Failures to act out: the page break that fails (1 is the first), and the end.
    int fail_at_page_break = 0;
    bool fail_at_end = false;

    // The text lines of a page from top to bottom: items at their columns (empty ones leave
    // no blanks), "" for an empty line, "<rule>" for a ruled line with no text on its height.
    QStringList lines(int page) const;
    // The items of a page whose text is exactly this, in order.
    std::vector<Item> items_with(int page, const QString& text) const;

protected:
    double advance() const override { return font_size() * 12; }
    int text_height() const override { return int(font_size() * 24); }
    int area_width() const override { return area_.width(); }
    int area_height() const override { return area_.height(); }
    bool put_text(int column, QPoint at, const QString& text) override;
    bool put_line(QPoint from, QPoint to, const QColor& color) override;
    void line_ended(int y) override;
    bool put_page() override;
    bool put_end() override;
    void put_abort() override { aborted = true; }

private:
    Page& open_page();

    QSize area_;
    std::vector<Page> pages_;
    bool page_open_ = false;
    int breaks_ = 0;
};

} // namespace qurel::tools
