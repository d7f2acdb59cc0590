// Damaged window rows fed to the 230/330/996 family's builders: rows without cells, huge and
// non-numeric texts, quotes, commas and line feeds, LCNs of 40,000, and 10,000 rows. Every
// builder ends, keeps its limits, and writes only whole lines of its layout.
#include "case_330.h"
#include "rrimport/conv_builder_330.h"
#include "rrimport/selection_sync.h"
#include "rrimport/site_builder_330.h"
#include "rrimport/site_builder_996.h"
#include "rrimport/tree_builder_330.h"

#include <QTest>

using namespace qurel::rrimport;

namespace {

// Feeds thousands of rows made from a small set of awkward texts to the talkgroup, conventional
// and site builders. No exact output is expected; the tests check the limits on rows and
// frequencies and the shape of each written line. The rows are built by arithmetic on the row
// number, so every run sees the same data and a failure can be repeated.
const QString kHuge = QString(4096, QLatin1Char('x'));
const QStringList kDamaged{"",
                           kHuge,
                           "abc",
                           "-5",
                           "40000",
                           "1e308",
                           "\"",
                           ",,,",
                           "a\r\nb",
                           QString(QChar(0)),
                           "&amp;&quot;",
                           "99999999999"};

// Row r starts at text r and wraps after the twelfth, so each text moves through the columns: with
// r = 11 the cells are "99999999999", "", the huge text and so on.
QStringList damaged_cells(int r, int columns) {
    QStringList cells;
    for (int c = 0; c < columns; ++c)
        cells << kDamaged[std::size_t((r + c) % kDamaged.size())];
    return cells;
}

// Every line from the third on has the given number of quoted fields after its row type.
void check_lines(const QStringList& lines, int fields) {
    // The first two lines hold the counts. A line feed let through from a cell would leave a line
    // without the CHN start, and a stray quote would upset the count of two quotes a field.
    for (int i = 2; i < lines.size(); ++i) {
        QVERIFY2(lines[i].startsWith("CHN,\""), qPrintable(lines[i].left(80)));
        QCOMPARE(lines[i].count(QLatin1Char('"')), 2 * fields);
    }
}

} // namespace

class Test330Damaged : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Case330> f;

private slots:
    void init() {
        f = std::make_unique<Case330>(1996);
        f->host.free_system = 3;
        f->host.stub2[3] = "1";
        f->in.view_type = 0;
    }

    void talkgroups() {
        auto& rows = f->in.list(ImportListId::Talkgroups);
        // Two rows in three are ticked, 6,666 in all, with 0 to 12 cells each, so many lack the
        // later columns.
        for (int r = 0; r < 10000; ++r)
            rows << ImportListRow{QString(), r % 3 != 0, damaged_cells(r, r % 13)};
        f->in.panel.base[0] = kHuge;
        f->in.panel.fleet_blocks[0] = kHuge;
        create_data330(f->host, f->doc, f->in, f->window, f->work(), *f->fakes.prompter);
        QCOMPARE(f->window.import_sys_index, qint16(3));
        const QStringList lines = f->file_lines(3);
        // Far more rows are ticked than the file takes; it stops at 500 after the counts lines.
        QCOMPARE(lines.size(), 2 + 500);
        check_lines(lines, 9);
    }

    void frequencies() {
        auto& rows = f->in.list(ImportListId::ConvFreqs);
        for (int r = 0; r < 10000; ++r)
            rows << ImportListRow{QString(), r % 2 == 0, damaged_cells(r, r % 14)};
        const GroupTable groups = build_groupienumbers250(f->in);
        QCOMPARE(maak_detemp330(f->host, f->doc, f->in, groups, f->work(), *f->fakes.prompter), 3);
        const QStringList lines = f->file_lines(3);
        int counted = 0;
        // Slots count from 1, so the sum leaves out index 0 of the table.
        for (int g = 1; g <= kSlots330; ++g)
            counted += groups.count[std::size_t(g)];
        QCOMPARE(lines.size(), 2 + counted);
        check_lines(lines, 14);
    }

    void site_frequencies() {
        auto& freqs = f->in.list(ImportListId::SiteFreqs);
        for (int r = 0; r < 10000; ++r) {
            QStringList cells = damaged_cells(r, r % 12);
            // The sixth cell doubles as the row's key; value() gives an empty key for rows with
            // fewer cells.
            freqs << ImportListRow{cells.value(5), true, cells};
        }
        for (const QString type : {"Motorola", "Edacs"}) {
            f->in.system_type = type;
            f->in.cc_options = {false, false, false, false};
            QVERIFY(create_site330s(f->doc, f->in, 3) <= kSiteFreqLimit);
            // The site's key is the huge text, which some frequency rows share: with r % 12 = 8 a
            // row has eight cells, and its sixth is text (8 + 5) % 12 = 1.
            const ImportListRow site{kDamaged[1], true, damaged_cells(1, 10)};
            QVERIFY(create_site996(f->host, f->doc, f->in, 3, site, true) <= kSiteFreqLimit);
        }
        // The part after the fourth blank is the packed frequency. Even huge or 40000 LCNs must
        // not take it past 16 characters.
        for (const QString& call : std::as_const(f->host.calls))
            QVERIFY2(call.section(' ', 4).size() <= 8 + 8, qPrintable(call));
        // This slot does not fit a 32-bit integer. The earlier calls are cleared so that the check
        // below sees only this attempt, which must add nothing.
        f->host.stub2[3] = "99999999999";
        f->host.calls.clear();
        QCOMPARE(create_site996(f->host, f->doc, f->in, 3, ImportListRow{}, true), 0);
        QVERIFY(f->host.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(Test330Damaged)
#include "tst_330_damaged.moc"
