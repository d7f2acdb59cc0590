// The reports on a PDF printer: bank 1 of a 40-channel document, all banks and the 6 pt
// sticker, written beside the build for a look, their pages turned into PNG files; and the
// font they print in, fixed pitch by its glyphs, with fonts the test makes.
#include "print_fixture.h"
#include "test_fonts.h"
#include "tools/printing/painter_printer.h"
#include "tools/printing/print_plan.h"
#include "support/test_folders.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QTest>

using namespace qurel::tools;

namespace {

// Turns a PDF into one PNG a page beside it and returns the number of pages.
int pages_as_png(const QString& pdf) {
    QFileInfo info(pdf);
    const QString stem = info.completeBaseName();
    QDir dir = info.dir();
    for (const QString& old : dir.entryList({stem + QStringLiteral("-*.png")}))
        dir.remove(old);
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                   QStringLiteral("80"), pdf, dir.filePath(stem)});
    return int(dir.entryList({stem + QStringLiteral("-*.png")}).size());
}

// Runs the print action with the reports on a PDF printer writing `pdf`; `font` is the font
// the reports printed in.
bool print_to_pdf(PrintFixture& f, const QString& pdf, PrintChoice choice, QFont* font) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PainterPrinter painter(printer);
    PrinterReports reports(painter, f.form);
    PrintRequest request;
    request.choice = choice;
    request.bank = 0;
    const bool printed = run_print(request, reports);
    *font = painter.font();
    return printed;
}

// The columns of a report line up when "i", "W", "0" and the space advance alike.
bool advances_alike(QFont font) {
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    const double i = metrics.horizontalAdvance(u'i');
    for (QChar c : QStringView(u"W0 "))
        if (qAbs(metrics.horizontalAdvance(c) - i) > i / 100) return false;
    return i > 0;
}

// An installed family whose glyphs advance alike, or nothing.
QString installed_fixed_family() {
    for (const QString& family : QFontDatabase::families())
        if (advances_alike(QFont(family))) return family;
    return {};
}

const QString kFlaggedMono = QStringLiteral("Qurel Test Mono");
const QString kGlyphMono = QStringLiteral("Qurel Test Glyph Mono");
const QString kProportional = QStringLiteral("Qurel Test Proportional");

// The test's fonts: one fixed pitch that says so; one whose letters are fixed pitch but which
// has a wider dash, so that the font database does not count it fixed pitch (as with some
// monospace fonts of the desktop); one proportional.
void load_test_fonts(test_fonts::Loaded& fonts) {
    using test_fonts::ascii;
    using test_fonts::truetype;
    QList<test_fonts::Glyph> glyph_mono = ascii([](char16_t) { return quint16(600); });
    glyph_mono.append({u'\u2014', 1000});
    const auto proportional = [](char16_t c) {
        return quint16(c == u'i' ? 250 : c == u'W' ? 950 : 550);
    };
    QCOMPARE(fonts.add(truetype(kFlaggedMono, ascii([](char16_t) { return quint16(600); }), true)),
             kFlaggedMono);
    QCOMPARE(fonts.add(truetype(kGlyphMono, glyph_mono, false)), kGlyphMono);
    QCOMPARE(fonts.add(truetype(kProportional, ascii(proportional), false)), kProportional);
    QVERIFY(QFontDatabase::isFixedPitch(kFlaggedMono));
    QVERIFY(!QFontDatabase::isFixedPitch(kGlyphMono));
    QVERIFY(!QFontDatabase::isFixedPitch(kProportional));
}

} // namespace

class TstPdfPrint : public QObject {
    Q_OBJECT
private slots:
    void reports_print_to_pdf_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("pages");
        QTest::newRow("bank") << "print-bank.pdf" << int(PrintChoice::bank) << 1;
        QTest::newRow("all") << "print-all.pdf" << int(PrintChoice::all_banks) << 10;
        QTest::newRow("sticker") << "print-sticker.pdf" << int(PrintChoice::sticker) << 1;
    }
    void reports_print_to_pdf() {
        QFETCH(QString, file);
        QFETCH(int, choice);
        QFETCH(int, pages);
        PrintFixture f(40);
        for (int k = 0; k < 10; ++k)
            f.doc.bank_names[size_t(k)] = QStringLiteral("Bank name %1").arg(k + 1);
        const QString pdf = QDir(build_dir()).filePath(file);
        QFile::remove(pdf);
        QFont font;
        QVERIFY(print_to_pdf(f, pdf, PrintChoice(choice), &font));
        QVERIFY(f.fakes.prompter->texts().isEmpty());
        QCOMPARE(pages_as_png(pdf), pages);
        if (!advances_alike(font)) {
            const QString fixed = installed_fixed_family();
            if (fixed.isEmpty())
                QSKIP("No installed font is fixed pitch: the report printed, but its columns "
                      "may not line up");
            QFAIL(qPrintable(QStringLiteral("The report printed in %1, which is not fixed pitch, "
                                            "though %2 is installed")
                                 .arg(QFontInfo(font).family(), fixed)));
        }
    }

    // The report's family is kept when it is fixed pitch by its glyphs, whether or not it says
    // so; a family that is proportional or missing gives way to a font that prints fixed
    // pitch, at the same size.
    void the_report_font_prints_fixed_pitch_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("kept");
        QTest::newRow("flagged mono") << kFlaggedMono << true;
        QTest::newRow("mono by its glyphs only") << kGlyphMono << true;
        QTest::newRow("proportional") << kProportional << false;
        QTest::newRow("missing") << QStringLiteral("Qurel Missing Typeface 7Q") << false;
    }
    void the_report_font_prints_fixed_pitch() {
        QFETCH(QString, family);
        QFETCH(bool, kept);
        test_fonts::Loaded fonts;
        load_test_fonts(fonts);
        if (QTest::currentTestFailed()) return;
        QPrinter printer(QPrinter::HighResolution);
        PainterPrinter painter(printer);
        painter.set_font_name(family);
        painter.set_font_size(7.5);
        QCOMPARE(painter.font_name(), family);
        QCOMPARE(painter.font().pointSizeF(), 7.5);
        QCOMPARE(QFontInfo(painter.font()).family() == family, kept);
        QVERIFY(advances_alike(painter.font()));
    }

    // A job that fails is aborted: no half-printed file stays behind.
    void an_unwritable_pdf_is_reported_and_leaves_nothing() {
        PrintFixture f;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("missing/out.pdf"));
        QFont font;
        QVERIFY(!print_to_pdf(f, pdf, PrintChoice::all_banks, &font));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{"Problem in printerroutine bank: 0 Err = 482 Error: Printer error"});
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TstPdfPrint)
#include "tst_pdf_print.moc"
