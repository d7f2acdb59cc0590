/*
 * Runs the search range editor dialog: it builds the tabs, fits them to the scanner model, shows
 * the document's settings and writes them back on "Ok". The constructor fixes the order: build
 * creates the controls, apply_look hides or moves them, and show_state fills them from loaded_.
 * Edits live only in the controls until store gathers them with editor_state and passes them to
 * bewaar_data, so "Cancel" has nothing to undo. Control arrays share their indexes with the arrays
 * of SearchEditorState, and a null check box marks an index without a control.
 */
#include "tools/searcheditor/widgets/search_editor_window.h"

#include "controls/tool_window_look.h"
#include "controls/twips_rect.h"
#include "core/key_filters.h"
#include "core/modified_flag.h"
#include "core/program_state.h"
#include "document/document.h"
#include "tools/searcheditor/search_mapping.h"
#include "tools/searcheditor/widgets/filter_box.h"
#include "tools/searcheditor/widgets/flag_grid.h"
#include "tools/searcheditor/widgets/lockout_block.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>

namespace qurel::tools {

const QString kSearchEditorCaption = QStringLiteral("Search Range Editor (for US models only):");

namespace {

// Sizes in twips. Tab pages start below the tab row, so designed tops lose kTabRow.
constexpr int kClientWidth = 8730;
constexpr int kClientHeight = 9810;
constexpr int kTabRow = 480;
constexpr int kMinSize = 5000;
constexpr int kGridLeft = 180;
constexpr int kGridTop = 1260;
constexpr int kGridWidth = 5355;
constexpr int kFrameLeft = 120;
constexpr int kFrameTop = 720;
constexpr int kFrameWidth = 7695;
constexpr int kFrameHeight = 8175;
constexpr int kBoxRow = 300;
constexpr int kButtonTop = 9360;

int px(int twips_value) { return twips_value / kTwipsPerPixel; }
// A designed top of 1260 becomes 780 on the page; tops above the tab row's end become 0.
int page_top(int designed) { return std::max(0, designed - kTabRow); }

// Indexed by option number, the same order as kOptionBits in the mapping; kOptionOrder changes
// only where the boxes stand.
const std::array<const char*, kSearchOptions> kOptionCaptions{"Attenuator", "Delay", "Scan Down",
                                                              "ZeroMatic"};
// The option boxes from top to bottom.
constexpr std::array<int, kSearchOptions> kOptionOrder{opt_delay, opt_scan_down, opt_zeromatic,
                                                       opt_attenuator};
// The group boxes of SR3, SR4 and SR5 from "Group 0" down, and of the Stalker tab's frames.
const std::vector<int> kSearchGroupBoxes[] = {
    {0, 1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 9, 8, 7}, {17, 18, 19, 20, 21, 22, 23}};
// The position in such a list gives the caption and the value gives the index in groups_, so box
// 40 reads "Group 0".
const std::vector<int> kStalkerGroupBoxes{40, 41, 42, 43, 44, 45, 46, 47, 48, 49};
const std::vector<int> kStalkerFireBoxes{50, 51, 52, 53, 54};
constexpr int kCustomSearch = 4;
// Frame and list numbers part ways here: frame 5 holds both lock-out lists 5 and 6.
constexpr int kStalkerFrame = 5;
constexpr int kStalkerList = 5;
constexpr int kStalkerFireList = 6;
// The three range arrays run in parallel: start, stop, alpha tag. show_state and editor_state use
// the same order for range_.
constexpr int kRangeLengths[] = {9, 9, 16};
const char* const kRangeCaptions[] = {"Start:", "Stop:", "Alpha Tag:"};
constexpr FilterBox::KeyTest kRangeTests[] = {key_filter_freq, key_filter_freq, name_key_accepted};

QGroupBox* frame(const QString& caption, QWidget* parent, const QRect& rect) {
    auto* f = new QGroupBox(caption, parent);
    f->setGeometry(rect);
    return f;
}

QLabel* label(const QString& text, QWidget* parent, const QRect& rect) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(rect);
    return l;
}

QCheckBox* check(const QString& text, QWidget* parent, const QRect& rect) {
    auto* c = new QCheckBox(text, parent);
    c->setGeometry(rect);
    return c;
}

// Calls f(box, value) for each box of a control array that the window has, with its value.
template <size_t N, typename Values, typename F>
void each_box(const std::array<QCheckBox*, N>& boxes, Values& values, F f) {
    // Indexes without a check box are passed over, so editor_state leaves their loaded values as
    // they are.
    for (size_t i = 0; i < N; ++i)
        if (boxes[i]) f(boxes[i], values[i]);
}

} // namespace

