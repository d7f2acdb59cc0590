#include "rrimport/widgets/import_window.h"

#include "core/folders.h"
#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "rrimport/import_handlers.h"
#include "rrimport/panel_align.h"
#include "rrimport/widgets/endpoint_dialog.h"
#include "webservice/lookup_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QPointer<ImportWindow> g_window;

// The talkgroup filter labels: caption and tool tip.
constexpr const char* kFilterLabels[kTalkgroupKinds][2] = {
    {"A", "Analog"}, {"D", "Digital"},         {"M", "Mixed"},
    {"T", "TDMA"},   {"FE", "full encrypted"}, {"PE", "Partially Encrypted"}};
constexpr const char* kTalkgroupKindCaptions[kTalkgroupKinds] = {
    "Analog Talkgroups",       "Digital Talkgroups",         "Mixed Analog/Digital",
    "TDMA capable talkgroups", "Fully Encrypted talkgroups", "Partial Encrypted talkgroups"};
constexpr const char* kViewOptions[] = {"Trunk Systems", "Conventional Frequencies", "Agencies",
                                        "NationWide"};
// The option boxes of the two option tabs: caption and setting name.
constexpr const char* kAlphaTagBoxes[][2] = {
    {"Convert To Upper Case", "useroptc5"},
    {"Use short Alpha Tag (if available)", "useroptc4"},
    {"Do not modify tags smaller than 16 characters", "useroptc3"},
    {"Use Tag Filters", "useroptc1"},
    {"Automatically Remove Spaces from Tags", "useroptc2"}};
constexpr const char* kTrunkBoxes[][2] = {{"Import Primary Control Channels", "ccpri"},
                                          {"Import Alternate Control Channels", "ccalt"},
                                          {"Pro96 ", "sppro96"},
                                          {"Import All Control Channels", "ccall"},
                                          {"Import GPS data (if available)", "imp_gps_site"},
                                          {"Ignore Dstar/NXDN mode", "ignore_mode1"},
                                          {"Ignore NXDN mode", "ignore_mode2"},
                                          {"Ignore NXDN mode", "ignore_mode3"},
                                          {"Ignore NXDN mode", "ignore_mode4"}};
// The background's top colour: pale cyan fading to white at 30 % of the height.
constexpr int kGradientTopRed = 217;
inline constexpr char kNotYetMessage[] =
    "Listing the chosen entries with the filter is not available yet.";

int twips(int px) { return px * kTwipsPerPixel; }
int px(int twips) { return twips / kTwipsPerPixel; }

QString setting_name(const char* prefix, int i) {
    return QLatin1String(prefix) + QString::number(i);
}

} // namespace

