/*
 * Builds the window that logs in to the RadioReference service, browses its records and imports
 * the chosen ones into a Document. Edits go from the controls into session_, browser_ and
 * settings_; the changed signals of the first two lead back to show_session and show_browser,
 * which repaint the controls from that state. The constructor has to load settings_ and work out
 * layout_ before build() makes the controls, because the pages read both. An import gathers the
 * browser's records and the boxes into one ImportInput, runs it and puts the result back into the
 * boxes. Closing stops the session first, waits for running calls, and then stores the settings
 * ahead of the log-in.
 */
#include "rrimport/widgets/import_window.h"

#include "core/desktop_open.h"
#include "core/folders.h"
#include "core/model_profile.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/writes.h"
#include "core/tree_items.h"
#include "core/widgets/tree_view_ops.h"
#include "core/widgets/window_place.h"
#include "core/widgets/window_settled.h"
#include "document/document.h"
#include "rrimport/browser_input.h"
#include "rrimport/import_command.h"
#include "rrimport/import_handlers.h"
#include "rrimport/widgets/bank_name_frame.h"
#include "rrimport/widgets/browser_views.h"
#include "rrimport/widgets/control_names.h"
#include "rrimport/widgets/endpoint_dialog.h"
#include "rrimport/xml_files.h"
#include "model/widgets/fill_combo.h"
#include "webservice/credentials.h"
#include "webservice/exchange_gate.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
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
#include <QScrollArea>
#include <QTabWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

