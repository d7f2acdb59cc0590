// The PSR-300 family image: its address map and position rules, and the factory image
// checked byte for byte against the typed record table.
#include "gre300_fixture.h"
#include "image/gre300_defaults.h"

using namespace qurel::image;

class TestGre300Image : public QObject {
    Q_OBJECT
private slots:
    void address_map_data() {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("byte");
        const Gre300Addresses& a = set_addresses300();
        // Positions count from 1 and records hold 64 bytes: 4001 is 62 * 64 + 33, so byte 33 of
        // record 63.
        QTest::newRow("chan_tags") << a.chan_tags.pos << 63 << 33;
        QTest::newRow("tg_blocks") << a.tg_blocks.pos << 313 << 33;
        QTest::newRow("lockout_list5") << a.lockout_list5.pos << 364 << 9;
        QTest::newRow("lockout_list6") << a.lockout_list6.pos << 373 << 35;
        QTest::newRow("lockout_list0") << a.lockout_list0.pos << 376 << 45;
        QTest::newRow("lockout_list2") << a.lockout_list2.pos << 383 << 1;
        QTest::newRow("lockout_list4") << a.lockout_list4.pos << 389 << 21;
        QTest::newRow("search_limit_name") << a.search_limit_name.pos << 392 << 31;
        QTest::newRow("bank_name_block") << a.bank_name_block.pos << 392 << 47;
        QTest::newRow("pri_tag") << a.pri_tag.pos << 395 << 15;
        QTest::newRow("frs_flags") << a.frs_flags.pos << 397 << 3;
        QTest::newRow("search_mask_0") << a.search_mask_0.pos << 398 << 26;
        QTest::newRow("rec398_sum") << a.rec398_sum.pos << 398 << 43;
        QTest::newRow("bank_closed_bits") << a.bank_closed_bits.pos << 398 << 63;
        QTest::newRow("search_mask_5") << a.search_mask_5.pos << 399 << 1;
        QTest::newRow("timeout_word") << a.timeout_word.pos << 399 << 31;
        QTest::newRow("chan_tones") << a.chan_tones.pos << 399 << 36;
        QTest::newRow("pri_sub") << a.pri_sub.pos << 415 << 12;
        QTest::newRow("fips_codes") << a.fips_codes.pos << 418 << 61;
        QTest::newRow("tg_tags") << a.tg_tags.pos << 422 << 25;
        QTest::newRow("settings_797") << a.settings_797.pos << 797 << 25;
        QTest::newRow("opening_message") << a.opening_message.pos << 798 << 1;
        QTest::newRow("band_plans") << a.band_plans.pos << 799 << 1;
    }
    void address_map() {
        QFETCH(int, pos);
        QFETCH(int, record);
        QFETCH(int, byte);
        QCOMPARE(kGre300Shape.record_of(pos), record);
        QCOMPARE(kGre300Shape.byte_in_record(pos), byte);
    }

    // The sections follow one another in order without overlaps, up to the end of the image
    // (the search mask words take the first byte of their 4-byte sections).
    void sections_tile_the_image() {
        const Gre300Addresses& a = set_addresses300();
        // Walks the address struct as an array of ByteField. This needs chan_freqs to be the first
        // member, no members of another type, and the fields declared in the order of their
        // positions.
        const ByteField* f = &a.chan_freqs;
        const int count = int(sizeof(Gre300Addresses) / sizeof(ByteField));
        // A new section changes this count and has to be declared at its place by position, not
        // appended.
        QCOMPARE(count, 57);
        // Strictly less forbids an overlap of even one byte but allows a gap between two sections.
        for (int i = 0; i + 1 < count; ++i)
            QVERIFY2(f[i].last() < f[i + 1].pos, qPrintable(QString::number(f[i].pos)));
        QCOMPARE(f[count - 1].last(), kImageLen300);
    }

    void position_rules_data() {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("expected");
        // 4 bytes a channel from position 1: 999 * 4 + 1 = 3997. Tags take 16 bytes each from
        // 4001, tones one byte each from 25508.
        QTest::newRow("channel 999 frequency") << chan_freq_field(999).pos << 3997;
        QTest::newRow("channel 999 tag") << chan_tag_field(999).pos << 19985;
        QTest::newRow("channel 999 tone") << chan_tone_field(999).pos << 26507;
        QTest::newRow("channel 0 tag") << chan_tag_field(0).pos << 4001;
        QTest::newRow("channel 0 tone") << chan_tone_field(0).pos << 25508;
        // Fits 324 bytes a bank and 2 bytes an ID from 20001: 20001 + 9 * 324 + 149 * 2 = 23215.
        // The trunk bytes of bank 9 then end at 20001 + 10 * 324 - 1 = 23240.
        QTest::newRow("talkgroup 9/149 ID") << tg_id_field(9, 149).pos << 23215;
        QTest::newRow("talkgroup 9/149 tag end") << tg_tag_field(9, 149).last() << 50968;
        QTest::newRow("bank 9 trunk bytes end") << trunk_system_fields(9).split.pos + 5 << 23240;
        QTest::newRow("bank 9 name") << bank_name_field(9).last() << 25230;
        // 24 bytes a bank and 8 a plan: 3 * 24 = 72, 2 * 8 = 16. The base 26509 follows the last
        // tone byte, 25508 + 999.
        QTest::newRow("bank 3 trunk plan 2") << trunk_plan_fields(3, 2).base.pos << 26509 + 72 + 16;
        // Band plans take 96 bytes a bank and 12 a plan: 2 * 96 = 192, 5 * 12 = 60.
        QTest::newRow("bank 2 band plan 5")
            << band_plan_fields(2, 5).lowest.pos << 51073 + 192 + 60;
    }
    void position_rules() {
        QFETCH(int, pos);
        QFETCH(int, expected);
        QCOMPARE(pos, expected);
    }

