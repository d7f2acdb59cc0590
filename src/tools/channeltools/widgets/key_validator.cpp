/*
 * Boxes built here refuse unwanted characters on entry: each gets a length limit and a
 * KeyValidator that runs a core key filter over the whole text, while the button and font helpers
 * give the dialogs one look.
 */
#include "tools/channeltools/widgets/key_validator.h"

#include "core/key_filters.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace qurel::tools {

QValidator::State KeyValidator::validate(QString& input, int&) const {
    // Characters are judged one by one, so their order and number are not checked, and an empty
    // text is acceptable because nothing in it fails.
    for (const QChar c : input)
        if (!accepts_(c.unicode())) return Invalid;
    return Acceptable;
}

namespace {

QLineEdit* filtered_box(QWidget* parent, KeyValidator::Accepts accepts, int max_length) {
    auto* box = new QLineEdit(parent);
    box->setMaxLength(max_length);
    box->setValidator(new KeyValidator(accepts, box));
    return box;
}

} // namespace

QLineEdit* name_box(QWidget* parent, int max_length) {
    return filtered_box(parent, name_key_accepted, max_length);
}

QLineEdit* digits_box(QWidget* parent, int max_length) {
    return filtered_box(parent, digits_key_accepted, max_length);
}

QLineEdit* freq_box(QWidget* parent, int max_length) {
    return filtered_box(parent, key_filter_freq, max_length);
}

QPushButton* coloured_button(const QString& caption, unsigned rgb, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // The colour is padded to six hex digits: 0x00C0FF must become #00c0ff, since without the
    // zeros only the four digits c0ff would be left.
    b->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #%1; }").arg(rgb, 6, 16, QLatin1Char('0')));
    return b;
}

QFont fixed_pitch_font(const QString& family, double points) {
    QFont font = QFontDatabase::families().contains(family)
                     ? QFont(family)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(points);
    return font;
}

} // namespace qurel::tools