QWidget* show_rr_import(QWidget* parent, Document& doc) {
    if (!g_window) {
        g_window = new ImportWindow(doc, parent);
        g_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

ImportWindow* rr_import_window() { return g_window; }

ImportWindow::ImportWindow(Document& doc, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc) {
    setObjectName(QStringLiteral("FrmImportRR"));
    setWindowTitle(QStringLiteral("RadioReference Import"));
    ProgramState& st = state();
    const qint16 model2 = model_profile().modelnumber2;
    if (model2 == 0) prompter().message(QStringLiteral("Please define modelnumber2."));
    if (st.modelnumber == 0 && model2 != 1500)
        prompter().message(QStringLiteral("Please define modelnumber."));
    if (st.alpha_len == 0) st.alpha_len = 16;

    QSize screen_twips(twips(1920), twips(1080));
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen_twips =
            QSize(twips(s->availableGeometry().width()), twips(s->availableGeometry().height()));
    settings_ = load_import_settings(screen_twips, st.modelnumber);
    fill_rr_service_tags();
    fill_rr_trunk_types();

    const QString app_data = get_special_folder(kFolderAppData);
    if (!app_data.isEmpty() && !st.edition_name.isEmpty()) {
        const QString folder =
            QDir(app_data).filePath(QStringLiteral("qurelsoap/") + st.edition_name);
        QDir().mkpath(folder);
        ws().wsdl_folder = folder;
    }

    QStringList banks;
    for (const QString& name : doc_.bank_names)
        banks << name;
    QStringList tags;
    for (int id = 0; id < rr_tables().rr_service_tags.size(); ++id)
        tags << service_tag_name(id);
    layout_ = import_layout(st.modelnumber, model2, st.num_banks, banks, tags);

    build();
    const QRect& g = settings_.geometry;
    setMinimumWidth(px(kMinWindowWidth));
    setGeometry(px(g.left()), px(g.top()), px(g.width()), px(g.height()));
    session_.user_text = settings_.user;
    session_.password_text = settings_.password;
    session_.country = settings_.country;
    ResetControls();
    is_loaded_ = true;
    apply_layout();
    if (layout_.not_defined) prompter().message(QLatin1String(kNotDefinedMessage));
    if (settings_.debug) prompter().message(QStringLiteral("Warning running debug mode!"));
    const int c = country_index(settings_.country);
    country_->setCurrentIndex(c < 0 ? 0 : c);

    connect(&session_, &ImportSession::changed, this, &ImportWindow::show_session);
    connect(&session_, &ImportSession::busy_changed, this, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    show_session();
    session_.arm_auto_login();
}

ImportWindow::~ImportWindow() { session_.stop(); }

void ImportWindow::build() {
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("&File"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* settings = menu->addMenu(QStringLiteral("&Settings"));
    QAction* location = settings->addAction(QStringLiteral("DataBase Location"));
    location->setObjectName(QStringLiteral("DBaseAddrMenuItem"));
    connect(location, &QAction::triggered, this, &ImportWindow::show_endpoint_dialog);

    auto* main = new QVBoxLayout(this);
    main->setMenuBar(menu);

    auto* login = new QHBoxLayout;
    user_ = new QLineEdit(this);
    user_->setObjectName(QStringLiteral("UNameTxt"));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("UPassTxt"));
    password_->setEchoMode(QLineEdit::Password);
    zip_ = new QLineEdit(this);
    zip_->setObjectName(QStringLiteral("ZipCodeTxt"));
    zip_->setMaximumWidth(80);
    connect_ = new QPushButton(QStringLiteral("Connect"), this);
    connect_->setObjectName(QStringLiteral("LogInBtn"));
    expiry_ = new QLabel(this);
    login->addWidget(new QLabel(QStringLiteral("UserName:"), this));
    login->addWidget(user_);
    login->addWidget(new QLabel(QStringLiteral("Password:"), this));
    login->addWidget(password_);
    login->addWidget(new QLabel(QStringLiteral("Zipcode:"), this));
    login->addWidget(zip_);
    login->addWidget(connect_);
    login->addWidget(expiry_, 1);
    main->addLayout(login);
    connect(user_, &QLineEdit::textEdited, this,
            [this](const QString& t) { session_.user_text = t; });
    connect(password_, &QLineEdit::textEdited, this,
            [this](const QString& t) { session_.password_text = t; });
    connect(zip_, &QLineEdit::textEdited, this,
            [this](const QString& t) { session_.zip_text = t; });
    connect(connect_, &QPushButton::clicked, this, [this] { session_.log_in(); });

    auto* browse = new QHBoxLayout;
    country_ = new QComboBox(this);
    country_->setObjectName(QStringLiteral("cmb_country"));
    for (const CountryRow& r : kCountries)
        country_->addItem(QLatin1String(r.text), r.id);
    state_ = new QComboBox(this);
    state_->setObjectName(QStringLiteral("CboState"));
    state_->setMinimumWidth(220);
    view_options_ = new QWidget(this);
    view_options_->setObjectName(QStringLiteral("Picture4"));
    auto* vl = new QHBoxLayout(view_options_);
    vl->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QLatin1String(kViewOptions[i]), view_options_);
        b->setObjectName(setting_name("TypeOpt", i));
        vl->addWidget(b);
        type_opt_ << b;
    }
    browse->addWidget(new QLabel(QStringLiteral("Country:"), this));
    browse->addWidget(country_);
    browse->addWidget(new QLabel(QStringLiteral("State:"), this));
    browse->addWidget(state_);
    browse->addWidget(view_options_, 1);
    main->addLayout(browse);
    connect(country_, &QComboBox::activated, this,
            [this](int i) { session_.choose_country(country_->itemData(i).toInt()); });

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    auto add_checks = [this](QWidget* page, const auto& boxes) {
        auto* l = new QVBoxLayout(page);
        for (const auto& b : boxes) {
            auto* c = new QCheckBox(QLatin1String(b[0]), page);
            const QString name = QLatin1String(b[1]);
            c->setObjectName(name);
            c->setChecked(settings_.check(name) == 1);
            connect(c, &QCheckBox::stateChanged, this, [this, name](int s) {
                settings_.checks[name] = s == Qt::Checked ? 1 : s ? 2 : 0;
                show_filters();
            });
            l->addWidget(c);
        }
        l->addStretch();
    };
    for (int t = 0; t < kImportTabCount; ++t) {
        auto* page = new QWidget(tabs_);
        const ImportTab tab = ImportTab(t);
        if (tab == ImportTab::Data) {
            auto* l = new QVBoxLayout(page);
            tv1_ = new QTreeWidget(page);
            tv1_->setObjectName(QStringLiteral("TV1"));
            tv1_->setHeaderHidden(true);
            l->addWidget(tv1_);
        } else if (tab == ImportTab::AlphaTags) {
            add_checks(page, kAlphaTagBoxes);
        } else if (tab == ImportTab::TrunkOptions) {
            add_checks(page, kTrunkBoxes);
        } else if (tab == ImportTab::TgFilters) {
            const char* boxes[kTalkgroupKinds][2];
            QList<QByteArray> names;
            for (int i = 0; i < kTalkgroupKinds; ++i)
                names << setting_name("tfilter", i).toLatin1();
            for (int i = 0; i < kTalkgroupKinds; ++i) {
                boxes[i][0] = kTalkgroupKindCaptions[i];
                boxes[i][1] = names[i].constData();
            }
            add_checks(page, boxes);
            add_filter_buttons(page, false);
        } else if (tab == ImportTab::ServiceTags) {
            auto* l = new QGridLayout(page);
            auto* enable = new QCheckBox(QStringLiteral("Enable Service Tags Filter:"), page);
            enable->setObjectName(QStringLiteral("servicefilter"));
            enable->setChecked(settings_.check(QStringLiteral("servicefilter")) == 1);
            connect(enable, &QCheckBox::toggled, this,
                    [this](bool on) { settings_.checks[QStringLiteral("servicefilter")] = on; });
            l->addWidget(enable, 0, 0, 1, 4);
            for (int i = 0; i < kServiceTagBoxes; ++i) {
                const QString name = setting_name("service", i);
                const QString caption = service_tag_name(i);
                auto* c = new QCheckBox(caption.isEmpty() ? QString::number(i) : caption, page);
                c->setObjectName(name);
                c->setChecked(settings_.check(name) == 1);
                connect(c, &QCheckBox::toggled, this, [this, name](bool on) {
                    settings_.checks[name] = on;
                    show_filters();
                });
                l->addWidget(c, 1 + i / 4, i % 4);
            }
            connect(enable, &QCheckBox::toggled, this, &ImportWindow::show_filters);
            auto* buttons = new QWidget(page);
            l->addWidget(buttons, 2 + kServiceTagBoxes / 4, 0, 1, 4);
            add_filter_buttons(buttons, true);
        }
        tabs_->addTab(page, QLatin1String(import_tab_caption(tab)));
    }
    main->addWidget(tabs_, 1);

    auto* target = new QHBoxLayout;
    frame5_ = new QLabel(this);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    bank_row_ = new QWidget(this);
    auto* bl = new QHBoxLayout(bank_row_);
    bl->setContentsMargins(0, 0, 0, 0);
    bank_list_ = new QComboBox(bank_row_);
    bank_list_->setObjectName(QStringLiteral("Combo7"));
    bl->addWidget(new QLabel(QStringLiteral("Import In Bank:"), bank_row_));
    bl->addWidget(bank_list_);
    quick_key_row_ = new QWidget(this);
    auto* ql = new QHBoxLayout(quick_key_row_);
    ql->setContentsMargins(0, 0, 0, 0);
    quick_keys_ = new QComboBox(quick_key_row_);
    quick_keys_->setObjectName(QStringLiteral("Combo8"));
    ql->addWidget(new QLabel(QStringLiteral("QuickKey:"), quick_key_row_));
    ql->addWidget(quick_keys_);
    target->addWidget(frame5_);
    target->addWidget(bank_row_);
    target->addWidget(quick_key_row_);
    target->addStretch();
    main->addLayout(target);

    auto* status = new QHBoxLayout;
    auto* progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("ProgressBar2"));
    progress->setMaximumWidth(160);
    progress->setValue(0);
    busy_marker_ = new QLabel(this);
    busy_marker_->setFixedSize(12, 12);
    busy_marker_->setStyleSheet(QStringLiteral("background: red;"));
    busy_marker_->hide();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lbl_status"));
    status_->setAutoFillBackground(true);
    status->addWidget(progress);
    status->addWidget(busy_marker_);
    status->addWidget(status_, 1);
    for (int i = 0; i < kTalkgroupKinds; ++i) {
        auto* l = new QLabel(QLatin1String(kFilterLabels[i][0]), this);
        l->setObjectName(setting_name("Label13_", i));
        l->setToolTip(QLatin1String(kFilterLabels[i][1]));
        filter_labels_ << l;
        status->addWidget(l);
    }
    auto* service = new QLabel(QStringLiteral("ST"), this);
    service->setObjectName(QStringLiteral("Label13_6"));
    service->setToolTip(QStringLiteral("Service Tags"));
    filter_labels_ << service;
    status->addWidget(service);
    main->addLayout(status);

    auto* list_choice = new QComboBox(this);
    list_choice->setObjectName(QStringLiteral("Combo1"));
    list_choice->addItems(layout_.list_choices);
    target->insertWidget(target->count() - 1, list_choice);
    connect(list_choice, &QComboBox::currentIndexChanged, this,
            [this](int i) { list_offset = list_offset_for(i); });
}

