/*
 * Picks a talkgroup row's ID and builds its alpha tag from the row's cells, the import options and
 * the program's tag length.
 */
#include "rrimport/talkgroup_fields.h"

#include "core/program_state.h"
#include "core/text_clean.h"
#include "rrimport/import_text.h"

namespace qurel::rrimport {

namespace {

constexpr int kLtrIdLength = 6;

} // namespace

QString talkgroup_number(const ImportListRow& row, const QString& upper_type) {
    QString id = row.cell(tg_number);
    if (id.isEmpty() || id == u"0") id = row.cell(tg_subfleet);
    // "1234" becomes "001234" and "12345" becomes "012345"; other lengths pass unchanged.
    if (upper_type == u"LTR" && (id.size() == kLtrIdLength - 2 || id.size() == kLtrIdLength - 1))
        id = QString(kLtrIdLength - id.size(), u'0') + id;
    return id;
}

QString talkgroup_tag(const ImportListRow& row, const ImportInput& in) {
    // QString::left returns the whole text for a negative length, so the length is held at 0 or
    // more.
    const int len = std::max<int>(0, state().alpha_len);
    QString name = row.cell(tg_description);
    name.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    name.remove(QStringLiteral("&quot;"));
    name = import_text(name);
    QString tag = import_text(row.cell(tg_display));
    if (tag.isEmpty() || !in.short_tag) tag = name;
    // Blanks go before the cut, so the freed room is filled with further letters of the
    // description.
    if (!in.short_tag && in.remove_spaces && tag.size() > len) tag.remove(u' ');
    tag = clean_text(tag).left(len);
    return in.upper_case ? tag.toUpper() : tag;
}

} // namespace qurel::rrimport
