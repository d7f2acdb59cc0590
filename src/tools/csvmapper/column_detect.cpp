/*
 * Scans the top of each mapper column downwards and hands the first keyword match to set_kind,
 * then goes on to the next column. keyword_kind judges a single cell by the order of the table,
 * while auto_filter supplies the cells and keeps the scan inside the grid.
 */
#include "tools/csvmapper/column_detect.h"

#include "tools/csvmapper/mapper.h"

#include <algorithm>
#include <array>

namespace qurel::tools {

namespace {

struct Keyword {
    QString text;
    ColumnKind kind;
};

// Tested in this order: the first keyword of the table that a cell holds wins.
const std::array<Keyword, 18> kKeywords = {{
    {QStringLiteral("FREQ"), ColumnKind::Frequency},
    {QStringLiteral("Frequency"), ColumnKind::Frequency},
    {QStringLiteral("(MHz)"), ColumnKind::Frequency},
    {QStringLiteral("tgid"), ColumnKind::TrunkId},
    {QStringLiteral("ID"), ColumnKind::TrunkId},
    {QStringLiteral("DPL"), ColumnKind::Subtone},
    {QStringLiteral("PL"), ColumnKind::Subtone},
    {QStringLiteral("CSQ"), ColumnKind::Subtone},
    {QStringLiteral("TSQL"), ColumnKind::Subtone},
    {QStringLiteral("TONE"), ColumnKind::Subtone},
    {QStringLiteral("AM"), ColumnKind::Mode},
    {QStringLiteral("FM"), ColumnKind::Mode},
    {QStringLiteral("NFM"), ColumnKind::Mode},
    {QStringLiteral("WFM"), ColumnKind::Mode},
    {QStringLiteral("Mode"), ColumnKind::Mode},
    {QStringLiteral("ATT"), ColumnKind::AttenuatorOnOff},
    {QStringLiteral("TS"), ColumnKind::Step},
    {QStringLiteral("SKIP"), ColumnKind::LockOut},
}};

// A cell "FREQ ID" gives Frequency, because FREQ stands before ID in the table. kNoKind is -1 and
// so cannot be mistaken for a kind, which count from 0.
int keyword_kind(const QString& cell) {
    for (const Keyword& k : kKeywords)
        if (cell.contains(k.text)) return int(k.kind);
    return kNoKind;
}

} // namespace

void auto_filter(CsvMapper& mapper) {
    const Grid& grid = mapper.trunkgrid;
    // Both limits are inclusive indexes: a grid of 10 columns is scanned up to column 9, one of 30
    // up to column 21.
    const int last_col = std::min(grid.cols() - 1, kKindColumns);
    const int last_row = std::min(grid.rows() - 1, kDetectRows);
    for (int c = 1; c <= last_col; ++c)
        for (int r = 1; r <= last_row; ++r) {
            const int kind = keyword_kind(grid.text(r, c));
            if (kind != kNoKind) {
                set_kind(mapper, c, kind);
                // Leaves the row loop only, so a lower row cannot override the match above it.
                break;
            }
        }
}

} // namespace qurel::tools
