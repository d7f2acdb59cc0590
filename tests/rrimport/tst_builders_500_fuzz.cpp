// The 500 family's builders fed damaged window values: empty, huge and non-numeric cells,
// LCNs far beyond the table, short rows and ten thousand rows. They finish, keep the grids
// within their row limit and write no table cell outside its bounds.
#include "rrimport/conv_builder_500.h"
#include "rrimport/site_builder_500.h"
#include "rrimport/trunk_builder_500.h"

#include "family500_fixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace qurel::rrimport;

// Pushes pseudo-random cell text through the 500 family's trunked, site and group-number builders,
// and checks size limits, not contents. The data function crosses six system types with three scan
// list choices. The test then fills one ImportInput, counts control channels, and runs the
// builders on the same document before it measures the grids and the site table.
class TestBuilders500Fuzz : public QObject {
    Q_OBJECT

private:
    static QString junk(QRandomGenerator& rng) {
        // The numeric pieces press on number conversion: 40000 is above the 32767 of a signed
        // 16-bit integer, and 1e308 is close to the largest double.
        static const QStringList pieces{
            "",      "0",   "-1",  "40000", "1e308", "851.0125", "abc",   QString(5000, u'x'),
            ",\n\"", " PL", "CSQ", "&amp;", "d",     "a",        "0x7FFF"};
        return pieces[int(rng.bounded(pieces.size()))];
    }
    static QList<ImportListRow> rows(QRandomGenerator& rng, int n) {
        QList<ImportListRow> out;
        for (int i = 0; i < n; ++i) {
            ImportListRow r;
            r.checked = rng.bounded(4) != 0;
            // Draws 0 to 11 cells, so a row may end before the column a builder asks for.
            const int cells = int(rng.bounded(12));
            for (int c = 0; c < cells; ++c)
                r.cells << junk(rng);
            out << r;
        }
        return out;
    }

private slots:
    void damaged_input_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("choice");
        for (const char* type : {"Motorola", "Edacs", "LTR", "Project 25", "", "??"})
            for (int choice = 0; choice < 3; ++choice)
                QTest::newRow(QStringLiteral("%1 %2").arg(type).arg(choice).toLatin1())
                    << QString::fromLatin1(type) << choice;
    }
    void damaged_input() {
        QFETCH(QString, type);
        QFETCH(int, choice);
        // The seed comes from the type and choice, not from the clock.
        QRandomGenerator rng(quint32(qHash(type) + choice));
        Family500 f(150);
        ImportInput in;
        in.system_type = type;
        in.panel.flavor = junk(rng);
        for (int i = 0; i < 3; ++i) {
            in.panel.base[std::size_t(i)] = i == 0 ? QStringLiteral("150") : junk(rng);
            in.panel.offset[std::size_t(i)] = junk(rng);
            in.panel.spacing[std::size_t(i)] = junk(rng);
        }
        in.scan_list_choice = ScanListChoice(choice);
        // Gives banks from -5 to 44, so negative ones occur too.
        in.bank = int(rng.bounded(50)) - 5;
        in.rename_scanlists = true;
        for (QString& c : in.tg_group_filter)
            c = junk(rng);
        in.list(ImportListId::Talkgroups) = rows(rng, 10000);
        in.list(ImportListId::SiteFreqs) = rows(rng, 10000);
        in.list(ImportListId::ConvFreqs) = rows(rng, 10000);
        const int cc = count_cc_500(in, f.window);
        QVERIFY(cc <= kCcListSize);
        // The second and third passes meet the grids and tables as the earlier ones left them.
        for (int copy = 0; copy < 3; ++copy) {
            create_data500(f.host, f.doc, in, true, f.window, *f.fakes.prompter);
            create_site500(f.doc, in, f.window, *f.fakes.prompter);
        }
        maak_detemp500(f.host, in, build_groupienumbers250(in), *f.fakes.prompter);
        QVERIFY(f.host.talkgroups.rows() <= 150);
        QVERIFY(f.host.channels.rows() <= 150);
        // Allows kSlotsPerSystem + 1 per pass, however many of the 10000 site rows are ticked.
        QVERIFY(f.doc.site_freq_table500.written() <= 3 * (kSlotsPerSystem + 1));
    }
};

QTEST_GUILESS_MAIN(TestBuilders500Fuzz)
#include "tst_builders_500_fuzz.moc"
