// The text upload lines of the PRO-135/137/160 family.
#include "grid/grid_access.h"
#include "image/uni_lines.h"
#include "image_fixture.h"

using namespace qurel::grid;
using namespace qurel::image;

namespace {

using Cells = QMap<QString, QString>; // caption -> text

// A model without an entry in the table below gets a shape of zeroes, since QMap::value returns a
// value-initialised one.
struct ModelShape {
    qint16 banks, channels, groups, group_size;
};

// The shape is written after start_model100, so it holds whatever that call leaves in the state.
// Only model 160 is marked as able to trunk.
void start_shaped_model(qint16 model) {
    static const QMap<qint16, ModelShape> kShapes = {
        {135, {10, 20, 0, 0}}, {137, {10, 100, 0, 0}}, {160, {20, 50, 10, 10}}};
    start_model100(0);
    const ModelShape s = kShapes.value(model);
    state().modelnumber = model;
    state().num_banks = s.banks;
    state().num_chan = s.channels;
    state().tg_groups = s.groups;
    state().tg_group_size = s.group_size;
    state().trunk_capable = model == 160 ? kTrue : kFalse;
    set_model_columns(model);
}

// The key "#1" means column 1 itself; other keys are looked up among the grid's captions. An
// unknown caption stops the filling and is named in the failure message.
void put(Grid& g, int row, const Cells& cells) {
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const int c = it.key() == u"#1" ? 1 : caption_column(g, it.key());
        QVERIFY2(c > 0, qPrintable(it.key()));
        g.set_text(row, c, it.value());
    }
}

} // namespace

class TestUniLines : public QObject {
    Q_OBJECT
private slots:
    // Banks count from 0 and rows from 1. The number after C is bank * channels + row - 1, with
    // five digits for model 137 and three for the other two.
    void channel_lines_data() {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("row");
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("line");
        QTest::newRow("135 empty row")
            << qint16(135) << 0 << 1 << Cells{} << "C000;F0000.0000;DR;LR;PR";
        // Bank 1, row 3 gives 1 * 20 + 3 - 1 = 22. "On" and "ON" both switch a flag to S, and the
        // frequency is filled up to four decimals.
        QTest::newRow("135 tag not sent") << qint16(135) << 1 << 3
                                          << Cells{{"#1", "154.45"},
                                                   {"Tag (file only)", "Fire"},
                                                   {"Delay", "On"},
                                                   {"Priority", "ON"}}
                                          << "C022;F0154.4500;DS;LR;PS";
        QTest::newRow("137 last channel") << qint16(137) << 9 << 100
                                          << Cells{{"#1", "462.5625"},
                                                   {"Car#", "12"},
                                                   {"Primary", "Yes"},
                                                   {"Alpha Tag", "Dispatch"}}
                                          << "C00999;F0462.5625;c12;DR;LR;pS;PR;TDispatch";
        // A semicolon separates the fields of a line, so one inside a text becomes an underscore;
        // the tab is dropped.
        QTest::newRow("137 separator in text fields")
            << qint16(137) << 0 << 1 << Cells{{"#1", "1"}, {"Car#", "1;2"}, {"Alpha Tag", "A;B\tC"}}
            << "C00000;F0001.0000;c1_2;DR;LR;pR;PR;TA_BC";
        // An empty tag is sent as one blank, while an empty Car# leaves a bare c. Primary must
        // read "Yes" exactly: "yes" gives pR.
        QTest::newRow("137 empty tag") << qint16(137) << 0 << 2 << Cells{{"Primary", "yes"}}
                                       << "C00001;F0000.0000;c;DR;LR;pR;PR;T ";
        QTest::newRow("160 bank 3 row 1")
            << qint16(160) << 2 << 1
            << Cells{{"#1", "851.0125"}, {"Mode", "MOT"}, {"PL/DPL", "67.0"}, {"LockOut", "On"}}
            << "C100;F0851.0125;HM;Q1;DR;LS;PR;T ";
        // Only "MOT" in the row above gives HM; the full word here falls to HN.
        QTest::newRow("160 modes and tones")
            << qint16(160) << 0 << 2 << Cells{{"Mode", "motorola"}, {"PL/DPL", "Search"}}
            << "C001;F0000.0000;HN;Q238;DR;LR;PR;T ";
        QTest::newRow("160 EDACS and DCS")
            << qint16(160) << 0 << 3 << Cells{{"Mode", "Edacs"}, {"PL/DPL", "023"}}
            << "C002;F0000.0000;HE;Q51;DR;LR;PR;T ";
        // A tone that is not known is sent as Q0 and does not stop the line.
        QTest::newRow("160 LTR and unknown DCS")
            << qint16(160) << 0 << 4 << Cells{{"Mode", "LTR"}, {"PL/DPL", "999"}}
            << "C003;F0000.0000;HL;Q0;DR;LR;PR;T ";
    }
    void channel_lines() {
        QFETCH(qint16, model);
        QFETCH(int, bank);
        QFETCH(int, row);
        QFETCH(Cells, cells);
        QFETCH(QString, line);
        start_shaped_model(model);
        auto doc = new_document();
        put(*doc->convgrid(bank), row, cells);
        const QStringList lines = build_uni_chanlines(*doc);
        QCOMPARE(lines.size(), kUniChanLines);
        // The list has one fixed length for the three models, so a line is found by its channel
        // number; the last entry stays empty.
        const int c = bank * state().num_chan + row - 1;
        QCOMPARE(lines[c], line);
        QCOMPARE(lines[kUniChanLines - 1], QString());
    }

