// The print dialog driven with keys and clicks, printing to a PDF printer set through the
// printer service.
#include "../print_fixture.h"
#include "tools/printing/widgets/print_dialog.h"
#include "tools/printing/widgets/printer_service.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qurel::tools;

namespace {

// A PDF printer; "Setup Printer" only counts.
class PdfPrinterService final : public PrinterService {
public:
    // Prints land in a file the test can read back, and setups records how often the dialog asked
    // for printer setup without opening a real, blocking one.
    QPrinter pdf{QPrinter::HighResolution};
    int setups = 0;
    // The PDF format makes the printer independent of any installed device. The file name is only
    // stored here; a path that cannot be written shows up later, when printing starts.
    explicit PdfPrinterService(const QString& file) {
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
    }
    // Hands out the service's own member, so the reference is valid only while the service lives.
    // DialogCase holds a shared pointer to it for that reason.
    QPrinter& printer() override { return pdf; }
    void setup(QWidget*) override { ++setups; }
};

// Installs a service for one test, and the default again after it.
struct ServiceGuard {
    // The constructor takes over the shared pointer. Because the destructor resets the service, a
    // check that fails and returns early still leaves the default for the next test.
    explicit ServiceGuard(std::shared_ptr<PrinterService> s) { set_printer_service(std::move(s)); }
    ~ServiceGuard() { set_printer_service(nullptr); }
};

// A shown dialog over the fixture, printing to a PDF printer that writes `file` in a
// temporary folder.
struct DialogCase {
    // The order of these members matters, because they are built from top to bottom: pdf needs
    // dir, service needs pdf, guard needs service, and the dialog needs both the fixture's form
    // and the installed service. Destruction runs the other way, so the dialog is gone before the
    // default service returns, and the folder is removed after the printer.
    PrintFixture f;
    QTemporaryDir dir;
    QString pdf;
    std::shared_ptr<PdfPrinterService> service;
    ServiceGuard guard;
    PrintDialog w;
    explicit DialogCase(const QString& file)
        : pdf(dir.filePath(file)), service(std::make_shared<PdfPrinterService>(pdf)),
          guard(service), w(f.form) {
        w.show();
    }
};

// Sends a real press and release to the middle of the button, so the test goes through the same
// input path as a user.
void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Runs the external pdftotext tool, where "-" sends the text to standard output and "-layout"
// keeps words of one printed line together. The wait has no time limit. If the tool cannot be
// started, the result is empty, so a contains() check on it fails rather than passing unnoticed.
QString pdf_text(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstPrintDialog : public QObject {
    Q_OBJECT
private slots:
    void opens_on_the_current_bank_for_model_100() {
        PrintFixture f;
        // Pages count from 0 while the list labels count from 1, so page 4 must select index 4,
        // the entry labelled "5:".
        state().current_page = 4;
        PrintDialog w(f.form);
        // isVisible() is false for children of a window that has not been shown, so the visibility
        // checks below mean something only after this call.
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Let's Print..."));
        QCOMPARE(w.print_choice(), PrintChoice::bank);
        QVERIFY(w.option(PrintChoice::bank)->isChecked());
        QCOMPARE(w.bank_list()->count(), 10);
        QCOMPARE(w.bank_list()->itemText(0), "1:" + f.doc.bank_names[0]);
        QCOMPARE(w.bank_list()->currentIndex(), 4);
        QCOMPARE(w.size_list()->currentText(), QStringLiteral("6 pt"));
        for (PrintChoice c : {PrintChoice::all_banks, PrintChoice::current_bank, PrintChoice::bank,
                              PrintChoice::sticker})
            QVERIFY(w.option(c)->isVisible());
        QVERIFY(!w.option(PrintChoice::search_ranges)->isVisible());
        QVERIFY(!w.item_box(0)->isVisible());
        // Being hidden and being checked are independent: the first item box is out of sight on
        // this model but still has to be checked.
        QVERIFY(w.item_box(0)->isChecked());
        QVERIFY(!w.item_box(1)->isChecked());
        QVERIFY(w.grab().save(build_file(u"print-dialog.png")));
    }

    // The "items" column serves two checks: where the second item box is visible it must also
    // start checked, and where it is hidden it must be unchecked.
    void options_follow_the_model_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("trunk");
        QTest::addColumn<bool>("items");
        QTest::addColumn<bool>("sticker");
        QTest::addColumn<bool>("search");
        QTest::newRow("160") << 160 << true << true << false << false;
        QTest::newRow("300") << 300 << true << true << true << false;
        QTest::newRow("200") << 200 << false << false << true << true;
    }
    void options_follow_the_model() {
        QFETCH(int, model);
        QFETCH(bool, trunk);
        QFETCH(bool, items);
        QFETCH(bool, sticker);
        QFETCH(bool, search);
        PrintFixture f;
        // The model values are in place before the dialog is built, so this covers how the dialog
        // opens, not a change while it is open.
        state().modelnumber = qint16(model);
        state().trunk_capable = trunk ? kTrue : kFalse;
        PrintDialog w(f.form);
        w.show();
        QCOMPARE(w.item_box(1)->isVisible(), items);
        QCOMPARE(w.item_box(1)->isChecked(), items);
        QCOMPARE(w.option(PrintChoice::sticker)->isVisible(), sticker);
        QCOMPARE(w.option(PrintChoice::search_ranges)->isVisible(), search);
    }

    // "Current Bank" stays the choice while the user moves through the bank list; "Print"
    // prints the current bank on the service's PDF printer and closes.
    void current_bank_prints_to_the_service_printer() {
        DialogCase t(QStringLiteral("bank.pdf"));
        // Set after the dialog is already open, so the print has to use the page as it is at that
        // moment. The two Down keys move the list to index 2, which would be bank 3; page 1 must
        // print as "Bank#: 2", which tells the two sources apart.
        state().current_page = 1;
        click(t.w.option(PrintChoice::current_bank));
        t.w.bank_list()->setFocus();
        QTest::keyClick(t.w.bank_list(), Qt::Key_Down);
        QTest::keyClick(t.w.bank_list(), Qt::Key_Down);
        QCOMPARE(t.w.bank_list()->currentIndex(), 2);
        QCOMPARE(t.w.print_choice(), PrintChoice::current_bank);
        click(t.w.setup_button());
        QCOMPARE(t.service->setups, 1);
        click(t.w.print_button());
        QVERIFY(!t.w.isVisible());
        // result() is a plain int, and QCOMPARE wants both sides of the same type, hence the cast.
        QCOMPARE(t.w.result(), int(QDialog::Accepted));
        QVERIFY(t.f.fakes.prompter->texts().isEmpty());
        const QString text = pdf_text(t.pdf);
        QVERIFY(text.contains(QStringLiteral("Bank#: 2")));
        QVERIFY(text.contains(QStringLiteral("141.0020")));
    }

    void cancel_prints_nothing() {
        DialogCase t(QStringLiteral("none.pdf"));
        click(t.w.option(PrintChoice::all_banks));
        click(t.w.cancel_button());
        QVERIFY(!t.w.isVisible());
        QCOMPARE(t.w.result(), int(QDialog::Rejected));
        // A print choice was made before the cancel, so a missing file shows that no print was
        // begun.
        QVERIFY(!QFile::exists(t.pdf));
    }

    // A printer that cannot print: the message once, nothing left behind, the dialog open.
    void a_failing_printer_keeps_the_dialog_open() {
        // The subfolder "missing" is never created inside the temporary folder, so the PDF file
        // cannot be opened for writing.
        DialogCase t(QStringLiteral("missing/out.pdf"));
        click(t.w.option(PrintChoice::sticker));
        click(t.w.print_button());
        // Comparing the whole list also proves that the message came exactly once and that no
        // other prompt was shown.
        QCOMPARE(
            t.f.fakes.prompter->texts(),
            QStringList{"Problem in printerroutine banknames:  Err = 482 Error: Printer error"});
        QVERIFY(t.w.isVisible());
        QVERIFY(!QFile::exists(t.pdf));
    }

    // Without an installed printer the print goes to a PDF file the user names; giving up
    // prints nothing and leaves the dialog open.
    void without_a_printer_a_pdf_file_is_asked_for() {
        // With a real printer present the dialog has no reason to ask for a file, so the test
        // cannot run there.
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
        PrintFixture f;
        QTemporaryDir dir;
        ServiceGuard guard(std::make_shared<QtPrinterService>());
        PrintDialog w(f.form);
        w.show();
        click(w.print_button());
        // No file choice has been queued yet, so this first request counts as the user giving up.
        // The second click finds the queued path and completes the print.
        QCOMPARE(f.fakes.files->requests.size(), 1);
        QVERIFY(w.isVisible());
        const QString pdf = dir.filePath(QStringLiteral("chosen.pdf"));
        f.fakes.files->choices.enqueue({pdf, 1});
        click(w.print_button());
        QVERIFY(!w.isVisible());
        QVERIFY(pdf_text(pdf).contains(QStringLiteral("Bank#: 1")));
    }
};

QTEST_MAIN(TstPrintDialog)
#include "tst_print_dialog.moc"
