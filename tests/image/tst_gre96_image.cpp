// The PRO-96/PRO-2096 image: positions across records (tags that straddle two records),
// channel and talkgroup encoders with the radio's worked values, and the lockout lists.
#include "gre96_fixture.h"
#include "image/gre96_image.h"
#include "model/tone_tables.h"
#include "support/fakes.h"

using namespace qurel::model;
using namespace qurel::image;

namespace {

// Every record 64 bytes of 0xEE, to see what the encoders change.
DtsImage marked() {
    // The filler must differ from what the encoders write. Many expected fields contain 00 bytes,
    // and in a zero-filled image such a write would look the same as no write at all.
    DtsImage image;
    // The bound is inclusive because records count from 0 up to kDtsLastRecord.
    for (int r = 0; r <= kDtsLastRecord; ++r)
        image.set_record(r, QByteArray(64, '\xEE'));
    return image;
}

// A position split into its record and the byte within it, both counted from 0. Record times 64
// plus byte gives a running offset: the tag of channel 0, at record 31, byte 17, lies at 31 * 64 +
// 17 = 2001.
struct Place {
    int record, byte;
};
Place place(int pos) { return {kDtsShape.record_of(pos), kDtsShape.byte_in_record(pos)}; }

// A field that cannot be read becomes an empty text, so the comparison fails with a printed
// mismatch instead of using an absent value.
QByteArray hex_at(const DtsImage& image, ByteField f) {
    return image.read(f).value_or(QByteArray()).toHex(' ');
}

} // namespace

// The channel and talkgroup cases read their results back through the field functions that
// positions() pins to fixed records. If those functions are wrong, encoder and check may agree on
// the same wrong place, so look at a failure of positions() first.
class TestGre96Image : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;

