/*
 * Creates the views over the browser's item models and the two information panels. The view makers
 * attach a model they don't own and return a view owned by the given parent. The panels build
 * their labels once, in the constructor, and keep pointers to them; show_panel and show_count then
 * only replace texts, so nothing from an earlier selection stays behind.
 */
#include "rrimport/widgets/browser_views.h"

#include "rrimport/import_layout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qurel::rrimport {

namespace {

// The nominal list width that the column shares are multiplied by; it does not follow the real
// width of the view.
constexpr int kListWidthPx = 900;

// The captions of the value labels, by element (none for the labels without one).
struct PanelCaption {
    PanelLabel label;
    const char* caption;
};
// The order here sets only the place in the grid. The slot in values_ and the number in the object
// name come from the label's own value, so entries can be moved without renaming a control.
constexpr PanelCaption kCaptions[] = {
    {PanelLabel::Type, "Type:"},
    {PanelLabel::Flavor, "Flavor:"},
    {PanelLabel::Voice, "Voice:"},
    {PanelLabel::Fleetmap, "FleetMap:"},
    {PanelLabel::Updated, "Updated:"},
    {PanelLabel::SystemId, "System ID:"},
    {PanelLabel::Sites, "Sites:"},
    {PanelLabel::Groups, "Groups:"},
    {PanelLabel::Ct, "CT:"},
    {PanelLabel::Wacn, "Wacn:"},
    {PanelLabel::Latitude, "Latitude:"},
    {PanelLabel::Longitude, "Longitude:"},
};

QLabel* value_label(const QString& name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

QTreeView* make_tree_view(QStandardItemModel& model, const QString& name, QWidget* parent) {
    auto* v = new QTreeView(parent);
    v->setObjectName(name);
    v->setHeaderHidden(true);
    v->setModel(&model);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With the view as context object, the connection ends when the view is destroyed, even if the
    // model lives on.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, v,
                     [v](const QModelIndex& parent_index) {
                         // An invalid parent means that top-level rows came in. The first
                         // top-level row is expanded then, whichever row was inserted; rows added
                         // deeper down leave the expansion as the user has it.
                         if (!parent_index.isValid()) v->expand(v->model()->index(0, 0));
                     });
    return v;
}

QTreeView* make_list_view(QStandardItemModel& model, int list, const QString& name,
                          QWidget* parent) {
    auto* v = new QTreeView(parent);
    v->setObjectName(name);
    v->setRootIsDecorated(false);
    // The model has to be set before the loop below, because the header has no sections to size or
    // hide until it knows the model's columns.
    v->setModel(&model);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QList<ColumnHeader>& headers = list_headers(list);
    for (int c = 0; c < headers.size(); ++c) {
        const ColumnHeader& h = headers[c];
        // A fixed width of zero or more takes precedence, and a negative one means that the factor
        // applies. A share of 0.25 gives int(0.25 * 900) = 225 pixels.
        const double share = h.fixed_width >= 0 ? h.fixed_width : h.factor;
        v->setColumnWidth(c, int(share * kListWidthPx));
        // A fixed width of exactly 0 marks a column that stays in the model but is not shown.
        if (h.fixed_width == 0) v->setColumnHidden(c, true);
    }
    return v;
}

// Fills the grid from the top: caption and value pairs, the fleet boxes, then the band rows beside
// the plan list. Every label that show_panel writes without a null check must be created here.
TrunkPanelView::TrunkPanelView(QWidget* parent)
    : QGroupBox(QStringLiteral("Trunking Information"), parent) {
    setObjectName(QStringLiteral("Frame1"));
    auto* g = new QGridLayout(this);
    int row = 0;
    for (const PanelCaption& c : kCaptions) {
        const int i = int(c.label);
        g->addWidget(new QLabel(QLatin1String(c.caption), this), row / 2, (row % 2) * 2);
        values_[std::size_t(i)] = value_label(QStringLiteral("Label2_%1").arg(i), this);
        values_[std::size_t(i)]->setWordWrap(true);
        g->addWidget(values_[std::size_t(i)], row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    // The first free line, rounded up so that a half-filled last line is not overwritten: the 12
    // captions give (12 + 1) / 2 = 6.
    const int next = (row + 1) / 2;
    // This label has no entry in kCaptions, so it is made separately and stands without a caption
    // at the right end of the first line.
    const int flavor_number = int(PanelLabel::FlavorNumber);
    values_[std::size_t(flavor_number)] =
        value_label(QStringLiteral("Label2_%1").arg(flavor_number), this);
    g->addWidget(values_[std::size_t(flavor_number)], 0, 4);
    auto* fleet = new QHBoxLayout;
    for (std::size_t k = 0; k < fleet_.size(); ++k) {
        fleet_[k] = value_label(QStringLiteral("Label24_%1").arg(k), this);
        fleet_[k]->setFrameShape(QFrame::Box);
        fleet_[k]->setMinimumWidth(20);
        fleet->addWidget(fleet_[k]);
    }
    g->addLayout(fleet, next, 0, 1, 4);
    auto* band = new QGridLayout;
    band->addWidget(new QLabel(QStringLiteral("Base"), this), 0, 0);
    band->addWidget(new QLabel(QStringLiteral("OffSet"), this), 0, 1);
    band->addWidget(new QLabel(QStringLiteral("Step"), this), 0, 2);
    for (int r = 0; r < kPanelBandRows; ++r)
        for (int c = 0; c < 3; ++c) {
            // The column order base, offset, step must match the order in which show_panel fills
            // band_.
            const char* names[] = {"Label21_%1", "Label22_%1", "Label23_%1"};
            band_[std::size_t(r)][std::size_t(c)] =
                value_label(QString::fromLatin1(names[c]).arg(r), this);
            band->addWidget(band_[std::size_t(r)][std::size_t(c)], r + 1, c);
        }
    mark_ = value_label(QStringLiteral("Label20"), this);
    band->addWidget(mark_, 0, 3);
    g->addLayout(band, next + 1, 0, 1, 2);
    auto* plan_frame = new QGroupBox(QStringLiteral("Band Plan:"), this);
    auto* plan_layout = new QVBoxLayout(plan_frame);
    plan_ = new QTreeWidget(plan_frame);
    plan_layout->addWidget(plan_);
    plan_->setObjectName(QStringLiteral("LV1"));
    plan_->setRootIsDecorated(false);
    plan_->setHeaderLabels(
        {QStringLiteral("Base"), QStringLiteral("OffSet"), QStringLiteral("Step")});
    plan_->header()->setSectionsClickable(false);
    g->addWidget(plan_frame, next + 1, 2, 1, 2);
    // The empty line below takes the spare height, which keeps the lines above close together.
    g->setRowStretch(next + 2, 1);
}

ConvPanelView::ConvPanelView(QWidget* parent)
    : QGroupBox(QStringLiteral("Conventional / Agency Frequencies"), parent) {
    setObjectName(QStringLiteral("Frame2"));
    // Maximum makes the size hint the upper limit, so the panel does not grow into space the
    // layout has left.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->addWidget(new QLabel(QStringLiteral("Channels:"), this));
    count_ = value_label(QStringLiteral("FrqChanLbl"), this);
    // Needs count_, so it can only run after the label is made.
    show_count(0);
    row->addWidget(count_);
    row->addStretch();
}

void ConvPanelView::show_count(int channels) { count_->setText(QString::number(channels)); }

void TrunkPanelView::show_panel(const TrunkInfoPanel& p) {
    // A slot stays null if its label is neither in kCaptions nor the flavor number, hence the
    // check.
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (values_[i]) values_[i]->setText(p.values[i]);
    values_[std::size_t(PanelLabel::Flavor)]->setToolTip(p.flavor_tip);
    for (std::size_t k = 0; k < fleet_.size(); ++k)
        fleet_[k]->setText(p.fleet_sizes[k]);
    for (std::size_t r = 0; r < band_.size(); ++r) {
        const BandRow& b = p.band_labels[r];
        band_[r][0]->setText(b.base);
        band_[r][1]->setText(b.offset);
        band_[r][2]->setText(b.step);
    }
    mark_->setText(p.band_mark);
    // clear() deletes the old items, and the tree takes ownership of the new ones. Unlike the
    // fixed band labels above, this list gets as many rows as the plan has.
    plan_->clear();
    for (const BandRow& b : p.band_plan)
        plan_->addTopLevelItem(new QTreeWidgetItem({b.base, b.offset, b.step}));
}

} // namespace qurel::rrimport
