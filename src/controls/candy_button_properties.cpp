// The properties of CandyButton: setters with their side effects, the colour schemes, and
// the property map the container keeps them in.
#include "controls/candy_button.h"

#include "controls/color_schemes.h"
#include "controls/paint_flat.h"

#include <QApplication>

namespace qurel::controls {

namespace {

// The caption stored when none was written, used both when writing and when reading.
const QString kDefaultCaption = QStringLiteral("CandyButton");

} // namespace

// One stored property: its name, how it is read from and stored into the button, the
// default that keeps it out of the map when written (none: always written) and the
// default returned when it is missing on reading.
struct CandyButton::PropertyEntry {
    // The name is the key in the property map, so renaming an entry loses the values stored under
    // the old name.
    const char* name;
    QVariant (*get)(const CandyButton&);
    void (*set)(CandyButton&, const QVariant&);
    std::optional<QVariant> (*write_default)(const CandyButton&);
    QVariant (*read_default)(const CandyButton&);
};

namespace {
template <typename T> QVariant var(T v) { return QVariant::fromValue(v); }
OleColor color_of(const QVariant& v) { return OleColor(v.toLongLong()); }
} // namespace

const std::vector<CandyButton::PropertyEntry>& CandyButton::property_table() {
    using B = CandyButton;
    using V = QVariant;
    using D = std::optional<QVariant>;
    // Built once, on the first call. The entries assign the fields directly and bypass the
    // setters, which would emit property_changed and, for the four button colours, reset
    // m_ColorScheme. Those colours are stored beside the scheme number, so reading a scheme does
    // not look them up again. For a missing Checked the default is the present m_Checked, so the
    // button stays as it was.
    static const std::vector<PropertyEntry> table = {
        {"Enabled", [](const B& b) { return var(b.m_Enabled); },
         [](B& b, const V& v) { b.m_Enabled = v.toBool(); },
         [](const B&) -> D { return var(true); }, [](const B&) { return var(true); }},
        {"Font", [](const B& b) { return var(b.font()); },
         [](B& b, const V& v) {
             b.setFont(v.canConvert<QFont>() ? v.value<QFont>() : b.ambient_font());
         },
         [](const B& b) -> D { return var(b.ambient_font()); },
         [](const B& b) { return var(b.ambient_font()); }},
        {"Caption", [](const B& b) { return var(b.m_Caption); },
         [](B& b, const V& v) { b.m_Caption = v.toString(); },
         [](const B&) -> D { return var(kDefaultCaption); },
         [](const B&) { return var(kDefaultCaption); }},
        {"IconHighLite", [](const B& b) { return var(b.m_IconHighLite); },
         [](B& b, const V& v) { b.m_IconHighLite = v.toBool(); },
         [](const B&) -> D { return var(false); }, [](const B&) { return var(false); }},
        {"IconHighLiteColor", [](const B& b) { return var(b.m_IconHighLiteColor); },
         [](B& b, const V& v) { b.m_IconHighLiteColor = color_of(v); },
         [](const B&) -> D { return var(kDefaultHighLiteColor); },
         [](const B&) { return var(kDefaultHighLiteColor); }},
        {"CaptionHighLite", [](const B& b) { return var(b.m_CaptionHighLite); },
         [](B& b, const V& v) { b.m_CaptionHighLite = v.toBool(); },
         [](const B&) -> D { return var(false); }, [](const B&) { return var(false); }},
        {"CaptionHighLiteColor", [](const B& b) { return var(b.m_CaptionHighLiteColor); },
         [](B& b, const V& v) { b.m_CaptionHighLiteColor = color_of(v); },
         [](const B&) -> D { return var(kDefaultHighLiteColor); },
         [](const B&) { return var(kDefaultHighLiteColor); }},
        {"ForeColor", [](const B& b) { return var(b.m_ForeColor); },
         [](B& b, const V& v) { b.m_ForeColor = color_of(v); },
         [](const B&) -> D { return var(OleColor(0)); }, [](const B&) { return var(OleColor(0)); }},
        {"Picture", [](const B& b) { return b.m_Picture.isNull() ? V() : var(b.m_Picture); },
         [](B& b, const V& v) {
             // No picture is an invalid QVariant in both get and write_default, so an empty
             // picture equals its default and its name is left out; reading that invalid value
             // back gives a null pixmap.
             b.m_Picture = v.canConvert<QPixmap>() ? v.value<QPixmap>() : QPixmap();
         },
         [](const B&) -> D { return V(); }, [](const B&) { return V(); }},
        {"PictureAlignment", [](const B& b) { return var(b.m_PictureAlignment); },
         [](B& b, const V& v) { b.m_PictureAlignment = v.toInt(); },
         [](const B&) -> D { return var(0); }, [](const B&) { return var(0); }},
        {"Style", [](const B& b) { return var(b.m_Style); },
         [](B& b, const V& v) { b.m_Style = v.toInt(); }, [](const B&) -> D { return var(0); },
         [](const B&) { return var(0); }},
        {"Checked", [](const B& b) { return var(b.m_Checked); },
         [](B& b, const V& v) { b.m_Checked = v.toBool(); },
         [](const B&) -> D { return std::nullopt; }, [](const B& b) { return var(b.m_Checked); }},
        {"ColorButtonHover", [](const B& b) { return var(b.m_ColorButtonHover); },
         [](B& b, const V& v) { b.m_ColorButtonHover = color_of(v); },
         [](const B&) -> D { return std::nullopt; },
         [](const B&) { return var(kDefaultColorHover); }},
        {"ColorButtonUp", [](const B& b) { return var(b.m_ColorButtonUp); },
         [](B& b, const V& v) { b.m_ColorButtonUp = color_of(v); },
         [](const B&) -> D { return std::nullopt; }, [](const B&) { return var(kDefaultColorUp); }},
        {"ColorButtonDown", [](const B& b) { return var(b.m_ColorButtonDown); },
         [](B& b, const V& v) { b.m_ColorButtonDown = color_of(v); },
         [](const B&) -> D { return std::nullopt; },
         [](const B&) { return var(kDefaultColorDown); }},
        {"BorderBrightness", [](const B& b) { return var(b.m_BorderBrightness); },
         [](B& b, const V& v) { b.m_BorderBrightness = v.toInt(); },
         [](const B&) -> D { return std::nullopt; }, [](const B&) { return var(0); }},
        {"ColorBright", [](const B& b) { return var(b.m_ColorBright); },
         [](B& b, const V& v) { b.m_ColorBright = color_of(v); },
         [](const B&) -> D { return std::nullopt; },
         [](const B&) { return var(kDefaultColorBright); }},
        {"DisplayHand", [](const B& b) { return var(b.m_DisplayHand); },
         [](B& b, const V& v) { b.m_DisplayHand = v.toBool(); },
         [](const B&) -> D { return std::nullopt; }, [](const B&) { return var(false); }},
        {"ColorScheme", [](const B& b) { return var(b.m_ColorScheme); },
         [](B& b, const V& v) { b.m_ColorScheme = v.toInt(); },
         [](const B&) -> D { return std::nullopt; }, [](const B&) { return var(0); }},
    };
    return table;
}

CandyButton::CandyButton(const QString& name, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and track_hover would not see
    // the pointer come in.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // setFont can raise a FontChange, which changeEvent would report as a changed property;
    // m_Reading silences it.
    m_Reading = true;
    setFont(QFont(QStringLiteral("Tahoma"), 9));
    m_Reading = false;
    init_properties();
}

// A new button without stored properties. It starts enabled and in the default colours,
// like a button placed on a form.
void CandyButton::init_properties() {
    // The fields are set directly, so no property_changed goes out, and those not named here keep
    // their initial values from the class, such as style 0 and unchecked. m_Ready comes last:
    // until it is set, redraw drops every request.
    m_ColorButtonUp = kDefaultColorUp;
    m_ColorButtonDown = kDefaultColorDown;
    m_Enabled = true;
    m_ColorButtonHover = kDefaultColorHover;
    m_ColorBright = kDefaultColorBright;
    m_Caption = objectName();
    // The base class's text follows the caption, though the painting reads m_Caption; an & in it
    // also gives the base class a shortcut.
    setText(m_Caption);
    m_Ready = true;
}

QFont CandyButton::ambient_font() const {
    // Asked afresh at each read and write, so moving the button to a parent with another font
    // changes what counts as the default.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void CandyButton::write_properties(QVariantMap& bag) const {
    for (const PropertyEntry& e : property_table()) {
        const QVariant value = e.get(*this);
        const std::optional<QVariant> def = e.write_default(*this);
        // Removing matters when a map is used again: a Style of 3 is inserted, and after a return
        // to 0 the next write takes the old 3 out, so reading gives 0.
        if (def && value == *def)
            bag.remove(QString::fromLatin1(e.name));
        else
            bag.insert(QString::fromLatin1(e.name), value);
    }
}

void CandyButton::read_properties(const QVariantMap& bag) {
    m_Reading = true;
    for (const PropertyEntry& e : property_table())
        e.set(*this, bag.value(QString::fromLatin1(e.name), e.read_default(*this)));
    m_Reading = false;
    // The fields were filled without the setters, so the cursor, the base class's text and the
    // outline are brought into line here. The image is not: it changes with the next repaint.
    setCursor(m_DisplayHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setText(m_Caption);
    set_button_shape(); // the outline follows the stored style
    m_Ready = true;
}

// ---- setters ----------------------------------------------------------------------------

void CandyButton::scheme_reset() {
    // A colour set by hand no longer belongs to a scheme, hence 0; a button already at 0 sends no
    // second notice.
    if (m_ColorScheme != 0) {
        m_ColorScheme = 0;
        notify(QStringLiteral("m_ColorScheme"));
    }
}

void CandyButton::set_DisplayHand(bool newValue) { m_DisplayHand = newValue; }

void CandyButton::set_Enabled(bool bEnabled) {
    m_Enabled = bEnabled;
    notify(QStringLiteral("Enabled"));
    repaint_in(kStateNormal);
}

void CandyButton::set_ColorScheme(int newValue) {
    // Each of the four setters calls scheme_reset, so the number must be stored after them or it
    // would end as 0. Going from scheme 2 to a scheme 3 that has a row reports m_ColorScheme
    // twice, first at 0 and then at 3, and paints a visible button five times, which set_up
    // reduces to one. A number without a row keeps the present colours but is stored all the same.
    if (const std::optional<ColorSchemeRow> row = color_scheme(newValue)) {
        set_ColorButtonUp(row->up);
        set_ColorButtonHover(row->hover);
        set_ColorButtonDown(row->down);
        set_ColorBright(row->bright);
    }
    m_ColorScheme = newValue;
    notify(QStringLiteral("m_ColorScheme"));
    repaint_in(kStateNormal);
}

void CandyButton::set_BorderBrightness(int newValue) {
    m_BorderBrightness = clamp_value(newValue, -100, 100);
    notify(QStringLiteral("m_BorderBrightness"));
    repaint_in(kStateNormal);
}

// This setter and the three highlight setters below store and report without a repaint; the new
// value shows at the next paint, for instance when the pointer enters.
void CandyButton::set_IconHighLite(bool PropVal) {
    m_IconHighLite = PropVal;
    notify(QStringLiteral("IconHighLite"));
}

void CandyButton::set_IconHighLiteColor(OleColor PropVal) {
    m_IconHighLiteColor = PropVal;
    notify(QStringLiteral("IconHighLiteColor"));
}

void CandyButton::set_CaptionHighLite(bool PropVal) {
    m_CaptionHighLite = PropVal;
    notify(QStringLiteral("CaptionHighLite"));
}

void CandyButton::set_CaptionHighLiteColor(OleColor PropVal) {
    m_CaptionHighLiteColor = PropVal;
    notify(QStringLiteral("CaptionHighLiteColor"));
}

void CandyButton::set_ColorBright(OleColor newValue) {
    // The reset goes first here and in the other three button colour setters, so listeners hear of
    // the lost scheme before the colour that caused it.
    scheme_reset();
    m_ColorBright = newValue;
    notify(QStringLiteral("m_ColorBright"));
    repaint_in(kStateNormal);
}

void CandyButton::set_ColorButtonDown(OleColor newValue) {
    scheme_reset();
    m_ColorButtonDown = newValue;
    notify(QStringLiteral("m_ColorButtonDown"));
    repaint_in(kStateNormal);
}

void CandyButton::set_ColorButtonUp(OleColor newValue) {
    scheme_reset();
    m_ColorButtonUp = newValue;
    notify(QStringLiteral("m_ColorButtonUp"));
    repaint_in(kStateNormal);
}

void CandyButton::set_ColorButtonHover(OleColor newValue) {
    scheme_reset();
    m_ColorButtonHover = newValue;
    notify(QStringLiteral("m_ColorButtonHover"));
    repaint_in(kStateNormal);
}

// No scheme_reset: set_ColorScheme takes the up, hover, down and bright colours from a row, and
// the text colour is independent of it.
void CandyButton::set_ForeColor(OleColor NewForeColor) {
    m_ForeColor = NewForeColor;
    notify(QStringLiteral("ForeColor"));
    repaint_in(kStateNormal);
}

void CandyButton::set_Picture(const QPixmap& Value) {
    m_Picture = Value;
    notify(QStringLiteral("Picture"));
    repaint_in(kStateNormal);
}

void CandyButton::set_Checked(bool Value) {
    // The field is set before the repaint because redraw turns every state into the checked one
    // while it holds; cleared later, the button would still be drawn checked. Unchecking shows the
    // hot look under the pointer and the normal one elsewhere. QAbstractButton's own checked state
    // is not touched, so isChecked and toggled do not follow this property.
    m_Checked = Value;
    repaint_in(Value ? kStateChecked : m_MouseOver ? kStateHot : kStateNormal);
    notify(QStringLiteral("Checked"));
}

void CandyButton::set_Style(int eVal) {
    if (eVal == m_Style) return;
    m_Style = eVal;
    notify(QStringLiteral("Style"));
    // The style decides the corner radius, so the mask and m_BodyRegion are renewed before the
    // painting that uses them.
    set_button_shape();
    repaint_in(kStateNormal);
}

void CandyButton::set_PictureAlignment(int eVal) {
    if (eVal == m_PictureAlignment) return;
    m_PictureAlignment = eVal;
    notify(QStringLiteral("PictureAlignment"));
    repaint_in(kStateNormal);
}

void CandyButton::set_Caption(const QString& New_Caption) {
    m_Caption = New_Caption;
    setText(m_Caption);
    notify(QStringLiteral("Caption"));
    repaint_in(kStateNormal);
}

} // namespace qurel::controls