namespace qurel::rrimport {

namespace {

// The window deletes itself on closing, and the QPointer turns null with it. The next
// show_rr_import then builds a new window, and rr_import_window() gives null in between instead of
// a dangling pointer.
QPointer<ImportWindow> g_window;

// The talkgroup filter labels: caption and tool tip.
constexpr const char* kFilterLabels[kTalkgroupKinds][2] = {
    {"A", "Analog"}, {"D", "Digital"},         {"M", "Mixed"},
    {"T", "TDMA"},   {"FE", "full encrypted"}, {"PE", "Partially Encrypted"}};
// The position is the view's number: button i becomes type_opt_[i], calls choose_view(i) and is
// ticked while browser_.selected_view == i. The order must therefore agree with ViewKind.
constexpr const char* kViewOptions[] = {"Trunk Systems", "Conventional Frequencies", "Agencies",
                                        "NationWide"};
// The option boxes of the two option tabs: caption and setting name.
constexpr const char* kAlphaTagBoxes[][2] = {
    {"Convert To Upper Case", "useroptc5"},
    {"Use short Alpha Tag (if available)", "useroptc4"},
    {"Do not modify tags smaller than 16 characters", "useroptc3"},
    {"Use Tag Filters", "useroptc1"},
    {"Automatically Remove Spaces from Tags", "useroptc2"}};
// boxes_into reads the first kControlChannelOptions rows by position into cc_options, so those
// rows must keep their order and stay at the front. The rows after them are looked up by setting
// name and can move freely.
constexpr const char* kTrunkBoxes[][2] = {{"Import Primary Control Channels", "ccpri"},
                                          {"Import Alternate Control Channels", "ccalt"},
                                          {"Pro96 ", "sppro96"},
                                          {"Import All Control Channels", "ccall"},
                                          {"Import GPS data (if available)", "imp_gps_site"},
                                          {"Ignore Dstar/NXDN mode", "ignore_mode1"},
                                          {"Ignore NXDN mode", "ignore_mode2"},
                                          {"Ignore NXDN mode", "ignore_mode3"},
                                          {"Ignore NXDN mode", "ignore_mode4"},
                                          {"Convert Edacs To AFS", "useroptc6"}};
// The background's top colour: pale cyan fading to white at 30 % of the height.
constexpr int kGradientTopRed = 217;
// The lists of the list tabs: tab, list, object name.
struct ListPlace {
    ImportTab tab;
    ImportList list;
    const char* name;
};
// build() walks this table once for each of the two list tabs and adds the matching lists in the
// order written, so the order here is the order from top to bottom in the tab.
constexpr ListPlace kListPlaces[] = {
    {ImportTab::Conv, ImportList::ConvFreqs, "ListView3"},
    {ImportTab::Trunk, ImportList::Sites, "ListView4"},
    {ImportTab::Trunk, ImportList::SiteFreqs, "ListView2"},
    {ImportTab::Trunk, ImportList::Talkgroups, "ListView1"},
    {ImportTab::Trunk, ImportList::TalkgroupCats, "ListView5"},
};
// Keys that pass in the ZIP box besides digits, backspace and the full stop.
constexpr int kZipKeys[] = {Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Delete,
                            Qt::Key_Backspace, Qt::Key_Period, Qt::Key_Tab};
// The tab control is this much narrower than the window.
constexpr int kTabMarginTwips = 330;
// The trunk information panel beside the two trees.
constexpr int kPanelWidthPx = 430;
// The scan-list tab: ten boxes a row and the three ways of assigning scan lists.
constexpr int kScanListsPerRow = 10;
// The position counts three times: it is the index into scanlist_option, part of the button's
// object name, and the value boxes_into casts to ScanListChoice. A new order here needs the same
// order in that enum.
constexpr const char* kScanListOptionCaptions[kScanListOptions] = {
    "Assign all freqs/talkgroups to scanlist(s):", "Auto-assign scanlist number per category",
    "Use Single Scanlist"};
// The alert lists start with "None" and select nothing.
constexpr qint16 kAlertFirstItem = 101;
// The captions that react to double-clicks, by their index.
constexpr int kCaptionUser = 1;
constexpr int kCaptionPassword = 2;
constexpr int kCaptionCounty = 3;
// These numbers are the index into captions_ and also the number in the caption's object name,
// which build_browser_row sets; 6 gives the same name that system_caption_ already has. The
// indices between them stay null.
constexpr int kCaptionSystem = 6;
// The least widths of the state, county and system lists.
constexpr int kStateListWidthPx = 180;
constexpr int kCountyListWidthPx = 180;
constexpr int kSystemListWidthPx = 260;
// The county's position beside the ZIP code's place: captions and the room for a value.
constexpr const char* kCountyCaptions[] = {"Lat:", "Lon:", "Range:"};
constexpr int kPositionWidthPx = 60;
// "Starting at channel:" holds at most three characters.
constexpr int kStartTextLength = 3;

// The stored geometry is in twips, Qt's in pixels. Going back, px() drops any remainder, so a
// value made by twips() returns exactly, while one that is no multiple of kTwipsPerPixel loses its
// fraction of a pixel.
int twips(int px) { return px * kTwipsPerPixel; }
int px(int twips) { return twips / kTwipsPerPixel; }

// Refills a list when its entries changed and shows the chosen one, raising no signal.
void fill_choices(QComboBox* box, const QList<ChoiceEntry>& entries, int chosen) {
    // The show methods call this on each repaint. Comparing text and data first leaves an
    // unchanged list alone, and the blocker keeps both the refill and the new index from reaching
    // slots as if the user had chosen something.
    const QSignalBlocker block(box);
    bool same = box->count() == entries.size();
    for (int i = 0; same && i < entries.size(); ++i)
        same = box->itemText(i) == entries[i].text && box->itemData(i).toInt() == entries[i].data;
    if (!same) {
        box->clear();
        for (const ChoiceEntry& e : entries)
            box->addItem(e.text, e.data);
    }
    // A choice past the end shows nothing: with three entries, 2 shows the last one and 3 becomes
    // -1. A chosen of -1 passes through and also shows nothing.
    box->setCurrentIndex(chosen < box->count() ? chosen : -1);
}

// A list's background: white once filled, the window's colour when disabled.
void paint_list(QComboBox* box, bool enabled, bool white) {
    box->setEnabled(enabled);
    box->setStyleSheet(white && enabled ? QStringLiteral("QComboBox { background: white; }")
                                        : QString());
}

// An option tab's page scrolls when it is taller than the tab; the data and list tabs follow
// the tab's size themselves.
QWidget* scrolled(QWidget* page, ImportTab tab) {
    if (tab == ImportTab::Data || tab == ImportTab::Conv || tab == ImportTab::Trunk) return page;
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The scroll area becomes the page's parent and owner in place of the tab control. Searches by
    // object name still find the boxes on it, because findChild and findChildren look through all
    // levels below the window.
    area->setWidget(page);
    return area;
}

} // namespace

// There is one window at a time. While it is open, a further call only brings it to the front: doc
// and parent are then ignored, and the window stays with the document it was built for.
QWidget* show_rr_import(QWidget* parent, Document& doc) {
    if (!g_window) {
        g_window = new ImportWindow(doc, parent);
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        const ImportSettings& v = g_window->values();
        place_where_left(g_window, parent, {v.left_stored, v.top_stored});
    }
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

ImportWindow* rr_import_window() { return g_window; }

// The order of the steps matters: program state gets its defaults, then settings_ and layout_ are
// made, then build() reads them, and apply_layout shows or hides what was built. The messages
// about undefined values only inform; construction goes on after each of them.
ImportWindow::ImportWindow(Document& doc, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc) {
    setObjectName(QStringLiteral("FrmImportRR"));
    setWindowTitle(QStringLiteral("RadioReference Import"));
    ProgramState& st = state();
    const qint16 model2 = model_profile().modelnumber2;
    if (model2 == 0) prompter().message(QStringLiteral("Please define modelnumber2."));
    if (st.modelnumber == 0 && model2 != 1500)
        prompter().message(QStringLiteral("Please define modelnumber."));
    // These defaults go into the shared program state and not just into this window. The edition
    // name has to be settled before prepare_folders, which names a folder after it.
    if (st.alpha_len == 0) st.alpha_len = 16;
    if (st.edition_name.isEmpty()) st.edition_name = edition_for_model2(model2);
    if (st.edition_name.isEmpty())
        prompter().message(QStringLiteral("Please define software name."));

    // Without a primary screen a 1920 by 1080 one is assumed, so load_import_settings has a size
    // to work with in either case.
    QSize screen_twips(twips(1920), twips(1080));
    if (QScreen* s = QGuiApplication::primaryScreen())
        screen_twips =
            QSize(twips(s->availableGeometry().width()), twips(s->availableGeometry().height()));
    settings_ = load_import_settings(screen_twips, st.modelnumber);
    // Has to come before the loop below, which takes one tag name for each entry of
    // rr_service_tags.
    fill_rr_service_tags();
    fill_rr_trunk_types();

    prepare_folders();

    QStringList banks;
    for (const QString& name : doc_.bank_names)
        banks << name;
    QStringList tags;
    for (int id = 0; id < rr_tables().rr_service_tags.size(); ++id)
        tags << service_tag_name(id);
    // build() depends on this result: the alert page takes alert_tags from it, the untagged frame
    // its two lists, and Combo1 its list_choices. The visibility flags in it are applied later by
    // apply_layout.
    layout_ = import_layout(st.modelnumber, model2, st.num_banks, banks, tags);

    build();
    const QRect& g = settings_.geometry;
    // never narrower than the designed minimum, nor than what the rows need
    tabs_->setMinimumWidth(px(kMinWindowWidth - kTabMarginTwips));
    setGeometry(px(g.left()), px(g.top()), px(g.width()), px(g.height()));
    // The log-in boxes are not filled by build(). They get their text from the session in
    // show_session, so the stored account has to be put here first.
    session_.user_text = settings_.user;
    session_.password_text = settings_.password;
    session_.country = settings_.country;
    ResetControls();
    is_loaded_ = true;
    apply_layout();
    if (layout_.not_defined) prompter().message(QLatin1String(kNotDefinedMessage));
    debug_box_->setVisible(settings_.debug);
    if (settings_.debug) prompter().message(QStringLiteral("Warning running debug mode!"));
    // Must follow apply_layout, which fills the bank list and leaves nothing chosen. A stored name
    // that is no longer in the list gives -1 from findText, and nothing is chosen then either.
    if (st.modelnumber == 0 && !settings_.default_scanlist.isEmpty())
        bank_list_->setCurrentIndex(bank_list_->findText(settings_.default_scanlist));
    // A stored country that is not in the table falls back to the first entry.
    const int c = country_index(settings_.country);
    country_->setCurrentIndex(c < 0 ? 0 : c);

    // Connected only now, when all controls exist and hold their start values. What changed
    // earlier was not painted, which is why show_session() is called once directly below.
    connect(&session_, &ImportSession::changed, this, &ImportWindow::show_session);
    connect(&browser_, &ImportBrowser::changed, this, &ImportWindow::show_browser);
    connect(&session_, &ImportSession::busy_changed, this, &ImportWindow::show_session);
    // Override cursors form a stack, so each true has to be followed by exactly one false. A
    // missing one would leave the wait cursor over the whole program, not just over this window.
    connect(&session_, &ImportSession::busy_changed, this, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    show_session();
    // What the close would store once the window has shown and settled is its start: the
    // close writes only what changed since, and changes the keychain only where the user
    // changed the log-in boxes. The automatic log-in counts from then.
    hold_once_settled(*this, settings_writes_);
    when_settled(*this, [this] {
        login_start_.hold(user_->text(), password_->text());
        session_.arm_auto_login();
    });
}

// A window deleted without having been closed never reaches closeEvent, so the session is stopped
// here as well. After an ordinary close this is a second stop.
ImportWindow::~ImportWindow() { session_.stop(); }

void ImportWindow::prepare_folders() {
    // (as the program's work folders: the home folder where the desktop's has not been made)
    const QString app_data = special_folder_or_home(kFolderAppData);
    // Set before the early return, so the documents folder is known even where there is no place
    // for application data.
    documents_folder = get_special_folder(kFolderDocuments);
    if (app_data.isEmpty()) return; // no place for the service description
    const QString base = QDir(app_data).filePath(QStringLiteral("qurelsoap"));
    // mkpath also succeeds when the folder already exists, so only a real failure is logged. The
    // method goes on after it, and the second mkpath tries the whole path again.
    if (!QDir().mkpath(base)) {
        soap_log(QStringLiteral("ERROR CREATING FOLDER1"), false);
        soap_log(QStringLiteral("ERROR CREATING FOLDER1") + app_data, false);
    }
    const QString folder = QDir(base).filePath(state().edition_name);
    if (!QDir().mkpath(folder)) soap_log(QStringLiteral("ERROR CREATING FOLDER2"), false);
    ws().wsdl_folder = folder;
}

QCheckBox* ImportWindow::setting_box(QWidget* page, const QString& caption, const QString& name) {
    // Binds a tick box to settings_.checks[name]. The object name has to be that same key, because
    // show_filters finds the entry for a box by its object name.
    auto* c = new QCheckBox(caption, page);
    c->setObjectName(name);
    // Set before the signal is connected, and it has to be: the handler calls show_filters, which
    // reads filter_labels_, and build() fills that list only after the tab pages are made.
    c->setChecked(settings_.check(name) == 1);
    connect(c, &QCheckBox::stateChanged, this, [this, name](int s) {
        // Qt and the settings number the states differently. Qt has 0 for unticked, 1 for partly
        // and 2 for ticked; the settings keep 0, 1 for ticked and 2 for partly. So Qt's 2 is
        // stored as 1 and Qt's 1 as 2.
        settings_.checks[name] = s == Qt::Checked ? 1 : s ? 2 : 0;
        show_filters();
    });
    return c;
}

void ImportWindow::add_scan_list_page(QWidget* page) {
    auto* l = new QGridLayout(page);
    QList<QCheckBox*> boxes;
    for (int i = 0; i < kUserScanLists; ++i) {
        QCheckBox* c =
            setting_box(page, QString::number(i + 1), setting_name("userscanlist", i + 1));
        // Changes the object name only; the handler made in setting_box has captured the
        // userscanlist name and goes on writing there. Note the two counts: the box with index 0
        // shows "1" and is stored under number 1, but its object name carries 0.
        c->setObjectName(setting_name("Check1_", i));
        // The value is stored before the caption is made anew, because show_scan_lists reads the
        // ticks from settings_ and not from the boxes.
        connect(c, &QCheckBox::toggled, this, [this, i](bool on) {
            settings_.checks[setting_name("userscanlist", i + 1)] = on;
            show_scan_lists();
        });
        // Ten boxes to a row: i = 12, the box captioned 13, stands in row 1, column 2.
        l->addWidget(c, i / kScanListsPerRow, i % kScanListsPerRow);
        boxes << c;
    }
    auto* on = new QPushButton(QStringLiteral("On"), page);
    on->setObjectName(QStringLiteral("Command5"));
    auto* off = new QPushButton(QStringLiteral("Off"), page);
    off->setObjectName(QStringLiteral("Command28"));
    // Each lambda holds its own copy of the list of boxes, which is complete by now. setChecked
    // raises a signal only where a box really changes, so boxes already in the wanted state cause
    // no work.
    for (auto [button, ticked] : {std::pair{on, true}, std::pair{off, false}})
        connect(button, &QPushButton::clicked, this, [boxes, ticked] {
            for (QCheckBox* c : boxes)
                c->setChecked(ticked);
        });
    const int row = kUserScanLists / kScanListsPerRow;
    l->addWidget(on, row, 0, 1, 2);
    l->addWidget(off, row, 2, 1, 2);
    for (int i = 0; i < kScanListOptions; ++i) {
        auto* o = new QRadioButton(QLatin1String(kScanListOptionCaptions[i]), page);
        o->setObjectName(setting_name("option2_", i));
        // Buttons with the same parent exclude one another, so a choice raises toggled twice:
        // false from the button left and true from the one chosen. Both handlers write, which
        // keeps at most one entry of scanlist_option true after a click.
        o->setChecked(settings_.scanlist_option[std::size_t(i)]);
        connect(o, &QRadioButton::toggled, this,
                [this, i](bool on) { settings_.scanlist_option[std::size_t(i)] = on; });
        l->addWidget(o, row + 1 + i, 0, 1, kScanListsPerRow);
    }
    l->addWidget(setting_box(page, QStringLiteral("Rename Scanlists"), QStringLiteral("renslc")),
                 row + 1 + kScanListOptions, 0, 1, kScanListsPerRow);
    scan_list_label_ = new QLabel(scan_list_text, page);
    scan_list_label_->setObjectName(QStringLiteral("Label5"));
    l->addWidget(scan_list_label_, row + 2 + kScanListOptions, 0, 1, kScanListsPerRow);
    l->setRowStretch(row + 3 + kScanListOptions, 1);
    // stored ticks read at opening count as clicks
    for (int i = 0; i < kUserScanLists; ++i)
        if (settings_.check(setting_name("userscanlist", i + 1)) == 1) show_scan_lists();
}

void ImportWindow::show_scan_lists() {
    std::array<bool, kUserScanLists> ticked{};
    for (int i = 0; i < kUserScanLists; ++i)
        ticked[std::size_t(i)] = settings_.check(setting_name("userscanlist", i + 1)) == 1;
    // The text is kept as well as shown, because boxes_into hands scan_list_text to the import as
    // its scan list caption.
    scan_list_text = scan_list_caption(ticked);
    scan_list_label_->setText(scan_list_text);
}

void ImportWindow::add_alert_page(QWidget* page) {
    auto* l = new QGridLayout(page);
    for (int i = 0; i < kAlertRows; ++i) {
        const auto row = std::size_t(i);
        l->addWidget(setting_box(page, QString::number(i + 1), setting_name("ledenabled", i)), i,
                     0);
        // Describes one of the three lists in an alert row. A null field means the entries come
        // from layout_.alert_tags; otherwise fill_combo fills the list from the named field.
        struct Column {
            const char* name;
            std::array<QString, kAlertRows>& values;
            const char* field;
        };
        const Column columns[] = {{"Combo3_", settings_.led_tag, nullptr},
                                  {"Combo4_", settings_.led_color, "Alert Light"},
                                  {"Combo5_", settings_.led_pattern, "Alert Pattern"}};
        for (int k = 0; k < 3; ++k) {
            const Column& col = columns[k];
            auto* box = new QComboBox(page);
            box->setObjectName(setting_name(col.name, i));
            if (col.field)
                fill_combo(box, QLatin1String(col.field), kAlertFirstItem);
            else
                box->addItems(layout_.alert_tags);
            // Done before connecting. A stored text missing from the entries shows as no choice,
            // while settings_ keeps it until the user picks another one.
            box->setCurrentIndex(box->findText(col.values[row]));
            // The lambda must not capture col, which refers to a local array that is gone when
            // this method returns. The pointer leads to the array inside settings_, which lives as
            // long as the window.
            std::array<QString, kAlertRows>* values = &col.values;
            connect(box, &QComboBox::currentTextChanged, this,
                    [values, row](const QString& t) { (*values)[row] = t; });
            l->addWidget(box, i, k + 1);
        }
    }
    for (int k = 1; k <= 3; ++k)
        l->setColumnStretch(k, 1);
}

QWidget* ImportWindow::build_untagged_frame() {
    auto* frame = new QGroupBox(QStringLiteral("Untagged Data:"), this);
    frame->setObjectName(QStringLiteral("Frame6"));
    auto* l = new QHBoxLayout(frame);
    const QList<ChoiceEntry>* entries[] = {&layout_.untagged_conv, &layout_.untagged_trunk};
    QString* values[] = {&settings_.untag_conv, &settings_.untag_trunk};
    const char* captions[] = {"Conv.:", "Talkgroup"};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QComboBox(frame);
        untagged_lists_[std::size_t(i)] = box;
        box->setObjectName(setting_name("Combo2_", i));
        for (const ChoiceEntry& e : *entries[i])
            box->addItem(e.text, e.data);
        box->setCurrentIndex(box->findText(*values[i]));
        // Some entry is shown whenever there are any, and boxes_into takes the tag from the entry
        // shown. The signal is connected only afterwards, so falling back to the first entry
        // leaves the stored text as it was until the user chooses.
        if (box->currentIndex() < 0 && box->count() > 0) box->setCurrentIndex(0);
        QString* value = values[i];
        connect(box, &QComboBox::currentTextChanged, this,
                [value](const QString& t) { *value = t; });
        l->addWidget(new QLabel(QLatin1String(captions[i]), frame));
        l->addWidget(box);
    }
    return frame;
}

void ImportWindow::open_page(const QUrl& url) {
    if (url.isValid() && !url.isEmpty()) open_url_or_say(url.toString());
}

void ImportWindow::open_county_page(PageForm form) {
    // With no county chosen the page is asked for with the number 0.
    open_page(county_page(county_->currentIndex() < 0 ? 0 : county_->currentData().toInt(), form));
}

void ImportWindow::open_system_page(PageForm form) {
    const int view = browser_.selected_view;
    // Without a view or a system there is no page to open, and the click does nothing.
    if (view < 0 || system_->currentIndex() < 0) return;
    open_page(system_page(ViewKind(view), system_->currentData().toInt(),
                          county_->currentIndex() <= 0, form));
}

void ImportWindow::delete_wsdl_file() {
    const QString file = QDir(ws().wsdl_folder).filePath(QStringLiteral("RR_Soap.wsdl"));
    prompter().message(QStringLiteral("deleting wsdl: ") + file);
    if (!QFile::exists(file))
        prompter().message(QStringLiteral("file not found"));
    else
        QFile::remove(file);
}

// The captions: a double-click clears the account boxes or opens the county's or system's
// page; a right-click shows the debug box.
bool ImportWindow::caption_event(QObject* watched, QEvent* event) {
    // The answer tells eventFilter whether the event is used up. False lets it go on to the
    // filter's other checks and in the end to the label, which is how a plain left press on a
    // caption still reaches the window and can start a drag.
    const auto at = std::find(captions_.begin(), captions_.end(), watched);
    if (at == captions_.end() || !*at) return false;
    const auto index = std::distance(captions_.begin(), at);
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        debug_box_->show();
        return true;
    }
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    if (index == kCaptionUser || index == kCaptionPassword) {
        // a running call may yet need the password to mask what the service echoes
        if (session_.call_running()) return true;
        if (prompter().ask(QStringLiteral("Clear data"), QString(), Prompter::Buttons::YesNo) ==
            Prompter::Answer::Yes) {
            // every copy first: a close during the keychain's waits writes nothing back
            const QString stored_user = std::exchange(settings_.user, QString());
            // stored_user was taken out before this, because clear_account further down needs the
            // old name and settings_.user is already empty by then.
            settings_.password.clear();
            settings_change([] { save_rr_setting(QStringLiteral("user"), QString()); });
            session_.clear_account(stored_user); // the frequency search lets go of it too
        }
    } else if (index == kCaptionCounty) {
        open_county_page(PageForm::Modules);
    } else if (index == kCaptionSystem) {
        open_system_page(PageForm::Modules);
    }
    // Double-clicks on captions end here, including those that opened nothing. They do not reach
    // mouseDoubleClickEvent and so do not restart the keep-alive timer.
    return true;
}

// Makes the controls that the show methods later use without checking for null. No signal of
// session_ or browser_ may be connected to them before this has run to its end.
void ImportWindow::build() {
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("&File"));
    QAction* load = file->addAction(QStringLiteral("&Load XML File"));
    load->setObjectName(QStringLiteral("LoadMenuItem"));
    connect(load, &QAction::triggered, this, [] { load_xml_file(); });
    QAction* save = file->addAction(QStringLiteral("&Save XML File"));
    save->setObjectName(QStringLiteral("SaveMenuItem"));
    connect(save, &QAction::triggered, this, [] { save_xml_file(); });
    QAction* view = file->addAction(QStringLiteral("Vie&w XML File"));
    view->setObjectName(QStringLiteral("ViewMenuItem"));
    view->setCheckable(true);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* settings = menu->addMenu(QStringLiteral("&Settings"));
    QAction* location = settings->addAction(QStringLiteral("Database Address"));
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
    auto* expiry_caption = new QLabel(QStringLiteral("Subscription expires on:"), this);
    expiry_caption->setObjectName(QStringLiteral("Label1_17"));
    expiry_ = new QLabel(this);
    expiry_->setObjectName(QStringLiteral("Label2_12"));
    expiry_->setToolTip(QStringLiteral("Expiration Date"));
    captions_[kCaptionUser] = new QLabel(QStringLiteral("UserName:"), this);
    captions_[kCaptionPassword] = new QLabel(QStringLiteral("PassWord:"), this);
    login->addWidget(captions_[kCaptionUser]);
    login->addWidget(user_);
    login->addWidget(captions_[kCaptionPassword]);
    login->addWidget(password_);
    login->addWidget(new QLabel(QStringLiteral("ZipCode:"), this));
    login->addWidget(zip_);
    login->addWidget(connect_);
    login->addWidget(expiry_caption);
    login->addWidget(expiry_, 1);
    debug_box_ = new QCheckBox(QStringLiteral("debug"), this);
    debug_box_->setObjectName(QStringLiteral("Check10"));
    debug_box_->setChecked(settings_.debug);
    debug_box_->hide();
    // The filter gives this box a second use: a right press on it goes to delete_wsdl_file instead
    // of ticking it. The box stays hidden until debug mode is stored or a caption is
    // right-clicked.
    debug_box_->installEventFilter(this);
    login->addWidget(debug_box_);
    connect(debug_box_, &QCheckBox::clicked, this, [this](bool on) {
        settings_.debug = on;
        if (!on) soap_log(QString(), true);
    });
    main->addLayout(login);
    // textEdited comes from the user's typing only, not from setText. When show_session writes the
    // session's text into the box, nothing is therefore written back into the session.
    connect(user_, &QLineEdit::textEdited, this,
            [this](const QString& t) { session_.user_text = t; });
    // Here textChanged is right, since the tool tip must also follow texts set by the program. The
    // text "abc" gives the tip "abc #:3".
    connect(user_, &QLineEdit::textChanged, this, [this](const QString& t) {
        user_->setToolTip(t + QStringLiteral(" #:") + QString::number(t.size()));
    });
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
    state_->setMinimumWidth(kStateListWidthPx);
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
    // Must come after the account row and the view buttons. It names all captions made so far and
    // puts the event filter on them, and it connects state_, zip_ and type_opt_.
    build_browser_row(main);
    // activated is raised by the user's choice only, so the setCurrentIndex calls in show_session
    // and the constructor do not count as choosing a country.
    connect(country_, &QComboBox::activated, this,
            [this](int i) { session_.choose_country(country_->itemData(i).toInt()); });

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    auto add_checks = [this](QWidget* page, const auto& boxes) {
        auto* l = new QVBoxLayout(page);
        for (const auto& b : boxes)
            l->addWidget(setting_box(page, QLatin1String(b[0]), QLatin1String(b[1])));
        l->addStretch();
    };
    // Each ImportTab value gets a page, even one the layout hides, so that the tab's index equals
    // the enum's value. apply_layout relies on this when it shows or hides tab t; skipping a page
    // would shift the ones after it.
    for (int t = 0; t < kImportTabCount; ++t) {
        auto* page = new QWidget(tabs_);
        const ImportTab tab = ImportTab(t);
        if (tab == ImportTab::Data) {
            auto* l = new QVBoxLayout(page);
            l->addWidget(build_data_page(page));
        } else if (tab == ImportTab::Conv || tab == ImportTab::Trunk) {
            auto* l = new QVBoxLayout(page);
            for (const ListPlace& p : kListPlaces)
                if (p.tab == tab)
                    l->addWidget(make_list_view(browser_.list(p.list), int(p.list),
                                                QLatin1String(p.name), page));
        } else if (tab == ImportTab::AlphaTags) {
            add_checks(page, kAlphaTagBoxes);
        } else if (tab == ImportTab::TrunkOptions) {
            add_checks(page, kTrunkBoxes);
        } else if (tab == ImportTab::TgFilters) {
            build_talkgroup_filter_page(page);
        } else if (tab == ImportTab::ServiceTags) {
            build_service_tag_page(page);
        } else if (tab == ImportTab::ScanLists) {
            add_scan_list_page(page);
        } else if (tab == ImportTab::LedColors) {
            add_alert_page(page);
        }
        tabs_->addTab(scrolled(page, tab), QLatin1String(import_tab_caption(tab)));
    }
    main->addWidget(tabs_, 1);

