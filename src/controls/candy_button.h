// CandyButton: the owner-drawn push button of the toolbar, with colour schemes, eight body
// styles, hover tracking and properties kept in a property map.
#pragma once

#include "core/namespaces.h"
#include "controls/ole_color.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace qurel::controls {

// The button paints itself into an image of its own, only when something changes, and
// shows that image whenever the window system asks. While it is hidden it only notes that
// the image is out of date, and paints once when it is shown or its image is asked for. Its
// Enabled property is its own: the widget itself stays enabled and receives all input, which
// a disabled button ignores.
// Property setters tell the container through property_changed(name) so that it can
// store the properties again (write_properties).
class CandyButton : public QAbstractButton {
    Q_OBJECT
public:
    // A button that has no stored properties: enabled, in the default colours, captioned
    // with the name by which its container knows it.
    explicit CandyButton(const QString& name = QString(), QWidget* parent = nullptr);
    ~CandyButton() override;

    // Properties. The font is the widget's font (QWidget::setFont).
    bool DisplayHand() const { return m_DisplayHand; }
    void set_DisplayHand(bool newValue); // takes effect when properties are next read
    bool Enabled() const { return m_Enabled; }
    void set_Enabled(bool bEnabled);
    int ColorScheme() const { return m_ColorScheme; }
    void set_ColorScheme(int newValue);
    int BorderBrightness() const { return m_BorderBrightness; }
    void set_BorderBrightness(int newValue); // clamped to -100..100
    bool IconHighLite() const { return m_IconHighLite; }
    void set_IconHighLite(bool PropVal);
    OleColor IconHighLiteColor() const { return m_IconHighLiteColor; }
    void set_IconHighLiteColor(OleColor PropVal);
    bool CaptionHighLite() const { return m_CaptionHighLite; }
    void set_CaptionHighLite(bool PropVal);
    OleColor CaptionHighLiteColor() const { return m_CaptionHighLiteColor; }
    void set_CaptionHighLiteColor(OleColor PropVal);
    OleColor ColorBright() const { return m_ColorBright; }
    void set_ColorBright(OleColor newValue);
    OleColor ColorButtonDown() const { return m_ColorButtonDown; }
    void set_ColorButtonDown(OleColor newValue);
    OleColor ColorButtonUp() const { return m_ColorButtonUp; }
    void set_ColorButtonUp(OleColor newValue);
    OleColor ColorButtonHover() const { return m_ColorButtonHover; }
    void set_ColorButtonHover(OleColor newValue);
    OleColor ForeColor() const { return m_ForeColor; }
    void set_ForeColor(OleColor NewForeColor);
    QPixmap Picture() const { return m_Picture; }
    void set_Picture(const QPixmap& Value);
    bool Checked() const { return m_Checked; }
    void set_Checked(bool Value);
    int Style() const { return m_Style; }
    void set_Style(int eVal);
    int PictureAlignment() const { return m_PictureAlignment; }
    void set_PictureAlignment(int eVal);
    QString Caption() const { return m_Caption; }
    void set_Caption(const QString& New_Caption);

    // Draws the caption and picture for a drawing state over the body and shows the image.
    void DrawIconWCaption(int& vState);

    // Runs the setters with drawing held, then draws the button once: a button set up in code
    // would otherwise draw itself again after every property.
    void set_up(const std::function<void(CandyButton&)>& setters);

    // Persistence: every property under its stored name. Writing leaves out a value equal
    // to its default; reading takes the default for a missing name and replaces all
    // properties without repainting.
    void write_properties(QVariantMap& bag) const;
    void read_properties(const QVariantMap& bag);

    // What the button shows: its image, the corner radius and inner body region of the
    // rounded styles, whether it is hot and whether it counts itself focused.
    const QImage& surface() const;
    int radius() const { return m_Radius; }
    const QRegion& body_region() const { return m_BodyRegion; }
    bool is_hot() const { return m_MouseOver; }
    bool focus_mark() const { return m_HasFocus; }
    // The drawing state of the last paint and the number of paints so far.
    int drawn_state() const;
    int paint_count() const { return m_PaintCount; }

signals:
    void Click();
    void DblClick();
    void MouseEnter();
    void MouseLeave();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in pixels.
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseDown(int Button, int Shift, float X, float Y);
    // A property changed (its stored name, or the field name for some colour properties).
    void property_changed(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct PropertyEntry;
    static const std::vector<PropertyEntry>& property_table();

    void init_properties();
    QFont ambient_font() const;
    void notify(const QString& name) { emit property_changed(name); }
    void scheme_reset();

    void redraw(int& state);
    void draw(int state);
    void draw_pending() const; // paints the state noted while hidden, if any
    void repaint_in(int state);
    void ensure_surface();
    void paint_body(int state);
    std::optional<QRgb> parent_color() const;
    void set_button_shape();

    void mouse_down(int Button, int Shift, float X, float Y);
    void mouse_up(int Button, int Shift, float X, float Y);
    void track_hover(quint32 key_flags, int x, int y);

    bool m_MouseOver = false;
    bool m_LeavePending = false; // a leave is reported only after a tracked entry
    bool m_ClickArmed = false;   // the left button went down on the button
    int m_PictureAlignment = 0;
    int m_Style = 0;
    bool m_Checked = false;
    bool m_HasFocus = false;
    QString m_Caption;
    QPixmap m_Picture;
    OleColor m_ColorButtonHover = 0;
    OleColor m_ColorButtonUp = 0;
    OleColor m_ColorButtonDown = 0;
    OleColor m_ColorBright = 0;
    OleColor m_ForeColor = 0;
    bool m_DisplayHand = false;
    int m_Radius = 0;
    int m_BorderBrightness = 0;
    int m_ColorScheme = 0;
    bool m_IconHighLite = false;
    OleColor m_IconHighLiteColor = 0;
    bool m_CaptionHighLite = false;
    OleColor m_CaptionHighLiteColor = 0;
    bool m_Enabled = false;
    bool m_Ready = false;
    bool m_Reading = false; // font changes while properties are read do not repaint
    QRegion m_BodyRegion;
    QImage m_Image;
    std::optional<int> m_PendingState; // the state to paint once shown
    int m_DrawnState = -1;
    int m_PaintCount = 0;
};

} // namespace qurel::controls
