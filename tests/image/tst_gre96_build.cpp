// The PRO-96/PRO-2096 image build: the default records against a separately typed fixture,
// the settings record with its checksum, keypad, time-out, priority and trunk bytes with the
// radio's worked values, and the whole build from empty and from filled grids.
#include "gre96_fixture.h"
#include "image/gre96_defaults.h"
#include "image/gre96_image.h"
#include "image/gre96_settings.h"
#include "image/pro_settings.h"
#include "image/upload_build96.h"
#include "model/tone_tables.h"

using namespace qurel::model;
using namespace qurel::image;

namespace {

// Added to a byte number that starts at 1: 198 * 64 + 38 = 12710 is the low byte of the checksum.
constexpr int kRecord198 = 198 * 64;
constexpr int kRecord199 = 199 * 64;

// A read that fails gives an empty string, which no expected text here matches, so the comparison
// fails instead of the test throwing on an empty optional.
QByteArray hex(const DtsImage& image, int pos, int count) {
    return image.bytes(pos, count).value_or(QByteArray()).toHex(' ');
}

// Both calls are needed: default_image96 fills records 0 to 479 and default_tail96 those from 480
// on.
DtsImage defaults() {
    DtsImage image;
    default_image96(image);
    default_tail96(image);
    return image;
}

// The image the settings encoder makes of the defaults for a document.
DtsImage settings_of(const Document& doc, QStringList* problems = nullptr) {
    DtsImage image = defaults();
    // The encoder's reports go to a local list, so callers may pass null. A list that is passed
    // gets replaced, not extended.
    QStringList p;
    encode_settings96(image, doc, p);
    if (problems) *problems = p;
    return image;
}

// j counts from 1 within the bank's block, so the position before the first byte is the base.
int block_byte(int bank, int j) { return tg96_block_pos(bank) - 1 + j; }

} // namespace

class TestGre96Build : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;

