/*
 * Packs one grid row into its four-byte channel slot. The position is checked and the frequency
 * converted before the single write at the end, so a refused row leaves the image unchanged.
 */
#include "image/gre100_encode_channel.h"

#include "grid/grid.h"
#include "grid/grid_access.h"
#include "image/gre100_frequency.h"
#include "image/gre100_layout.h"

namespace qurel::image {

namespace {

// The cell under a caption, read without touching the grid's drawing.
QString cell(const Grid& grid, int row, const QString& caption) {
    // A grid without the caption reads as an empty cell, which counts as off.
    const int c = caption_column(grid, caption);
    return c < 0 ? QString() : grid.text(row, c);
}

} // namespace

bool flag_is_on(const QString& cell) { return cell.compare(u"On", Qt::CaseInsensitive) == 0; }

bool encode_channel100(Gre100Image& image, const Grid& grid, int bank, int row, int col,
                       qint16 num_chan) {
    if (bank < 0 || bank >= kBanks100 || num_chan < 1 || row < 1 || row > num_chan ||
        row >= grid.rows() || col < 1 || col >= grid.cols())
        return false;
    const auto count = gre100_count(grid.text(row, col).trimmed());
    if (!count) return false;
    quint8 flags = kSlotInUse;
    if (flag_is_on(cell(grid, row, QStringLiteral("Lockout")))) flags |= kSlotLockout;
    if (flag_is_on(cell(grid, row, QStringLiteral("Delay")))) flags |= kSlotDelay;
    // Bank 2, row 6 with 20 channels is slot 45, the same numbering decode_channels takes apart.
    return write_slot(image, bank * num_chan + row - 1, {*count, flags});
}

} // namespace qurel::image