SearchEditorWindow::SearchEditorWindow(Document& doc, QWidget* parent)
    : QDialog(parent), doc_(doc), model_(state().modelnumber) {
    // Must come first, because every later step, resizeEvent included, uses the controls made
    // here.
    build();
    apply_look(editor_look(model_));
    // Kept as the base for editor_state, which lays the values of the controls over it.
    loaded_ = vul_marine(doc_, model_);
    show_state(loaded_);
    setMinimumSize(px(kMinSize), px(kMinSize));
    resize(px(kClientWidth), px(kClientHeight));
}

void SearchEditorWindow::build() {
    setWindowTitle(kSearchEditorCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    set_tool_window_look(this);
    tabs_ = new QTabWidget(this);
    tabs_->setGeometry(twips(60, 60, 8595, 9195));
    std::array<QWidget*, kEditorTabs> pages{};
    for (int t = 0; t < kEditorTabs; ++t) {
        // Made without a parent; addTab hands the page over to the tab widget.
        pages[size_t(t)] = new QWidget;
        tabs_->addTab(pages[size_t(t)], QString::fromLatin1(kEditorTabCaptions[size_t(t)]));
    }
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    for (ServiceTable table : kAllServiceTables) {
        // The table's enum value serves as the tab number, so the first three tabs must stay
        // marine, CB and FRS/GMRS.
        QWidget* page = pages[size_t(table)];
        QLabel* hint = label(QStringLiteral("Use doubleclick in Delay / ATT / Lock Out columns to "
                                            "toggle parameter On/Off."),
                             page, twips(180, page_top(780), 5355, 495));
        hint->setWordWrap(true);
        hint->setPalette(blue);
        hints_[size_t(table)] = hint;
        grids_[size_t(table)] = new FlagGrid(table, model_, page);
        grids_[size_t(table)]->setGeometry(twips(kGridLeft, page_top(kGridTop), kGridWidth, 6000));
    }
    // Frame k stands on tab tab_sr3 + k; the frames for the searches come first and the Stalker
    // frame has index 5.
    for (int k = 0; k < kFrames; ++k)
        frames_[size_t(k)] =
            frame(QStringLiteral("Settings:"), pages[size_t(tab_sr3 + k)],
                  twips(kFrameLeft, page_top(kFrameTop), kFrameWidth, kFrameHeight));
    for (int k = 0; k < kOptionSearches; ++k)
        build_search_frame(k);
    build_stalker_frame();

    note_ = label(QStringLiteral("Not all options shown are available in the PRO-97/PRO-2055 "
                                 "models."),
                  this, twips(120, 9420, 6060, 315));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(twips(6300, kButtonTop, 1035, 375));
    ok_ = new QPushButton(QStringLiteral("Ok"), this);
    ok_->setGeometry(twips(7440, kButtonTop, 1035, 375));
    // Keeps Enter from pressing "Ok" or "Cancel" while the user is working in another control.
    for (QPushButton* b : {ok_, cancel_})
        b->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &SearchEditorWindow::store);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills frame k with what all these searches share: lock-out list, mode and options. Searches 0 to
// 2 also get group boxes and search 4 gets the "Data" frame with the range; search 3 gets neither.
void SearchEditorWindow::build_search_frame(int k) {
    QGroupBox* settings = frames_[size_t(k)];
    lockouts_[size_t(k)] = new LockoutBlock(settings);
    lockouts_[size_t(k)]->move(px(240), px(360));

    QGroupBox* options = frame(QStringLiteral("Options:"), settings, twips(3000, 300, 4455, 2100));
    mode_labels_[size_t(k)] = label(QStringLiteral("Mode:"), options, twips(240, 360, 600, 255));
    auto* mode = new QComboBox(options);
    mode->setGeometry(twips(960, 300, 1455, 315));
    // The position of an item is the mode number that is stored in the low two bits of the
    // search's word, so the order of kSearchModes matters.
    for (const char* m : kSearchModes)
        mode->addItem(QString::fromLatin1(m));
    modes_[size_t(k)] = mode;
    for (int row = 0; row < kSearchOptions; ++row) {
        // row only sets the height, while opt selects caption and box. Row 0 is "Delay" at 780 and
        // row 3 is "Attenuator" at 780 + 300 * 3 = 1680.
        const int opt = kOptionOrder[size_t(row)];
        options_[size_t(kOptionBoxIndex[size_t(k)][size_t(opt)])] =
            check(QString::fromLatin1(kOptionCaptions[size_t(opt)]), options,
                  twips(240, 780 + kBoxRow * row, 1800, 255));
    }

    if (k < int(std::size(kSearchGroupBoxes))) {
        QGroupBox* groups =
            frame(QStringLiteral("Search Groups:"), settings, twips(3000, 2520, 4455, 2700));
        add_group_boxes(groups, kSearchGroupBoxes[k], true);
        // Kept because apply_look can hide this group frame on its own.
        if (k == 1) sr4_groups_ = groups;
    }
    if (k != kCustomSearch) return;
    QGroupBox* data = frame(QStringLiteral("Data:"), settings, twips(3000, 2520, 4455, 1500));
    for (int i = 0; i < 3; ++i) {
        // Tops are 360, 780 and 1200; each box sits 30 twips higher than its label.
        const int top = 360 + 420 * i;
        range_labels_[size_t(i)] =
            label(QString::fromLatin1(kRangeCaptions[i]), data, twips(240, top, 900, 255));
        range_[size_t(i)] = new FilterBox(kRangeTests[i], kRangeLengths[i], data);
        range_[size_t(i)]->setGeometry(twips(1200, top - 30, i == 2 ? 2400 : 1335, 315));
    }
}

// Each lock-out block is a child of its group frame, so hiding stalker_fire_ hides its boxes and
// its list in one step.
void SearchEditorWindow::build_stalker_frame() {
    QGroupBox* settings = frames_[kStalkerFrame];
    QGroupBox* stalker =
        frame(QStringLiteral("Stalker Search Groups:"), settings, twips(120, 300, 3700, 6300));
    add_group_boxes(stalker, kStalkerGroupBoxes, false);
    lockouts_[kStalkerList] = new LockoutBlock(stalker);
    lockouts_[kStalkerList]->move(px(1260), px(360));
    stalker_fire_ =
        frame(QStringLiteral("Police/Fire Groups:"), settings, twips(3900, 300, 3700, 6300));
    // Captions count from "Group 0" again, so box 50 is "Group 0" here.
    add_group_boxes(stalker_fire_, kStalkerFireBoxes, false);
    lockouts_[kStalkerFireList] = new LockoutBlock(stalker_fire_);
    lockouts_[kStalkerFireList]->move(px(1260), px(360));
}

void SearchEditorWindow::add_group_boxes(QWidget* parent, const std::vector<int>& boxes,
                                         bool with_att) {
    // The caption follows the position, not the box index: in the SR4 list, box 9 stands fifth and
    // reads "Group 4".
    for (int n = 0; n < int(boxes.size()); ++n) {
        const int top = 360 + kBoxRow * n;
        const int box = boxes[size_t(n)];
        groups_[size_t(box)] =
            check(QStringLiteral("Group %1").arg(n), parent, twips(120, top, 1100, 255));
        // Without this the att_ entry is not set, so the attenuator value of such a group is
        // neither shown nor read back.
        if (with_att)
            att_[size_t(box)] = check(QStringLiteral("ATT"), parent, twips(1560, top, 900, 255));
    }
}

// Hiding a control does not drop its value: show_state still fills it and editor_state still reads
// it, so settings the model does not show are carried through.
void SearchEditorWindow::apply_look(const EditorLook& look) {
    for (int t = 0; t < kEditorTabs; ++t) {
        tabs_->setTabText(t, look.captions[size_t(t)]);
        tabs_->setTabVisible(t, look.tab_shown[size_t(t)]);
    }
    // A top of 0 or less keeps the designed positions. Otherwise the marine grid and all frames
    // move; the CB and FRS/GMRS grids stay.
    if (look.top_twips > 0) {
        const int top = px(page_top(look.top_twips));
        grid(ServiceTable::Marine)->move(grid(ServiceTable::Marine)->x(), top);
        for (QGroupBox* f : frames_)
            f->move(f->x(), top);
    }
    stalker_fire_->setVisible(look.stalker_fire_shown);
    sr4_groups_->setVisible(look.sr4_groups_shown);
    note_->setVisible(look.note_shown);
    for (QLabel* l : hints_)
        l->setVisible(look.labels_shown);
    for (QLabel* l : mode_labels_)
        l->setVisible(look.labels_shown);
    for (QLabel* l : range_labels_)
        l->setVisible(look.labels_shown);
    for (QComboBox* m : modes_)
        m->setVisible(look.modes_shown);
    // Shows or hides all the attenuator boxes at once, so the single boxes must be hidden after
    // this; the other way round they would reappear.
    for (QCheckBox* a : att_)
        if (a) a->setVisible(look.att_shown);
    // The index lists may name boxes that were not built, hence the null test.
    auto hide = [](QCheckBox* box) {
        if (box) box->setVisible(false);
    };
    for (int box : kNeverShownGroups) {
        hide(groups_[size_t(box)]);
        hide(att_[size_t(box)]);
    }
    for (int box : look.hidden_groups)
        hide(groups_[size_t(box)]);
    for (int box : look.hidden_att)
        hide(att_[size_t(box)]);
    for (int box : look.hidden_options)
        hide(options_[size_t(box)]);
}

SearchEditorState SearchEditorWindow::editor_state() const {
    SearchEditorState st = loaded_; // values of indexes without a control pass unchanged
    for (ServiceTable table : kAllServiceTables)
        st.flags[size_t(table)] = grids_[size_t(table)]->flags();
    // A combo box without a current item reports -1, which is taken as mode 0.
    for (int k = 0; k < kOptionSearches; ++k)
        st.mode[size_t(k)] = std::max(0, modes_[size_t(k)]->currentIndex());
    auto ticked = [](QCheckBox* box, bool& value) { value = box->checkState() == Qt::Checked; };
    each_box(options_, st.options, ticked);
    each_box(groups_, st.groups, ticked);
    each_box(att_, st.att, ticked);
    for (int list = 0; list < kEditorLockoutLists; ++list)
        st.lockouts[size_t(list)] = lockouts_[size_t(list)]->entries();
    st.start = range_[0]->text();
    st.stop = range_[1]->text();
    st.tag = range_[2]->text();
    return st;
}

// The counterpart of editor_state; a control added to one has to be added to the other, or its
// edits are lost.
void SearchEditorWindow::show_state(const SearchEditorState& st) {
    for (ServiceTable table : kAllServiceTables)
        grids_[size_t(table)]->set_flags(st.flags[size_t(table)]);
    for (int k = 0; k < kOptionSearches; ++k)
        modes_[size_t(k)]->setCurrentIndex(st.mode[size_t(k)]);
    auto tick = [](QCheckBox* box, bool value) { box->setChecked(value); };
    each_box(options_, st.options, tick);
    each_box(groups_, st.groups, tick);
    each_box(att_, st.att, tick);
    for (int list = 0; list < kEditorLockoutLists; ++list)
        lockouts_[size_t(list)]->set_entries(st.lockouts[size_t(list)]);
    // The stored texts are shown as they are, whatever the boxes' own limits.
    const QString texts[] = {st.start, st.stop, st.tag};
    for (int i = 0; i < 3; ++i) {
        // The limit has to be raised before setText, which would cut a longer text. A stored start
        // of 12 characters raises the limit from 9 to 12, so it compares equal in bewaar_data if
        // left alone.
        range_[size_t(i)]->setMaxLength(std::max<int>(kRangeLengths[i], texts[i].size()));
        range_[size_t(i)]->setText(texts[i]);
    }
}

// Lays out in twips and converts at the end. Widths follow the window, while the buttons keep
// their designed tops at any height.
void SearchEditorWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width() * kTwipsPerPixel; // never below kMinSize (the minimum size)
    const int h = height() * kTwipsPerPixel;
    const int tab_w = w - 200;
    const int tab_h = h - 1200;
    tabs_->resize(px(tab_w), px(tab_h));
    // Grids change only in height. At the designed height of 9810, tab_h is 8610 and a grid gets
    // 7110.
    for (FlagGrid* g : grids_)
        g->resize(g->width(), px(tab_h - 1500));
    // The buttons keep their distance from the right edge: at a width of 8730, "Cancel" stands at
    // 6230 and "Ok" at 7430.
    const int cancel_left = w - 2500;
    cancel_->move(px(cancel_left), cancel_->y());
    ok_->move(px(cancel_left + 1200), ok_->y());
    const int frame_w = tab_w - (model_ == 100 ? 250 : 450);
    // The frames keep inside the tab page, whose tab row takes kTabRow.
    for (QGroupBox* f : frames_)
        f->resize(px(frame_w),
                  std::max(0, std::min(px(kFrameHeight), px(tab_h - kTabRow - 120) - f->y())));
}

void SearchEditorWindow::store() {
    // The document is marked as modified only when a stored value differs; an earlier mark is not
    // cleared here. The dialog closes with accept in both cases.
    if (bewaar_data(editor_state(), doc_, model_)) set_data_modified(1);
    accept();
}

} // namespace qurel::tools
