// The command button bar and its caption table.
#include "mainwin/command_bar.h"

#include "controls/candy_button.h"
#include "mainwin/main_window.h"
#include "mainwin/window_commands.h"
#include "mainwin/window_geometry.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace qurel::mainwin {

namespace {

constexpr int kBarHeightTwips = 675;
constexpr int kButtonTop = 60;
constexpr int kButtonHeight = 495;
// The progress label sits just right of the last button, and the bar needs room for the
// label's longest text and no more, so that the window fits a screen 1024 pixels wide.
constexpr int kLabel5Left = 13290;
constexpr char kLongestProgress[] = "Validating Data";
constexpr int kRrElement = 30;
constexpr int kRrTimerMs = 2500;

struct CaptionCommand {
    const char* caption;
    const char* key; // "" runs the data check
};
// Matched whole and with letter case against what a button shows, so these captions must agree
// letter for letter with those in bar_buttons(): "Cut Line" has a space, "CopyLine" has none.
// "Read SD" and "Write SD" are further captions for the keys of "Read" and "Send".
constexpr CaptionCommand kCaptionCommands[] = {
    {"Open", "mnu_open_0"},
    {"Save", "mnu_save_0"},
    {"Cut", "mnu_edit_2"},
    {"Copy", "mnu_edit_3"},
    {"Paste", "mnu_edit_4"},
    {"Cut Line", "mnu_edit_10"},
    {"CopyLine", "mnu_edit_11"},
    {"PasteLine", "mnu_edit_12"},
    {"Down", "mnu_edit_23"},
    {"Up", "mnu_edit_22"},
    {"Delete", "mnu_edit_8"},
    {"Fill", "mnu_options1_15"},
    {"Read", "mnu_scan_down_0"},
    {"Read SD", "mnu_scan_down_0"},
    {"Send", "mnu_scan_upload_0"},
    {"Write SD", "mnu_scan_upload_0"},
    {"Check", ""},
    {"RR", "mnu_rr_0"},
};

} // namespace

// The element number, not the position in the list, identifies a button, and the list is not in
// number order. "Send" ends at 12360 + 855 = 13215, just short of the label at 13290, so a wider
// button would run under it. Element 31 overlaps "RR" and has no caption, so it finds no command.
const std::vector<BarButtonDef>& bar_buttons() {
    static const std::vector<BarButtonDef> buttons = {
        {17, "Open", "", 60, 645, kButtonTop},
        {18, "Save", "", 780, 645, kButtonTop},
        {19, "Cut", "", 1620, 645, kButtonTop},
        {20, "Copy", "", 2280, 645, kButtonTop},
        {21, "Paste", "", 2940, 645, kButtonTop},
        {22, "Cut Line", "", 3720, 855, kButtonTop},
        {23, "CopyLine", "", 4620, 855, kButtonTop},
        {24, "PasteLine", "", 5520, 855, kButtonTop},
        {25, "Delete", "", 6540, 735, kButtonTop},
        {26, "Fill", "Fill Down", 7320, 735, kButtonTop},
        {29, "Check", "", 8100, 735, kButtonTop},
        {32, "Down", "Shift Line Down", 9060, 645, kButtonTop},
        {33, "Up", "Shift Line Up", 9780, 645, kButtonTop},
        {30, "RR", "RadioReference Import", 10620, 645, kButtonTop},
        {27, "Read", "", 11460, 855, kButtonTop},
        {28, "Send", "", 12360, 855, kButtonTop},
        {31, "", "RadioReference Trunk Import", 10740, 645, 420},
    };
    return buttons;
}

// Walks the table in order. nullptr and "" mean different things, so a caller must test for
// nullptr before looking at the first character.
const char* bar_command_key(const QString& caption) {
    for (const CaptionCommand& c : kCaptionCommands)
        if (caption == QLatin1String(c.caption)) return c.key;
    return nullptr;
}

