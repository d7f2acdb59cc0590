/*
 * Converts between document values and the comma-separated fields of a data file line. On the way
 * out, put_rsf_field replaces the characters that would split a field or line; on the way in,
 * RsfFields cuts the line up and rsf_text_of_field restores commas. The panel tables say which
 * array elements each extra settings line carries, and panel_field and set_panel_value take the
 * same PanelValue to go either way.
 */
#include "document/rsf_format.h"

#include "core/lenient_number.h"

namespace qurel::document {

namespace {

using A = PanelValue::Array;

constexpr PanelValue kPriority[] = {
    {A::ChkPrio, chk_prio_on}, {A::ChkPrio, chk_prio_delay}, {A::TxtPri, kTxtPriFrequency}};
constexpr PanelValue kGeneral[] = {{A::ChkPrio, chk_backlight_on},
                                   {A::ChkPrio, chk_dim_backlight},
                                   {A::ChkPrio, chk_key_beeps_off},
                                   {A::ChkPrio, chk_scan_down},
                                   {A::ChkPrio, chk_stalker}};
constexpr PanelValue kBanksOn[] = {
    {A::ChkPrio, 19}, {A::ChkPrio, 20}, {A::ChkPrio, 21}, {A::ChkPrio, 22}, {A::ChkPrio, 23},
    {A::ChkPrio, 24}, {A::ChkPrio, 25}, {A::ChkPrio, 26}, {A::ChkPrio, 27}, {A::ChkPrio, 28}};
constexpr PanelValue kWxAtt[] = {{A::Check6, 0}, {A::Check6, 1}, {A::Check6, 2}, {A::Check6, 3},
                                 {A::Check6, 4}, {A::Check6, 5}, {A::Check6, 6}};
// Ties the lists to the array constants: changing the number of bank boxes or attenuators stops
// the build until the list follows. Only the counts are compared, not the element numbers.
static_assert(std::size(kBanksOn) == chk_bank_last - chk_bank_first + 1);
static_assert(std::size(kWxAtt) == kWxAttenuators);

constexpr PanelLine kPanelLines[] = {
    {rsf::PRIORITY, kPriority},
    {rsf::GENERAL, kGeneral},
    {rsf::BANKS_ON, kBanksOn},
    {rsf::WX_ATT, kWxAtt},
};

// Gives nullptr for an index outside the array; the sign is tested first because the cast would
// make a negative index huge.
template <typename T, size_t N> T* element(std::array<T, N>& a, int i) {
    return (i >= 0 && size_t(i) < N) ? &a[size_t(i)] : nullptr;
}
template <typename T, size_t N> const T* element(const std::array<T, N>& a, int i) {
    return (i >= 0 && size_t(i) < N) ? &a[size_t(i)] : nullptr;
}

} // namespace

QString rsf_field_text(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'\r') && !text.contains(u'\n')) return text;
    // The buffer may start uninitialized because each character is replaced by exactly one, so
    // put_rsf_field fills it completely.
    QString out(text.size(), Qt::Uninitialized);
    put_rsf_field(out.data(), text);
    return out;
}

QChar* put_rsf_field(QChar* to, QStringView text) {
    for (const QChar ch : text) {
        if (ch == u',')
            *to++ = u';';
        else if (ch == u'\r' || ch == u'\n')
            *to++ = u' ';
        else
            *to++ = ch;
    }
    return to;
}

QString rsf_text_of_field(const QString& field) {
    QString out = field;
    out.replace(u';', u',');
    return out;
}

QString rsf_quoted(const QString& text) { return u'"' + text + u'"'; }

RsfFields::RsfFields(const QString& line) {
    QString clean = line;
    clean.remove(u'\r');
    clean.remove(u'\n');
    // Quotes do not protect a comma: "a,b" in quotes becomes two fields, so commas must be
    // replaced before writing. An empty line still counts as one empty field.
    fields_ = clean.split(u',');
}

QString RsfFields::at(int n) const {
    if (!has(n)) return QString();
    QStringView f = fields_[n];
    if (f.startsWith(u'"')) f = f.mid(1);
    // Tests what is left after the first cut, so a field that is a single quote simply ends up
    // empty.
    if (f.endsWith(u'"')) f.chop(1);
    return f.toString();
}

std::span<const PanelLine> panel_lines() { return kPanelLines; }

PanelState panel_state(const Document& doc) {
    return PanelState{doc.chk_prio, doc.Check6, doc.txt_pri};
}

void apply_panel_state(Document& doc, const PanelState& panel) {
    doc.chk_prio = panel.chk_prio;
    doc.Check6 = panel.Check6;
    doc.txt_pri = panel.txt_pri;
}

QString panel_field(const PanelState& panel, PanelValue v) {
    const PanelState& p = panel;
    switch (v.array) {
    case A::ChkPrio:
        if (const qint16* x = element(p.chk_prio, v.element)) return QString::number(*x);
        break;
    case A::Check6:
        if (const qint16* x = element(p.Check6, v.element)) return QString::number(*x);
        break;
    case A::TxtPri:
        if (const QString* x = element(p.txt_pri, v.element)) return rsf_quoted(rsf_field_text(*x));
        break;
    }
    // Reached when the element number lies outside its array.
    return QString();
}

void set_panel_value(PanelState& panel, PanelValue v, const QString& field) {
    // The comparison is exact, so 2 or 0 leaves the box clear.
    const qint16 ticked = leading_number(field) == 1.0 ? 1 : 0;
    switch (v.array) {
    case A::ChkPrio:
        if (qint16* x = element(panel.chk_prio, v.element)) *x = ticked;
        break;
    case A::Check6:
        if (qint16* x = element(panel.Check6, v.element)) *x = ticked;
        break;
    case A::TxtPri:
        if (QString* x = element(panel.txt_pri, v.element)) *x = rsf_text_of_field(field);
        break;
    }
}

} // namespace qurel::document
