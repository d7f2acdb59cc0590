/*
 * Builds and drives the one shared frequency search window. Construction fills the lookup tables,
 * builds the controls, connects the session and restores the stored choices before the session
 * starts. The two searches and the country lookup run inside calling_service, which admits one at
 * a time and shows a wait cursor and the Cancel button meanwhile. Status texts go through the
 * session, and show_session puts them on the label. Column widths are kept in twips in widths_,
 * apart from the header's pixels, until closing writes them together with the state choices.
 */
#include "rrsearch/widgets/search_window.h"

#include "core/desktop_open.h"
#include "core/key_filters.h"
#include "core/list_items.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/widgets/window_place.h"
#include "core/widgets/window_settled.h"
#include "rrimport/widgets/import_window.h"
#include "rrsearch/hit_cells.h"
#include "rrsearch/result_actions.h"
#include "rrsearch/tag_search.h"
#include "webservice/exchange_gate.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_settings_notifier.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace qurel::rrsearch {

namespace {

// The window deletes itself on close; the QPointer then turns null, which tells show_rr_search to
// build a new one.
QPointer<SearchWindow> g_window;
// Copied into the session when a window is constructed, so a later change does not reach a window
// already open.
double g_time_scale = 1.0;

// The client area in twips.
constexpr int kClientWidth = 14565;
constexpr int kClientHeight = 6615;
constexpr int kListWidth = 14205;

const QColor kSearchGreen(128, 255, 128);
const QColor kLoginCyan(128, 255, 255);
const QColor kPageGreen(0, 255, 0);

// A control's place inside its container, in twips.
struct Place {
    int left, top, width, height;
};

// Integer division drops the remainder, so a width turned to pixels and back can come out smaller
// than it was.
int px(int twips) { return twips / kTwipsPerPixel; }

void place(QWidget* w, const Place& p) {
    w->setGeometry(px(p.left), px(p.top), px(p.width), px(p.height));
}

void paint_button(QPushButton* b, const QColor& colour) {
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, colour);
    b->setPalette(pal);
    b->setAutoFillBackground(true);
}

// The object names let findChild reach controls that have no member, such as Option2_1 and
// LogInBtn.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}

// fill_state_combo's view of a drop-down list.
class ComboChoices final : public ChoiceList {
public:
    // The box is borrowed, not owned; the adapter lives just long enough for build_search_frame to
    // fill one list.
    explicit ComboChoices(QComboBox* box) : box_(box) {}
    void clear() override { box_->clear(); }
    void add(const QString& text, qint32 data) override { box_->addItem(text, data); }
    void set_enabled(bool enabled) override { box_->setEnabled(enabled); }

private:
    QComboBox* box_;
};

// The hidden and unreachable controls of the search frame, lying at or below its edge.
struct FrameExtra {
    const char* name;
    const char* caption;
    Place place;
    bool hidden;
    bool disabled;
};
// Option2_0 and Option2_1 are not marked hidden, but their tops of 840 and 1140 lie below the
// frame's height of 735, so the frame clips them away.
constexpr FrameExtra kExtraOptions[] = {
    {"Option2_0", "Search County", {480, 840, 2355, 195}, false, false},
    {"Option2_1", "Search State", {480, 1140, 2355, 195}, false, false},
    {"Option2_2", "Search Metro", {540, 1440, 2295, 195}, true, false},
    {"Option1_0", "County By Tag:", {11100, 600, 1455, 375}, true, false},
    {"Option1_1", "Agency By Tag:", {7860, 960, 1455, 375}, false, true},
};
constexpr const char* kViewCaptions[kViewButtons] = {"View County", "View System", "View Agency",
                                                     "View Callsign Info"};
constexpr const char* kStateBoxNames[] = {"CboState", "cbostate1", "cbostate2"};

} // namespace

QWidget* show_rr_search(QWidget* parent, Document& doc) {
    // A window already open keeps the document and parent it was built with; the arguments count
    // only when a new one is made.
    if (!g_window) {
        g_window = new SearchWindow(doc, parent);
        g_window->setAttribute(Qt::WA_DeleteOnClose);
        place_on_parent(g_window, parent);
    }
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
    return g_window;
}

