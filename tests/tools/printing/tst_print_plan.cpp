// The print action's calls on a fake report sink: the banks and row ranges each choice
// prints, the talkgroup ranges of the trunk models, the list texts, and a failure that aborts
// the job once.
#include "print_fixture.h"
#include "support/program_reset.h"
#include "tools/printing/print_plan.h"

#include <QTest>

using namespace qurel::tools;

namespace {

// Records the calls as texts; the call named in fail_on fails with a printer error.
class FakeSink final : public ReportSink {
public:
    QStringList calls;
    // Has to equal the whole recorded text, such as "bank 2 0-0"; a part of it does not match.
    // Left unset, it matches none of the calls.
    QString fail_on;
    // Kept apart from calls, so the call counts in the tests do not include the abort.
    bool aborted = false;

    // The first text is what the tests compare; the second names the routine in the failure and
    // turns up in the message after "Problem in printerroutine".
    PrintResult print_bank(int bank, int first, int last) override {
        return call(QStringLiteral("bank %1 %2-%3").arg(bank).arg(first).arg(last),
                    QStringLiteral("bank: %1").arg(bank));
    }
    PrintResult print_bank_type(int bank, int first, int last) override {
        return call(QStringLiteral("type %1 %2-%3").arg(bank).arg(first).arg(last),
                    QStringLiteral("bank: %1").arg(bank));
    }
    PrintResult print_search_banks(int first, int last) override {
        return call(QStringLiteral("search %1-%2").arg(first).arg(last), "bank: ");
    }
    PrintResult print_bank_names(int size) override {
        return call(QStringLiteral("names %1").arg(size), "banknames: ");
    }
    PrintResult end_doc() override { return call("end", "#1"); }
    void abort() override { aborted = true; }

private:
    // Records the call before deciding whether it fails, so the failing call is counted too. An
    // empty result means success.
    PrintResult call(const QString& what, const QString& routine) {
        calls << what;
        if (what != fail_on) return std::nullopt;
        return PrintFailure{routine, 482, "Printer error"};
    }
};

struct Setup {
    int model;
    int num_chan;
    bool trunk;
};

} // namespace

