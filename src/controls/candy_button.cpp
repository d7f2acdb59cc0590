/*
 * Turns window events into drawing states and signals, and paints the button into m_Image. A
 * change asks repaint_in for a state; redraw then draws it at once, notes it in m_PendingState, or
 * drops it while m_Ready is false, and paintEvent copies the finished image. The mouse, key and
 * focus handlers share m_MouseOver, m_HasFocus, m_LeavePending and m_ClickArmed, which decide the
 * state the button falls back to and whether a release is a click.
 */
#include "controls/candy_button.h"

#include "controls/caption_painter.h"
#include "controls/paint_flat.h"
#include "controls/paint_glossy.h"
#include "controls/round_region.h"
#include "core/lenient_number.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qurel::controls {

namespace {

// Mouse buttons and shift keys as the button's mouse events report them.
int button_mask(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shift_mask(Qt::KeyboardModifiers mods) {
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) |
           (mods & Qt::AltModifier ? 4 : 0);
}

// Buttons and keys held during a pointer move as the window system packs them: left 1,
// right 2, Shift 4, Ctrl 8, middle 16 (Alt is not among them).
quint32 move_key_flags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    return (buttons & Qt::LeftButton ? 0x1u : 0u) | (buttons & Qt::RightButton ? 0x2u : 0u) |
           (mods & Qt::ShiftModifier ? 0x4u : 0u) | (mods & Qt::ControlModifier ? 0x8u : 0u) |
           (buttons & Qt::MiddleButton ? 0x10u : 0u) | (buttons & Qt::XButton1 ? 0x20u : 0u) |
           (buttons & Qt::XButton2 ? 0x40u : 0u);
}

// track_hover compares the whole word with this, so a left drag with Shift held (0x5) does not
// match and can still make the button hot.
constexpr quint32 kLeftButtonAlone = 0x1;

bool is_enter_key(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

} // namespace

CandyButton::~CandyButton() = default;

// ---- painting ----------------------------------------------------------------------

void CandyButton::repaint_in(int state) { redraw(state); }

void CandyButton::ensure_surface() {
    if (m_Image.size() == size()) return;
    // The old picture stays at the top left and the new area is white: growing from 80x20 to
    // 100x30 keeps the 80x20 pixels. A zero width or height gives a null image, on which no
    // painter is opened.
    QImage next(size(), QImage::Format_RGB32);
    next.fill(Qt::white);
    if (!m_Image.isNull() && !next.isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, m_Image);
    }
    m_Image = next;
}

std::optional<QRgb> CandyButton::parent_color() const {
    const QWidget* parent = parentWidget();
    if (!parent) return std::nullopt;
    return parent->palette().color(parent->backgroundRole()).rgb();
}

void CandyButton::paint_body(int state) {
    switch (m_Style) {
    case 0:
        draw_style0(m_Image, state, parent_color());
        return;
    case 1:
        draw_style1(m_Image, state, parent_color());
        return;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7: {
        GlossyLook look;
        look.style = m_Style;
        look.state = state;
        look.color_up = m_ColorButtonUp;
        look.color_hover = m_ColorButtonHover;
        look.color_down = m_ColorButtonDown;
        look.color_bright = m_ColorBright;
        look.enabled = m_Enabled;
        look.body = m_BodyRegion;
        if (m_Style == 6) {
            // Style 6 leaves its last column and row alone, yet the window shows them: start
            // from the clean surface so that no earlier paint shows through there.
            if (body_color(look)) m_Image.fill(Qt::white);
            draw_style6(m_Image, look, m_Radius);
        } else
            draw_style_n(m_Image, look, m_Radius, m_BorderBrightness);
        return;
    }
    default: // no body for an unknown style
        return;
    }
}

// While m_Checked holds, whatever state was asked for becomes kStateChecked. Before m_Ready is set
// the request is dropped, not noted; a hidden button keeps just the latest request, so ten changes
// cost one paint.
void CandyButton::redraw(int& state) {
    if (m_Checked) state = kStateChecked;
    if (!m_Ready) return;
    if (!isVisible()) {
        m_PendingState = state;
        return;
    }
    draw(state);
}

