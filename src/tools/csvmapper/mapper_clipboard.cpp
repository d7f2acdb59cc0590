/*
 * Moves rectangular blocks between the grid and the clipboard. Cutting copies before it empties
 * the cells, because the text is read from them. Pasting measures the text, grows the grid and
 * selects the target block before it hands the text over, so the selection marks where the block
 * goes.
 */
#include "tools/csvmapper/mapper_clipboard.h"

#include "core/services.h"
#include "grid/grid.h"
#include "grid/grid_clipboard.h"
#include "tools/csvmapper/mapper.h"

#include <QStringList>
#include <algorithm>
#include <limits>

namespace qurel::tools {

namespace {

// The rows of a clipboard text, at CR LF, CR or LF, without the one after the last row.
QStringList block_rows(QString text) {
    // CR LF goes first; taken one by one, its two characters would count as two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    if (text.endsWith(u'\r')) text.chop(1);
    return text.split(u'\r');
}

} // namespace

void copy_cells(const Grid& grid) {
    const QString block = grid.clip();
    if (!block.isEmpty()) services().clipboard->set_text(clip_text_from_block(block));
}

void cut_cells(Grid& grid) {
    copy_cells(grid);
    delete_selection(grid);
}

int count_lines(const QString& text) { return int(block_rows(text).size()) - 1; }

int count_cells(const QString& text) {
    qsizetype widest = 0;
    for (const QString& row : block_rows(text))
        widest = std::max(widest, row.count(u'\t'));
    clip_counts().col_count =
        qint16(std::min<qsizetype>(widest, std::numeric_limits<qint16>::max()));
    return int(std::min<qsizetype>(widest, std::numeric_limits<int>::max()));
}

int paste_cells(Grid& grid) {
    const QString text = services().clipboard->text();
    if (text.isEmpty()) return 0;
    const int lines = count_lines(text);
    const int tabs = count_cells(text);
    const int row = grid.row(), col = grid.col();
    // The 64-bit sums cannot overflow before the limits below are applied. With the cursor in row
    // 3 and four text rows, lines is 3 and last_row 6, so 7 grid rows are needed.
    const qint64 last_row = qint64(row) + lines;
    const qint64 last_col = qint64(col) + tabs;

    const RedrawOff quiet(grid);
    const int old_rows = grid.rows();
    const int rows = int(std::min<qint64>(std::max<qint64>(old_rows, last_row + 1), kMaxPasteRows));
    const int cols =
        int(std::min<qint64>(std::max<qint64>(grid.cols(), last_col + 1), kMaxMapperColumns + 1));
    if (rows != old_rows || cols != grid.cols()) grid.set_size(rows, cols);
    for (int r = old_rows; r < rows; ++r)
        grid.set_text(r, 0, QString::number(r));

    grid.select(row, col, int(std::min<qint64>(last_row, rows - 1)),
                int(std::min<qint64>(last_col, cols - 1)));
    // count_lines left out a final line end, so it is taken off here as well.
    QString block = text;
    if (block.endsWith(QStringLiteral("\r\n")))
        block.chop(2);
    else if (block.endsWith(u'\r') || block.endsWith(u'\n'))
        block.chop(1);
    grid.set_clip(block);
    // With the cursor in row 65530 and ten text rows, last_row is 65539 but the last grid row
    // 65535, so 4 is returned.
    return int(std::max<qint64>(0, last_row - (rows - 1)));
}

} // namespace qurel::tools
