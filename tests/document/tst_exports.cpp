#include "document/csv_export.h"
#include "document/html_export.h"
#include "document_fixture.h"
#include "support/fakes.h"
#include "support/test_folders.h"

#include <QTest>

using namespace qurel::document;

namespace {

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString golden(const QString& name) { return test_data(u"document/") + name; }

// Two banks of three channels with texts that CSV and HTML must protect.
struct TwoBanks {
    ModelStart start;
    FakeServices fakes;
    Document doc;
    TwoBanks() {
        state().num_banks = 2;
        state().num_chan = 3;
        new_document(doc);
        set_row(doc.convgrid(0), 1, {"146.5200", "Tag <b>&\"x\"", "On", ""});
        set_row(doc.convgrid(0), 3, {"121.5000", "A-B", "", ""});
        set_row(doc.convgrid(1), 2, {"462.5625", "Line\"quote", "", "On"});
        doc.bank_names[1] = "Bank <2> & Co";
    }
};

} // namespace

class TestExports : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // All banks in one file, and the same built bank by bank by appending.
    void csvGolden() {
        TwoBanks f;
        const QString all = dir_.filePath("all.csv");
        QVERIFY(export_banks_csv(f.doc, all, CsvKind::Frequencies, -1));
        QCOMPARE(bytes_of(all), bytes_of(golden("two_banks.csv")));

        const QString appended = dir_.filePath("appended.csv");
        QVERIFY(g_export_csv(f.doc.convgrid(0), appended, 1, 0, 0));
        QVERIFY(g_export_csv(f.doc.convgrid(1), appended, 1, 1, 1));
        QCOMPARE(bytes_of(appended), bytes_of(golden("two_banks.csv")));
    }

    // One bank carries its own number; kinds without grids and "*.csv" write nothing.
    void csvChoices() {
        TwoBanks f;
        const QString one = dir_.filePath("one.csv");
        QVERIFY(export_banks_csv(f.doc, one, CsvKind::Frequencies, 1));
        QVERIFY(bytes_of(one).contains("\r\n1,1,\"462.5625\""));
        QVERIFY(!bytes_of(one).contains("\r\n0,"));
        QVERIFY(!export_banks_csv(f.doc, dir_.filePath("tg.csv"), CsvKind::Talkgroups, -1));
        QVERIFY(!QFile::exists(dir_.filePath("tg.csv")));
        QVERIFY(!g_export_csv(f.doc.convgrid(0), "*.csv", 1, 0, 0));
        QVERIFY(
            !export_banks_csv(f.doc, dir_.filePath("x.csv") + "/no.csv", CsvKind::Frequencies, 0));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{"No access to file or file open by other software."});
    }

    void htmlGolden() {
        TwoBanks f;
        const QString page = html_page(*f.doc.convgrid(1), false, f.doc.bank_names[1],
                                       "C:\\out & <x>.html", QDate(2024, 3, 7));
        QCOMPARE(page.toLatin1(), bytes_of(golden("bank2.html")));
    }

    // The page of the grid shown: talkgroup pages win, none shown is an error.
    void htmlWrite() {
        TwoBanks f;
        const QString path = dir_.filePath("bank.html");
        state().cur_freq_bank = 1;
        state().cur_tg_bank = -1;
        QVERIFY(write_html(f.doc, path, 1, QDate(2024, 3, 7)));
        QCOMPARE(bytes_of(path),
                 html_page(*f.doc.convgrid(1), false, f.doc.bank_names[1], path, QDate(2024, 3, 7))
                     .toLatin1());
        QVERIFY(!write_html(f.doc, "noextension", 1));
        state().cur_tg_bank = 0; // a talkgroup page, but this model has no talkgroup grids
        QVERIFY(!write_html(f.doc, dir_.filePath("tg.html"), 0));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{"html export error, please select a grid first."});
    }
};

QTEST_GUILESS_MAIN(TestExports)
#include "tst_exports.moc"
