// The road of an import on model 100, from the window's rows to the saved data file: three
// ticked frequencies of a county into bank 2 named after the county, a second import into a
// nearly full bank, and an agency frequency whose description holds a line feed.
#include "builder_case.h"
#include "core/modified_flag.h"
#include "core/program_state.h"
#include "document/document_fixture.h"
#include "document/rsf_writer.h"
#include "rrimport/import_command.h"
#include "support/fakes.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

namespace {

// The expected status texts and file lines spell out the 2, so they must change along with this
// value.
constexpr int kBank = 2;

// What the county listing gives: one category, one sub-category, frequency rows in
// frequency order with their tree nodes.
struct FakeCountySource {
    struct Freq {
        // The sources below are brace-initialised in this order: frequency, description, tag.
        QString freq, description, tag;
    };
    QList<Freq> freqs;

    ImportInput listing(qint16 view, const QString& county) const {
        ImportInput in;
        in.view_type = view;
        in.county_text = county;
        // View 1 leaves the system box at its prompt, so the county can name the bank. Another
        // view gets an agency name, which is where the "Agency" in MetroWaterAgency comes from.
        in.system_text = view == 1 ? QStringLiteral(">>>  Select  <<<") : county + " Agency";
        // Two parent nodes come before the frequency nodes; tick() counts on exactly these two.
        in.tv1 << TreeTick{"c1", false} << TreeTick{"c1s1", false};
        for (int k = 0; k < freqs.size(); ++k) {
            const QString key = QStringLiteral("cvfr-c1s1d%1").arg(k + 1);
            // The cells not set below stay empty. The conv_ column constants index this list, so
            // each one used here must stay below 12.
            QStringList cells(12);
            cells[conv_freq] = freqs[k].freq;
            cells[conv_description] = freqs[k].description;
            cells[conv_alpha_tag] = freqs[k].tag;
            cells[conv_group] = QStringLiteral("Fire/Public Safety");
            in.list(ImportListId::ConvFreqs) << ImportListRow{key, false, cells};
            in.tv1 << TreeTick{key, false};
        }
        return in;
    }
};

void tick(ImportInput& in, const QList<int>& numbers) {
    for (int k : numbers)
        in.tv1[k + 1].checked = true; // after the category and sub-category nodes
}

// The bank's line and its channel lines in a data file's text, each cut after its tag.
QStringList bank_lines(const QString& text, int bank) {
    QStringList out;
    // True while the lines belong to the wanted bank: its own line switches it on, another bank or
    // any line that is not a channel switches it off.
    bool in_bank = false;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u"[C-BANK]"))
            in_bank = line.startsWith(QStringLiteral("[C-BANK],%1,").arg(bank));
        else if (!line.startsWith(u"[C-CHAN]"))
            in_bank = false;
        // Fields 0 to 3 are enough for number, frequency and tag; later settings of a channel do
        // not affect the comparison.
        if (in_bank) out << line.section(u',', 0, 3);
    }
    return out;
}

} // namespace

class TstImportMainRoad : public QObject, BuilderCase {
    Q_OBJECT
private slots:
    void init() {
        begin();
        set_data_modified(0);
    }
    void cleanup() { end(); }

    void county_into_bank_and_saved();
    void second_import_into_a_nearly_full_bank();
    void agency_description_with_line_feed();
};