    void talkgroup_lines_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("trunk_type");
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<QString>("line");
        // Without an ID only the slot's address is sent, with no flags or tag.
        QTest::newRow("empty first slot") << 0 << "1" << Cells{} << "I000;R00";
        QTest::newRow("last slot") << 1999 << "1" << Cells{{"#1", "4001"}, {"Priority", "On"}}
                                   << "I199;R09;E4001;LR;PS;T ";
        // For trunk type 3 the hyphen is taken out of the ID; the next row shows type 2 keeping
        // it.
        QTest::newRow("type 3 cleaned")
            << 105 << "3" << Cells{{"#1", "12-345"}} << "I010;R05;E12345;LR;PR;T ";
        QTest::newRow("other types unchanged")
            << 105 << "2" << Cells{{"#1", "12-345"}} << "I010;R05;E12-345;LR;PR;T ";
        QTest::newRow("separator in ID and tag")
            << 7 << "1" << Cells{{"#1", "1;2"}, {"Alpha Tag", "x;y"}, {"LockOut", "On"}}
            << "I000;R07;E1_2;LS;PR;Tx_y";
    }
    void talkgroup_lines() {
        QFETCH(int, slot);
        QFETCH(QString, trunk_type);
        QFETCH(Cells, cells);
        QFETCH(QString, line);
        start_shaped_model(160);
        model_state().alpha_caption = "Alpha Tag";
        auto doc = new_document();
        // Ten groups of ten make 100 slots a bank, so slot 105 is row 6 of bank 1. The type
        // belongs to the bank and must be set before the lines are built.
        const int bank = slot / 100;
        doc->trunk_type.set(bank, 0, trunk_type);
        put(*doc->trunkgrid(bank), slot % 100 + 1, cells);
        const QStringList lines = build_uni_idlines(*doc);
        QCOMPARE(lines.size(), kUniIdLines);
        QCOMPARE(lines[slot], line);
        // Twenty banks of 100 slots end at index 1999, so this entry belongs to no slot.
        QCOMPARE(lines[2000], QString());
    }

    // Nothing is compared: the test passes when the three calls return.
    void empty_routines() {
        justify_tmpfile();
        convert_tmpfile();
        delete_tmp_entry();
    }
};

QTEST_GUILESS_MAIN(TestUniLines)
#include "tst_uni_lines.moc"
