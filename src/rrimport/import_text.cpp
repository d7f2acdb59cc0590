/*
 * Turns raw texts into the names an import writes. import_tag passes its row cells through
 * import_text, which builds on filter_sp, while create_systekst edits the box texts inside the
 * ImportInput it is given. Both cut their result to the alpha_len of the program state.
 */
#include "rrimport/import_text.h"

#include "core/program_state.h"
#include "core/text_clean.h"

namespace qurel::rrimport {

namespace {

constexpr int kUpperHalfFirst = 128;

bool dropped_by_filter(QChar c) {
    const ushort u = c.unicode();
    if ((u >= 1 && u <= 9) || (u >= 11 && u <= 31)) return true;
    return cp1252_code(c) >= kUpperHalfFirst;
}

// A negative length counts as 0, because QString::left takes a negative count as the whole text.
int alpha_len() { return std::max<int>(0, state().alpha_len); }

} // namespace

QString filter_sp(const QString& text) {
    QString t = text;
    // "&amp;" goes first, so that a doubly escaped quote is resolved too: "&amp;quot;" becomes
    // "&quot;" and then "'".
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("'"));
    t.replace(u',', u';');
    t.replace(u'"', u'\'');
    t.removeIf(dropped_by_filter);
    return t;
}

QString import_text(const QString& text) {
    QString t = filter_sp(text);
    t.removeIf([](QChar c) { return c == u'\n' || c == QChar(0); });
    return t;
}

QString create_systekst(ImportInput& in) {
    switch (in.name_choice) {
    case BankNameChoice::AgencyName:
        in.name_text.remove(u' ');
        in.name_text.replace(u',', u';');
        in.name_text = in.name_text.left(alpha_len());
        return in.name_text;
    case BankNameChoice::Custom:
        in.custom_text = clean_text(in.custom_text).left(alpha_len());
        return in.custom_text;
    case BankNameChoice::DontChange:
        break;
    }
    return QString();
}

QString import_tag(const ImportListRow& row, const ImportInput& in) {
    QString description = import_text(row.cell(conv_description));
    // With alpha_len 12, "Fire Dispatch" (13 characters) becomes "FireDispatch" and fits whole; a
    // description that already fits keeps its blanks.
    if (in.remove_spaces && description.size() > alpha_len()) description.remove(u' ');
    QString tag = import_text(row.cell(conv_alpha_tag));
    if (tag.isEmpty() || !in.short_tag) tag = description;
    tag = tag.left(alpha_len());
    if (in.upper_case) tag = tag.toUpper();
    return tag;
}

int lv_any_checked(const QList<ImportListRow>& rows) {
    return int(
        std::count_if(rows.begin(), rows.end(), [](const ImportListRow& r) { return r.checked; }));
}

} // namespace qurel::rrimport
