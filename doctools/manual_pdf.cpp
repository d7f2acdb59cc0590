// Build-time tool: renders the user's guide, written in Markdown, to the PDF that is shipped
// beside the program. Usage: manual_pdf <manual.md> <output.pdf>. Runs without a screen.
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

int fail(const QString& text) {
    QTextStream(stderr) << "manual_pdf: " << text << '\n';
    return 1;
}

// Whether a piece of a block is code (a code span, or a line of a code block).
bool is_code(const QTextFragment& f) { return f.charFormat().fontFixedPitch(); }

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
            if (!is_code(f)) continue;
            const int start = f.position() - b.position();
            const QTextLine first = layout->lineForTextPosition(start);
            const QTextLine last = layout->lineForTextPosition(start + f.length() - 1);
            if (!first.isValid() || !last.isValid()) continue;
            const bool broken = first.lineNumber() != last.lineNumber();
            const bool too_wide = first.naturalTextWidth() > doc.textWidth();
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
        const QRectF clip(0, p * doc.pageSize().height(), doc.pageSize().width(),
                          doc.pageSize().height());
        painter.translate(0, -clip.top());
        doc.drawContents(&painter, clip);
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