    auto* target = new QHBoxLayout;
    frame5_ = new BankNameFrame(this);
    // The name is kept in browser_ as it is typed, because show_browser puts browser_.name_text
    // back into the box whenever the two differ.
    connect(frame5_->name_box(), &QLineEdit::textEdited, this,
            [this](const QString& t) { browser_.name_text = t; });
    bank_row_ = new QWidget(this);
    auto* bl = new QHBoxLayout(bank_row_);
    bl->setContentsMargins(0, 0, 0, 0);
    bank_list_ = new QComboBox(bank_row_);
    bank_list_->setObjectName(QStringLiteral("Combo7"));
    bank_list_->setSizeAdjustPolicy(QComboBox::AdjustToContents); // its entries whole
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
    untagged_frame_ = build_untagged_frame();
    target->addWidget(untagged_frame_);
    channel_row_ = new QWidget(this);
    channel_row_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    auto* cl = new QHBoxLayout(channel_row_);
    cl->setContentsMargins(0, 0, 0, 0);
    start_box_ = new QLineEdit(channel_row_);
    start_box_->setObjectName(QStringLiteral("Text9"));
    start_box_->setMaximumWidth(60);
    start_box_->setMaxLength(kStartTextLength);
    cl->addWidget(new QLabel(QStringLiteral("Starting at channel:"), channel_row_));
    cl->addWidget(start_box_);
    target->addWidget(channel_row_);
    find_free_qkey_ = new QPushButton(QStringLiteral("Find Free Qkey"), this);
    find_free_qkey_->setObjectName(QStringLiteral("Command24"));
    find_free_qkey_->hide();
    connect(find_free_qkey_, &QPushButton::clicked, this, [this] {
        const int key = find_free_qkey(qkey_table);
        // The key is looked up by its text, since its position in the list need not equal its
        // number. A negative result changes nothing.
        if (key >= 0) quick_keys_->setCurrentIndex(quick_keys_->findText(QString::number(key)));
    });
    target->addWidget(find_free_qkey_);
    target->addStretch();
    import_ = new QPushButton(QStringLiteral("Import"), this);
    import_->setObjectName(QStringLiteral("Command2"));
    // Starts disabled; show_browser enables it once nothing is running and there is something to
    // import or a list of states.
    import_->setEnabled(false);
    connect(import_, &QPushButton::clicked, this, &ImportWindow::import_clicked);
    target->addWidget(import_);
    main->addLayout(target);

