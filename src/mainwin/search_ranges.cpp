/*
 * Builds the search-range page as a grid layout: a caption row, then ten numbered rows of start
 * box, end box and preset list, and the Clear button beneath. The boxes take their keys through
 * the frequency filter; the preset lists start empty and are reached through the accessors.
 */
#include "mainwin/search_ranges.h"

#include "core/key_filters.h"
#include "mainwin/filtered_edit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qurel::mainwin {

SearchRangePanel::SearchRangePanel(QWidget* parent)
    : QWidget(parent), clear_(new QPushButton(QStringLiteral("Clear"), this)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Start:"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("End:"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Preset Search Ranges:"), this), 0, 3);
    for (int i = 0; i < kRanges; ++i) {
        // Row 0 holds the captions, so range i sits in layout row i + 1.
        grid->addWidget(new QLabel(QString::number(i + 1), this), i + 1, 0);
        start_[size_t(i)] = new FilteredEdit(this);
        end_[size_t(i)] = new FilteredEdit(this);
        preset_[size_t(i)] = new QComboBox(this);
        for (FilteredEdit* box : {start_[size_t(i)], end_[size_t(i)]})
            box->key_filter = key_filter_freq;
        grid->addWidget(start_[size_t(i)], i + 1, 1);
        grid->addWidget(end_[size_t(i)], i + 1, 2);
        grid->addWidget(preset_[size_t(i)], i + 1, 3);
    }
    grid->addWidget(clear_, kRanges + 1, 1);
    grid->setColumnStretch(3, 1);
    // The empty row below the button takes the spare height, which keeps the ranges together at
    // the top.
    grid->setRowStretch(kRanges + 2, 1);
    // Clear empties the text boxes and leaves the preset lists as they are.
    connect(clear_, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < kRanges; ++i) {
            start_[size_t(i)]->clear();
            end_[size_t(i)]->clear();
        }
    });
}

} // namespace qurel::mainwin