private slots:
    void init() {
        start_model96();
        // A new document for every test and data row, so settings made by one never reach the
        // next.
        doc = new_document300();
    }

    // Records 0 to 479 and the tail 480 to 510, byte for byte, each written only by its own
    // routine.
    void defaults_match_the_typed_records() {
        const auto typed = read_record_table(QStringLiteral("gre96/default_records.txt"));
        QCOMPARE(int(typed.size()), kDtsLastRecord + 1);
        DtsImage image;
        // 0xEE marks the tail before default_image96 runs. Finding it still in record 480 shows
        // that the routine stops at 479; default_tail96 then has to replace it.
        for (int r = 480; r <= kDtsLastRecord; ++r)
            image.set_record(r, QByteArray(64, '\xEE'));
        default_image96(image);
        QCOMPARE(image.record(480), QByteArray(64, '\xEE'));
        for (int r = 0; r < 480; ++r)
            QVERIFY2(image.record(r) == typed.at(r), qPrintable(QString("record %1").arg(r)));
        default_tail96(image);
        for (int r = 480; r <= kDtsLastRecord; ++r)
            QVERIFY2(image.record(r) == typed.at(r), qPrintable(QString("record %1").arg(r)));
        QCOMPARE(image.joined().size(), kImageLen96);
        QCOMPARE(image.joined(), default_image_bytes96());
        // The default settings record agrees with its own checksum (1758).
        QCOMPARE(hex(image, kRecord198 + 38, 2), QByteArray("de 06"));
        QCOMPARE(hex(image, 30763, 12), QByteArray("00 00 f7 02 64 00 00 00 12 f1 33 00"));
    }

    // Record 198 with the start-up search settings: the worked checksum A6 08.
    void record198_with_its_checksum() {
        for (int w : {0, 1, 2, 4})
            set_search_word(*doc, w, 4);
        doc->search_settings.limit_low = "144.000";
        doc->search_settings.limit_high = "148.000";
        QStringList problems;
        const DtsImage image = settings_of(*doc, &problems);
        QCOMPARE(problems, QStringList());
        QCOMPARE(hex(image, kRecord198 + 1, 1), QByteArray("02"));
        for (int b : {25, 29, 33, 37})
            QCOMPARE(hex(image, kRecord198 + b, 1), QByteArray("84"));
        // 0x08CA00, low byte first, is 576000 = 144 * 4000, the low limit in steps of 250 Hz. The
        // second copy, at byte 42, lies outside the summed bytes 1 to 37.
        QCOMPARE(hex(image, kRecord198 + 34, 3), QByteArray("00 ca 08"));
        QCOMPARE(hex(image, kRecord198 + 42, 3), QByteArray("00 ca 08"));
        // Low byte first: 0x08A6 is 2214, the sum of bytes 1 to 37 recomputed below.
        QCOMPARE(hex(image, kRecord198 + 38, 2), QByteArray("a6 08"));
        int sum = 0;
        const QByteArray block = image.bytes(kRecord198 + 1, 37).value_or(QByteArray());
        for (char c : block)
            sum += quint8(c);
        QCOMPARE(sum, 2214);
    }

    void time_out_bytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keypress");
        QTest::addColumn<bool>("ignore_first");
        QTest::addColumn<QByteArray>("bytes");
        // Hundredths of a second, low byte first: 5 s is 500 = 0x01F4.
        QTest::newRow("5 s") << "5" << false << false << QByteArray("f4 01");
        // Empty text counts as zero, leaving only the flag bits above the 13 time bits: 0x4000 for
        // the keypress, and 0xE000 with both ticked.
        QTest::newRow("empty, keypress") << "" << true << false << QByteArray("00 40");
        QTest::newRow("empty, both") << "" << true << true << QByteArray("00 e0");
        QTest::newRow("81.91 s") << "81.91" << false << false << QByteArray("ff 1f");
        // Beyond 13 bits the time-out is reported and keeps the default bytes.
        QTest::newRow("100 s") << "100" << false << false << QByteArray("f4 01");
    }
    void time_out_bytes() {
        QFETCH(QString, text);
        QFETCH(bool, keypress);
        QFETCH(bool, ignore_first);
        QFETCH(QByteArray, bytes);
        doc->txt_pri[kProTimeOut] = text;
        doc->chk_prio[pro_keypress_active] = keypress;
        doc->chk_prio[pro_ignore_first_key] = ignore_first;
        QStringList problems;
        QCOMPARE(hex(settings_of(*doc, &problems), kRecord199 + 19, 2), bytes);
        QCOMPARE(problems.size(), text == "100" ? 1 : 0);
    }

    // Byte 41: value 4 goes with value 2 (key beep off); "Fire/Police Stalker" feeds nothing.
    void keypad_flags_data() {
        QTest::addColumn<bool>("keybeep");
        QTest::addColumn<bool>("scan_up");
        QTest::addColumn<bool>("stalker");
        QTest::addColumn<bool>("show_id");
        QTest::addColumn<int>("flags");
        // Two settings are stored inverted: 1 means scan up is off, 2 + 4 mean key beep is off.
        // With both ticked the byte is 0. Showing the ID adds 128 when ticked.
        QTest::newRow("all clear") << false << false << false << false << 1 + 2 + 4;
        QTest::newRow("key beep on") << true << false << false << false << 1;
        QTest::newRow("stalker ticked") << true << true << true << false << 0;
        QTest::newRow("ID number") << false << true << false << true << 2 + 4 + 128;
    }
    void keypad_flags() {
        QFETCH(bool, keybeep);
        QFETCH(bool, scan_up);
        QFETCH(bool, stalker);
        QFETCH(bool, show_id);
        QFETCH(int, flags);
        doc->chk_prio = {};
        doc->chk_prio[pro_keybeep_on] = keybeep;
        doc->chk_prio[pro_scan_up] = scan_up;
        doc->chk_prio[pro_stalker] = stalker;
        doc->chk_prio[pro_show_id] = show_id;
        QCOMPARE(int(settings_of(*doc).byte(kRecord198 + 41).value()), flags);
    }

    // The worked trunk bytes, sub-bank and type flags and the talkgroup lockout bitmap.
    void trunk_settings() {
        TrunkPanel& p = doc->trunk_panels[3];
        p.txt_idd = "2000";
        p.cm_step[0] = 7; // 25 kHz
        p.txt_off[0] = "380";
        p.txt_fr[0] = "406.000";
        p.chk_sb = {0, 0, 0, 0, 0};
        p.cmb_type = 2;
        p.cm_afs = 1;
        p.opt_3600 = 3;
        p.opt_9600 = 1;
        doc->trunkgrid(3)->set_text(1, 3, "On");
        doc->trunkgrid(3)->set_text(150, 3, "On");
        doc->trunkgrid(3)->set_text(2, 3, "on"); // exact text only
        doc->trunk_panels[4].chk_sb = {1, 1, 1, 1, 1};
        doc->trunk_panels[4].cmb_type = 1;
        doc->trunk_panels[4].cm_afs = 0;
        // Two bytes hold at most 65535, so 70000 cannot be stored and bank 5 keeps the default
        // 2000, d0 07.
        doc->trunk_panels[5].txt_idd = "70000";
        QStringList problems;
        const DtsImage image = settings_of(*doc, &problems);
        // After the first byte: 0x64 = 100 steps of 250 Hz for 25 kHz, 0x017C = 380 for the
        // offset, 0x0018C7C0 = 1624000 = 406 * 4000 for the frequency, and 0x07D0 = 2000 for the
        // ID delay, all low byte first.
        QCOMPARE(hex(image, block_byte(3, 309), 10), QByteArray("ff 64 7c 01 c0 c7 18 00 d0 07"));
        QCOMPARE(hex(image, block_byte(3, 319), 1), QByteArray("0c"));
        // One bit a row, lowest bit first: row 1 is bit 0 of the first byte. Row 150 has index 149
        // = 18 * 8 + 5, so bit 5 (0x20) of the last of the 19 bytes. Row 2 would make the first
        // byte 03 if "on" counted.
        QCOMPARE(hex(image, block_byte(3, 320), 19),
                 QByteArray("01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 20"));
        QCOMPARE(hex(image, block_byte(4, 309), 1), QByteArray("20"));
        // An ID delay that does not fit is reported and keeps only its own bytes.
        QCOMPARE(hex(image, block_byte(5, 317), 2), QByteArray("d0 07"));
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems[0].startsWith("Bank 5"));
    }

    void priority_and_banks() {
        doc->cmb_primode = kPriModeDcs;
        const auto& dcs = tone_tables().dcs_list;
        // The sub-code is set as an index into the tone list, so it is looked up by its text. A
        // text not in the list would give the list's size, one past the last valid index.
        doc->cmb_prisub = qint16(std::find(dcs.begin(), dcs.end(), QString("023")) - dcs.begin());
        doc->chk_prio[pro_prio_att] = 1;
        for (auto& e : doc->bank_enabled)
            e = "0";
        doc->bank_enabled[9] = "1";
        doc->search_settings.cb_flags = QString("27 ").leftJustified(40, u'0');
        doc->chk_prio[12] = 1; // "Digital AGC On"
        doc->oms[2] = "A long opening line";
        doc->bank_names[9] = "";
        const DtsImage image = settings_of(*doc);
        QCOMPARE(hex(image, 32483, 2), QByteArray("c0 04"));
        QCOMPARE(hex(image, kRecord198 + 53, 1), QByteArray("87"));
        // Bank b is bit b of a word stored low byte first: only bank 9 is on, giving 0x0200.
        QCOMPARE(hex(image, kRecord198 + 54, 2), QByteArray("00 02"));
        QCOMPARE(hex(image, 12353, 4), QByteArray("08 1c 00 00"));
        QCOMPARE(hex(image, 30762, 1), QByteArray("ff"));
        QCOMPARE(image.bytes(32485 + 24, 12).value(), QByteArray("A long openi"));
        // An empty name is written as 12 spaces, at 9 * 12 = 108 for bank 9.
        QCOMPARE(image.bytes(12221 + 108, 12).value(), QByteArray(12, ' '));
        doc->cmb_prisub = 1;
        doc->cmb_primode = kPriModeCtcss;
        QCOMPARE(hex(settings_of(*doc), 32483, 2), QByteArray("01 00"));
    }

    // From empty grids: the defaults plus the settings and the lockout lists, no warning.
    void empty_build_is_defaults_settings_lockouts() {
        doc->lockout_lists.set(0, 0, "146.5250");
        doc->lockout_counts[0] = 1;
        DtsImage expected = settings_of(*doc);
        QStringList none;
        put_lockouts96(expected, *doc, none);
        DtsImage built;
        // A leftover record in the target: the build must start over from the defaults, or built
        // would differ from expected.
        built.set_record(5, "stale");
        QStringList statuses;
        const QStringList problems =
            prepare_upload96(*doc, built, [&](const QString& s) { statuses << s; });
        QCOMPARE(problems, QStringList());
        QCOMPARE(built.joined().size(), kImageLen96);
        QVERIFY(built == expected);
        QVERIFY(built.joined() != settings_of(*doc).joined()); // the lockout list is there
        QCOMPARE(statuses.first(), QString("Create Upload Image 0"));
        QCOMPARE(statuses.last(), QString("Ok"));
    }

    // A full document: every channel, talkgroup and lockout at its place; a bad ID is reported
    // with its place and leaves its slot empty.
    void full_build() {
        for (int b = 0; b < kBanks96; ++b) {
            for (int r = 1; r <= kChannelsPerBank96; ++r)
                doc->convgrid(b)->set_text(r, 1, QString::number(150 + b) + ".0000");
            for (int r = 1; r <= kTalkgroupsPerBank96; ++r)
                doc->trunkgrid(b)->set_text(r, 1, QString::number(100 * b + r));
        }
        // Row 7 is slot 6, since rows count from 1 and slots from 0; the bad text must leave ID 0
        // there.
        doc->trunkgrid(2)->set_text(7, 1, "12x");
        doc->lockout_lists.set(4, 0, "155.0000");
        doc->lockout_counts[4] = 1;
        DtsImage image;
        const QStringList problems = prepare_upload96(*doc, image);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains("Bank 2"), qPrintable(problems[0]));
        for (int b = 0; b < kBanks96; ++b) {
            for (int c = 0; c < kChannelsPerBank96; ++c)
                QVERIFY(image.read(chan96_freq_field(b * 50 + c)) != QByteArray(4, 9));
            for (int s = 0; s < kTalkgroupsPerBank96; ++s) {
                const quint32 want = (b == 2 && s == 6) ? 0 : quint32(100 * b + s + 1);
                QCOMPARE(image.number(tg96_id_field(b, s)).value(), want);
            }
        }
        // Entry 3 of kLockouts96 belongs to list 4: the table index is not the list number. The
        // byte after its address holds the count, 1 here.
        QCOMPARE(image.byte(kLockouts96[3].address + 1).value(), quint8(1));
        QCOMPARE(image.joined().size(), kImageLen96);
    }
};

QTEST_GUILESS_MAIN(TestGre96Build)
#include "tst_gre96_build.moc"