private slots:
    // Qt Test calls init() before each data row as well, so grid texts and lockout counts set by
    // one row do not reach the next.
    void init() {
        start_model96();
        doc = new_document300();
    }

    // First and last items together fix the strides. Channel 499's frequency is at 31 * 64 + 13 =
    // 1997 = 1 + 499 * 4, so frequencies take 4 bytes; tags take 12 and tones 2 in the same way.
    void positions_data() {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("byte");
        QTest::newRow("channel 0 frequency") << chan96_freq_field(0).pos << 0 << 1;
        QTest::newRow("channel 0 tag") << chan96_tag_field(0).pos << 31 << 17;
        QTest::newRow("channel 0 tone") << chan96_tone_field(0).pos << 491 << 59;
        // Offset 2001 + 9 * 12 = 2109 is record 32, byte 61. This tag therefore has three bytes in
        // record 32 and nine in record 33.
        QTest::newRow("channel 9 tag start") << chan96_tag_field(9).pos << 32 << 61;
        QTest::newRow("channel 9 tag end") << chan96_tag_field(9).last() << 33 << 8;
        // A second way to split: seven bytes (57 to 63) in record 33 and five in record 34.
        QTest::newRow("channel 14 tag start") << chan96_tag_field(14).pos << 33 << 57;
        QTest::newRow("channel 14 tag end") << chan96_tag_field(14).last() << 34 << 4;
        QTest::newRow("channel 499 frequency") << chan96_freq_field(499).pos << 31 << 13;
        QTest::newRow("channel 499 tag") << chan96_tag_field(499).pos << 124 << 53;
        QTest::newRow("channel 499 tone") << chan96_tone_field(499).pos << 507 << 33;
        QTest::newRow("talkgroup 0/0 ID") << tg96_id_field(0, 0).pos << 125 << 1;
        QTest::newRow("talkgroup 0/0 tag") << tg96_tag_field(0, 0).pos << 199 << 23;
        // The IDs are not one unbroken run. From 125 * 64 + 1 = 8001 to 177 * 64 + 31 = 11359 is
        // 3358 bytes, while 1499 two-byte IDs take 2998. The other 360 are 40 further bytes for
        // each of the nine banks before.
        QTest::newRow("talkgroup 9/149 ID") << tg96_id_field(9, 149).pos << 177 << 31;
        QTest::newRow("talkgroup 9/149 tag") << tg96_tag_field(9, 149).pos << 480 << 27;
        QTest::newRow("lockout list 0") << kLockouts96[0].address << 178 << 9;
    }
    void positions() {
        QFETCH(int, pos);
        QFETCH(int, record);
        QFETCH(int, byte);
        QCOMPARE(place(pos).record, record);
        QCOMPARE(place(pos).byte, byte);
    }

    void channels_data() {
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("options"); // L, D, A
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QByteArray>("tone_bytes");
        const ToneTables& t = tone_tables(96);
        // 146.52 MHz / 250 Hz = 586080 = 0x08F160, stored low byte first as 60 f1 08. The fourth
        // byte holds flags: rows with a frequency have 40, FM adds 01, L adds 10, D adds 08 and A
        // adds 04, so FM with delay is 49.
        QTest::newRow("FM delay") << "146.5200"
                                  << "FM"
                                  << "D"
                                  << "" << QByteArray("60 f1 08 49") << QByteArray("00 00");
        QTest::newRow("FM/P25") << "146.5200"
                                << "FM/P25"
                                << ""
                                << "" << QByteArray("60 f1 08 41") << QByteArray("00 00");
        // DCS sets 81 beside the 40, and L adds 10, which makes d1.
        QTest::newRow("DCS lockout 023")
            << "462.5625"
            << "DCS"
            << "L"
            << "023" << QByteArray("8a 3b 1c d1") << QByteArray("c0 04");
        // Without its leading zero the code matches nothing. The tone bytes become 00 00, and no
        // problem is reported.
        QTest::newRow("DCS code not listed")
            << "462.5625"
            << "DCS"
            << ""
            << "23" << QByteArray("8a 3b 1c c1") << QByteArray("00 00");
        QTest::newRow("CTCSS first tone")
            << "155.0000"
            << "CTCSS"
            << "" << t.ctcss_list[1] << QByteArray("e0 75 09 c0") << QByteArray("01 00");
        // The stored tone number is the index in ctcss_list, here 9, and it is written on an FM
        // channel too, whose mode bits stay those of FM.
        QTest::newRow("tone on FM")
            << "155.0000"
            << "FM"
            << "" << t.ctcss_list[9] << QByteArray("e0 75 09 41") << QByteArray("09 00");
        QTest::newRow("AM all options") << "121.5000"
                                        << "AM"
                                        << "LDA"
                                        << "" << QByteArray("70 6a 07 5c") << QByteArray("00 00");
        // Frequency 0 clears the whole four-byte field: neither the 40 bit nor the three options
        // reach the flag byte.
        QTest::newRow("zero frequency") << "0"
                                        << "FM"
                                        << "LDA"
                                        << "" << QByteArray("00 00 00 00") << QByteArray("00 00");
    }
    void channels() {
        QFETCH(QString, freq);
        QFETCH(QString, mode);
        QFETCH(QString, options);
        QFETCH(QString, tone);
        QFETCH(QByteArray, record);
        QFETCH(QByteArray, tone_bytes);
        // Channels 9 and 14 have tags that cross a record border, and 9 * 50 + 49 = 499 is the
        // last channel.
        for (auto [bank, channel] : {std::pair{0, 9}, std::pair{0, 14}, std::pair{9, 49}}) {
            Grid& g = *doc->convgrid(bank);
            const int row = channel + 1;
            g.set_text(row, 1, freq);
            g.set_text(row, column(g, "Mode"), mode);
            g.set_text(row, column(g, "LockOut"), options.contains('L') ? "On" : "");
            g.set_text(row, column(g, "Delay"), options.contains('D') ? "On" : "");
            g.set_text(row, column(g, "Attenuator"), options.contains('A') ? "On" : "");
            g.set_text(row, column(g, "PL/DPL"), tone);
            // Thirteen characters for a field of twelve: the last must be cut, or it would spill
            // into the next channel's tag.
            g.set_text(row, column(g, "Alpha Tag"), "Thirteen chrs");
            DtsImage image = marked();
            QStringList problems;
            encode_channel96(image, g, bank, channel, freq, problems);
            QVERIFY(problems.isEmpty());
            const int n = bank * 50 + channel;
            QCOMPARE(hex_at(image, chan96_freq_field(n)), record);
            QCOMPARE(image.read(chan96_tag_field(n)).value(), QByteArray("Thirteen chr"));
            QCOMPARE(hex_at(image, chan96_tone_field(n)), tone_bytes);
            // Nothing else changed, and every record kept its 64 bytes.
            const QByteArray a = marked().joined(), b = image.joined();
            QCOMPARE(b.size(), kImageLen96);
            int changed = 0;
            for (int p = 0; p < a.size(); ++p)
                changed += a[p] != b[p];
            // This is an upper bound because a written byte that happens to equal the EE filler is
            // not counted as changed.
            QVERIFY(changed <= 4 + 12 + 2);
        }
    }

    void channel_refused() {
        DtsImage image = marked();
        QStringList problems;
        encode_channel96(image, *doc->convgrid(0), 0, 3, "abc", problems);
        // A bank holds channels 0 to 49. Number 50 in bank 0 would land on n = 50, the first
        // channel of bank 1, so it has to be refused.
        encode_channel96(image, *doc->convgrid(0), 0, 50, "146.5200", problems);
        QCOMPARE(problems.size(), 2);
        QCOMPARE(image, marked());
    }

    void talkgroups_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("bytes"); // empty: refused
        QTest::newRow("Motorola 2032") << 1 << "2032" << QByteArray("f0 07");
        QTest::newRow("not trunked") << 0 << "77" << QByteArray("4d 00");
        // Agency, fleet and subfleet are packed as 4 * 128 + 12 * 8 + 5 = 613 = 0x0265, the same
        // value as the decimal form in the next row.
        QTest::newRow("EDACS AFS") << 2 << "04-125" << QByteArray("65 02");
        QTest::newRow("EDACS decimal") << 2 << "613" << QByteArray("65 02");
        // An EDACS ID above the 11-bit range is limited to 2047 = 0x07FF without a problem, unlike
        // the Motorola ID 70000 below, which does not fit two bytes and is refused.
        QTest::newRow("EDACS 5000") << 2 << "5000" << QByteArray("ff 07");
        QTest::newRow("no type chosen") << -1 << "613" << QByteArray("00 00");
        QTest::newRow("not a number") << 1 << "12a" << QByteArray();
        QTest::newRow("too large") << 1 << "70000" << QByteArray();
    }
    void talkgroups() {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QByteArray, bytes);
        doc->trunk_panels[9].cmb_type = qint16(type);
        Grid& g = *doc->trunkgrid(9);
        g.set_text(150, 1, id);
        g.set_text(150, 2, "Fire;Rescue dispatch");
        DtsImage image = marked();
        QStringList problems;
        // Talkgroups are passed here counted from 1, like the grid rows, so 150 is read back at
        // field index 149. encode_talkgroup97 takes the index counted from 0.
        encode_talkgroup96(image, g, 9, 150, id, doc->trunk_panels[9], problems);
        if (bytes.isEmpty()) {
            QCOMPARE(problems.size(), 1);
            QVERIFY(problems[0].startsWith("Bank 9, talkgroup 150: "));
            QCOMPARE(image, marked());
            return;
        }
        QCOMPARE(hex_at(image, tg96_id_field(9, 149)), bytes);
        // The semicolon is stored as a comma, and the tag is cut to twelve characters, which here
        // keeps the space at the end.
        QCOMPARE(image.read(tg96_tag_field(9, 149)).value(), QByteArray("Fire,Rescue "));
    }

    void lockouts_go_into_the_image() {
        doc->lockout_lists.set(0, 0, "146.5250");
        doc->lockout_counts[0] = 1;
        doc->lockout_lists.set(4, 0, "155.0000");
        doc->lockout_lists.set(4, 1, "155.0250");
        doc->lockout_counts[4] = 2;
        // List 3 has an entry but no place in this image. The lists lie 202 bytes apart, and the
        // fourth place, 11402 + 3 * 202 = 12008, is checked below to hold list 4.
        doc->lockout_lists.set(3, 0, "160.0000");
        doc->lockout_counts[3] = 1;
        DtsImage image = marked();
        QStringList problems;
        put_lockouts96(image, *doc, problems);
        QVERIFY(problems.isEmpty());
        // A count byte, then four bytes per entry, then four zero bytes as the end: 146.525 MHz /
        // 250 Hz = 586100 = 0x08F174.
        QCOMPARE(image.bytes(11402, 9).value().toHex(' '),
                 QByteArray("01 74 f1 08 00 00 00 00 00"));
        QCOMPARE(image.byte(11604).value(), quint8(0)); // list 1 empty: only its count
        QCOMPARE(image.byte(11605).value(), quint8(0xEE));
        QCOMPARE(image.bytes(12008, 13).value().toHex(' '),
                 QByteArray("02 e0 75 09 00 44 76 09 00 00 00 00 00"));
        QCOMPARE(image.byte(11401).value(), quint8(0xEE)); // the lead byte stays
    }

    // Opening a bin file of the family says that it is not supported, never that it loaded.
    void bin_file_is_not_supported() {
        FakeServices fakes;
        doc->convgrid(0)->set_text(1, 1, "146.5200");
        // The path does not exist, yet the message must be about the unsupported family. Exactly
        // one message is shown, and the grid text set above must survive.
        const BinRead read = load_bin96(QStringLiteral("/no/such/radio.bin"));
        QVERIFY(!read.loaded());
        QCOMPARE(fakes.prompter->shown.size(), 1);
        QVERIFY(fakes.prompter->shown[0].text.startsWith("This program cannot read PRO-96"));
        QCOMPARE(doc->convgrid(0)->text(1, 1), QString("146.5200"));
    }
};

// The guiless main runs the cases without a GUI application. The moc file is included after the
// class because Q_OBJECT is used in a source file, not in a header.
QTEST_GUILESS_MAIN(TestGre96Image)
#include "tst_gre96_image.moc"
