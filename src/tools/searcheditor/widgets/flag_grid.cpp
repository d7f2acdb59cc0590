/*
 * Shows one service table as a grid with two fixed columns and three flag columns whose cells the
 * user switches. The constructor gives every cell an item, which flags and set_flags rely on when
 * they read and write cell texts. Double-click and Space both end in toggle, which counts data
 * rows from 1, while the widget counts from 0. The cell texts are the only place the flags are
 * held.
 */
#include "tools/searcheditor/widgets/flag_grid.h"

#include "controls/twips_rect.h"
#include "tools/searcheditor/editor_actions.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace qurel::tools {

namespace {

constexpr int kRowHeightTwips = 240;
constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignBottom;

// The table's row of a data row (the captions stand in the header).
int table_row(int row) { return row - 1; }

QTableWidgetItem* fixed_item(const QString& text, const QPalette& palette) {
    auto* item = new QTableWidgetItem(text);
    // Without flags the item is neither enabled nor selectable, so clicks and arrow keys pass over
    // the fixed columns.
    item->setFlags(Qt::NoItemFlags); // never current
    item->setBackground(palette.button());
    item->setForeground(palette.buttonText());
    item->setTextAlignment(kCellAlignment);
    return item;
}

} // namespace

FlagGrid::FlagGrid(ServiceTable table, qint16 model, QWidget* parent) : QTableWidget(parent) {
    const auto& rows = service_rows(table);
    setRowCount(int(rows.size()));
    setColumnCount(kServiceColumns);
    QStringList headings;
    for (const char* h : kServiceHeadings)
        headings << QString::fromLatin1(h);
    setHorizontalHeaderLabels(headings);
    for (int c = 0; c < kServiceColumns; ++c) {
        horizontalHeaderItem(c)->setTextAlignment(kCellAlignment);
        setColumnWidth(c, kServiceWidthsTwips[size_t(c)] / kTwipsPerPixel);
        // Hidden columns and rows still get their items below, so their flags are kept and
        // returned like the visible ones.
        setColumnHidden(c, is_column_hidden(table, c, model));
    }
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kRowHeightTwips / kTwipsPerPixel);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    const QColor stripe(kStripeColour.red, kStripeColour.green, kStripeColour.blue);
    for (int r = 1; r <= int(rows.size()); ++r) {
        const ServiceRow& sr = rows[size_t(r - 1)];
        setItem(table_row(r), col_channel, fixed_item(sr.channel, palette()));
        setItem(table_row(r), col_frequency, fixed_item(sr.frequency, palette()));
        for (int c = col_attenuator; c <= col_lockout; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(kCellAlignment);
            if (is_striped(r, c)) item->setBackground(stripe);
            // The table takes ownership of the item.
            setItem(table_row(r), c, item);
        }
        setRowHidden(table_row(r), is_row_hidden(table, r, model));
    }
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { toggle(row + 1, col); });
}

// Returns one entry per table row, hidden rows included, in the order of service_rows; storing
// matches them to flag digits by that position.
std::vector<FlagRow> FlagGrid::flags() const {
    std::vector<FlagRow> out(static_cast<size_t>(rowCount()));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < kFlagColumns; ++c)
            out[size_t(r)][size_t(c)] = item(r, col_attenuator + c)->text();
    return out;
}

void FlagGrid::set_flags(const std::vector<FlagRow>& rows) {
    // Stops at the shorter of the two; grid rows beyond the given ones keep their texts.
    for (int r = 0; r < rowCount() && r < int(rows.size()); ++r)
        for (int c = 0; c < kFlagColumns; ++c)
            item(r, col_attenuator + c)->setText(rows[size_t(r)][size_t(c)]);
}

void FlagGrid::toggle(int row, int col) {
    // A double-click can land on any column, so the fixed ones are turned away here.
    if (col < col_attenuator || col > col_lockout) return;
    if (QTableWidgetItem* cell = item(table_row(row), col))
        cell->setText(toggled_flag(cell->text()));
}

void FlagGrid::keyPressEvent(QKeyEvent* event) {
    // Space is handled here and not passed on, so the base class does not also act on it.
    // currentItem is null while no cell is current.
    if (event->key() == Qt::Key_Space && currentItem()) {
        toggle(currentRow() + 1, currentColumn());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace qurel::tools
