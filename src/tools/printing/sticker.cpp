/*
 * Prints the bank names two to a line as one document. The point size is settled first, because it
 * sets up the page and also decides whether the box is drawn.
 */
#include "tools/printing/sticker.h"

#include "document/document.h"
#include "document/editor_form.h"
#include "tools/printing/report_page.h"

namespace qurel::tools {

namespace {

constexpr int kBoxWidth = 2800;
constexpr int kBoxHeight = 1000;
constexpr int kFirstLineTop = 50;
constexpr int kLeftColumn = 2;
constexpr int kRightColumn = 22;
constexpr int kStickerBanks = 10;

void print_box(LinePrinter& p) {
    const QPoint corners[] = {{0, 0}, {kBoxWidth, 0}, {kBoxWidth, kBoxHeight}, {0, kBoxHeight}};
    for (const auto& [from, to] : {std::pair{corners[0], corners[1]},
                                   {corners[0], corners[3]},
                                   {corners[1], corners[2]},
                                   {corners[3], corners[2]}})
        p.draw_line(from, to);
}

} // namespace

bool print_bank_names(LinePrinter& p, EditorForm& host, int size) {
    const Document& doc = host.doc();
    // Size 6 fails the range test but gets 6 all the same, just as 0 or 99 would, and so has the
    // box too.
    const int points = size >= 7 && size <= 98 ? size : kStickerSmallest;
    set_up_page(p, points);
    if (points == kStickerSmallest) print_box(p);
    p.set_position(0, kFirstLineTop);
    // One pass prints two banks: k = 4 puts "4:" in the left column and "5:" in the right. The
    // last pass, k = 8, reads bank_names up to index 9.
    for (int k = 0; k < kStickerBanks; k += 2) {
        auto label = [&](int bank) {
            return QString::number(bank) + u':' + doc.bank_names[size_t(bank)];
        };
        p.print_line({{kLeftColumn, label(k)}, {kRightColumn, label(k + 1)}});
    }
    p.end_doc();
    return !p.failed();
}

} // namespace qurel::tools
