/*
 * The dialog shows the scan-list table as a grid, one row for each list with its number, its name
 * and its tick boxes. The constructor loads the table once and keeps pointers to the name and tick
 * widgets. From then on the widgets hold the edits, and store reads every one of them back into a
 * fresh form.
 */
#include "tools/channeltools/widgets/scanlist_window.h"

#include "tools/channeltools/widgets/key_validator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qurel::tools {

namespace {

constexpr int kNameLength = 16;
constexpr double kNameFontPoints = 8.25;
// 1815 / 15 gives a minimum width of 121 pixels.
constexpr int kNameWidth = 1815 / 15; // twips as pixels

} // namespace

ScanlistWindow::ScanlistWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Edit RS-160/RS-162 ScanLists:"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(2);
    const QFont font = fixed_pitch_font(QStringLiteral("Lucida Console"), kNameFontPoints);
    const ScanlistForm form = load_scanlists();
    for (int r = 0; r < kScanlists; ++r) {
        grid->addWidget(new QLabel(QString::number(r), this), r, 0);
        // The qualified name is needed: the member name_box(int) would otherwise hide the helper
        // of the same name.
        QLineEdit* name = qurel::tools::name_box(this, kNameLength);
        name->setFont(font);
        name->setMinimumWidth(kNameWidth);
        name->setText(form.names[size_t(r)]);
        names_[size_t(r)] = name;
        grid->addWidget(name, r, 1);
        for (int c = 0; c < kScanlistColumns; ++c) {
            auto* b = new QCheckBox(QString::number(c), this);
            b->setChecked(form.ticks[size_t(r)][size_t(c)]);
            boxes_[size_t(r)][size_t(c)] = b;
            // Grid columns 0 and 1 hold the number and the name, so tick box c sits in column c +
            // 2.
            grid->addWidget(b, r, c + 2);
        }
    }
    // "On" and "Off" carry no action.
    auto* on = new QPushButton(QStringLiteral("On"), this);
    auto* off = new QPushButton(QStringLiteral("Off"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    // This is the grid column of the last tick box. With 21 boxes it is 22, so the left buttons
    // span columns 19 and 20 and the right ones 21 and 22.
    const int last = kScanlistColumns + 1;
    for (QPushButton* b : {on, off, cancel_, ok_})
        b->setAutoDefault(false);
    grid->addWidget(on, kScanlists, last - 3, 1, 2);
    grid->addWidget(off, kScanlists, last - 1, 1, 2);
    grid->addWidget(cancel_, kScanlists + 1, last - 3, 1, 2);
    grid->addWidget(ok_, kScanlists + 1, last - 1, 1, 2);
    connect(ok_, &QPushButton::clicked, this, &ScanlistWindow::store);
    // Cancel just closes the window; what an earlier Ok stored stays stored.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void ScanlistWindow::store() const {
    ScanlistForm form;
    for (size_t r = 0; r < kScanlists; ++r) {
        form.names[r] = names_[r]->text();
        for (size_t c = 0; c < kScanlistColumns; ++c)
            form.ticks[r][c] = boxes_[r][c]->isChecked();
    }
    store_scanlists(form);
}

void show_scanlists(QWidget* parent) {
    ScanlistWindow w(parent);
    w.exec();
}

} // namespace qurel::tools
