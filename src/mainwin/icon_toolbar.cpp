/*
 * Lays out a strip of icons and separators in two rows from a fixed table, and moves a frame to
 * the icon under the mouse. define_toolbar passes the table to addtoolbar, which works out each
 * place in twips and stores an item; the child widgets are not made until the strip is first
 * shown. Every icon widget carries its item's element number as a property, by which eventFilter
 * leads mouse events back to the item. The mouse handlers and the timer all change the frame
 * through show_frame, which remembers its last place.
 */
#include "mainwin/icon_toolbar.h"

#include "controls/twips_rect.h"
#include "mainwin/command_bar.h"

#include <QEvent>
#include <QShowEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace qurel::mainwin {

namespace {

constexpr int kStartLeft = -150;
constexpr int kIconStep = 450;
constexpr int kAfterSeparatorStep = 180;
constexpr int kRowHeight = 480;
constexpr int kFirstTop = 100;
constexpr int kStripWidth = 13335;
constexpr int kStripHeight = 975;
constexpr int kSeparatorWidth = 60;

// Places are kept in twips throughout and turned into pixels only here, when a widget's geometry
// is set.
QRect px_of(const QRect& r) { return twips(r.left(), r.top(), r.width(), r.height()); }

struct ImageText {
    int image;
    const char* text;
};
// The text is more than a tooltip: make_item_widget also passes it to bar_icon to get the picture,
// so a new wording here has to suit that lookup too.
constexpr ImageText kImageTexts[] = {
    {44, "Open System File"},
    {37, "Save"},
    {5, "Cut"},
    {3, "Copy"},
    {28, "Paste"},
    {45, "Clear Selected Lines"},
    {19, "Insert Empty Line"},
    {15, "Remove Empty Lines"},
    {16, "Remove Selected Lines"},
    {11, "Fill Down"},
    {13, "Fill Series"},
    {35, "Read data from scanner"},
    {38, "Send data to scanner"},
    {46, "Virtual Control"},
    {23, "Get Help"},
    {33, "Print"},
    {24, "(Trunk)Trawlix"},
    {6, "Cut Line"},
    {4, "Copy Line"},
    {29, "Paste Lines"},
    {26, "Decrease number of channels"},
    {31, "Increase number of channels"},
    {8, "Move Channel Down"},
    {1, "Move Channel Up"},
    {7, "Delete"},
    {43, "Name Justify Center"},
    {39, "Sort Freq/TGID Ascending"},
    {40, "Sort Freq/TGID Descending"},
    {9, "Find Duplicate"},
    {36, "Remove Duplicates"},
};

} // namespace

// Each slot is a row and an image, with image 0 for a separator. Separators count as elements as
// well, so a slot put in the middle renumbers all those after it.
const std::vector<ToolbarSlot>& toolbar_layout() {
    static const std::vector<ToolbarSlot> layout = {
        {1, 44}, {1, 37}, {1, 0},  {1, 5},  {1, 3},  {1, 28}, {1, 0}, {1, 45}, {1, 19},
        {1, 0},  {1, 15}, {1, 16}, {1, 0},  {1, 11}, {1, 13}, {1, 0}, {1, 35}, {1, 38},
        {1, 0},  {1, 46}, {1, 0},  {1, 23}, {2, 33}, {2, 24}, {2, 0}, {2, 6},  {2, 4},
        {2, 29}, {2, 0},  {2, 26}, {2, 31}, {2, 0},  {2, 8},  {2, 1}, {2, 0},  {2, 7},
        {2, 0},  {2, 43}, {2, 39}, {2, 40}, {2, 9},  {2, 36},
    };
    return layout;
}

// An image without an entry, such as the separators' 0, gives a null string.
QString toolbar_image_text(int image) {
    for (const ImageText& t : kImageTexts)
        if (t.image == image) return QString::fromLatin1(t.text);
    return {};
}

IconToolbar::IconToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1_1"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    setFixedSize(kStripWidth / kTwipsPerPixel, kStripHeight / kTwipsPerPixel);
    shape1_ = new QFrame(this);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setFrameShape(QFrame::Box);
    shape1_->setStyleSheet(QStringLiteral("border: 1px solid #606060;"));
    // The frame is raised above the icon it surrounds; if it took mouse events, the icon below
    // would no longer get its moves and clicks.
    shape1_->setAttribute(Qt::WA_TransparentForMouseEvents);
    shape1_->hide();
    timer4_ = new QTimer(this);
    timer4_->setInterval(kHoverMs);
    connect(timer4_, &QTimer::timeout, this, &IconToolbar::timer4_tick);
    hide(); // never shown in this edition
}

void IconToolbar::define_toolbar() {
    // Must come before the first addtoolbar, since each item is placed a step on from the last one
    // in its row.
    tb_left_.fill(kStartLeft);
    for (const ToolbarSlot& slot : toolbar_layout())
        addtoolbar(slot.row, slot.image);
}

