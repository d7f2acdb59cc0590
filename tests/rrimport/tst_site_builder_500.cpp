// The 500 family's site frequencies: control channels collected once per import, the
// 32-slot copies of a trunk system, LCN placement with its checks, the slots of a reused
// system number, and types that take none.
#include "rrimport/host_trunk_builders.h"
#include "rrimport/site_builder_500.h"

#include "family500_fixture.h"

#include <QTest>
#include <memory>

using namespace qurel::rrimport;

// Motorola and Project 25 cases work in two steps: count_cc_500 fills window.cc_list, then
// create_site500 copies from it into one system's slots. Types placed by LCN read the rows
// directly and ignore that list.
class TestSiteBuilder500 : public QObject {
    Q_OBJECT

private:
    // A ticked site-frequency row: frequency, LCN and use.
    static ImportListRow site_freq(const QString& freq, const QString& lcn, const QString& use) {
        ImportListRow r;
        r.checked = true;
        // The builder reads by position: cell 2 is the frequency, cell 3 the LCN and cell 4 the
        // use.
        r.cells = QStringList{"1", "Site 1", freq, lcn, use};
        return r;
    }
    static ImportInput system(const QString& type, const QList<ImportListRow>& rows) {
        ImportInput in;
        in.view_type = 0;
        in.system_type = type;
        in.list(ImportListId::SiteFreqs) = rows;
        return in;
    }
    // Slots 0 to 32 of a system, "slot=frequency" for the written ones.
    QStringList slots_of(int sys) const {
        QStringList out;
        // Slot 0 is read as well, so a frequency written there by mistake would show, although
        // numbering starts at 1.
        for (int s = 0; s <= kSlotsPerSystem; ++s)
            if (!f->doc.site_freq_table500.at({sys, s}).isEmpty())
                out << QString::number(s) + u'=' + f->doc.site_freq_table500.at({sys, s});
        return out;
    }
    void place(const ImportInput& in, int sys) {
        // The target system is taken from the window and not passed as an argument, so it must be
        // set before each call.
        f->window.cur_system = qint16(sys);
        create_site500(f->doc, in, f->window, *f->fakes.prompter);
    }

    std::unique_ptr<Family500> f;

private slots:
    void init() { f = std::make_unique<Family500>(); }

    void control_channels_data() {
        QTest::addColumn<QList<ImportListRow>>("rows");
        QTest::addColumn<QStringList>("list");
        ImportListRow unticked = site_freq("851.1", "", "d");
        unticked.checked = false;
        // No marked row gives a count of 0, and the list from the earlier import is emptied.
        QTest::newRow("none marked")
            << QList<ImportListRow>{site_freq("851.0125", "1", "")} << QStringList{};
        // Frequencies are compared after formatting: 851.0125 and 851.01250 both become 0851.0125,
        // so one entry is kept.
        QTest::newRow("once per frequency")
            << QList<ImportListRow>{site_freq("851.0125", "", "d"), site_freq("852.5", "", "a"),
                                    site_freq("851.01250", "", "a")}
            << QStringList{"0851.0125", "0852.5000"};
        // The capital D is not taken as d, and a marked row without a tick is passed over.
        QTest::newRow("exact use codes, ticked rows")
            << QList<ImportListRow>{site_freq("853", "", "D"), unticked, site_freq("854", "", "d")}
            << QStringList{"0854.0000"};
        QTest::newRow("empty frequency passed over")
            << QList<ImportListRow>{site_freq("", "", "d"), site_freq("855", "", "d")}
            << QStringList{"0855.0000"};
    }
    void control_channels() {
        QFETCH(QList<ImportListRow>, rows);
        f->window.cc_list = QStringList{"0999.0000"}; // an earlier import's
        QFETCH(QStringList, list);
        QCOMPARE(count_cc_500(system("Motorola", rows), f->window), list.size());
        QCOMPARE(f->window.cc_list, list);
    }

    void a_full_list_stops_counting() {
        QList<ImportListRow> rows;
        // The last entry kept is 851 + 200 * 0.0125 = 853.5, which is the 201st of the 205 rows;
        // the rest are left out.
        for (int i = 0; i < 205; ++i)
            rows << site_freq(QString::number(851 + i * 0.0125, 'f', 4), "", "d");
        QCOMPARE(count_cc_500(system("Project 25", rows), f->window), kCcListSize);
        QCOMPARE(f->window.cc_list.last(), "0853.5000");
    }