void ImportWindow::add_filter_buttons(QWidget* page, bool service_tags) {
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
            settings_.checks[QStringLiteral("servicefilter")] = 0;
            show_filters();
        });
    }
    button(QStringLiteral("Apply Filter"),
           QLatin1String(service_tags ? "Command16_1" : "Command16_0"),
           [this, service_tags] { apply_filter(service_tags); });
    row->addStretch();
    if (auto* box = qobject_cast<QBoxLayout*>(page->layout()))
        box->insertLayout(box->count() - 1, row);
    else
        page->setLayout(row);
}

void ImportWindow::apply_filter(bool service_tags) {
    show_filters();
    if (service_tags && service_label_colour(settings_) == kFilterRed) {
        prompter().message(QStringLiteral("Please select at least one service tag."));
        return;
    }
    const bool any_view = std::any_of(type_opt_.begin(), type_opt_.end(),
                                      [](QRadioButton* b) { return b->isChecked(); });
    if (service_tags ? any_view : type_opt_[0]->isChecked())
        prompter().message(QLatin1String(kNotYetMessage));
}

void ImportWindow::show_filters() {
    for (QCheckBox* c : findChildren<QCheckBox*>()) {
        const auto it = settings_.checks.find(c->objectName());
        if (it != settings_.checks.end() && c->checkState() != Qt::CheckState(it->second))
            c->setCheckState(it->second == 1 ? Qt::Checked
                             : it->second    ? Qt::PartiallyChecked
                                             : Qt::Unchecked);
    }
    auto paint = [](QLabel* l, int colour) {
        l->setStyleSheet(
            QStringLiteral("color: #%1; font-weight: bold;").arg(colour, 6, 16, QLatin1Char('0')));
        l->setProperty("colour", colour);
    };
    for (int i = 0; i < kTalkgroupKinds; ++i)
        paint(filter_labels_[i],
              talkgroup_label_colour(settings_.check(setting_name("tfilter", i))));
    paint(filter_labels_[kTalkgroupKinds], service_label_colour(settings_));
}

