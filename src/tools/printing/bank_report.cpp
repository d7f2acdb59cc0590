/*
 * Prints one bank as a text report, either its channels or a grid the caller supplies
 * (print_bank), or its talkgroups with the trunk type (print_bank_type). Both check the bank and
 * the grids first, work out the row range and column stops, and print a heading, the rows and a
 * footer. The heading is a lambda that is called once directly and also handed to print_rows.
 * Errors are recorded in the LinePrinter, whose state gives the return value.
 */
#include "tools/printing/bank_report.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "document/document.h"
#include "document/editor_form.h"
#include "grid/grid_access.h"
#include "model/value_lists.h"
#include "tools/printing/report_page.h"

#include <algorithm>

namespace qurel::tools {

namespace {

constexpr int kBankFooterRise = 2000;
constexpr int kTypeFooterRise = 1000;
constexpr int kTypeStop1 = 7;
constexpr int kMinTagWidth = 16;
constexpr int kTalkgroupColumns = 4;

// Captions printed in the heading for a heading grid of `cols` columns.
int heading_count(int cols, bool talkgroups) {
    if (cols < 5 || (talkgroups && cols == 5)) return 0;
    // A grid of 10 columns gets 8 captions, or 7 for talkgroups; one of 6 columns gets 5 either
    // way.
    if (cols >= 9) return talkgroups ? 7 : 8;
    return cols - 1;
}

// Cells printed per row for a grid of `cols` columns (-1: no row lines).
int row_cells(int cols, bool own_grid) {
    if (cols < 5 || (own_grid && cols == 5)) return -1;
    // Column 0 is not counted: 6 columns give 5 cells, and 12 columns are held to 8.
    return std::min(cols - 1, 8);
}

// The last row to print: `last` (0: the grid's last row), held to the grid.
int last_row_of(const Grid& g, int last) {
    // Row 0 holds the captions, so the last row is rows() - 1. In a grid of 51 rows both 0 and 80
    // give 50.
    return last > 0 ? std::min(last, g.rows() - 1) : g.rows() - 1;
}

// The width of the tag column: on model 245 the longest tag printed (at least 16).
int tag_width(const Grid& g, int first, int last) {
    if (state().modelnumber != 245) return state().alpha_len;
    int width = kMinTagWidth;
    for (int r = first; r <= last; ++r)
        width = std::max(width, int(g.text(r, 2).size()));
    return width;
}

// Title line, bank number, name and file, the extra line, an empty line.
void print_title_block(LinePrinter& p, const QString& bank_line, const QString& name,
                       const QString& extra = QString()) {
    p.print_line({{0, title_line()}});
    p.empty_line();
    p.print_line({{0, bank_line}});
    p.print_line({{0, QStringLiteral("Bankname: ") + name}});
    p.print_line({{0, QStringLiteral("Filename: ") + state().current_file}});
    // The test is for null, not empty: leaving the argument out prints no line, while an empty
    // text would print a blank one.
    if (!extra.isNull()) p.print_line({{0, extra}});
    p.empty_line();
}

// Always returns false, so that a caller can record the error and leave in one statement.
bool fail_subscript(LinePrinter& p) {
    p.fail(kErrSubscript, QStringLiteral("Subscript out of range"));
    return false;
}

// Both limits are needed: num_banks is the count in use, and kBankTableEntries is the size of the
// tables.
bool bank_in_range(int bank) {
    return bank >= 0 && bank < state().num_banks && bank < kBankTableEntries;
}

} // namespace

bool print_bank(LinePrinter& p, EditorForm& host, int bank, int first_row, int last_row,
                qint16& use_grid, const Grid* grid, bool talkgroup_headings) {
    const Document& doc = host.doc();
    // use_grid is a reference, so the caller sees this reset too. From here on the bank's own
    // channel grid is printed and the one passed in is ignored.
    if (state().modelnumber == 1030) use_grid = 0;
    const Grid* first = doc.convgrid(0);
    const Grid* source = use_grid ? grid : (bank_in_range(bank) ? doc.convgrid(bank) : nullptr);
    const Grid* heading = talkgroup_headings ? doc.trunkgrid(0) : first;
    // The bank must be in range even when the caller supplies the grid, because its name is read
    // from the bank table for the heading.
    if (!source || !first || !heading || !bank_in_range(bank)) return fail_subscript(p);
    // An empty supplied grid counts as success and prints nothing, but only when no last row was
    // asked for.
    if (use_grid && last_row == 0 && g_is_empty(grid)) return true;

    const int from = first_row > 0 ? first_row : 1;
    const int to = last_row_of(*source, last_row);
    const int cols = heading->cols();
    const Stops stops = column_stops(*first, *heading, cols, tag_width(*source, from, to));
    const int headings = heading_count(cols, talkgroup_headings);
    // A supplied grid sets its own number of cells; otherwise bank 0's channel grid sets it for
    // each bank.
    const int cells = row_cells(use_grid ? source->cols() : first->cols(), use_grid);
    const QString bank_line = QStringLiteral("Bank#: %1").arg(bank + state().bank_offset);
    const QString name = doc.bank_names[size_t(bank)];

    auto head = [&] {
        set_up_page(p);
        print_title_block(p, bank_line, name);
        if (headings > 0) p.print_line(stop_items(*heading, 0, stops, headings, false));
        print_rule(p);
    };
    head();
    const int footer_y = p.page_height() - kBankFooterRise;
    print_rows(
        p, from, to, footer_y,
        [&](int r) {
            return cells < 0 ? QList<PrintItem>{} : stop_items(*source, r, stops, cells, true);
        },
        head);
    print_footer(p, footer_y);
    p.new_page();
    return !p.failed();
}

bool print_bank_type(LinePrinter& p, EditorForm& host, int bank, int first_row, int last_row) {
    const Document& doc = host.doc();
    const Grid* captions = doc.trunkgrid(0);
    const Grid* source = bank_in_range(bank) ? doc.trunkgrid(bank) : nullptr;
    // Columns 1 to 4 are printed from both grids, so each needs at least five columns.
    if (!captions || !source || captions->cols() <= kTalkgroupColumns ||
        source->cols() <= kTalkgroupColumns)
        return fail_subscript(p);

    const int from = first_row > 0 ? first_row : 1;
    const int to = last_row_of(*source, last_row);
    // Each stop is the one before plus the width of its column and a gap. With captions of 9 and 4
    // characters in columns 1 and 3 and an alpha_len of 16, the stops are 7, 18, 38 and 46.
    Stops stops{};
    stops[1] = kTypeStop1;
    stops[2] = stops[1] + int(captions->text(0, 1).size()) + 2;
    stops[3] = stops[2] + state().alpha_len + 4;
    stops[4] = stops[3] + int(captions->text(0, 3).size()) + 4;

    const QList<ComboItem> types = domain_items(QStringLiteral("300type"));
    // The stored type is used as a zero-based position in the list; a number outside it leaves the
    // text after "Type: " blank.
    const int type = int(leading_number(doc.trunk_type.at(bank)));
    const QString type_line = QStringLiteral("Type: ") +
                              (type >= 0 && type < types.size() ? types[type].text : QString());

    auto head = [&] {
        set_up_page(p);
        print_title_block(p, QStringLiteral("Bank#: %1").arg(bank), doc.bank_names[size_t(bank)],
                          type_line);
        p.print_line(stop_items(*captions, 0, stops, kTalkgroupColumns, false));
        print_rule(p);
    };
    head();
    const int footer_y = p.page_height() - kTypeFooterRise;
    print_rows(
        p, from, to, footer_y,
        [&](int r) { return stop_items(*source, r, stops, kTalkgroupColumns, true); }, head);
    print_footer(p, footer_y);
    p.new_page();
    return !p.failed();
}

} // namespace qurel::tools