    auto* status = new QHBoxLayout;
    auto* progress = new QProgressBar(this);
    progress_ = progress;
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
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelCallBtn"));
    cancel_->setToolTip(QStringLiteral("Stop waiting for the web service (Esc)"));
    cancel_->hide();
    // There is no clicked connection for this button here: being marked as a way out is what lets
    // its click through during a wait and makes it break off the call.
    make_way_out_button(cancel_);
    status->addWidget(progress);
    status->addWidget(cancel_);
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
    service->setToolTip(QStringLiteral("Service Tag Filter Status"));
    // The service label must come last. show_filters takes the labels 0 to kTalkgroupKinds - 1 for
    // the talkgroup kinds and the one at kTalkgroupKinds for the service tags.
    filter_labels_ << service;
    status->addWidget(service);
    main->addLayout(status);

    auto* list_choice = new QComboBox(this);
    list_choice->setObjectName(QStringLiteral("Combo1"));
    list_choice->addItems(layout_.list_choices);
    // Goes in front of the stretch that stands before the Import button. Import is item 7 and the
    // stretch item 6, so the list becomes item 6 and stays with the group on the left.
    target->insertWidget(target->indexOf(import_) - 1, list_choice);
    // Connected after the entries were added, so the first entry becoming current on its own does
    // not set list_offset; only a later change does.
    connect(list_choice, &QComboBox::currentIndexChanged, this,
            [this](int i) { list_offset = list_offset_for(i); });
}

