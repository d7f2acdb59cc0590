/*
 * A small tool window converts numbers both ways as the user types. A change in an input box fires
 * textChanged, which runs the matching convert method and rewrites the result box; the result
 * boxes have no such connection, so nothing loops back. Enter and the arrow buttons convert again
 * and copy the result, while the Copy buttons and a double click copy what is there.
 * show_converter keeps a single window alive at a time and brings it forward when asked again.
 */
#include "tools/converter/widgets/converter_window.h"

#include "controls/activation_band.h"
#include "controls/tool_window_look.h"
#include "controls/twips_rect.h"
#include "core/services.h"
#include "core/widgets/window_place.h"
#include "tools/converter/number_convert.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QValidator>

namespace qurel::tools {

const QString kConverterCaption = QStringLiteral("DEC HEX converter");

namespace {

// Holds a box to what its row accepts, typed or pasted alike.
class RowValidator : public QValidator {
public:
    // The check is a plain function pointer, so one class serves both rows; the parent is the box,
    // which takes the validator with it when it goes.
    RowValidator(bool (*accepts)(const QString&), QObject* parent)
        : QValidator(parent), accepts_(accepts) {}
    State validate(QString& input, int&) const override {
        // There is no intermediate state: an edit is taken whole or refused whole, so a paste with
        // one bad character changes nothing.
        return accepts_(input) ? Acceptable : Invalid;
    }

private:
    bool (*accepts_)(const QString&);
};

void copy_text(const QLineEdit* box) {
    // An empty box leaves the clipboard as it was instead of clearing it.
    if (!box->text().isEmpty()) services().clipboard->set_text(box->text());
}

} // namespace

ConverterWindow::ConverterWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // Closing deletes the window, which is why show_converter tracks it with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    // This has to follow build, which creates the box; until then the pointer cannot be used.
    dec_in_->setFocus();
}

void ConverterWindow::build() {
    setWindowTitle(kConverterCaption);
    setFixedSize(twips(0, 0, 4950, 1770).size());
    set_tool_window_look(this);

    QFont box_font(QStringLiteral("Tahoma"));
    box_font.setPointSizeF(9.75);
    auto box = [&](const QRect& rect) {
        auto* b = new QLineEdit(this);
        b->setGeometry(rect);
        b->setFont(box_font);
        b->setStyleSheet(QStringLiteral("color: rgb(0, 255, 0); background: black;"));
        // Input and result boxes alike report to eventFilter, so a double click copies from any of
        // the four.
        b->installEventFilter(this);
        return b;
    };
    auto button = [&](const char* text, const QRect& rect) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setGeometry(rect);
        b->setAutoDefault(false);
        return b;
    };
    (new QLabel(QStringLiteral("Decimal:"), this))->setGeometry(twips(60, 360, 735, 255));
    dec_in_ = box(twips(840, 300, 1095, 315));
    to_hex_ = button(">> HEX =", twips(2040, 300, 975, 315));
    hex_out_ = box(twips(3060, 300, 975, 315));
    copy_hex_ = button("Copy", twips(4140, 300, 735, 315));
    (new QLabel(QStringLiteral("Hex:"), this))->setGeometry(twips(60, 900, 555, 255));
    hex_in_ = box(twips(840, 840, 1095, 315));
    to_dec_ = button(">> DEC =", twips(2040, 840, 975, 315));
    dec_out_ = box(twips(3060, 840, 975, 315));
    copy_dec_ = button("Copy", twips(4140, 840, 735, 315));
    close_ = button("Close", twips(4080, 1320, 795, 375));

    dec_in_->setValidator(new RowValidator(decimal_input_ok, dec_in_));
    hex_in_->setValidator(new RowValidator(hex_input_ok, hex_in_));
    // A result box follows its input: what is typed there is replaced at once.
    hex_out_->setReadOnly(true);
    dec_out_->setReadOnly(true);
    // Each call puts its second widget right after its first, so the calls must run in chain
    // order. In the Hex row the result box comes before its button.
    setTabOrder(dec_in_, to_hex_);
    setTabOrder(to_hex_, hex_out_);
    setTabOrder(hex_out_, hex_in_);
    setTabOrder(hex_in_, dec_out_);
    setTabOrder(dec_out_, to_dec_);
    setTabOrder(to_dec_, copy_hex_);
    setTabOrder(copy_hex_, copy_dec_);
    setTabOrder(copy_dec_, close_);

    connect(dec_in_, &QLineEdit::textChanged, this, &ConverterWindow::convert_decimal);
    connect(hex_in_, &QLineEdit::textChanged, this, &ConverterWindow::convert_hex);
    // The lambda is local, but connect stores a copy, so it may serve both Enter and the button
    // after build returns.
    auto to_hex = [this] {
        convert_decimal();
        copy_text(hex_out_);
    };
    auto to_dec = [this] {
        convert_hex();
        copy_text(dec_out_);
    };
    connect(dec_in_, &QLineEdit::returnPressed, this, to_hex);
    connect(to_hex_, &QPushButton::clicked, this, to_hex);
    connect(hex_in_, &QLineEdit::returnPressed, this, to_dec);
    connect(to_dec_, &QPushButton::clicked, this, to_dec);
    connect(copy_hex_, &QPushButton::clicked, this, [this] { copy_text(hex_out_); });
    connect(copy_dec_, &QPushButton::clicked, this, [this] { copy_text(dec_out_); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

// Typing 255 shows FF. A text that cannot be converted, or an emptied input, clears the result, so
// no stale number stays beside it.
void ConverterWindow::convert_decimal() { hex_out_->setText(decimal_to_hex(dec_in_->text())); }

void ConverterWindow::convert_hex() { dec_out_->setText(hex_to_decimal(hex_in_->text())); }

// The event is passed on after the copy, so the box still handles the double click itself, such as
// by selecting a word.
bool ConverterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) copy_text(box);
    return QWidget::eventFilter(watched, event);
}

void ConverterWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The white ground goes first, as it would otherwise paint over the band.
    painter.fillRect(rect(), Qt::white);
    paint_activation_band(painter, width(), height());
}

ConverterWindow* show_converter(QWidget* main_window) {
    // The QPointer turns null when the window is deleted, whether by closing or along with its
    // parent, and the next call then builds a new one. A plain pointer would be left dangling.
    static QPointer<ConverterWindow> window;
    if (!window) {
        window = new ConverterWindow(main_window);
        // Placed only on creation, so a window the user has moved stays where it is when it is
        // called up again.
        place_on_parent(window, main_window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace qurel::tools