SearchWindow* rr_search_window() { return g_window; }

void close_rr_search() {
    // close() goes through closeEvent, so the choices and widths are stored as on a user's close,
    // and a running wait can put it off.
    if (g_window) g_window->close();
}

void set_rr_search_time_scale(double scale) { g_time_scale = scale; }

SearchWindow::SearchWindow(Document& doc, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc) {
    setObjectName(QStringLiteral("frm_rr_search"));
    setWindowTitle(QStringLiteral("RadioReference USA Search build 005"));
    setFont(QFont(QStringLiteral("Tahoma")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(px(kClientWidth), px(kClientHeight));
    session_.set_time_scale(g_time_scale);

    fill_rr_states();
    fill_rr_modes();
    // The service tags are filled only while their table is empty, so a window opened later reuses
    // them.
    if (rr_tables().rr_service_tags.isEmpty()) fill_rr_service_tags();
    build();
    // The connections are made before load_account() and start(), so that signals sent by either
    // already reach the window.
    connect(&session_, &SearchSession::changed, this, &SearchWindow::show_session);
    connect(&session_, &SearchSession::import_window_wanted, this,
            [this] { show_rr_import(parentWidget(), doc_); });
    // Qt stacks override cursors, so each busy start needs its matching end; the pair may nest
    // with the one in calling_service.
    connect(&session_, &SearchSession::busy_changed, this, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    connect(&session_, &SearchSession::search_wanted, this, &SearchWindow::run_search);
    // the account typed in the import window, where no keychain kept the password
    connect(&rr_settings_notifier(), &RrSettingsNotifier::login_kept, this,
            [this] { session_.follow_run_login(); });
    session_.load_account();
    restore_state_texts();
    widths_ = load_column_widths();
    apply_column_widths();
    // widths_ starts as all zeros, so the writes may be held only after the stored widths are
    // loaded above; otherwise a close could store the zeros.
    hold_once_settled(*this, close_writes_);
    session_.start();
}

// closeEvent stops the session too; this covers a window destroyed without a close, for example
// along with its parent.
SearchWindow::~SearchWindow() { session_.stop(); }

void SearchWindow::build() {
    build_search_frame();
    build_results_frame();
    // The buttons stand 1620 twips apart, so the third (i = 2) starts at 60 + 3240 = 3300. The
    // handler captures i by value, since the loop variable is gone by the time of a click.
    for (int i = 0; i < kViewButtons; ++i) {
        auto* b = named(new QPushButton(QLatin1String(kViewCaptions[i]), this),
                        qPrintable(QStringLiteral("Command3_%1").arg(i)));
        place(b, {60 + i * 1620, 6240, 1515, 315});
        connect(b, &QPushButton::clicked, this, [this, i] { view_clicked(i); });
        view_buttons_[std::size_t(i)] = b;
    }
    // Hidden rather than left out, because show_view_buttons paints each entry of the array and
    // needs a button there.
    view_buttons_[3]->hide();
    // Reads list2_'s selection and paints the page buttons, so it has to follow both
    // build_results_frame() and the loop above.
    show_view_buttons();
    auto* copy = named(new QPushButton(QStringLiteral("Copy  to Clipboard"), this), "Command4");
    place(copy, {6540, 6240, 1755, 315});
    connect(copy, &QPushButton::clicked, this,
            [this] { lv_copy_all(results_, kCopySkippedColumns); });
    // in the place of the fourth page button, which never shows
    cancel_ = named(new QPushButton(QStringLiteral("Cancel"), this), "CancelCallBtn");
    place(cancel_, {60 + 3 * 1620, 6240, 1515, 315});
    cancel_->setToolTip(QStringLiteral("Stop waiting for the web service (Esc)"));
    cancel_->hide();
    make_way_out_button(cancel_);
    status_ = named(new QLabel(QStringLiteral("---"), this), "lbl_status");
    place(status_, {8460, 6300, 7455, 255});

    auto* login = named(new QPushButton(QStringLiteral("Connect"), this), "LogInBtn");
    place(login, {12900, 600, 1395, 390});
    paint_button(login, kLoginCyan);
    login->hide();
    connect(login, &QPushButton::clicked, this, [this] { session_.log_in(); });
    // Hidden but still read: run_tag_search takes the county id from the current item, and a box
    // without one gives 0, which the search refuses.
    county_ = named(new QComboBox(this), "CboCounty");
    place(county_, {14880, 60, 3285, 330});
    county_->hide();
    // Hidden holder of the normalised frequency, which run_search sets after each run.
    text2_ = named(new QLineEdit(QStringLiteral("Text2"), this), "Text2");
    place(text2_, {13380, 960, 1515, 285});
    text2_->hide();
    auto* progress = named(new QProgressBar(this), "ProgressBar1");
    place(progress, {13800, 480, 4515, 315});
    progress->hide();
}

void SearchWindow::build_search_frame() {
    frame1_ = named(new QGroupBox(QStringLiteral("Search:"), this), "Frame1");
    place(frame1_, {60, 60, 14355, 735});
    // A disabled group box disables its children as well, so the search controls stay shut until
    // show_session finds the session connected.
    frame1_->setEnabled(false);
    text1_ = named(new QLineEdit(frame1_), "Text1");
    place(text1_, {180, 300, 1275, 315});
    text1_->setToolTip(QStringLiteral("Enter search frequency in MHz"));
    // Return and unwanted characters are caught in eventFilter before the edit box handles them.
    text1_->installEventFilter(this);
    // Keeps the session's copy current with each edit; run_search reads the box itself.
    connect(text1_, &QLineEdit::textChanged, this,
            [this](const QString& t) { session_.typed_freq = t; });
    subtones_ = named(new QComboBox(frame1_), "Combo2");
    place(subtones_, {1560, 300, 1155, 315});
    subtones_->setToolTip(QStringLiteral("select subtone"));
    subtones_->addItems(subtone_entries(state().modelnumber));
    // A combo box selects its first entry when items are added; -1 undoes that, so no subtone is
    // chosen at the start.
    subtones_->setCurrentIndex(-1);
    auto* search = named(new QPushButton(QStringLiteral("Search"), frame1_), "Command2");
    place(search, {2880, 300, 1335, 315});
    paint_button(search, kSearchGreen);
    connect(search, &QPushButton::clicked, this, &SearchWindow::run_search);
    for (int i = 0; i < 3; ++i) {
        auto* box = named(new QComboBox(frame1_), kStateBoxNames[i]);
        // The lists are 2460 wide and 2520 apart, starting at 4320, 6840 and 9360.
        place(box, {4320 + i * 2520, 300, 2460, 330});
        box->setEnabled(false);
        ComboChoices choices(box);
        fill_state_combo(choices);
        // Has to come after the filling, which could select an entry; restore_state_texts makes
        // the stored choice later.
        box->setCurrentIndex(-1);
        states_[std::size_t(i)] = box;
    }
    connect(states_[0], &QComboBox::currentTextChanged, states_[0], &QWidget::setToolTip);
    for (const FrameExtra& e : kExtraOptions) {
        auto* o = named(new QRadioButton(QLatin1String(e.caption), frame1_), e.name);
        place(o, e.place);
        o->setHidden(e.hidden);
        o->setEnabled(!e.disabled);
    }
    // Radio buttons with the same parent exclude each other, so checking this one leaves the other
    // four unchecked.
    frame1_->findChild<QRadioButton*>(QStringLiteral("Option2_1"))->setChecked(true);
    tags_[0] = named(new QComboBox(frame1_), "Combo1_0");
    place(tags_[0], {3480, 840, 3795, 315});
    tags_[1] = named(new QComboBox(frame1_), "Combo1_1");
    place(tags_[1], {9420, 960, 3795, 315});
    tags_[1]->setEnabled(false);
    auto* tag_search = named(new QPushButton(QStringLiteral("Search"), frame1_), "Command1");
    place(tag_search, {11700, 1380, 1395, 435});
    connect(tag_search, &QPushButton::clicked, this, &SearchWindow::run_tag_search);
}

void SearchWindow::build_results_frame() {
    auto* frame2 = named(new QGroupBox(QStringLiteral("Results:"), this), "Frame2");
    place(frame2, {60, 840, 14415, 5295});
    // Both lists share the same setup: whole-row, single selection and no editing. A view does not
    // own its model, and here the models are members of the window.
    auto make_list = [frame2](QStandardItemModel& model, const char* name) {
        auto* view = named(new QTreeView(frame2), name);
        view->setModel(&model);
        view->setRootIsDecorated(false);
        view->setUniformRowHeights(true);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return view;
    };
    set_tag_columns(tag_results_);
    list1_ = make_list(tag_results_, "ListView1");
    place(list1_, {5880, 3720, 9465, 6915});
    // Each factor is a share of the list's width of 9465; a factor of 0.5 would give 4732 twips
    // before the change to pixels.
    for (int c = 0; c < kTagColumns; ++c)
        list1_->setColumnWidth(c, px(int(9465 * tag_columns()[c].factor)));
    list1_->hide();
    set_result_columns(results_);
    list2_ = make_list(results_, "ListView2");
    place(list2_, {120, 240, kListWidth, 4935});
    // The selection model exists only once setModel has run, and a new model would bring a new
    // one, so the connection is made after make_list.
    connect(list2_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SearchWindow::show_view_buttons);
    // Clicking the row that is already selected sends no selectionChanged, so the click refreshes
    // the buttons itself.
    connect(list2_, &QAbstractItemView::clicked, this, &SearchWindow::show_view_buttons);
    connect(list2_->header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                // Only resizes from outside apply_column_widths are recorded. Recording its own
                // would replace the exact stored twips by a value rounded to whole pixels, and
                // widths could shrink with each opening.
                if (!applying_widths_ && column < kVisibleResultColumns)
                    widths_[std::size_t(column)] = size * kTwipsPerPixel;
            });
}

void SearchWindow::apply_column_widths() {
    applying_widths_ = true;
    QHeaderView* header = list2_->header();
    // The style's own minimum could widen a narrow stored column; 1 pixel matches the floor
    // applied below.
    header->setMinimumSectionSize(1);
    for (int c = 0; c < kResultColumns; ++c) {
        if (c < kVisibleResultColumns)
            list2_->setColumnWidth(c, std::max(1, px(widths_[std::size_t(c)])));
        else
            header->hideSection(c);
    }
    applying_widths_ = false;
}

int SearchWindow::column_twips(int column) const {
    if (column < 0 || column >= kResultColumns) return 0;
    // Answers from widths_ rather than the header, so the value is not rounded to pixels.
    if (column < kVisibleResultColumns) return widths_[std::size_t(column)];
    return list2_->header()->isSectionHidden(column)
               ? 0
               : list2_->header()->sectionSize(column) * kTwipsPerPixel;
}

void SearchWindow::restore_state_texts() {
    const std::array<QString, 3> texts = load_state_texts();
    // A stored name that is not in the list makes findText give -1, which leaves that list without
    // a choice. An empty text leaves the list as it is.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!texts[i].isEmpty()) states_[i]->setCurrentIndex(states_[i]->findText(texts[i]));
}

std::array<StateChoice, 3> SearchWindow::state_choices() const {
    std::array<StateChoice, 3> choices;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const QComboBox* box = states_[i];
        // With nothing chosen currentData() is invalid and toInt() makes it 0, so the choice
        // becomes index -1, empty text, id 0.
        choices[i] = {box->currentIndex(), box->currentText(), box->currentData().toInt()};
    }
    return choices;
}

void SearchWindow::get_country_data() {
    if (session_.country_id < 1) return;
    QComboBox* box = states_[0];
    box->clear();
    QList<ChoiceEntry> entries;
    // The handler returns nothing, so the states come out through the captured entries, which stay
    // empty when the call brings none.
    calling_service([&] { entries = session_.country_states(); });
    if (entries.isEmpty()) return;
    for (const ChoiceEntry& e : entries)
        box->addItem(e.text, e.data);
    box->setEnabled(true);
    box->setCurrentIndex(0);
}

// The template can be defined here instead of in the header because its callers are all members in
// this file.
template <class F> void SearchWindow::calling_service(F&& handler) {
    // Cancel has to stay clickable during a wait, so another click or Return can arrive here
    // before the first run ends; the flag drops it.
    if (searching_) return;
    searching_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const SearchRun run(session_); // the status says what its calls returned
        cancel_->show();
        handler();
        cancel_->hide();
    }
    // The block has ended the SearchRun by now, so its destructor has finished before the cursor
    // goes back and another run is let in.
    QApplication::restoreOverrideCursor();
    searching_ = false;
}