// Makes the listing anew under the filter of the page whose button was pressed. Talkgroup kinds
// matter only in the trunk view. The service filter lists the conventional view again and hands
// any other chosen view to apply_service_filter; with no view chosen nothing is listed.
void ImportWindow::apply_filter(bool service_tags) {
    show_filters();
    // The label's colour doubles as the test: red stops the filter here with a request to tick a
    // tag, before anything is listed.
    if (service_tags && service_label_colour(settings_) == kFilterRed) {
        prompter().message(QStringLiteral("Please select at least one service tag."));
        return;
    }
    const int view = browser_.selected_view;
    if (!service_tags) {
        if (view == int(ViewKind::TrunkSystems)) browser_.ShowCountyTrs();
    } else if (view == int(ViewKind::Conventional)) {
        browser_.ShowConv();
    } else if (view >= 0) {
        browser_.apply_service_filter();
    }
}

// Carries settings_ to the boxes, for changes made there directly such as "All On", and repaints
// the status labels. Setting a box runs its handler, which calls this method again. The handler
// stores the 0 or 1 just shown, so the nested call finds that box settled and the calls come to an
// end.
void ImportWindow::show_filters() {
    for (QCheckBox* c : findChildren<QCheckBox*>()) {
        const auto it = settings_.checks.find(c->objectName());
        if (it != settings_.checks.end() && c->checkState() != Qt::CheckState(it->second))
            c->setCheckState(it->second == 1 ? Qt::Checked
                             : it->second    ? Qt::PartiallyChecked
                                             : Qt::Unchecked);
    }
    // The colour is written as six hexadecimal digits filled up with zeros, as a style sheet
    // needs: 255 becomes #0000ff. The plain number is kept on the label as a property.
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
    frame5_->setTitle(layout_.target_caption);
    frame5_->setVisible(layout_.target_frame);
    bank_row_->setVisible(layout_.bank_row);
    quick_key_row_->setVisible(layout_.quick_key_row);
    untagged_frame_->setVisible(layout_.untagged_frame);
    channel_row_->setVisible(layout_.channel_row);
    find_free_qkey_->setVisible(layout_.find_free_qkey);
    if (auto* gps = findChild<QCheckBox*>(QStringLiteral("imp_gps_site")))
        gps->setVisible(layout_.gps_option);
    // With -1 nothing is chosen at first, so a bank is current only after the stored default has
    // been applied or the user has picked one.
    fill_bank_list(layout_.bank_list, -1);
    quick_keys_->clear();
    quick_keys_->addItems(layout_.quick_keys);
    quick_keys_->setCurrentIndex(0);
}