void ImportWindow::apply_layout() {
    for (int t = 0; t < kImportTabCount; ++t)
        tabs_->setTabVisible(t, layout_.tabs[std::size_t(t)]);
    type_opt_[0]->setVisible(layout_.trunk_option);
    for (int i = 0; i < kTalkgroupKinds; ++i)
        filter_labels_[i]->setVisible(layout_.filter_labels);
    show_filters();
    frame5_->setText(layout_.target_caption);
    frame5_->setVisible(layout_.target_frame);
    bank_row_->setVisible(layout_.bank_row);
    quick_key_row_->setVisible(layout_.quick_key_row);
    bank_list_->clear();
    bank_list_->addItems(layout_.bank_list);
    bank_list_->setCurrentIndex(-1);
    quick_keys_->clear();
    quick_keys_->addItems(layout_.quick_keys);
    quick_keys_->setCurrentIndex(0);
}

void ImportWindow::show_session() {
    if (closed_) return;
    if (user_->text() != session_.user_text) user_->setText(session_.user_text);
    if (password_->text() != session_.password_text) password_->setText(session_.password_text);
    const bool calling = session_.call_running();
    connect_->setEnabled(!session_.login_running());
    country_->setEnabled(!calling);
    state_->setEnabled(!calling && !session_.states.isEmpty());
    view_options_->setEnabled(!calling && !session_.status_red());
    expiry_->setText(session_.expiry_text);
    status_->setText(session_.status());
    QPalette p = status_->palette();
    const bool red = session_.status_red();
    p.setColor(QPalette::Window, red ? QColor(Qt::red) : QColor(Qt::white));
    p.setColor(QPalette::WindowText, red ? QColor(Qt::white) : QColor(Qt::black));
    status_->setPalette(p);
    busy_marker_->setVisible(red);
    const int c = country_index(session_.country);
    if (c >= 0 && country_->currentIndex() != c) country_->setCurrentIndex(c);
    state_->clear();
    for (const ChoiceEntry& e : session_.states)
        state_->addItem(e.text, e.data);
}

