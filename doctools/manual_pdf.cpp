// Build-time tool: renders the user's guide, written in Markdown, to the PDF that is shipped
// beside the program. Usage: manual_pdf <manual.md> <output.pdf>. Runs without a screen.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextStream>

namespace {

constexpr int kResolutionDpi = 300;
constexpr qreal kMarginMm = 18.0;
constexpr qreal kBodyPointSize = 10.5;
// How far inside a page's top and bottom edges the area of the blocks drawn on it stops, in
// points: more than the layout's rounding where it moves a line to the next page, far less than
// any line's height.
constexpr qreal kEdgeInset = 0.5;

int fail(const QString& text) {
    QTextStream(stderr) << "manual_pdf: " << text << '\n';
    return 1;
}

// Whether a piece of a block is code: a code span (set in a fixed-pitch font), or a line of a
// code block (whose lines the Markdown reader marks as not to be broken).
bool is_code(const QTextBlock& b, const QTextFragment& f) {
    return f.charFormat().fontFixedPitch() || b.blockFormat().nonBreakableLines();
}

// Sets the fragment's text smaller by a tenth.
void shrink(QTextDocument& doc, const QTextFragment& f) {
    QTextCursor c(&doc);
    c.setPosition(f.position());
    c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
    QTextCharFormat smaller;
    smaller.setFontPointSize(f.charFormat().font().pointSizeF() * 0.9);
    c.mergeCharFormat(smaller);
}

// Moves or shrinks the first piece of code that the layout breaks over two lines, or that runs
// past the page's edge; false when there is none.
bool mend_first_broken_code(QTextDocument& doc) {
    doc.pageCount(); // lays the document out
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!is_code(b, f)) continue;
            const int start = f.position() - b.position();
            const QTextLine first = layout->lineForTextPosition(start);
            const QTextLine last = layout->lineForTextPosition(start + f.length() - 1);
            if (!first.isValid() || !last.isValid()) continue;
            const bool broken = first.lineNumber() != last.lineNumber();
            // (a list's items and what they hold stand further in than the page's edge)
            const bool too_wide =
                layout->position().x() + first.x() + first.naturalTextWidth() > doc.textWidth();
            if (!broken && !too_wide) continue;
            if (broken && first.textStart() < start) {
                // the code starts a line of its own
                QTextCursor c(&doc);
                c.setPosition(f.position());
                c.insertText(QString(QChar::LineSeparator), b.charFormat());
            } else {
                shrink(doc, f);
            }
            return true;
        }
    }
    return false;
}

// Keeps every piece of code on one line of the page, so that a reader copies a setting's line,
// a path or a command whole: a code span that the layout would break starts a line of its own,
// and one wider than a line (or a line of a code block wider than the page) is set smaller.
void keep_code_whole(QTextDocument& doc) {
    for (int mends = 0; mends < 1000 && mend_first_broken_code(doc); ++mends) {}
}

// The page a line starting at y (points from the document's top) shows on.
int page_of(qreal y, qreal page_height) { return int((y + kEdgeInset) / page_height); }

// The blocks (paragraphs) that the layout broke over the top of page p: they began on an earlier
// page.
QList<QTextBlock> blocks_broken_over(const QTextDocument& doc, int p) {
    const qreal height = doc.pageSize().height();
    QList<QTextBlock> broken;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        if (layout->lineCount() == 0) continue;
        const qreal top = doc.documentLayout()->blockBoundingRect(b).top();
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        if (page_of(top + layout->lineAt(0).y(), height) < p &&
            page_of(top + last.y(), height) >= p)
            broken << b;
    }
    return broken;
}

// Draws the blocks of page p: those that end on an earlier page or begin on a later one touch
// the page's edge at most, and stay out. The layout draws a block broken over the top of the
// page with the line before the page's first as well (its clip only hides it, but a reader, a
// search or a screen reader meets it twice), so here such a block's lines of this page are drawn
// one by one.
void draw_page(QTextDocument& doc, QPainter& painter, int p) {
    const qreal width = doc.pageSize().width(), height = doc.pageSize().height();
    painter.setClipRect(QRectF(0, p * height, width, height));
    QList<QTextBlock> broken = blocks_broken_over(doc, p);
    for (QTextBlock& b : broken)
        b.setVisible(false);
    QAbstractTextDocumentLayout::PaintContext blocks;
    blocks.clip = QRectF(0, p * height + kEdgeInset, width, height - 2 * kEdgeInset);
    doc.documentLayout()->draw(&painter, blocks);
    painter.setPen(blocks.palette.color(QPalette::Text));
    for (QTextBlock& b : broken) {
        b.setVisible(true);
        const QPointF at = doc.documentLayout()->blockBoundingRect(b).topLeft();
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            if (page_of(at.y() + layout->lineAt(i).y(), height) == p)
                layout->lineAt(i).draw(&painter, at);
    }
}

// Lays the document out on the writer's pages and paints them one after the other.
bool paint_pages(QTextDocument& doc, QPdfWriter& writer) {
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    // The document is laid out in points; the painter draws in device pixels.
    const qreal scale = writer.resolution() / 72.0;
    doc.setPageSize(QSizeF(page.width() / scale, page.height() / scale));
    keep_code_whole(doc);
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (p > 0) writer.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -p * doc.pageSize().height());
        draw_page(doc, painter, p);
        painter.restore();
    }
    return painter.end();
}

} // namespace

int main(int argc, char* argv[]) {
    // Headless: the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) return fail(QStringLiteral("usage: manual_pdf <manual.md> <output.pdf>"));

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1: %2").arg(args[1], source.errorString()));
    const QString markdown = QString::fromUtf8(source.readAll());
    if (markdown.trimmed().isEmpty()) return fail(QStringLiteral("%1 is empty").arg(args[1]));

    QTextDocument doc;
    QFont body = doc.defaultFont();
    body.setPointSizeF(kBodyPointSize);
    doc.setDefaultFont(body);
    doc.setDocumentMargin(0);
    doc.setMarkdown(markdown);

    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(args[2], out.errorString()));
    {
        QPdfWriter writer(&out);
        writer.setResolution(kResolutionDpi);
        writer.setTitle(QStringLiteral("Qurel JIX404 user's guide"));
        writer.setCreator(QStringLiteral("Qurel manual_pdf"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        if (!paint_pages(doc, writer))
            return fail(QStringLiteral("cannot paint the pages of %1").arg(args[2]));
    }
    if (out.error() != QFileDevice::NoError || !out.commit())
        return fail(QStringLiteral("writing %1 failed: %2").arg(args[2], out.errorString()));
    return 0;
}