void ImportWindow::show_session() {
    // The keychain step at the end of closeEvent runs the event loop, so changes can still arrive
    // after the settings were collected. They no longer touch the controls.
    if (closed_) return;
    // Compared first because setText puts the cursor at the end, which would disturb someone
    // typing in the middle of the text.
    if (user_->text() != session_.user_text) user_->setText(session_.user_text);
    if (password_->text() != session_.password_text) password_->setText(session_.password_text);
    const bool calling = session_.call_running();
    // Connect depends on a running log-in only, whereas the country, state and view controls are
    // locked during any call.
    connect_->setEnabled(!session_.login_running());
    cancel_->setVisible(calling);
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
    // A session country missing from the table gives a negative index and leaves the list as it
    // is.
    if (c >= 0 && country_->currentIndex() != c) country_->setCurrentIndex(c);
    // a list filled anew shows its first entry
    if (browser_.state_index < 0 || browser_.state_index >= session_.states.size())
        browser_.state_index = session_.states.isEmpty() ? -1 : 0;
    fill_choices(state_, session_.states, browser_.state_index);
    show_browser();
}

void ImportWindow::ResetControls() {
    // While a group is exclusive, Qt does not let its ticked button be unticked. Exclusiveness is
    // lifted for the moment so that all four can be off, and then put back for the user's next
    // click.
    for (QRadioButton* b : type_opt_) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    browser_.tv1.clear();
    browser_.tv2.clear();
    browser_.clear_lists();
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

// geometry() leaves out the window frame, and so does setGeometry in the constructor. Storing the
// one and restoring the other therefore does not make the window grow from one opening to the
// next.
QRect ImportWindow::geometry_twips() const {
    const QRect g = geometry();
    return QRect(twips(g.left()), twips(g.top()), twips(g.width()), twips(g.height()));
}

// Gathers only what is not written while the user works. The tick boxes, the alert and untagged
// lists and the scan list options have already put their values into settings_ through their own
// handlers.
void ImportWindow::collect_settings() {
    settings_.user = user_->text();
    settings_.password = password_->text();
    settings_.country = country_->currentData().toInt();
    settings_.geometry = geometry_twips();
    settings_.default_scanlist = bank_list_->currentText();
}

void ImportWindow::closeEvent(QCloseEvent* event) {
    session_.stop(); // a closing window starts no more calls
    // during a wait the window closes once the wait, broken off if its own, has returned
    if (put_off_close(this, event)) return;
    if (!closed_) {
        // Set before anything is written. A second close arriving during the keychain's wait skips
        // this block, so the settings are collected and stored once.
        closed_ = true;
        is_loaded_ = false;
        collect_settings();
        settings_writes_.write();
        // One write of the file for all of them, before the keychain, whose wait runs the
        // event loop (and with it the settings' own write of what is pending).
        sync_settings();
        login_start_.keep(settings_.user, settings_.password);
    }
    QWidget::closeEvent(event);
}

void ImportWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The band is three tenths of the height, multiplied before dividing to keep precision in
    // whole numbers: 605 gives 181. Below it the window's own background remains.
    const int band = height() * 3 / 10;
    QLinearGradient gradient(0, 0, 0, band);
    gradient.setColorAt(0, QColor(kGradientTopRed, 255, 255));
    gradient.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(QRect(0, 0, width(), band), gradient);
}

// The window moves once the pointer has gone past the desktop's drag distance with the button
// held: the window manager takes the pointer from then on, so a click or a double-click on a
// caption must reach it before.
void ImportWindow::mousePressEvent(QMouseEvent* event) {
    // Only notes where the press began. Presses on labels arrive here too, since a label passes on
    // a press it does not use, so the window can be dragged by its captions.
    if (event->button() == Qt::LeftButton) drag_from_ = event->globalPosition().toPoint();
    QWidget::mousePressEvent(event);
}

void ImportWindow::mouseMoveEvent(QMouseEvent* event) {
    // There is no window handle before the native window exists, and nothing can be moved then.
    // The distance is the sum of the horizontal and vertical ways, so 6 across and 5 down count as
    // 11.
    if (drag_from_ && (event->buttons() & Qt::LeftButton) && windowHandle() &&
        (event->globalPosition().toPoint() - *drag_from_).manhattanLength() >=
            QApplication::startDragDistance()) {
        // Cleared before the move starts, so the moves that follow cannot start another one for
        // the same press.
        drag_from_.reset();
        start_system_move(*windowHandle());
    }
    QWidget::mouseMoveEvent(event);
}

void ImportWindow::mouseReleaseEvent(QMouseEvent* event) {
    drag_from_.reset();
    QWidget::mouseReleaseEvent(event);
}

void ImportWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // Starting a running timer begins its interval anew, so a double-click on the window puts off
    // the next keep-alive.
    session_.keep_alive_timer.start();
    QWidget::mouseDoubleClickEvent(event);
}

