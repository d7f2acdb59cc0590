/*
 * Sets a message box's text so that a long word does not stretch the box. set_box_text first has
 * shown_in_box shorten the longest words, then measures what is left in the label's font. Only
 * when a word is still too wide does it put a text view in the label's place; otherwise the plain
 * label stays.
 */
#include "core/widgets/message_text.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace qurel::core {

namespace {

constexpr qsizetype kLongestShown = 320; // (eight lines of a box)
// The widest a box's text grows before it breaks its lines: as QMessageBox's own soft limit,
// half the screen and no more than 500 pixels.
constexpr int kWidestText = 500;

} // namespace

QString shown_in_box(const QString& text) {
    QString out;
    qsizetype word_start = 0;
    const auto add_word = [&](qsizetype end) {
        const QStringView word = QStringView(text).sliced(word_start, end - word_start);
        if (word.size() <= kLongestShown) {
            out += word;
            return;
        }
        // A word of 1000 characters becomes 160, the ellipsis and 160, so 321 in all.
        out += word.first(kLongestShown / 2);
        out += QChar(0x2026);
        out += word.last(kLongestShown / 2);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSpace()) continue;
        add_word(i);
        out += text.at(i);
        word_start = i + 1;
    }
    // The last word has no white space after it to trigger the loop. After trailing white space,
    // or for an empty text, this adds nothing.
    add_word(text.size());
    return out;
}

void set_box_text(QMessageBox& box, const QString& text) {
    const QString shown = shown_in_box(text);
    box.setText(shown);
    // This is Qt's internal name for the label. If the lookup finds nothing, the box keeps the
    // text set above.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen();
    if (!label || !screen || !box.layout()) return;
    // A screen 1920 pixels wide gives 500, one 800 wide gives 400.
    const int widest = std::min(screen->availableGeometry().width() / 2, kWidestText);
    const QFontMetrics metrics(label->font());
    static const QRegularExpression kSpaces(QStringLiteral("\\s+"));
    const QStringList words = shown.split(kSpaces, Qt::SkipEmptyParts);
    if (std::none_of(words.cbegin(), words.cend(),
                     [&](const QString& word) { return metrics.horizontalAdvance(word) > widest; }))
        return;
    auto* view = new QTextEdit(&box);
    view->setObjectName(QStringLiteral("message_text"));
    view->setPlainText(shown);
    view->setReadOnly(true);
    view->setFocusPolicy(Qt::NoFocus); // (Return still presses the box's default button)
    view->setFrameShape(QFrame::NoFrame);
    view->setFont(label->font());
    view->viewport()->setAutoFillBackground(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->document()->setDocumentMargin(0);
    view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    view->setLineWrapColumnOrWidth(widest);
    // The height depends on the font, the margin and the wrap width, so all three must be set
    // before it is read. With the scroll bars off, a smaller height would cut off lines.
    view->setFixedSize(widest, int(std::ceil(view->document()->size().height())));
    // replaceWidget hands back the layout item that held the label, which is the caller's to
    // delete. The label itself stays a child of the box.
    delete box.layout()->replaceWidget(label, view);
    label->hide();
}

} // namespace qurel::core