void ImportWindow::ResetControls() {
    for (QRadioButton* b : type_opt_) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    tv1_->clear();
    session_.reset_controls();
}

void ImportWindow::Reload_DBase() { session_.reload(); }

void ImportWindow::show_endpoint_dialog() {
    EndpointDialog dialog(this);
    connect(&dialog, &EndpointDialog::saved, this, [this] {
        ResetControls();
        Reload_DBase();
        connect_->setEnabled(true);
    });
    dialog.exec();
}

void ImportWindow::collect_settings() {
    settings_.user = user_->text();
    settings_.password = password_->text();
    settings_.country = country_->currentData().toInt();
    const QRect g = geometry();
    settings_.geometry =
        QRect(twips(g.left()), twips(g.top()), twips(g.width()), twips(g.height()));
    settings_.default_scanlist = bank_list_->currentText();
}

void ImportWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        is_loaded_ = false;
        session_.stop();
        collect_settings();
        save_import_settings(settings_, state().modelnumber);
    }
    QWidget::closeEvent(event);
}

void ImportWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!is_loaded_ || isMinimized() || isMaximized()) return;
    if (const auto g = align_panels(twips(width()), twips(height()), false))
        tabs_->setMinimumHeight(px(g->tab_height));
}

void ImportWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int band = height() * 3 / 10;
    QLinearGradient gradient(0, 0, 0, band);
    gradient.setColorAt(0, QColor(kGradientTopRed, 255, 255));
    gradient.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(QRect(0, 0, width(), band), gradient);
}

void ImportWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

void ImportWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    session_.keep_alive_timer.start();
    QWidget::mouseDoubleClickEvent(event);
}