void ImportWindow::build_browser_row(QBoxLayout* main) {
    auto* row = new QHBoxLayout;
    county_ = new QComboBox(this);
    county_->setObjectName(QStringLiteral("CboCounty"));
    county_->setMinimumWidth(kCountyListWidthPx);
    county_->setEnabled(false);
    system_caption_ = new QLabel(QStringLiteral("Trunk Systems:"), this);
    system_caption_->setObjectName(QStringLiteral("Label1_6"));
    system_ = new QComboBox(this);
    system_->setObjectName(QStringLiteral("CboSystem"));
    system_->setMinimumWidth(kSystemListWidthPx);
    system_->setEnabled(false);
    captions_[kCaptionCounty] = new QLabel(QStringLiteral("County:"), this);
    captions_[kCaptionSystem] = system_caption_;
    // The index serves the object name only; which page the button opens is decided by the action
    // passed in.
    auto view_button = [this](int index, auto action) {
        auto* b = new QPushButton(QStringLiteral("View"), this);
        b->setObjectName(setting_name("Command7_", index));
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    row->addWidget(captions_[kCaptionCounty]);
    row->addWidget(county_);
    row->addWidget(view_button(3, [this] { open_county_page(PageForm::Database); }));
    row->addWidget(system_caption_);
    row->addWidget(system_, 1);
    row->addWidget(view_button(6, [this] { open_system_page(PageForm::Database); }));
    // captions_ has gaps where no caption was made. Those that exist get the window as their event
    // filter, and this is what makes caption_event hear their clicks.
    for (std::size_t i = 0; i < captions_.size(); ++i)
        if (captions_[i]) {
            captions_[i]->setObjectName(setting_name("Label1_", int(i)));
            captions_[i]->installEventFilter(this);
        }
    main->addLayout(row);
    // the county's position and the ZIP code's place share the row below the lists
    auto* zip_row = new QHBoxLayout;
    for (std::size_t i = 0; i < county_labels_.size(); ++i) {
        zip_row->addWidget(new QLabel(QLatin1String(kCountyCaptions[i]), this));
        county_labels_[i] = new QLabel(this);
        county_labels_[i]->setObjectName(QStringLiteral("Label10_%1").arg(i));
        county_labels_[i]->setMinimumWidth(kPositionWidthPx);
        zip_row->addWidget(county_labels_[i]);
    }
    zip_row->addSpacing(kPositionWidthPx);
    const char* zip_captions[] = {"Latitude:", "Longitude:", "City:"};
    const char* zip_tips[] = {"City's Latitude", "City's Longitude", "City Name"};
    for (std::size_t i = 0; i < zip_labels_.size(); ++i) {
        zip_row->addWidget(new QLabel(QLatin1String(zip_captions[i]), this));
        zip_labels_[i] = new QLabel(this);
        // The numbers go on from Label2_12, the expiry date's label: the three places here become
        // Label2_13 to Label2_15.
        zip_labels_[i]->setObjectName(QStringLiteral("Label2_%1").arg(13 + int(i)));
        zip_labels_[i]->setToolTip(QLatin1String(zip_tips[i]));
        zip_row->addWidget(zip_labels_[i]);
    }
    // The city label reacts to a press; eventFilter passes it to browser_.city_clicked().
    zip_labels_[2]->installEventFilter(this);
    zip_row->addStretch();
    main->addLayout(zip_row);
    zip_->setToolTip(QStringLiteral("United States ONLY!"));
    zip_->installEventFilter(this);

    connect(state_, &QComboBox::activated, this, [this](int i) { browser_.choose_state(i); });
    connect(county_, &QComboBox::activated, this, [this](int i) { browser_.choose_county(i); });
    connect(system_, &QComboBox::activated, this, [this](int i) { browser_.choose_system(i); });
    // clicked comes from the user alone. show_browser ticks and unticks the same buttons while
    // repainting, which raises toggled but not clicked, so a repaint does not choose a view again.
    for (int i = 0; i < type_opt_.size(); ++i)
        connect(type_opt_[i], &QRadioButton::clicked, this,
                [this, i](bool on) { browser_.choose_view(i, on); });
}

QWidget* ImportWindow::build_data_page(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* l = new QGridLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    tv1_view_ = make_tree_view(browser_.tv1, QStringLiteral("TV1"), page);
    l->addWidget(tv1_view_, 0, 0);
    // The second tree and both panels start hidden, and show_browser shows them by the view
    // chosen. They have grid columns of their own, so the first tree takes the width while they
    // are hidden.
    tv2_view_ = make_tree_view(browser_.tv2, QStringLiteral("tv2"), page);
    tv2_view_->hide();
    l->addWidget(tv2_view_, 0, 1);
    panel_ = new TrunkPanelView(page);
    panel_->setMaximumWidth(kPanelWidthPx);
    panel_->hide();
    l->addWidget(panel_, 0, 2);
    conv_panel_ = new ConvPanelView(page);
    conv_panel_->hide();
    // as small as what it shows, at the top: the tree keeps the page's width
    l->addWidget(conv_panel_, 0, 3, Qt::AlignTop);
    l->addWidget(build_tree_buttons(page, true), 1, 0);
    // the lower tree's strip may reach under the panel beside it
    l->addWidget(build_tree_buttons(page, false), 1, 1, 1, 2);
    return page;
}

// The buttons under a tree: tick, clear, expand and collapse every node; the lower tree's
// strip also holds the tick count.
QWidget* ImportWindow::build_tree_buttons(QWidget* parent, bool upper) {
    struct TreeButton {
        // Part of the button's object name. The upper strip has 0, 1, 4 and 5 and the lower one 2,
        // 3, 6 and 7, so the numbers do not follow the order on screen.
        int index;
        const char* caption;
        bool upper;
        enum {
            Tick,
            Clear,
            Expand,
            Collapse
        } action;
    };
    static constexpr TreeButton kButtons[] = {
        {0, "Select All", true, TreeButton::Tick},  {1, "Unselect All", true, TreeButton::Clear},
        {4, "Expand", true, TreeButton::Expand},    {5, "Collapse", true, TreeButton::Collapse},
        {2, "Select All", false, TreeButton::Tick}, {3, "Unselect All", false, TreeButton::Clear},
        {6, "Exp.", false, TreeButton::Expand},     {7, "Coll.", false, TreeButton::Collapse}};
    auto* strip = new QWidget(parent);
    strip->setObjectName(setting_name("Picture5_", upper ? 0 : 1));
    auto* l = new QHBoxLayout(strip);
    l->setContentsMargins(0, 0, 0, 0);
    for (const TreeButton& t : kButtons) {
        if (t.upper != upper) continue;
        auto* b = new QPushButton(QLatin1String(t.caption), strip);
        b->setObjectName(setting_name("Command1_", t.index));
        // Takes the row by value, since t is only a loop reference. The tree and its view are
        // looked up when the button is clicked, so the strip may be built before the view pointers
        // matter.
        connect(b, &QPushButton::clicked, this, [this, t] {
            TreeModel& tree = t.upper ? browser_.tv1 : browser_.tv2;
            QTreeView* view = t.upper ? tv1_view_ : tv2_view_;
            if (t.action == TreeButton::Tick || t.action == TreeButton::Clear)
                browser_.check_all(tree, t.action == TreeButton::Tick);
            else if (t.action == TreeButton::Expand)
                tree_expand_all(*view);
            else
                tree_collapse_all(*view);
            browser_.restart_recount();
        });
        l->addWidget(b);
        // Only the lower strip's buttons are remembered: show_browser hides them with the lower
        // tree, while those of the upper strip stay visible in all views.
        if (!upper) tv2_buttons_ << b;
    }
    if (!upper) {
        // Exists only once the lower strip has been built. show_browser writes to it without a
        // check, so build_data_page must make both strips.
        tick_count_ = new QLabel(strip);
        tick_count_->setObjectName(QStringLiteral("Label3"));
        l->addWidget(tick_count_);
    }
    l->addStretch();
    return strip;
}

// Repaints all controls that show browser_ state and may be called at any time after build(). It
// takes nothing from the controls, so whatever a user edits must already be in browser_ or
// session_, or the next repaint replaces it.
void ImportWindow::show_browser() {
    if (closed_) return;
    const ImportBrowser& b = browser_;
    // no choice while a call or a listing runs: it would change the records being read
    const bool idle = !session_.call_running() && !b.listing();
    fill_choices(state_, session_.states, b.state_index);
    fill_choices(county_, b.counties, b.county_index);
    paint_list(county_, idle && b.county_enabled && !b.counties.isEmpty(), true);
    fill_choices(system_, b.systems, b.system_index);
    paint_list(system_, idle && b.system_enabled, b.system_white);
    system_caption_->setText(b.system_caption.isEmpty() ? QStringLiteral("Trunk Systems:")
                                                        : b.system_caption);
    for (int i = 0; i < type_opt_.size(); ++i) {
        QRadioButton* o = type_opt_[i];
        o->setEnabled(b.view_enabled[std::size_t(i)]);
        // As in ResetControls, a ticked button can be unticked only while it is not exclusive.
        // That is needed when selected_view is -1 and no button may stay ticked.
        o->setAutoExclusive(false);
        o->setChecked(b.selected_view == i);
        o->setAutoExclusive(true);
    }
    const bool trunk_view = b.selected_view == int(ViewKind::TrunkSystems);
    tv2_view_->setVisible(trunk_view);
    for (QPushButton* button : tv2_buttons_)
        button->setVisible(trunk_view);
    panel_->setVisible(trunk_view);
    // The views numbered after the trunk view share this panel; in the trunk view, and with no
    // view chosen, it is hidden.
    conv_panel_->setVisible(b.selected_view > int(ViewKind::TrunkSystems));
    conv_panel_->show_count(b.conv_selected_count);
    if (auto* lists = findChild<QComboBox*>(QStringLiteral("Combo1")))
        lists->setVisible(trunk_view && state().modelnumber == 96);
    for (std::size_t i = 0; i < county_labels_.size(); ++i)
        county_labels_[i]->setText(b.county_position[i]);
    for (std::size_t i = 0; i < zip_labels_.size(); ++i)
        zip_labels_[i]->setText(b.zip_labels[i]);
    if (zip_->text() != session_.zip_text) zip_->setText(session_.zip_text);
    tick_count_->setText(b.tick_count_text);
    if (frame5_->name_box()->text() != b.name_text) frame5_->name_box()->setText(b.name_text);
    // not while a listing fills the lists the import would read
    import_->setEnabled(idle && (b.import_enabled || !session_.states.isEmpty()));
    progress_->setValue(b.progress);
    for (int i = 0; i < svc_labels_.size(); ++i) {
        // Counter i belongs to the i-th box of the service tag page, so svc_count must have at
        // least as many entries as there are labels. Cyan or grey is decided by the counter
        // itself.
        const TagCounter& c = b.svc_count[std::size_t(i)];
        svc_labels_[i]->setText(c.caption());
        QPalette p = svc_labels_[i]->palette();
        p.setColor(QPalette::WindowText, c.cyan ? QColor(0, 0xFF, 0xFF) : QColor(0xC0, 0xC0, 0xC0));
        svc_labels_[i]->setPalette(p);
    }
    for (int i = 0; i < type_labels_.size(); ++i)
        type_labels_[i]->setText(QString::number(b.type_count[std::size_t(i)]));
    svc_total_->setText(QString::number(b.svc_total()));
    panel_->show_panel(b.panel);
}

// Returning true uses the event up. The captions are tried first, then a right press on the debug
// box and a press on the city, and whatever is left and not a key press in the ZIP box goes to the
// base class.
bool ImportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (caption_event(watched, event)) return true;
    if (watched == debug_box_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        delete_wsdl_file();
        return true;
    }
    if (watched == zip_labels_[2] && event->type() == QEvent::MouseButtonPress) {
        browser_.city_clicked();
        return true;
    }
    if (watched != zip_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The session gets the text before the search starts, so a repaint during it finds both
        // equal and does not put an older ZIP code back into the box.
        session_.zip_text = zip_->text();
        browser_.zip_entered(zip_->text());
        return true;
    }
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) return false;
    const QString text = key->text();
    // A key passes when this returns false. "7" is a digit and goes through; "a" is neither a
    // digit nor in kZipKeys, so true is returned and the box never sees it.
    const bool digit = text.size() == 1 && text[0].isDigit();
    return !digit &&
           std::find(std::begin(kZipKeys), std::end(kZipKeys), key->key()) == std::end(kZipKeys);
}

