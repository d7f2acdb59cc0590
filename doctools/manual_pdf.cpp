// Build-time tool: renders the user's guide, written in Markdown, to the PDF that is shipped
// beside the program. Usage: manual_pdf <manual.md> <output.pdf>. Runs without a screen.
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextStream>

namespace {

constexpr int kResolutionDpi = 300;
constexpr qreal kMarginMm = 18.0;
constexpr qreal kBodyPointSize = 10.5;

int fail(const QString& text) {
    QTextStream(stderr) << "manual_pdf: " << text << '\n';
    return 1;
}

// Lays the document out on the writer's pages and paints them one after the other.
bool paint_pages(QTextDocument& doc, QPdfWriter& writer) {
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    // The document is laid out in points; the painter draws in device pixels.
    const qreal scale = writer.resolution() / 72.0;
    doc.setPageSize(QSizeF(page.width() / scale, page.height() / scale));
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