void SearchWindow::run_search() {
    calling_service([this] {
        SearchRequest r;
        r.typed = text1_->text();
        r.states = state_choices();
        r.tone_index = subtones_->currentIndex();
        r.tone_text = subtones_->currentText();
        // repaint() draws at once instead of queuing an update, so each hit shows while the search
        // is still going on.
        r.row_added = [this] { list2_->viewport()->repaint(); };
        const SearchOutcome out = run_freq_search(r, results_);
        text2_->setText(out.normalised);
        show_view_buttons();
        // Set before the message, so the status line is already right when the message appears.
        if (!out.status.isEmpty()) session_.set_status(out.status);
        if (!out.message.isEmpty()) prompter().message(out.message);
    });
}

void SearchWindow::run_tag_search() {
    calling_service([this] {
        // The full name is needed because run_tag_search alone would find this member function,
        // not the free one.
        const QString status = qurel::rrsearch::run_tag_search(
            county_->currentData().toInt(), tags_[0]->currentData().toInt(), tag_results_);
        if (!status.isEmpty()) session_.set_status(status);
    });
}

// Gives -1 when nothing is selected; pages_available and view_page receive that value unchanged.
int SearchWindow::selected_row() const {
    const QModelIndexList rows = list2_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void SearchWindow::show_view_buttons() {
    const std::array<bool, kViewButtons> ready = pages_available(results_, selected_row());
    // Taken from the application, since the button's own palette may still hold the green of an
    // earlier pass.
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (std::size_t i = 0; i < ready.size(); ++i)
        paint_button(view_buttons_[i], ready[i] ? kPageGreen : face);
}

void SearchWindow::view_clicked(int index) {
    // The button's position is used directly as the ViewPage value, so kViewCaptions must keep
    // that order. Buttons without a page are only painted differently, not disabled; their click
    // ends at the validity check.
    const QUrl page = view_page(ViewPage(index), results_, selected_row());
    if (page.isValid()) open_url_or_say(page.toString());
}

void SearchWindow::show_session() {
    status_->setText(session_.status());
    frame1_->setEnabled(session_.connected());
    // Found by the object name given in build(), so the two names must change together or
    // findChild returns null.
    findChild<QPushButton*>(QStringLiteral("LogInBtn"))->setEnabled(!session_.connected());
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text1_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            run_search();
            return true;
        }
        const QString text = key->text();
        // Keys such as the arrows carry no text and skip the filter; a single character is
        // swallowed when key_filter_freq gives zero.
        if (text.size() == 1 && !key_filter_freq(text[0].unicode())) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SearchWindow::closeEvent(QCloseEvent* event) {
    // Comes before the put-off check, so the session stops even when the window itself must wait.
    session_.stop();
    // during a wait the window closes once the wait, broken off if its own, has returned
    if (put_off_close(this, event)) return;
    // Reached only by a close that goes through, so a put-off one stores nothing yet.
    close_writes_.write();
    event->accept();
}

} // namespace qurel::rrsearch