void CandyButton::draw(int state) {
    // The state arrived by value, so clearing m_PendingState first cannot lose the one
    // draw_pending passes in. The body goes before the caption, which is drawn over it.
    m_PendingState.reset();
    ensure_surface();
    m_DrawnState = state;
    ++m_PaintCount;
    paint_body(state);
    DrawIconWCaption(state);
}

void CandyButton::draw_pending() const {
    // Reading the image is no change to the button, though it may paint it first.
    if (m_PendingState) const_cast<CandyButton*>(this)->draw(*m_PendingState);
}

const QImage& CandyButton::surface() const {
    draw_pending();
    return m_Image;
}

int CandyButton::drawn_state() const {
    draw_pending();
    return m_DrawnState;
}

void CandyButton::set_up(const std::function<void(CandyButton&)>& setters) {
    const bool ready = m_Ready;
    // Clearing m_Ready makes redraw drop the setters' repaints, though their property_changed
    // signals still go out. The former value is put back, not true, so a nested set_up leaves the
    // one paint to the outermost call.
    m_Ready = false;
    setters(*this);
    m_Ready = ready;
    repaint_in(kStateNormal);
}

void CandyButton::DrawIconWCaption(int& vState) {
    ensure_surface();
    CaptionLook look;
    look.caption = m_Caption;
    look.font = font();
    look.text_color = to_qrgb(m_ForeColor);
    look.picture = m_Picture;
    look.alignment = m_PictureAlignment;
    look.radius = m_Radius;
    look.state = vState;
    look.enabled = m_Enabled;
    look.caption_high_lite = m_CaptionHighLite;
    look.caption_high_lite_color = to_qrgb(m_CaptionHighLiteColor);
    look.icon_high_lite = m_IconHighLite;
    look.icon_high_lite_color = to_qrgb(m_IconHighLiteColor);
    draw_caption_and_picture(m_Image, look);
    update();
}

void CandyButton::set_button_shape() {
    m_BodyRegion = QRegion();
    const int w = width();
    const int h = height();
    const std::optional<int> r = corner_radius(m_Style, w, h);
    if (r) {
        setMask(build_region(0, 0, w, h, *r, &m_Radius));
        m_BodyRegion = build_region(1, 1, w - 2, h - 2, *r);
    } else {
        clearMask();
    }
}

void CandyButton::paintEvent(QPaintEvent*) {
    draw_pending();
    QPainter p(this);
    p.drawImage(0, 0, m_Image);
}

void CandyButton::resizeEvent(QResizeEvent*) {
    ensure_surface();
    // The shape is rebuilt before the repaint because painting reads m_Radius and m_BodyRegion.
    set_button_shape();
    repaint_in(kStateNormal);
}

void CandyButton::showEvent(QShowEvent*) { repaint_in(kStateNormal); }

void CandyButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !m_Reading) {
        notify(QStringLiteral("Font"));
        repaint_in(kStateNormal);
    }
    QAbstractButton::changeEvent(event);
}

// ---- mouse, keys and focus ------------------------------------------------------------

void CandyButton::mouse_down(int Button, int Shift, float X, float Y) {
    m_HasFocus = true;
    repaint_in(kStatePressed);
    emit MouseDown(Button, Shift, X, Y);
}

void CandyButton::mouse_up(int Button, int Shift, float X, float Y) {
    // A checked button keeps its look. Otherwise the pointer wins over the focus: after a left
    // drag off the button m_MouseOver is false, and the release draws it focused, since mouse_down
    // set m_HasFocus.
    if (!m_Checked) {
        if (m_MouseOver)
            repaint_in(kStateHot);
        else if (m_HasFocus)
            repaint_in(kStateFocused);
    }
    emit MouseUp(Button, Shift, X, Y);
}

