/*
 * Changes one comma-separated field of a node's text and leaves the other fields alone. Both
 * public functions hand rewrite_field a small function that carries the mode; rewrite_field finds
 * the node, splits its text, applies that function to the one field and joins the text again. A
 * mode that justified or cased does not know gives the field back unchanged.
 */
#include "core/tree_tags.h"

#include "core/tag_justify.h"
#include "core/tree_items.h"
#include "core/tree_model.h"

#include <QStandardItem>
#include <QStandardItemModel>

namespace qurel::core {

namespace {

// Leading and trailing blanks removed; other white space stays.
QString trim_blanks(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == QLatin1Char(' '))
        ++first;
    // A field of blanks alone has first equal to end by now, so the result is empty. For " a b "
    // first is 1 and end becomes 4, which gives "a b".
    while (end > first && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.sliced(first, end - first);
}

QString justified(QString field, int mode) {
    switch (mode) {
    case 0:
        return trim_blanks(field);
    case 1:
        return center_text(field);
    case 2:
        return right_text(field);
    default:
        return field;
    }
}

QString cased(const QString& field, int mode) {
    switch (mode) {
    case 0:
        return field.toLower();
    case 1:
        return field.toUpper();
    case 2:
        return proper_case(field);
    default:
        return field;
    }
}

// Replaces one comma-separated field of the node's text by `change` of it.
template <typename Change>
void rewrite_field(TreeModel& tree, const QString& key, int field, Change change) {
    QStandardItem* node = tree_find_key(tree, key);
    if (!node) return;
    // Empty parts are kept, so in "a,,b" field 2 is "b".
    QStringList fields = node->text().split(QLatin1Char(','));
    if (field < 0 || field >= fields.size()) return;
    fields[field] = change(fields[field]);
    node->setText(fields.join(QLatin1Char(',')));
}

} // namespace

// White space alone starts a new word: "well-KNOWN name" becomes "Well-known Name".
QString proper_case(const QString& text) {
    QString out = text;
    bool word_start = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            word_start = true;
            continue;
        }
        c = word_start ? c.toUpper() : c.toLower();
        word_start = false;
    }
    return out;
}

void tree_justify_node(TreeModel& tree, const QString& key, int field, int mode) {
    rewrite_field(tree, key, field, [mode](const QString& f) { return justified(f, mode); });
}

void tree_case_node(TreeModel& tree, const QString& key, int field, int mode) {
    rewrite_field(tree, key, field, [mode](const QString& f) { return cased(f, mode); });
}

} // namespace qurel::core