QPixmap bar_icon(const QString& caption) {
    // A rounded badge in a colour of its own per command, with the caption's first letter.
    static constexpr QRgb kColours[] = {0x2e7d32, 0x1565c0, 0xc62828, 0x6a1b9a,
                                        0xef6c00, 0x00838f, 0x4e342e, 0x37474f};
    QPixmap pm(16, 16);
    // A new pixmap's pixels are undefined until filled; an empty caption returns just this clear
    // square.
    pm.fill(Qt::transparent);
    if (caption.isEmpty()) return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The remainder keeps the index within the table's eight colours, 0 to 7, so captions may
    // share one. This QColor constructor ignores alpha, so values written without it still paint
    // opaque.
    p.setBrush(QColor(kColours[qHash(caption) % std::size(kColours)]));
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    p.setPen(Qt::white);
    QFont f = p.font();
    // Set in pixels, not points, so that the letter fits the 16-pixel badge whatever the screen's
    // resolution.
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, caption.left(1));
    return pm;
}

CommandBar::CommandBar(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("Picture1"));
    // Without this a child widget does not paint its palette's window colour, and the white set
    // below would not show.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFont(QFont(QStringLiteral("Arial")));
    setFixedHeight(twips_to_px(kBarHeightTwips));
    setMinimumWidth(twips_to_px(kLabel5Left) +
                    fontMetrics().horizontalAdvance(QLatin1String(kLongestProgress)) + 8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); // across the whole window
    for (const BarButtonDef& d : bar_buttons()) {
        // The bar is the button's parent and deletes it; buttons_ holds plain pointers for lookup
        // by element number.
        auto* b = new CandyButton(QStringLiteral("CandyButton1_%1").arg(d.element), this);
        b->set_up([&d](CandyButton& button) {
            button.set_Caption(QString::fromLatin1(d.caption));
            button.setToolTip(QString::fromLatin1(d.tip));
            button.set_Picture(bar_icon(QString::fromLatin1(d.caption)));
            button.set_ColorButtonHover(0xFFC090);
            button.set_ColorButtonUp(0xE99950);
            button.set_ColorButtonDown(0xE99950);
            button.set_ColorBright(0xFFEDB0);
            button.set_BorderBrightness(0);
            button.setGeometry(twips_to_px(d.left), twips_to_px(d.top), twips_to_px(d.width),
                               twips_to_px(kButtonHeight));
        });
        b->setVisible(d.element != 31);
        // The caption is read at the click, not when the button is made, so a button changed from
        // "Read" to "Read SD" runs the command of what it then shows.
        connect(b, &CandyButton::Click, this, [this, b] { run_caption(b->Caption()); });
        buttons_.emplace_back(d.element, b);
    }
    label5_ = new QLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->move(twips_to_px(kLabel5Left), twips_to_px(kButtonTop));
    label5_->resize(240, twips_to_px(kButtonHeight));
    timer1_ = new QTimer(this);
    // The timer repeats for as long as the bar lives, not just after a click: a disabled RR button
    // comes back at the next tick, about 2.5 seconds later at most.
    timer1_->setInterval(kRrTimerMs);
    connect(timer1_, &QTimer::timeout, this, [this] {
        if (CandyButton* rr = button(kRrElement)) rr->set_Enabled(true);
    });
    timer1_->start();
}

CandyButton* CommandBar::button(int element) const {
    for (const auto& [e, b] : buttons_)
        if (e == element) return b;
    return nullptr;
}

void CommandBar::run_caption(const QString& caption) {
    const char* key = bar_command_key(caption);
    if (!key) return; // a caption without a command runs nothing
    if (!*key) {
        window_.valideer();
        return;
    }
    // The menu item's command itself: a button runs even while its menu item is greyed.
    if (const WindowCommand* c = find_window_command(QString::fromLatin1(key))) {
        // An entry with a "later" text is answered with that text instead of being run; a key that
        // finds no entry does nothing.
        if (c->later)
            window_.not_available(QString::fromLatin1(c->later));
        else
            c->run(window_);
    }
}

} // namespace qurel::mainwin
