/*
 * Turns clipboard text into grid rows in stages: clip_buffer cleans and bounds the text,
 * split_clip_lines cuts it at line ends, collapse_blanks squeezes the blanks and line_to_row
 * spreads a line over cells. clipboard_import builds the result in tempgrid and copies it to
 * trunkgrid once it is complete. The blank and CR that clip_buffer appends matter to the later
 * stages, because split_clip_lines yields a line only when it meets a line end.
 */
#include "tools/csvmapper/clipboard_import.h"

#include "core/services.h"
#include "grid/busy_pointer.h"
#include "grid/grid_presentation.h"
#include "tools/csvmapper/mapper.h"

#include <algorithm>

namespace qurel::tools {

namespace {

constexpr int kImportSize = 10;       // rows and columns of the grid before the first line
constexpr int kImportColWidth = 1000; // twips
constexpr int kWidthMargin = 500;     // twips added to a column that a text outgrows

// CR and LF stay because split_clip_lines cuts at them; a TAB does not get this far, as
// clip_buffer replaces it first.
bool is_removed(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\r' && u != u'\n') || (u >= 0x7F && u <= 0x9F);
}

void write_cell(Grid& grid, int r, int c, const QString& text) {
    if (c >= grid.cols()) grid.set_cols(c + 1);
    grid.set_text(r, c, text);
    const double width = text_width_twips(text);
    // A text of 1400 twips in a column of 1000 makes the column 1900 wide; a narrower text leaves
    // the width alone.
    if (width > grid.col_width(c)) grid.set_col_width(c, int(width) + kWidthMargin);
}

// Cuts the line into at most n cells of the grid's row r: the first n - 1 blanks separate
// cells, the last cell keeps the rest of the line.
void line_to_row(Grid& grid, int r, const QString& collapsed, int n) {
    // The added blank guarantees that indexOf finds one, even in a line of a single word, and it
    // closes the last word for the loop below.
    const QString w = collapsed + u' ';
    const qsizetype first = w.indexOf(u' ');
    write_cell(grid, r, 1, w.left(first));
    int column = 1;
    int blanks = 0;
    qsizetype start = first + 1;
    for (qsizetype p = first + 1; p < w.size(); ++p) {
        if (w[p] != u' ') continue;
        // With n = 3, "a b c d" gives "a", then "b" at the first counted blank; the second makes
        // blanks 2, which is not below n - 1, so "c d" goes whole into column 3.
        if (++blanks < n - 1) {
            write_cell(grid, r, ++column, w.mid(start, p - start).trimmed());
            start = p + 1;
        } else {
            write_cell(grid, r, ++column, w.mid(start).trimmed());
            return;
        }
    }
}

} // namespace

QString clip_buffer(const QString& clipboard_text, bool* cut) {
    QString out;
    out.reserve(clipboard_text.size() + 2);
    for (QChar c : clipboard_text + QStringLiteral(" \r")) {
        if (c == u'\t')
            out += u' ';
        else if (!is_removed(c))
            out += c;
    }
    // Measured after the removals and with the two appended characters, so 57998 kept characters
    // are the most that fit uncut.
    if (cut) *cut = out.size() > kClipTextLimit;
    out.truncate(kClipTextLimit);
    return out;
}

QStringList split_clip_lines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype p = 0; p < text.size(); ++p) {
        if (text[p] != u'\r' && text[p] != u'\n') continue;
        const QString piece = text.mid(start, p - start);
        // CR LF leaves an empty piece between its two characters, and a text that ends in a line
        // end leaves the single appended blank; neither is a line.
        if (!piece.isEmpty() && piece != QStringLiteral(" ")) lines << piece;
        start = p + 1;
    }
    return lines;
}

QString collapse_blanks(const QString& line) {
    QString out;
    out.reserve(line.size());
    // A leading run also shrinks to one blank rather than none, which gives the row an empty first
    // cell.
    for (QChar c : line)
        if (c != u' ' || !out.endsWith(u' ')) out += c;
    return out;
}

ClipImport clipboard_import(CsvMapper& mapper) {
    BusyPointer busy;
    ClipImport result;
    const QString text = clip_buffer(services().clipboard->text(), &result.cut);
    mapper.clip_lines = split_clip_lines(text);

    Grid& temp = mapper.tempgrid;
    temp.copy_from(mapper.trunkgrid);
    temp.clear();
    temp.set_size(kImportSize, kImportSize);
    for (int c = 0; c < kImportSize; ++c) {
        if (c > 0) temp.set_text(0, c, QString::number(c));
        temp.set_col_width(c, kImportColWidth);
    }
    const int n = std::clamp(mapper.clip_cells, 2, kMaxMapperColumns);
    int row = 0;
    for (const QString& line : std::as_const(mapper.clip_lines)) {
        if (line == QStringLiteral(" ")) continue;
        const QString collapsed = collapse_blanks(line);
        mapper.collapsed_lines << collapsed;
        // Keeps at least one row free below the last line: reaching row 9 of 10 grows the grid to
        // 11 rows.
        if (++row >= temp.rows() - 1) temp.set_rows(row + 2);
        line_to_row(temp, row, collapsed, n);
    }
    // Numbered only now, when the row count is final.
    for (int r = 1; r < temp.rows(); ++r)
        temp.set_text(r, 0, QString::number(r));
    mapper.trunkgrid.copy_from(temp);

    result.lines = row;
    result.status = QStringLiteral("%1 lines imported from the clipboard.").arg(row);
    if (result.cut) {
        const QString why =
            QStringLiteral("The clipboard text is longer than %1 characters: only its "
                           "first %2 lines were imported.")
                .arg(kClipTextLimit)
                .arg(row);
        prompter().message(why);
        result.status = why;
    }
    return result;
}

} // namespace qurel::tools