// Adds the state of the controls to in, which already holds the browser's records. Ticks are read
// from settings_, where the handlers keep them current, and the lists and text boxes are read
// directly.
void ImportWindow::boxes_into(ImportInput& in) const {
    auto ticked = [this](const QString& name) { return settings_.check(name) == 1; };
    in.bank = bank_list_->currentIndex();
    for (int i = 0; i < bank_list_->count(); ++i)
        in.bank_list << bank_list_->itemText(i);
    in.bank_base = layout_.bank_base;
    in.start_text = start_box_->text();
    in.remove_spaces = ticked(QStringLiteral("useroptc2"));
    // Differs from its neighbours: any value but 0 counts here, so a partly ticked box (2) is on
    // as well, while ticked() accepts 1 alone.
    in.short_tag = settings_.check(QStringLiteral("useroptc4")) != 0;
    in.upper_case = ticked(QStringLiteral("useroptc5"));
    in.tag_filters = ticked(QStringLiteral("useroptc1"));
    in.name_choice = frame5_->choice();
    in.name_text = frame5_->name_box()->text();
    in.custom_text = frame5_->custom_box()->text();
    in.tg_list_offset = list_offset;
    for (int i = 0; i < kControlChannelOptions; ++i)
        in.cc_options[std::size_t(i)] = ticked(QLatin1String(kTrunkBoxes[i][1]));
    for (int i = 0; i < kTalkgroupFilterBoxes; ++i)
        in.tg_filters[std::size_t(i)] = ticked(setting_name("tfilter", i));
    in.keep_short = ticked(QStringLiteral("useroptc3"));
    in.edacs_afs = ticked(QStringLiteral("useroptc6"));
    in.import_gps = ticked(QStringLiteral("imp_gps_site"));
    in.quick_key = quick_keys_->currentText();
    in.quick_key_item = quick_keys_->currentIndex();
    // the item data of the chosen entry is the tag id, 0 to leave untagged data untagged
    for (std::size_t i = 0; i < untagged_lists_.size(); ++i)
        in.untagged_tags[i] = untagged_lists_[i]->currentData().toInt();
    for (std::size_t i = 0; i < kAlertRows; ++i)
        in.led_rows << ImportLedRow{ticked(setting_name("ledenabled", int(i))),
                                    settings_.led_tag[i], settings_.led_color[i],
                                    settings_.led_pattern[i]};
    const auto& options = settings_.scanlist_option;
    const auto chosen = std::find(options.begin(), options.end(), true);
    // The position of the first true option is the choice, so the third one gives 2. With none
    // set, in keeps the value it came with.
    if (chosen != options.end()) in.scan_list_choice = ScanListChoice(chosen - options.begin());
    in.scan_list_caption = scan_list_text;
    in.rename_scanlists = ticked(QStringLiteral("renslc"));
}

// The list is never narrower than its longest entry: Qt keeps a combo box's smallest width from
// before its entries came, and gives it no more where the window is short of room.
void ImportWindow::fill_bank_list(const QStringList& entries, int current) {
    bank_list_->clear();
    bank_list_->addItems(entries);
    // Needed even for -1, because adding entries to an empty combo box makes the first one
    // current.
    bank_list_->setCurrentIndex(current);
    bank_list_->setMinimumWidth(bank_list_->sizeHint().width());
}

ImportInput ImportWindow::import_input() const {
    // The order counts: the browser's part creates the input and boxes_into then fills in the
    // fields that belong to the controls.
    ImportInput in = import_input_from(browser_);
    boxes_into(in);
    return in;
}

void ImportWindow::boxes_from(const ImportInput& in) {
    // An empty list means there is nothing to put back, and the bank list keeps its entries.
    if (!in.bank_list.isEmpty()) {
        const QSignalBlocker block(bank_list_);
        const int chosen = bank_list_->currentIndex();
        // The user's choice is kept by position while it still fits: with five entries, 4 stays
        // and 5 becomes -1.
        fill_bank_list(in.bank_list, chosen < in.bank_list.size() ? chosen : -1);
    }
    // Both places have to be set. With the box alone changed, the next show_browser would find it
    // different from browser_.name_text and bring the old name back.
    browser_.name_text = in.name_text;
    frame5_->name_box()->setText(in.name_text);
    frame5_->custom_box()->setText(in.custom_text);
    start_box_->setText(in.start_text);
}

void ImportWindow::import_clicked() {
    // The button is disabled in these cases as of the last repaint; this check asks at the moment
    // of the click, so an import does not read lists that are still being filled.
    if (session_.call_running() || browser_.listing()) return;
    ImportInput in = import_input();
    run_import_for(session_, doc_, in);
    // What the run leaves in the input is shown in the boxes afterwards: bank names, name texts
    // and the starting channel.
    boxes_from(in);
}

} // namespace qurel::rrimport