void TstImportMainRoad::county_into_bank_and_saved() {
    // Each row tries one rule: a short frequency to be padded, an HTML entity, a description too
    // long for a tag, and a row left unticked. Where the tag is empty the description takes its
    // place.
    const FakeCountySource source{{{"154.130", "Fire Dispatch", "Fire Disp"},
                                   {"154.2500", "Sheriff North &amp; Fire", ""},
                                   {"155.0100", "County Emergency Operations Center", ""},
                                   {"155.4750", "Not ticked", ""}}};
    ImportInput in = source.listing(1, QStringLiteral("Los Angeles County"));
    in.bank = kBank;
    in.name_choice = BankNameChoice::AgencyName;
    tick(in, {1, 2, 3});
    const ImportOutcome out = run_import(*doc, in);
    QCOMPARE(out.status, QStringLiteral("3 of 3 frequencies imported into bank 2"));
    QCOMPARE(state().data_modified, qint16(1));
    QVERIFY(fakes->prompter->shown.isEmpty());
    QCOMPARE(doc->bank_names[kBank], QStringLiteral("LosAngelesCounty"));

    QTemporaryDir dir;
    QString path = dir.filePath("import.rsf");
    // Reading back the saved file checks the written text itself, not just the grid.
    QVERIFY(save_file(*doc, path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(bank_lines(QString::fromLatin1(f.readAll()), kBank),
             (QStringList{"[C-BANK],2,LosAngelesCounty,1", "[C-CHAN],1,\"154.1300\",\"Fire Disp\"",
                          "[C-CHAN],2,\"154.2500\",\"SheriffNorth&Fir\"",
                          "[C-CHAN],3,\"155.0100\",\"CountyEmergencyO\""}));
}

void TstImportMainRoad::second_import_into_a_nearly_full_bank() {
    Grid* g = doc->convgrid(kBank);
    // A channel with a frequency is taken, so this fills the whole bank before two gaps are
    // opened.
    for (int r = 1; r <= state().num_chan; ++r)
        g->set_text(r, 1, QStringLiteral("460.0000"));
    const int lockout = 4;
    // Guards the hard-coded column: if the grid layout changes, the test stops here instead of
    // checking the wrong cell.
    QCOMPARE(g->text(0, lockout), QStringLiteral("LockOut"));
    // Channels 7 and 12 become free for three ticked frequencies, so A and B find a place and C
    // does not. Channel 7 keeps an old lockout to see whether it carries over.
    g->set_text(7, 1, QString());
    g->set_text(7, lockout, QStringLiteral("On"));
    g->set_text(12, 1, QString());
    const FakeCountySource source{
        {{"154.130", "A", ""}, {"154.250", "B", ""}, {"155.010", "C", ""}}};
    ImportInput in = source.listing(1, QStringLiteral("Kern"));
    in.bank = kBank;
    tick(in, {1, 2, 3});
    const ImportOutcome out = run_import(*doc, in);
    QCOMPARE(out.status,
             QStringLiteral("2 of 3 frequencies imported into bank 2; the bank is full"));
    QCOMPARE(fakes->prompter->texts(),
             QStringList{"2 of the 3 ticked frequencies were imported: the bank has no free "
                         "channel left."});
    QCOMPARE(g->text(7, 2), QStringLiteral("A"));
    QCOMPARE(g->text(12, 2), QStringLiteral("B"));
    // A reused channel must not inherit the setting of its former frequency, or the new one would
    // arrive locked out.
    QVERIFY(g->text(7, lockout) != QStringLiteral("On"));
    // A partial import still changed the document, so it counts as modified.
    QCOMPARE(state().data_modified, qint16(1));
}

void TstImportMainRoad::agency_description_with_line_feed() {
    const FakeCountySource source{{{"453.100", "Water\nDept", ""}}};
    // View 2 is the agency listing; the bank is then named after the system text, not the county.
    ImportInput in = source.listing(2, QStringLiteral("Metro Water"));
    in.bank = kBank;
    in.name_choice = BankNameChoice::AgencyName;
    tick(in, {1});
    run_import(*doc, in);
    // The line feed is dropped without a blank in its place. Left in, it would break the channel's
    // line in the data file, which the last check covers.
    QCOMPARE(doc->convgrid(kBank)->text(1, 2), QStringLiteral("WaterDept"));
    QCOMPARE(doc->bank_names[kBank], QStringLiteral("MetroWaterAgency"));
    QCOMPARE(
        bank_lines(rsf_text(*doc), kBank),
        (QStringList{"[C-BANK],2,MetroWaterAgency,1", "[C-CHAN],1,\"453.1000\",\"WaterDept\""}));
}

QTEST_MAIN(TstImportMainRoad)
#include "tst_import_main_road.moc"