class TstPrintPlan : public QObject {
    Q_OBJECT
private slots:
    void calls_by_choice_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("num_chan");
        QTest::addColumn<bool>("trunk");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QStringList>("calls");
        const int all = int(PrintChoice::all_banks);
        const int bank = int(PrintChoice::bank);
        // The range 0-0 asks for the whole bank, so all banks come to ten calls, numbered 0 to 9,
        // followed by one end.
        QStringList ten;
        for (int b = 0; b < 10; ++b)
            ten << QStringLiteral("bank %1 0-0").arg(b);
        QTest::newRow("all banks, model 100")
            << 100 << 20 << false << all << ten + QStringList{"end"};
        QTest::newRow("45 channels")
            << 100 << 45 << false << bank << QStringList{"bank 3 0-0", "end"};
        // A bank too long for one call is cut into blocks of 50 rows, the last one holding the
        // rest: 60 channels give 1-50 and 51-60.
        QTest::newRow("60 channels")
            << 100 << 60 << false << bank << QStringList{"bank 3 1-50", "bank 3 51-60", "end"};
        // The exception to the blocks of 50: 90 channels are halved into 45 and 45.
        QTest::newRow("90 channels")
            << 100 << 90 << false << bank << QStringList{"bank 3 1-45", "bank 3 46-90", "end"};
        QTest::newRow("100 channels")
            << 100 << 100 << false << bank << QStringList{"bank 3 1-50", "bank 3 51-100", "end"};
        QTest::newRow("120 channels")
            << 100 << 120 << false << bank
            << QStringList{"bank 3 1-50", "bank 3 51-100", "bank 3 101-120", "end"};
        // The talkgroup pages follow the channel rows of the same bank and their size depends on
        // the model: two of 50 rows here, five of 30 on model 300.
        QTest::newRow("model 160")
            << 160 << 20 << true << bank
            << QStringList{"bank 3 0-0", "type 3 1-50", "type 3 51-100", "end"};
        QTest::newRow("model 300")
            << 300 << 20 << true << bank
            << QStringList{"bank 3 0-0",    "type 3 1-30",    "type 3 31-60", "type 3 61-90",
                           "type 3 91-120", "type 3 121-150", "end"};
        // The request asks for talkgroups in this row too; trunk_capable being false is what drops
        // the type calls.
        QTest::newRow("model 300 without trunking")
            << 300 << 20 << false << bank << QStringList{"bank 3 0-0", "end"};
        QTest::newRow("current bank") << 100 << 20 << false << int(PrintChoice::current_bank)
                                      << QStringList{"bank 7 0-0", "end"};
        // No "end" is expected after the sticker or the search ranges, because those two reports
        // end the document themselves. A second end would come from the plan.
        QTest::newRow("sticker") << 100 << 20 << false << int(PrintChoice::sticker)
                                 << QStringList{"names 24"};
        QTest::newRow("search, model 200")
            << 200 << 20 << false << int(PrintChoice::search_ranges) << QStringList{"search 1-40"};
        QTest::newRow("search, model 125")
            << 125 << 20 << false << int(PrintChoice::search_ranges) << QStringList{"search 1-10"};
    }
    void calls_by_choice() {
        QFETCH(int, model);
        QFETCH(int, num_chan);
        QFETCH(bool, trunk);
        QFETCH(int, choice);
        QFETCH(QStringList, calls);
        reset_state_for_model100();
        FakeServices fakes;
        state().modelnumber = qint16(model);
        state().num_chan = qint16(num_chan);
        state().trunk_capable = trunk ? kTrue : kFalse;
        // Differs from the bank 3 of the request, so the recorded number tells which of the two a
        // choice used: 7 for the current bank, 3 for a chosen one.
        state().current_page = 7;
        PrintRequest request;
        request.choice = PrintChoice(choice);
        request.bank = 3;
        request.talkgroups = true;
        // Entry 2 of the sticker list is 24 points, which the sticker row expects as "names 24".
        request.sticker_size = sticker_size(2);
        FakeSink sink;
        QVERIFY(run_print(request, sink));
        QCOMPARE(sink.calls, calls);
        QVERIFY(!sink.aborted);
        QVERIFY(fakes.prompter->texts().isEmpty());
    }

    // The first failure stops the print, aborts the job and is shown once, in the words of
    // the routine that failed; the dialog stays open (false).
    void a_failure_aborts_the_job_data() {
        QTest::addColumn<QString>("fail_on");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QString>("message");
        // Banks count from 0, so bank 2 is the third call and nothing may follow it.
        QTest::newRow("bank 2")
            << "bank 2 0-0" << 3
            << "Problem in printerroutine bank: 2 Err = 482 Error: Printer error";
        // Ten banks and the end itself make 11 calls. A failing end is aborted like a failing
        // report.
        QTest::newRow("end") << "end" << 11
                             << "Problem in printerroutine #1 Err = 482 Error: Printer error";
    }
    void a_failure_aborts_the_job() {
        QFETCH(QString, fail_on);
        QFETCH(int, calls);
        QFETCH(QString, message);
        // The state is shared by the whole program, so it is set back first; on model 100 with its
        // default channel count each bank takes a single call.
        reset_state_for_model100();
        FakeServices fakes;
        FakeSink sink;
        sink.fail_on = fail_on;
        PrintRequest request;
        request.choice = PrintChoice::all_banks;
        QVERIFY(!run_print(request, sink));
        QCOMPARE(sink.calls.size(), calls);
        QVERIFY(sink.aborted);
        // Comparing the whole list also proves that the message was shown once and that the abort
        // added none of its own.
        QCOMPARE(fakes.prompter->texts(), QStringList{message});
    }

    // The reports on a printer that fails: the second bank's page break, or the end.
    void a_failing_printer_aborts_the_job_data() {
        QTest::addColumn<int>("page_break");
        QTest::addColumn<bool>("end");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("message");
        // The second break belongs to bank 1, so bank 0 is already printed when the job stops.
        QTest::newRow("page break")
            << 2 << false << 1
            << "Problem in printerroutine bank: 1 Err = 482 Error: Printer error";
        // A page_break of 0 lets all the breaks succeed; the ten banks print one page each before
        // the end fails.
        QTest::newRow("end") << 0 << true << 10
                             << "Problem in printerroutine #1 Err = 482 Error: Printer error";
    }
    void a_failing_printer_aborts_the_job() {
        QFETCH(int, page_break);
        QFETCH(bool, end);
        QFETCH(int, pages);
        QFETCH(QString, message);
        PrintFixture f;
        RecordingPrinter p;
        p.fail_at_page_break = page_break;
        p.fail_at_end = end;
        // The real sink in place of the fake one: this covers the way from a printer error to the
        // routine name, number and text in the message.
        PrinterReports reports(p, f.form);
        PrintRequest request;
        request.choice = PrintChoice::all_banks;
        QVERIFY(!run_print(request, reports));
        QCOMPARE(f.fakes.prompter->texts(), QStringList{message});
        QVERIFY(p.aborted);
        // An end that fails does not count as an end, so the count is 0 in both rows.
        QCOMPARE(p.end_count, 0);
        // When a break fails, the recorder holds one page more than was finished: 2 - 1 = 1 in the
        // first row. Without a failing break nothing is taken off and the count is 10.
        QCOMPARE(int(p.pages().size()) - (page_break ? 1 : 0), pages);
    }

    void list_texts() {
        reset_state_for_model100();
        QCOMPARE(sticker_entries(), (QStringList{"6 pt", "12 pt", "24 pt"}));
        QCOMPARE(sticker_size(0), 6);
        QCOMPARE(sticker_size(2), 24);
        // An index of -1, as a list without a selection gives, falls back to the first size.
        QCOMPARE(sticker_size(-1), 6);
    }
};

QTEST_GUILESS_MAIN(TstPrintPlan)
#include "tst_print_plan.moc"