    void thirty_three_channels_fill_two_copies() {
        QList<ImportListRow> rows;
        for (int i = 0; i < 33; ++i)
            rows << site_freq(QString::number(851 + i, 'f', 4), "", "d");
        const ImportInput in = system("Motorola", rows);
        // Counting runs once before both placements. The window remembers how far the list has
        // been used, so the second call goes on with the 33rd channel, 883, at slot 1 of system 2.
        QCOMPARE(count_cc_500(in, f->window), 33);
        place(in, 1);
        place(in, 2);
        const QStringList first = slots_of(1);
        QCOMPARE(first.size(), 32);
        QCOMPARE(first.first(), "1=0851.0000");
        QCOMPARE(first.last(), "32=0882.0000");
        QCOMPARE(slots_of(2), QStringList{"1=0883.0000"});
        QCOMPARE(f->messages(), QStringList{});
    }

    void lcn_placement_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<ImportListRow>>("rows");
        QTest::addColumn<QStringList>("slots");
        QTest::addColumn<QStringList>("messages");
        const QString left = QString::fromLatin1(kLcnsNotPlaced);
        // The slot is the LCN, whatever the row order, and the row without a use code is placed
        // too.
        QTest::newRow("by lcn, any use")
            << "Edacs"
            << QList<ImportListRow>{site_freq("851.1", "3", ""), site_freq("851.2", "1", "d")}
            << QStringList{"1=0851.2000", "3=0851.1000"} << QStringList{};
        // The first row with LCN 2 keeps the slot. The rest share one message, each with its
        // formatted frequency and its LCN as typed, even when that is empty or not a number.
        QTest::newRow("bad and taken lcns reported")
            << "LTR"
            << QList<ImportListRow>{site_freq("851.1", "2", ""),     site_freq("851.2", "2", ""),
                                    site_freq("851.3", "", ""),      site_freq("851.4", "0", ""),
                                    site_freq("851.5", "40000", ""), site_freq("851.6", "x", "")}
            << QStringList{"2=0851.1000"}
            << QStringList{left + "0851.2000 (LCN 2), 0851.3000 (LCN ), 0851.4000 (LCN 0), "
                                  "0851.5000 (LCN 40000), 0851.6000 (LCN x)"};
        QTest::newRow("dmr takes none")
            << "DMR" << QList<ImportListRow>{site_freq("851.1", "1", "d")} << QStringList{}
            << QStringList{};
    }
    void lcn_placement() {
        QFETCH(QString, type);
        QFETCH(QList<ImportListRow>, rows);
        // A list left in the window must not reach the slots of a type that is placed by LCN.
        f->window.cc_list = QStringList{"0999.0000"}; // an earlier import's
        place(system(type, rows), 1);
        QTEST(slots_of(1), "slots");
        QTEST(f->messages(), "messages");
    }

    void lcn_rows_beyond_thirty_two_are_named() {
        QList<ImportListRow> rows;
        // LCN 33 is one past the last slot. Unlike control channels, these rows do not run over
        // into a second copy of the system, so the row is reported by name.
        for (int i = 1; i <= 33; ++i)
            rows << site_freq(QString::number(850 + i, 'f', 4), QString::number(i), "");
        place(system("Edacs", rows), 1);
        QCOMPARE(slots_of(1).size(), 32);
        QCOMPARE(f->messages(),
                 QStringList{QString::fromLatin1(kLcnsNotPlaced) + "0883.0000 (LCN 33)"});
    }

    // The whole sequence the Import command runs, twice: a reused system number starts with
    // empty slots, and the second import's copies start again at the first control channel.
    void a_reused_number_starts_with_empty_slots() {
        // One builders object serves both rounds, so whatever it keeps between imports is put to
        // the test.
        HostTrunkBuilders builders(f->host, f->doc, *f->fakes.prompter, QString());
        f->doc.site_freq_table500.set({1, 20}, "0999.0000");
        const ImportInput in = system("Motorola", {site_freq("851.0125", "", "d")});
        for (int round = 0; round < 2; ++round) {
            f->host.ts.set_text(1, 11, QString()); // the system was deleted meanwhile
            // The order matters: the list must be collected before the system is created and its
            // slots filled, and count_objects closes the round.
            builders.count_cc_500(in);
            builders.create_data500(in, false);
            builders.create_site500(in, "1");
            builders.count_objects();
            QCOMPARE(slots_of(1), QStringList{"1=0851.0125"});
        }
        // After a finished import the counter is back at -1, so the next one does not continue in
        // the old list.
        QCOMPARE(builders.state().site_freq_count, qint16(-1));
    }
};

QTEST_GUILESS_MAIN(TestSiteBuilder500)
#include "tst_site_builder_500.moc"