void CandyButton::mousePressEvent(QMouseEvent* e) {
    // Another button going down disarms the click: left down, right down, left up gives none.
    m_ClickArmed = e->button() == Qt::LeftButton;
    if (m_Enabled)
        mouse_down(button_mask(e->button()), shift_mask(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
}

void CandyButton::mouseReleaseEvent(QMouseEvent* e) {
    if (m_Enabled)
        mouse_up(button_mask(e->button()), shift_mask(e->modifiers()), float(e->position().x()),
                 float(e->position().y()));
    const bool click =
        e->button() == Qt::LeftButton && m_ClickArmed && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) m_ClickArmed = false;
    // m_Enabled is read again because a MouseUp slot may have disabled the button by now.
    if (click && m_Enabled) {
        emit Click();
        // The base class's mouse handlers are not called, so its clicked signal is sent by hand.
        emit clicked(m_Checked);
    }
}

// Qt sends press, release, double click, release, so on an enabled button the whole left-button
// gesture gives one Click, one DblClick and two MouseUp, but a single MouseDown.
void CandyButton::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    m_ClickArmed = false; // the release of a double click is no click
    if (m_Enabled) {
        repaint_in(kStatePressed);
        emit DblClick();
    }
}

void CandyButton::mouseMoveEvent(QMouseEvent* e) {
    const float x = float(e->position().x());
    const float y = float(e->position().y());
    if (m_Enabled) {
        const int buttons = button_mask(e->buttons());
        emit MouseMove(buttons, shift_mask(e->modifiers()), x, y);
        // In a button 80 pixels wide x = 80 is still inside here and 80.5 is outside. Dragging out
        // clears m_MouseOver but not m_LeavePending, so leaveEvent still sends its MouseLeave.
        const bool outside = x < 0 || x > float(width()) || y < 0 || y > float(height());
        if (buttons == 1 && outside) {
            m_MouseOver = false;
            repaint_in(kStateNormal);
        }
    }
    track_hover(move_key_flags(e->buttons(), e->modifiers()), e->position().toPoint().x(),
                e->position().toPoint().y());
}

// Hot tracking, whatever Enabled is: the first move strictly inside the button (not a drag
// with the left button alone) makes it hot and arms one leave report.
void CandyButton::track_hover(quint32 key_flags, int x, int y) {
    if (key_flags == kLeftButtonAlone || m_MouseOver) return;
    if (x > 0 && x < width() && y > 0 && y < height()) {
        m_MouseOver = true;
        m_LeavePending = true;
        emit MouseEnter();
        // The hot paint comes after the signal, so it has the last word if a MouseEnter slot sets
        // a property that repaints the button as normal.
        repaint_in(kStateHot);
    }
}

void CandyButton::leaveEvent(QEvent*) {
    if (!m_LeavePending) return;
    m_LeavePending = false;
    m_MouseOver = false;
    emit MouseLeave();
    if (!m_Checked) repaint_in(m_HasFocus ? kStateFocused : kStateNormal);
}

void CandyButton::keyPressEvent(QKeyEvent* e) {
    // Other keys go to QWidget, passing over QAbstractButton, whose own handling would click on
    // Space. Enter acts as the left button at 0, 0 and gives MouseDown and MouseUp but no Click.
    if (!is_enter_key(e)) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (m_Enabled) mouse_down(1, 0, 0, 0);
}

void CandyButton::keyReleaseEvent(QKeyEvent* e) {
    if (!is_enter_key(e)) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    // Held down, Enter repeats MouseDown but gives one MouseUp, at the real release.
    if (m_Enabled && !e->isAutoRepeat()) mouse_up(1, 0, 0, 0);
}

void CandyButton::focusInEvent(QFocusEvent* e) {
    m_HasFocus = true;
    // A disabled button still records the focus, and a hot one keeps its hot look until the
    // pointer leaves, when leaveEvent falls back to focused.
    if (m_Enabled && !m_Checked && !m_MouseOver) repaint_in(kStateFocused);
    QWidget::focusInEvent(e);
}

void CandyButton::focusOutEvent(QFocusEvent* e) {
    m_HasFocus = false;
    if (m_Enabled && !m_Checked) repaint_in(kStateNormal);
    QWidget::focusOutEvent(e);
}

} // namespace qurel::controls
