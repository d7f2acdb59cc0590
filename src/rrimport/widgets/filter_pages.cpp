// The import window's two filter pages, "Service Tags" and "TG Filters:": each filter box with
// its counter beside it, and the page's buttons below them.
#include "rrimport/widgets/control_names.h"
#include "rrimport/widgets/import_window.h"

#include "rrimport/import_handlers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qurel::rrimport {

namespace {

// The position is the key: caption i belongs to the setting tfilter i, to the counter Label12_ i
// and to type_count[i], which show_browser writes into that counter. A caption moved within this
// list would stand beside another kind's box and count.
constexpr const char* kTalkgroupKindCaptions[kTalkgroupKinds] = {
    "Analog Talkgroups",       "Digital Talkgroups",         "Mixed Analog/Digital",
    "TDMA capable talkgroups", "Fully Encrypted talkgroups", "Partial Encrypted talkgroups"};

// The service-tag boxes stand in this many columns, each box with its counter.
constexpr int kServiceTagColumns = 4;

// A counter beside its box: "0", cyan on black.
QLabel* counter_label(QWidget* parent, const QString& name) {
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(name);
    // A label leaves its background to its parent unless it fills it itself; without this the
    // black set below would not show.
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for four digits from the start, so a count growing from 0 to 9999 does not widen its
    // column.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("9999")));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::cyan);
    l->setPalette(p);
    return l;
}

} // namespace

void ImportWindow::build_service_tag_page(QWidget* page) {
    auto* l = new QGridLayout(page);
    l->setVerticalSpacing(2); // eleven rows in the window's first size
    auto* enable = new QCheckBox(QStringLiteral("Enable Service Tags Filter:"), page);
    enable->setObjectName(QStringLiteral("servicefilter"));
    enable->setChecked(settings_.check(QStringLiteral("servicefilter")) == 1);
    connect(enable, &QCheckBox::toggled, this,
            [this](bool on) { settings_.checks[QStringLiteral("servicefilter")] = on; });
    // Qt runs the slots of a signal in the order they were connected, so the new value is in
    // settings_ before show_filters reads it. The other way round, show_filters would find the old
    // value and set the box back.
    connect(enable, &QCheckBox::toggled, this, &ImportWindow::show_filters);
    l->addWidget(enable, 0, 0, 1, 2 * kServiceTagColumns);
    for (int i = 0; i < kServiceTagBoxes; ++i) {
        const QString name = setting_name("service", i);
        auto* c = new QCheckBox(service_box_caption(i), page);
        c->setObjectName(name);
        c->setChecked(settings_.check(name) == 1);
        connect(c, &QCheckBox::toggled, this, [this, name](bool on) {
            settings_.checks[name] = on;
            show_filters();
        });
        // Row 0 holds the enabling box, and each tag takes two columns, one for the box and one
        // for its counter. With four tags to a row, i = 5 gives row 2 and column 2, with the
        // counter in column 3.
        const int row = 1 + i / kServiceTagColumns, column = 2 * (i % kServiceTagColumns);
        l->addWidget(c, row, column);
        svc_labels_ << counter_label(page, setting_name("svc_count_", i));
        l->addWidget(svc_labels_.back(), row, column + 1, Qt::AlignLeft);
    }
    QHBoxLayout* foot = filter_buttons(page, true);
    foot->setSpacing(l->horizontalSpacing()); // (it would take the grid's, which has two)
    svc_total_ = counter_label(page, QStringLiteral("Label11"));
    svc_total_->setToolTip(QStringLiteral("All service tags counted"));
    foot->insertWidget(0, svc_total_);
    // The division rounds down, so this is the first row below the boxes when their number is a
    // multiple of kServiceTagColumns: 40 boxes would fill rows 1 to 10 and put the buttons in row
    // 11.
    const int foot_row = 1 + kServiceTagBoxes / kServiceTagColumns;
    l->addLayout(foot, foot_row, 0, 1, 2 * kServiceTagColumns);
    l->setRowStretch(foot_row + 1, 1);
}

void ImportWindow::build_talkgroup_filter_page(QWidget* page) {
    auto* l = new QVBoxLayout(page);
    auto* frame = new QGroupBox(QStringLiteral("Import only following talkgroups:"), page);
    l->addWidget(frame);
    l->addStretch();
    auto* g = new QGridLayout(frame);
    for (int i = 0; i < kTalkgroupKinds; ++i) {
        const QString caption = QLatin1String(kTalkgroupKindCaptions[i]);
        g->addWidget(setting_box(frame, caption, setting_name("tfilter", i)), i, 0);
        type_labels_ << counter_label(frame, setting_name("Label12_", i));
        g->addWidget(type_labels_.back(), i, 1, Qt::AlignLeft);
    }
    g->addLayout(filter_buttons(frame, false), kTalkgroupKinds, 0, 1, 3);
    g->setColumnStretch(2, 1);
}

// The row comes back without a parent and the caller must add it to a layout; the buttons
// themselves belong to page. It ends in a stretch, so a widget the caller inserts at 0 stands left
// of them.
QHBoxLayout* ImportWindow::filter_buttons(QWidget* page, bool service_tags) {
    auto* row = new QHBoxLayout;
    auto button = [&](const QString& caption, const QString& name, auto action) {
        auto* b = new QPushButton(caption, page);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, action);
        row->addWidget(b);
    };
    if (service_tags) {
        button(QStringLiteral("All On"), QStringLiteral("Command15_1"), [this] {
            all_service_tags(settings_, true);
            show_filters();
        });
        button(QStringLiteral("All Off"), QStringLiteral("Command15_2"), [this] {
            all_service_tags(settings_, false);
            show_filters();
        });
    } else {
        button(QStringLiteral("All On"), QStringLiteral("Command15_0"), [this] {
            all_talkgroup_kinds_on(settings_);
            show_filters();
        });
        button(QStringLiteral("Reset All Filters"), QStringLiteral("Re"), [this] {
            all_talkgroup_kinds_on(settings_);
            // Switches the service filter off as a whole; this line leaves the entries of the
            // single tags as they are.
            settings_.checks[QStringLiteral("servicefilter")] = 0;
            show_filters();
        });
    }
    button(QStringLiteral("Apply Filter"),
           QLatin1String(service_tags ? "Command16_1" : "Command16_0"),
           [this, service_tags] { apply_filter(service_tags); });
    row->addStretch();
    return row;
}

} // namespace qurel::rrimport
