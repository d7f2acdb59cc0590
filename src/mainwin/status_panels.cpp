/*
 * Shows short status texts in a row of labels and draws which banks hold data as a line of
 * characters. The strip is worked out from the document and the program state, then put in panel
 * 4, while the trunk texts go to panels 2 and 3. Callers count panels from 1, and a number outside
 * the row reads as empty text and is ignored when set.
 */
#include "mainwin/status_panels.h"

#include "core/program_state.h"
#include "document/document.h"
#include "grid/grid_access.h"

#include <QLabel>
#include <QStatusBar>

namespace qurel::mainwin {

namespace {

// Least widths of the panels in twips; panel 4 widens for 40 banks. The last panel takes what
// the others leave, so that on a small screen the first, which says what a command did, keeps
// its whole text.
constexpr int kPanelTwips[StatusPanels::kPanels] = {1800, 1440, 900, 2000, 0};
constexpr int kWideStripTwips = 3300;
constexpr int kTwipsPerPixel = 15;
constexpr int kMaxStripBanks = 40;

// Gives the strip's usual length, so with few banks it ends in dashes that stand for no bank. The
// caller raises it to the bank count: 25 banks get 20 here and 25 there.
int strip_length(int banks, int model) {
    if (banks <= 10) return 10;
    if (banks == kMaxStripBanks || model == 2300 || model == 5001) return kMaxStripBanks;
    return 20;
}

} // namespace

QString occupancy_strip(const Document& doc) {
    const ProgramState& s = state();
    if (s.num_banks > kMaxStripBanks) return QString();
    // One position per bank also for 21 to 39 banks.
    QString strip(std::max(strip_length(s.num_banks, s.modelnumber), int(s.num_banks)),
                  QLatin1Char('-'));
    // With 12 banks of which the first and last are filled, the 20 characters read
    // "0----------1--------", since index 11 gives 11 % 10 = 1.
    for (int i = 0; i < s.num_banks; ++i)
        if (!g_is_empty(doc.convgrid(i))) strip[i] = QChar(u'0' + i % 10);
    return strip;
}

StatusPanels::StatusPanels(QStatusBar* bar) {
    for (int i = 0; i < kPanels; ++i) {
        labels_[size_t(i)] = new QLabel(bar);
        labels_[size_t(i)]->setMinimumWidth(kPanelTwips[i] / kTwipsPerPixel);
        labels_[size_t(i)]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i == kPanels - 1) {
            labels_[size_t(i)]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            bar->addWidget(labels_[size_t(i)], 1);
        } else {
            bar->addWidget(labels_[size_t(i)]);
        }
    }
}

QLabel* StatusPanels::panel(int n) const {
    return n >= 1 && n <= kPanels ? labels_[size_t(n - 1)] : nullptr;
}

void StatusPanels::set_text(int n, const QString& text) {
    if (QLabel* l = panel(n)) l->setText(text);
}

QString StatusPanels::text(int n) const {
    const QLabel* l = panel(n);
    return l ? l->text() : QString();
}

QString StatusPanels::tool_tip(int n) const {
    const QLabel* l = panel(n);
    return l ? l->toolTip() : QString();
}

void StatusPanels::leeg_status(const Document& doc) {
    const QString strip = occupancy_strip(doc);
    // A strip has at least 10 characters, so empty text can only mean more than 40 banks.
    if (strip.isEmpty()) return;
    QLabel* l = panel(4);
    if (state().num_banks == kMaxStripBanks) l->setMinimumWidth(kWideStripTwips / kTwipsPerPixel);
    l->setText(strip);
    l->setToolTip(strip);
}

void StatusPanels::update_status(const QString& type_text, int type_index, bool closed) {
    if (!state().trunk_capable) return;
    set_text(2, type_text);
    // Position 0, or -1 for no selection, clears the panel even when the box is closed.
    set_text(3, closed && type_index > 0 ? QStringLiteral("Closed") : QString());
}

} // namespace qurel::mainwin