// Row 1 starts at -150, so its first two icons lie at 300 and 750 and the separator after them at
// 1200; the next icon follows at 1380, because the step after a separator is 180 and not 450. A
// row other than 1 or 2 is ignored and uses up no element number.
void IconToolbar::addtoolbar(int row, int image) {
    if (row < 1 || row > 2) return;
    const size_t r = size_t(row - 1);
    ++tb_count_;
    tb_left_[r] += tb_after_sep_[r] ? kAfterSeparatorStep : kIconStep;
    ToolbarItem it;
    it.element = tb_count_;
    it.row = row;
    it.image = image;
    it.left = tb_left_[r];
    // Gives 100 for row 1 and 580 for row 2.
    it.top = (row - 1) * kRowHeight + kFirstTop;
    tb_after_sep_[r] = image == 0 ? 1 : 0;
    if (image != 0) {
        it.key = QStringLiteral("K") + QString::number(image);
        it.description = toolbar_image_text(image);
    }
    items_.push_back(it);
    // Before the first show the item is only stored and showEvent makes its widget; later
    // additions get theirs at once.
    if (widgets_made_) make_item_widget(items_.back());
}

void IconToolbar::showEvent(QShowEvent* event) {
    if (!widgets_made_) {
        // The flag keeps a second show from making every widget again.
        widgets_made_ = true;
        for (const ToolbarItem& it : items_)
            make_item_widget(it);
    }
    QWidget::showEvent(event);
}

void IconToolbar::make_item_widget(const ToolbarItem& it) {
    // A separator gets no event filter and no element property, and stays out of icons_, so the
    // mouse handling does not see it.
    if (it.image == 0) {
        auto* sep = new QFrame(this);
        sep->setObjectName(QStringLiteral("pic_sep_%1").arg(it.element));
        sep->setFrameShape(QFrame::VLine);
        sep->setFrameShadow(QFrame::Sunken);
        sep->setGeometry(px_of(QRect(it.left, it.top, kSeparatorWidth, kIconTwips)));
        sep->show();
        return;
    }
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1_%1").arg(it.element));
    icon->setPixmap(bar_icon(it.description));
    icon->setToolTip(it.description);
    icon->setProperty("element", it.element);
    // Without tracking, a widget gets move events only while a button is held down, and the frame
    // would not follow a mere hover.
    icon->setMouseTracking(true);
    icon->setGeometry(px_of(QRect(it.left, it.top, kIconTwips, kIconTwips)));
    icon->installEventFilter(this);
    // Needed for an icon added once the strip is on view: Qt does not show such a child by itself.
    icon->show();
    icons_.push_back(icon);
}

// Null for a separator as well as for an unknown number, which is how the mouse handlers come to
// ignore both.
const ToolbarItem* IconToolbar::item(int element) const {
    for (const ToolbarItem& it : items_)
        if (it.element == element && it.image != 0) return &it;
    return nullptr;
}

// The place is kept in twips, because a press or a release shifts the last frame instead of
// working it out anew. Inside this method the name twips means the rectangle and hides the
// conversion function, which px_of still reaches.
void IconToolbar::show_frame(const QRect& twips, bool shown) {
    frame_ = twips;
    frame_shown_ = shown;
    shape1_->setGeometry(px_of(twips));
    shape1_->setVisible(shown);
    if (shown) shape1_->raise();
}

void IconToolbar::icon_mouse_move(int element) {
    const ToolbarItem* it = item(element);
    if (!it) return;
    // The margin is added on both sides, hence twice in the size. Starting from the item's own
    // place also undoes any shift left by an earlier press.
    show_frame(QRect(it->left - kFrameMargin, it->top - kFrameMargin, kIconTwips + 2 * kFrameMargin,
                     kIconTwips + 2 * kFrameMargin),
               true);
    timer4_->start(); // the next tick comes a second after the last movement
}

void IconToolbar::icon_mouse_down(int element) {
    // Passes on frame_shown_, so a press after the timer has hidden the frame moves it without
    // showing it.
    if (item(element)) show_frame(frame_.translated(kPressShift, kPressShift), frame_shown_);
}

void IconToolbar::icon_click(int element) {
    // The icons have no command in this edition: the press look ends and the frame goes.
    if (item(element)) show_frame(frame_.translated(kPressShift, kPressShift), false);
}

// Only hides the frame; its place stays stored for the next press.
void IconToolbar::timer4_tick() { show_frame(frame_, false); }

bool IconToolbar::eventFilter(QObject* watched, QEvent* event) {
    // An object without the property gives 0, which matches no item as elements count from 1.
    const int element = watched->property("element").toInt();
    switch (event->type()) {
    case QEvent::MouseMove:
        icon_mouse_move(element);
        break;
    case QEvent::MouseButtonPress:
        icon_mouse_down(element);
        break;
    case QEvent::MouseButtonRelease:
        icon_click(element);
        break;
    default:
        break;
    }
    // The event is only watched, not used up: the base class's answer lets it go on to the icon.
    return QWidget::eventFilter(watched, event);
}

} // namespace qurel::mainwin