    void channel_positions_by_record() {
        // The numbers include neighbours on both sides of a record edge: channels 15 and 16 for
        // frequencies, 1 and 2 for tags.
        for (int n : {0, 1, 2, 15, 16, 513, 998, 999}) {
            QCOMPARE(kGre300Shape.record_of(chan_freq_field(n).pos), n / 16 + 1);
            QCOMPARE(kGre300Shape.byte_in_record(chan_freq_field(n).pos), (n % 16) * 4 + 1);
            // The + 2 is there because the tags start at byte 33, two 16-byte tags into record 63:
            // channel 2 opens record 64 at byte 1.
            QCOMPARE(kGre300Shape.record_of(chan_tag_field(n).pos), (n + 2) / 4 + 63);
            QCOMPARE(kGre300Shape.byte_in_record(chan_tag_field(n).pos), ((n + 2) % 4) * 16 + 1);
            // Tones start at byte 36 of record 399, hence + 35: channel 999 gives 1034, which is
            // record 415, byte 11.
            QCOMPARE(kGre300Shape.record_of(chan_tone_field(n).pos), (n + 35) / 64 + 399);
            QCOMPARE(kGre300Shape.byte_in_record(chan_tone_field(n).pos), (n + 35) % 64 + 1);
        }
    }

    void default_image_byte_for_byte() {
        const auto table = read_record_table300(QStringLiteral("default_records.txt"));
        QCOMPARE(int(table.size()), kGre300Records);
        Gre300Image image;
        default_image300(image);
        for (const auto& [r, bytes] : table) {
            QVERIFY2(bytes.size() == kGre300RecordSize, qPrintable(QString::number(r)));
            QVERIFY2(image.record(r) == bytes, qPrintable(QStringLiteral("record %1:\n%2\n%3")
                                                              .arg(r)
                                                              .arg(dump(image.record(r)))
                                                              .arg(dump(bytes))));
        }
        QCOMPARE(image.record(0), QByteArray());
        QCOMPARE(image.joined().size(), kImageLen300);
        // The check sum of record 398 covers its bytes 1 to 42.
        const QByteArray r398 = image.record(398);
        // The quint8 cast matters where char is signed: a byte of 0xFF has to add 255, not take
        // away 1.
        int sum = 0;
        for (int k = 0; k < 42; ++k)
            sum += quint8(r398[k]);
        QCOMPARE(sum, 2378);
        QCOMPARE(image.number(set_addresses300().rec398_sum).value(), 2378u);
    }

    // Each filler writes its own records and no other.
    void fillers_write_their_records() {
        // Each filler starts from an empty image, so a record that is not empty afterwards was
        // written by that filler.
        const auto writes = [](void (*fill)(Gre300Image&)) {
            Gre300Image image;
            fill(image);
            QList<int> records;
            for (int r = 0; r <= kGre300Records; ++r)
                if (!image.record(r).isEmpty()) records << r;
            return records;
        };
        QList<int> tags, blanks, rest;
        for (int r = 1; r <= 312; ++r)
            tags << r;
        // Record 373 belongs to default_records300. It enters rest ahead of 376, because writes
        // returns ascending numbers and the lists are compared in order.
        for (int r = 313; r <= 375; ++r)
            (r == 373 ? rest : blanks) << r;
        for (int r = 376; r <= 813; ++r)
            rest << r;
        QCOMPARE(writes(default_tags300), tags);
        QCOMPARE(writes(blank_records300), blanks);
        QCOMPARE(writes(default_records300), rest);
    }

    void default_values_by_position() {
        Gre300Image image;
        default_image300(image);
        const ImageText t(image);
        QCOMPARE(t.text({4001, 16}), QByteArray("Bank 0 Chan 00  "));
        QCOMPARE(t.text({19985, 16}), QByteArray("Bank 9 Chan 99  "));
        // Each is the second byte of a lockout list: list 5 starts at 363 * 64 + 9 = 23241, list 6
        // at 23843, and the later ones follow every 202 bytes from 24045.
        for (int p : {23242, 23844, 24046, 24248, 24450, 24652, 24854})
            QCOMPARE(t.at(p).value(), quint8(0));
        QCOMPARE(t.at(23843).value(), quint8(0xFF));
        for (int b = 0; b < 10; ++b) {
            QCOMPARE(t.text(band_plan_fields(b, 0).whole).toHex(),
                     QByteArray("b8012f022800b801e8c61400"));
            QCOMPARE(t.number(trunk_system_fields(b).id_delay).value(), 2000u);
        }
    }
};

QTEST_GUILESS_MAIN(TestGre300Image)
#include "tst_gre300_image.moc"
