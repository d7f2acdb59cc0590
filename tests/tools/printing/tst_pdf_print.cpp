// The reports on a PDF printer: bank 1 of a 40-channel document, all banks and the 6 pt
// sticker, written beside the build for a look, their pages turned into PNG files.
#include "print_fixture.h"
#include "tools/printing/painter_printer.h"
#include "tools/printing/print_plan.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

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

// Runs the print action with the reports on a PDF printer writing `pdf`.
bool print_to_pdf(PrintFixture& f, const QString& pdf, PrintChoice choice, bool* fixed_pitch) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PainterPrinter painter(printer);
    PrinterReports reports(painter, f.form);
    PrintRequest request;
    request.choice = choice;
    request.bank = 0;
    const bool printed = run_print(request, reports);
    *fixed_pitch = QFontInfo(painter.font()).fixedPitch();
    return printed;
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
        const QString pdf = QDir(QStringLiteral(QUREL_BUILD_DIR)).filePath(file);
        QFile::remove(pdf);
        bool fixed_pitch = false;
        QVERIFY(print_to_pdf(f, pdf, PrintChoice(choice), &fixed_pitch));
        QVERIFY(f.fakes.prompter->texts().isEmpty());
        QVERIFY(fixed_pitch);
        QCOMPARE(pages_as_png(pdf), pages);
    }

    // A family that is missing, or that prints in proportional letters, gives way to the
    // system's fixed-pitch font at the same size; the columns of a report must line up.
    void a_proportional_or_missing_family_gives_way_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("missing") << QStringLiteral("Qurel Missing Typeface 7Q");
        const QStringList families = QFontDatabase::families();
        const auto proportional =
            std::find_if(families.begin(), families.end(), [](const QString& family) {
                return !QFontDatabase::isFixedPitch(family) &&
                       !QFontInfo(QFont(family)).fixedPitch();
            });
        if (proportional != families.end()) QTest::newRow("proportional") << *proportional;
    }
    void a_proportional_or_missing_family_gives_way() {
        QFETCH(QString, family);
        QPrinter printer(QPrinter::HighResolution);
        PainterPrinter painter(printer);
        painter.set_font_name(family);
        painter.set_font_size(7.5);
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        QCOMPARE(painter.font().family(), fixed.family());
        QCOMPARE(painter.font().pointSizeF(), 7.5);
        QCOMPARE(painter.font_name(), family);
        // Where even the system's fixed font is proportional, the family check above stands.
        if (QFontInfo(fixed).fixedPitch()) QVERIFY(QFontInfo(painter.font()).fixedPitch());
    }

    // A fixed-pitch family that is installed is kept.
    void an_installed_fixed_pitch_family_is_kept() {
        const QString family =
            QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
        if (!QFontDatabase::isFixedPitch(family)) QSKIP("no fixed-pitch family installed");
        QPrinter printer(QPrinter::HighResolution);
        PainterPrinter painter(printer);
        painter.set_font_name(family);
        painter.set_font_size(9);
        QCOMPARE(painter.font().family(), family);
        QVERIFY(QFontInfo(painter.font()).fixedPitch());
    }

    // A job that fails is aborted: no half-printed file stays behind.
    void an_unwritable_pdf_is_reported_and_leaves_nothing() {
        PrintFixture f;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("missing/out.pdf"));
        bool fixed_pitch = false;
        QVERIFY(!print_to_pdf(f, pdf, PrintChoice::all_banks, &fixed_pitch));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{"Problem in printerroutine bank: 0 Err = 482 Error: Printer error"});
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_MAIN(TstPdfPrint)
#include "tst_pdf_print.moc"
