// The PRO-97/PRO-2055 upload image: address map, factory template byte for byte, channel,
// talkgroup and settings encoders with the radio's worked values, and the build of both
// images from the document.
#include "gre300_fixture.h"
#include "image/gre300_defaults.h"
#include "image/gre97_defaults.h"
#include "image/gre97_encode.h"
#include "image/gre97_layout.h"
#include "image/pro_settings.h"
#include "image/upload_build300.h"
#include "model/tone_tables.h"
#include "support/test_folders.h"

using namespace qurel::model;
using namespace qurel::image;

namespace {

Gre97Image defaults97() {
    Gre97Image image;
    default_image97(image);
    return image;
}

// Positions in this image count from 1: position p is byte p - 1 of joined(). A range that cannot
// be read gives an empty text and so fails the comparison.
QByteArray hex_at(const Gre97Image& image, int pos, int n) {
    return image.bytes(pos, n).value_or(QByteArray()).toHex(' ');
}

} // namespace

// Most cases start from the factory template instead of a filler, because the encoders change a
// ready image and leave the bytes they do not own. The expected positions are written out as
// numbers, so a moved field shows up here even when encoder and layout still agree with each
// other.
class TestGre97Image : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;

private slots:
    void init() {
        start_model300();
        doc = new_document300();
    }

    void address_map_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("value");
        QTest::newRow("frequencies") << 0 << 1;
        // A lockout address points one byte before the list's count: entry 7 is 24247, and
        // lockouts() below finds the count of list 1 at 24248.
        QTest::newRow("lockout 5") << 3 << 23241;
        QTest::newRow("lockout 6") << 4 << 23843;
        // Two different marks mean that there is no address: kEntryNotSet for an entry that is not
        // written, and a plain 0 for list 3, which has no section in this image.
        QTest::newRow("not written") << 5 << kEntryNotSet;
        QTest::newRow("lockout 1") << 7 << 24247;
        QTest::newRow("no list 3") << 9 << 0;
        QTest::newRow("lockout 4") << 10 << 24651;
        QTest::newRow("checksum") << 27 << 25255;
        QTest::newRow("time-out") << 57 << 25305;
        QTest::newRow("talkgroup tags") << 69 << 26770;
    }
    void address_map() {
        QFETCH(int, entry);
        QFETCH(int, value);
        QCOMPARE(set_addresses97().entry[size_t(entry)], value);
        QCOMPARE(set_addresses97().opening_message, 50817);
    }

    void template_byte_for_byte() {
        auto table = read_record_table300(QStringLiteral("default_records.txt"));
        // Records 1 to 372 are expected to be those of the 300 template. The rest are dropped
        // first, so that a record absent from this radio's own table makes the size check below
        // fail instead of passing with a 300 value.
        for (int r = 373; r <= kGre300Records; ++r)
            table.erase(r);
        QFile f(test_data(u"gre97/default_records.txt"));
        QVERIFY(f.exists());
        const auto own = read_record_table300(QStringLiteral("../gre97/default_records.txt"));
        // The own table is laid over the shared one, so it also wins where it names a record below
        // 373.
        for (const auto& [r, bytes] : own)
            table[r] = bytes;
        QCOMPARE(int(table.size()), kGre97Records);
        const Gre97Image image = defaults97();
        for (const auto& [r, bytes] : table)
            QVERIFY2(image.record(r) == bytes, qPrintable(QStringLiteral("record %1:\n%2\n%3")
                                                              .arg(r)
                                                              .arg(dump(image.record(r)))
                                                              .arg(dump(bytes))));
        QCOMPARE(image.joined().size(), kImageLen97);
        // Records count from 1 to 795. Numbers outside that range, on either side, give an empty
        // array.
        for (int r : {0, 796, 800})
            QCOMPARE(image.record(r), QByteArray());
        // The template's check sum covers record 395 bytes 1 to 38.
        int sum = 0;
        // The cast matters where char is signed: a byte such as 0x84 would otherwise be added as a
        // negative number. Record 395 starts at position 394 * 64 + 1 = 25217, so the 38 bytes end
        // at 25254, just before the check sum's own place at 25255.
        for (int k = 0; k < 38; ++k)
            sum += quint8(image.record(395)[k]);
        QCOMPARE(sum, 1704);
    }

    void channels_data() {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("flags_on");
        QTest::addColumn<QByteArray>("record"); // spaced hex
        QTest::newRow("146.52 FM") << 0 << 0 << "146.520"
                                   << "FM" << false << QByteArray("60 f1 08 41");
        // An empty mode is accepted: it leaves the mode bits at 0, so the flag byte is 40 where FM
        // gives 41.
        QTest::newRow("empty mode") << 0 << 1 << "146.520"
                                    << "" << false << QByteArray("60 f1 08 40");
        // 851.0125 MHz / 250 Hz = 3404050 = 0x33F112, low byte first. The flag byte is 40, plus 82
        // for LTR, plus 10, 08 and 04 for lockout, delay and attenuator: de.
        QTest::newRow("LTR all flags") << 3 << 7 << "851.0125"
                                       << "LTR" << true << QByteArray("12 f1 33 de");
        // The air band does not follow the 250 Hz count. That count would be 480000 = 0x075300 for
        // 120 MHz, but the radio's value is 0x0605A0.
        QTest::newRow("air band 120") << 5 << 50 << "120.000"
                                      << "AM" << false << QByteArray("a0 05 06 40");
        // At 137 MHz the plain count holds again: 137 MHz / 250 Hz = 548000 = 0x085CA0. This is
        // also the last channel, n = 999, whose tag ends at position 20000, right before the first
        // trunk block.
        QTest::newRow("137 MHz") << 9 << 99 << "137.000"
                                 << "FM" << false << QByteArray("a0 5c 08 41");
    }
    void channels() {
        QFETCH(int, bank);
        QFETCH(int, channel);
        QFETCH(QString, freq);
        QFETCH(QString, mode);
        QFETCH(bool, flags_on);
        QFETCH(QByteArray, record);
        Grid& g = *doc->convgrid(bank);
        const int row = channel + 1;
        g.set_text(row, 1, freq);
        g.set_text(row, column(g, "Mode"), mode);
        for (const char* c : {"LockOut", "Delay", "Attenuator"})
            g.set_text(row, column(g, c), flags_on ? "On" : "");
        g.set_text(row, column(g, "Alpha Tag"), "Twenty characters!!!");
        g.set_text(row, column(g, "PL/DPL"), tone_tables(300).ctcss_list[7]);
        Gre97Image image = defaults97();
        // The template is not uniform like a filler image, so the untouched copy is needed to find
        // which bytes changed.
        const Gre97Image before = image;
        QStringList problems;
        encode_channel97(image, g, bank, channel, freq, problems);
        QVERIFY(problems.isEmpty());
        const int n = bank * 100 + channel;
        QCOMPARE(hex_at(image, 4 * n + 1, 4), record);
        // The tag field has 16 bytes, and the 20 characters typed are cut to fit.
        QCOMPARE(image.bytes(4001 + 16 * n, 16).value(), QByteArray("Twenty character"));
        QCOMPARE(image.byte(25309 + n).value(), quint8(7)); // a CTCSS tone on any mode
        const QByteArray a = before.joined(), b = image.joined();
        // The loop checks where changes fall, not how many there are: four frequency bytes,
        // sixteen tag bytes and one tone byte are allowed. A written byte equal to the template's
        // simply does not show.
        for (int p = 1; p <= a.size(); ++p)
            if (a[p - 1] != b[p - 1])
                QVERIFY2((p > 4 * n && p <= 4 * n + 4) ||
                             (p >= 4001 + 16 * n && p < 4017 + 16 * n) || p == 25309 + n,
                         qPrintable(QString::number(p)));
    }

    void talkgroups_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("lockout");
        QTest::addColumn<QByteArray>("bytes"); // empty: refused
        QTest::newRow("Motorola 16") << 1 << "16" << false << QByteArray("01 00");
        // Motorola IDs are stored divided by 16, so 16 becomes 1. The lockout is the top bit of
        // the second byte, which turns 01 00 into 01 80.
        QTest::newRow("Motorola 16 lockout") << 1 << "16" << true << QByteArray("01 80");
        // 12345 / 16 = 771 = 0x0303, with the remainder 9 dropped; the lockout bit makes the
        // second byte 83.
        QTest::newRow("Motorola 12345 lockout") << 1 << "12345" << true << QByteArray("03 83");
        QTest::newRow("EDACS 01-012") << 2 << "01-012" << false << QByteArray("8a 00");
        QTest::newRow("EDACS 138") << 2 << "138" << false << QByteArray("8a 00");
        QTest::newRow("EDACS 5000") << 2 << "5000" << false << QByteArray("ff 07");
        // Area, home repeater and ID are packed as 1 * 8192 + 5 * 256 + 123 = 9595 = 0x257B.
        QTest::newRow("LTR 1-05-123") << 3 << "1-05-123" << false << QByteArray("7b 25");
        // Empty parts get defaults: area 0, home 1 and ID 1. The next row shows that a lone number
        // is taken as the ID, with home 1.
        QTest::newRow("LTR dashes") << 3 << "--" << false << QByteArray("01 01");
        QTest::newRow("LTR 5") << 3 << "5" << false << QByteArray("05 01");
        // In a bank that is not trunked the ID is dropped and stored as 0, but the lockout bit is
        // still written.
        QTest::newRow("not trunked") << 0 << "123" << true << QByteArray("00 80");
        QTest::newRow("Motorola text") << 1 << "x" << false << QByteArray();
    }
    void talkgroups() {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(bool, lockout);
        QFETCH(QByteArray, bytes);
        doc->trunk_panels[9].cmb_type = qint16(type);
        Grid& g = *doc->trunkgrid(9);
        g.set_text(150, 1, id);
        g.set_text(150, 2, "A;B semicolon tag!");
        g.set_text(150, column(g, "LockOut"), lockout ? "On" : "");
        Gre97Image image = defaults97();
        QStringList problems;
        QString text = id;
        // The index counts from 0 here while the grid row counts from 1, so row 150 goes with 149.
        encode_talkgroup97(image, g, 9, 149, text, doc->trunk_panels[9], problems);
        if (bytes.isEmpty()) {
            QCOMPARE(problems.size(), 1);
            QCOMPARE(image, defaults97());
            return;
        }
        // Bank 9's block starts after position 20000 + 9 * 324 = 22916, and its ID number 149 is
        // at 22916 + 1 + 2 * 149 = 23215. The tags lie in one run of 16 bytes each: 26770 + 1499 *
        // 16 = 50754.
        QCOMPARE(hex_at(image, 23215, 2), bytes);
        QCOMPARE(image.bytes(50754, 16).value(), QByteArray("A,B semicolon ta"));
    }

    // The worked record 395 from the template and the default search settings.
    void settings_record_and_checksum() {
        Gre97Image image = defaults97();
        QStringList problems;
        encode_settings97(image, *doc, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(hex_at(image, 25217, 1), QByteArray("02"));
        for (int p : {25230, 25234, 25238, 25242})
            QCOMPARE(hex_at(image, p, 1), QByteArray("84"));
        // 0x08CA00 = 576000, which at 250 Hz is 144 MHz; 0x08E940 two lines below is 584000, or
        // 146 MHz.
        QCOMPARE(hex_at(image, 25251, 3), QByteArray("00 ca 08"));
        QCOMPARE(hex_at(image, 25259, 3), QByteArray("00 ca 08"));
        QCOMPARE(hex_at(image, 25263, 3), QByteArray("40 e9 08"));
        // The check sum is 0x085C = 2140, low byte first. It covers positions 25217 to 25254,
        // which include the frequency at 25251, so it can be computed only after those bytes have
        // been written.
        QCOMPARE(hex_at(image, 25255, 2), QByteArray("5c 08"));
        // Bytes the encoder does not own keep the template's values.
        QCOMPARE(hex_at(image, 25246, 4), QByteArray("08 80 b5 01"));
        QCOMPARE(hex_at(image, 25301, 4), QByteArray("ff 50 3f 5f"));
    }

    void trunk_bytes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("afs");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<int>("split");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<QByteArray>("delay_bytes");
        QTest::addColumn<QByteArray>("split_byte");
        QTest::newRow("Motorola decimal") << 1 << 0 << true << "2000" << 0 << QByteArray("20")
                                          << QByteArray("d0 07") << QByteArray("00");
        // The unticked row gives ff, while the rows with the boxes ticked give 20, 40 or 00 by
        // type, so a ticked box must not be read as a set bit. An empty delay is stored as 0.
        QTest::newRow("EDACS AFS no boxes") << 2 << 1 << false << "" << 1 << QByteArray("ff")
                                            << QByteArray("00 00") << QByteArray("02");
        QTest::newRow("LTR") << 3 << 0 << true << "65535" << 2 << QByteArray("40")
                             << QByteArray("ff ff") << QByteArray("00");
        // Only the leading digits of the delay count: "2000ms" gives 2000 = 0x07D0 without a
        // problem.
        QTest::newRow("not trunked") << 0 << 0 << true << "2000ms" << 0 << QByteArray("00")
                                     << QByteArray("d0 07") << QByteArray("00");
    }
    void trunk_bytes() {
        QFETCH(int, type);
        QFETCH(int, afs);
        QFETCH(bool, boxes);
        QFETCH(QString, delay);
        QFETCH(int, split);
        QFETCH(QByteArray, flags);
        QFETCH(QByteArray, delay_bytes);
        QFETCH(QByteArray, split_byte);
        TrunkPanel& p = doc->trunk_panels[4];
        p.cmb_type = qint16(type);
        p.cm_afs = qint16(afs);
        p.chk_sb.fill(boxes ? 1 : 0);
        p.txt_idd = delay;
        p.opt_splint = qint16(split);
        p.cm_b = {0, 1, 2, 3, 4, 5, 6, 7};
        Gre97Image image = defaults97();
        QStringList problems;
        encode_settings97(image, *doc, problems);
        // A bank's block has 324 bytes: 300 for its 150 talkgroup IDs, then 24 for settings. The
        // offsets from 301 on are therefore the settings part, counted from 1.
        const int block = 20000 + 324 * 4;
        QCOMPARE(hex_at(image, block + 301, 8), QByteArray("00 01 02 03 04 05 06 07"));
        QCOMPARE(hex_at(image, block + 309, 1), flags);
        QCOMPARE(hex_at(image, block + 317, 2), delay_bytes);
        QCOMPARE(hex_at(image, block + 319, 1), split_byte);
        // These seven bytes lie between the flags and the delay. The encoder leaves them as they
        // are in the template.
        QCOMPARE(hex_at(image, block + 310, 7), QByteArray("28 7c 01 80 e9 09 00"));
    }

    void panel_bytes() {
        Document& d = *doc;
        d.search_settings.cb_flags = QString("26 ").repeated(14).left(40);
        d.txt_pri[kProTimeOut] = "5";
        d.chk_prio[pro_keypress_active] = 1;
        d.chk_prio[pro_ignore_first_key] = 1;
        d.chk_prio[pro_keybeep_on] = 1;
        d.cmb_primode = 3;
        d.chk_prio[pro_prio_att] = 1;
        d.chk_prio[pro_prio_delay] = 1;
        d.cmb_prisub = 2;
        d.chk_prio[pro_global_att] = 1;
        d.chk_prio[pro_global_att_on] = 1;
        set_search_word(d, 10, 2);
        d.Check6.fill(1);
        d.samegrid.set_text(1, same_code, "12=4567");
        d.oms[2] = "A line longer than sixteen";
        for (int b = 0; b < 10; ++b) {
            // Only banks 8 and 9 are enabled, which sets bits 8 and 9 of a 16-bit value: 0x0300,
            // read below as 00 03. With no bank closed, all ten open bits are set, ff 03.
            d.trunk_panels[size_t(b)].chk_enabled = b >= 8;
            d.trunk_panels[size_t(b)].chk_closed = 0;
        }
        d.trunk_panels[0].txt_fr = {"406.000", "", "851.0125"};
        d.trunk_panels[0].txt_off = {"380", "", "39"};
        d.trunk_panels[0].cm_step = {7, -1, 3};
        Gre97Image image;
        // The 300 image is required but not examined here. The temporary lives until the end of
        // this full expression, which covers the call, and being on the heap it takes no stack
        // space.
        QStringList problems = prepare_upload300(d, *std::make_unique<Gre300Image>(), &image);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(hex_at(image, 25045, 3), QByteArray("08 18 00"));
        QCOMPARE(hex_at(image, 25258, 1), QByteArray("00")); // only "Keybeep On"
        QCOMPARE(hex_at(image, 25305, 2), QByteArray("f4 61"));
        QCOMPARE(hex_at(image, 25270, 1), QByteArray("8f"));
        QCOMPARE(hex_at(image, 26309, 1), QByteArray("02"));
        QCOMPARE(hex_at(image, 25279, 1), QByteArray("c2"));
        QCOMPARE(hex_at(image, 25283, 1), QByteArray("7f"));
        // The equals sign is replaced by an underscore and the text is cut to six characters. The
        // next check shows that the upload also changes the document's grid, which gets the
        // underscore but keeps all seven characters.
        QCOMPARE(image.bytes(26550, 6).value(), QByteArray("12_456"));
        QCOMPARE(d.samegrid.text(1, same_code), QString("12_4567"));
        QCOMPARE(image.bytes(50817 + 32, 16).value(), QByteArray("A line longer th"));
        QCOMPARE(hex_at(image, 25271, 2), QByteArray("00 03"));
        QCOMPARE(hex_at(image, 25275, 2), QByteArray("ff 03"));
        // An entry has eight bytes: 406 MHz / 250 Hz = 1624000 = 0x18C7C0 and a zero byte, then
        // the offset 380 = 0x017C, then 100 for step choice 7. Step choice 3 in the third entry
        // gives 50.
        QCOMPARE(hex_at(image, 26310, 8), QByteArray("c0 c7 18 00 7c 01 64 00"));
        // An empty frequency clears its whole entry, and the step of -1, nothing chosen, is then
        // no problem.
        QCOMPARE(hex_at(image, 26318, 8), QByteArray("00 00 00 00 00 00 00 00"));
        QCOMPARE(hex_at(image, 26326, 8), QByteArray("12 f1 33 00 27 00 32 00"));
    }

    void bank_flags_data() {
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QByteArray>("enable_bytes");
        QTest::addColumn<QByteArray>("open_bytes");
        // Bank 0 is switched on when no bank is enabled, hence 01 00. The second pair holds the
        // open banks, so it is the reverse of the closed marks.
        QTest::newRow("none enabled, none closed")
            << "0000000000"
            << "0000000000" << QByteArray("01 00") << QByteArray("ff 03");
        QTest::newRow("all closed") << "1111111111"
                                    << "1111111111" << QByteArray("ff 03") << QByteArray("00 00");
        // A greyed box, 2, is not the same as a ticked one: it does not count as enabled, but for
        // the closed mark it does leave the bank not open.
        QTest::newRow("greyed") << "2222222222"
                                << "2222222222" << QByteArray("01 00") << QByteArray("00 00");
    }
    void bank_flags() {
        QFETCH(QString, enabled);
        QFETCH(QString, closed);
        QFETCH(QByteArray, enable_bytes);
        QFETCH(QByteArray, open_bytes);
        for (int b = 0; b < 10; ++b) {
            // encode_settings97 is called directly, so the one-character texts it reads are set
            // here instead of the panels' check boxes used in panel_bytes().
            doc->bank_enabled[size_t(b)] = enabled.mid(b, 1);
            doc->bank_closed[size_t(b)] = closed.mid(b, 1);
        }
        Gre97Image image = defaults97();
        QStringList problems;
        encode_settings97(image, *doc, problems);
        QCOMPARE(hex_at(image, 25271, 2), enable_bytes);
        QCOMPARE(hex_at(image, 25275, 2), open_bytes);
    }

    // One bad field is reported and keeps the template; the rest is written.
    void bad_fields_keep_the_template() {
        doc->txt_pri[kProPriFrequency] = "abc";
        doc->txt_pri[kProTimeOut] = "100";
        // A base of -1 means that nothing is chosen. One such value makes all eight base bytes of
        // the bank keep the template, so the radio does not get a half-changed set.
        doc->trunk_panels[2].cm_b[0] = -1;
        // The step is valid, so the frequency text "x" is the one fault in this entry and adds one
        // problem, not two.
        doc->trunk_panels[3].cm_step[0] = 3;
        doc->trunk_panels[3].txt_fr[0] = "x";
        doc->oms[0] = "Written";
        Gre97Image image = defaults97();
        QStringList problems;
        encode_settings97(image, *doc, problems);
        QCOMPARE(problems.size(), 4);
        const Gre97Image t = defaults97();
        QCOMPARE(hex_at(image, 25267, 3), hex_at(t, 25267, 3));
        QCOMPARE(hex_at(image, 25305, 2), QByteArray("00 02"));
        QCOMPARE(hex_at(image, 20000 + 648 + 301, 8), hex_at(t, 20000 + 648 + 301, 8));
        // Each bank has three entries of eight bytes, so bank 3 starts 3 * 24 = 72 bytes into the
        // table.
        QCOMPARE(hex_at(image, 26310 + 72, 8), hex_at(t, 26310 + 72, 8));
        QCOMPARE(image.bytes(50817, 7).value(), QByteArray("Written"));
        QCOMPARE(hex_at(image, 25270, 1), QByteArray("81")); // mode byte still written
    }

    void lockouts() {
        doc->lockout_lists.set(1, 0, "146.5250");
        doc->lockout_counts[1] = 1;
        doc->lockout_lists.set(3, 0, "155.0000");
        doc->lockout_counts[3] = 1;
        Gre97Image image = defaults97();
        QStringList problems;
        put_lockouts97(image, *doc, problems);
        QVERIFY(problems.isEmpty());
        // The same 146.525 MHz is 234440 = 0x0393C8 here, counted in 625 Hz steps, whereas the
        // channel records of this image count in 250 Hz steps.
        QCOMPARE(hex_at(image, 24248, 9), QByteArray("01 c8 93 03 00 00 00 00 00"));
        // The 202 bytes right before list 1's section must stay as they were, which catches a list
        // written one section too early.
        QCOMPARE(image.bytes(24045, 202), defaults97().bytes(24045, 202));
        // The shared list writer codes entries in the family's 625 Hz counts; list 3 has no
        // section in this image.
        const QByteArray a = defaults97().joined(), b = image.joined();
        int changed = 0;
        for (int p = 0; p < a.size(); ++p)
            changed += a[p] != b[p];
        // All nine written bytes must differ from the template for this exact count to hold. The
        // entry in list 3 adds nothing and raises no problem.
        QCOMPARE(changed, 9); // the count, the entry and its end mark
    }

    // From empty grids: the templates plus settings and lockouts, without any problem.
    void empty_build_is_the_template() {
        Gre300Image image300;
        Gre97Image image97;
        QStringList statuses;
        const QStringList problems =
            prepare_upload300(*doc, image300, &image97, [&](const QString& s) { statuses << s; });
        QVERIFY(problems.isEmpty());
        QCOMPARE(statuses.first(), QString("Create Upload Image 0"));
        QVERIFY(statuses.contains("Create Upload T Image 9"));
        QCOMPARE(statuses.last(), QString("Ok"));
        const QByteArray built = image97.joined(), t = default_image_bytes97();
        QCOMPARE(built.size(), kImageLen97);
        // The first 20000 bytes are 1000 frequencies of 4 bytes and 1000 tags of 16. Empty
        // channels must leave the template's values there.
        QCOMPARE(built.left(20000), t.left(20000));
        // Only the 300 ID bytes of each block are compared, since the 24 bytes after them hold
        // settings that the build writes from the document.
        for (int b = 0; b < 10; ++b)
            QCOMPARE(built.mid(20000 + 324 * b, 300), t.mid(20000 + 324 * b, 300));
        // mid() counts from 0, so 25308 is position 25309, the first channel tone; in the same way
        // 26769 is the first of the 1500 talkgroup tags of 16 bytes.
        QCOMPARE(built.mid(25308, 1000), t.mid(25308, 1000));
        QCOMPARE(built.mid(26769, 24000), t.mid(26769, 24000));
        QCOMPARE(image300.joined().size(), kImageLen300);
    }
};

QTEST_GUILESS_MAIN(TestGre97Image)
#include "tst_gre97_image.moc"
