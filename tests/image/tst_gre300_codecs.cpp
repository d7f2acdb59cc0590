// The PSR-300 codecs with the worked values of the radio's layout: channel and talkgroup
// encoders and decoders, the settings region both ways, and the lockout lists.
#include "gre300_fixture.h"
#include "image/gre300_decode.h"
#include "image/gre300_defaults.h"
#include "image/gre300_encode.h"
#include "image/gre300_settings.h"
#include "image/lockout_sections.h"
#include "model/tone_tables.h"
#include "support/fakes.h"

using namespace qurel::model;
using namespace qurel::image;

namespace {

// Filled by position from brace lists. The members are all QString, so two values in the wrong
// order still compile and end up in the wrong columns.
struct Row {
    QString freq, tag, mode, tone, att, delay, lockout;
};

// The row counts from 1, while the encoder's channel number counts from 0: channel 7 is read from
// row 8. Apart from the frequency in column 1, cells are found by their heading.
void put_channel(Grid& g, int row, const Row& r) {
    g.set_text(row, 1, r.freq);
    g.set_text(row, column(g, "Alpha Tag"), r.tag);
    g.set_text(row, column(g, "Mode"), r.mode);
    g.set_text(row, column(g, "PL/DPL"), r.tone);
    g.set_text(row, column(g, "Attenuator"), r.att);
    g.set_text(row, column(g, "Delay"), r.delay);
    g.set_text(row, column(g, "LockOut"), r.lockout);
}

// Returns a fresh default image on each call. Tests use it both as the starting point and as the
// reference for what must remain unchanged.
Gre300Image defaults() {
    Gre300Image image;
    default_image300(image);
    return image;
}

// Positions count from 1, as in the image itself. A range that cannot be read gives an empty
// array, so the comparison fails instead of the test reading a missing value.
QByteArray at(const Gre300Image& image, int pos, int n) {
    return image.bytes(pos, n).value_or(QByteArray());
}

} // namespace

class TestGre300Codecs : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;

private slots:
    // Replaces doc before each test function and data row, so edits made by one case do not reach
    // the next.
    void init() {
        start_model300();
        doc = new_document300();
    }

    // The flags are the last of a channel's four frequency bytes. 64 marks the channel as in use,
    // 4 is the attenuator, 8 the delay and 16 the lockout. The mode is the low two bits together
    // with 128: FM is 1, DCS 128 + 1, LTR 128 + 2.
    void channel_flags_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("att");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QString>("lockout");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("decoded_mode");
        QTest::newRow("empty mode") << ""
                                    << ""
                                    << ""
                                    << "" << 65 << "FM";
        QTest::newRow("AM") << "AM"
                            << ""
                            << ""
                            << "" << 64 << "AM";
        // 216 = 128 + 64 + 16 + 8: CTCSS has 0 in the low two bits and differs from AM by the 128.
        QTest::newRow("CTCSS lockout delay") << "CTCSS"
                                             << ""
                                             << "On"
                                             << "On" << 216 << "CTCSS";
        QTest::newRow("MOT att") << "MOT"
                                 << "On"
                                 << ""
                                 << "" << 70 << "MOT";
        QTest::newRow("EDACS") << "EDACS"
                               << ""
                               << ""
                               << "" << 67 << "EDACS";
        QTest::newRow("DCS") << "DCS"
                             << ""
                             << ""
                             << "" << 193 << "DCS";
        QTest::newRow("LTR") << "LTR"
                             << ""
                             << ""
                             << "" << 194 << "LTR";
        // A mode that is not in the list is stored with mode bits 0 and so comes back as AM. The
        // attenuator text must be exactly "On"; the lower-case form leaves the 4 unset.
        QTest::newRow("unknown mode, lower-case on") << "NFM"
                                                     << "on"
                                                     << ""
                                                     << "" << 64 << "AM";
    }
    void channel_flags() {
        QFETCH(QString, mode);
        QFETCH(QString, att);
        QFETCH(QString, delay);
        QFETCH(QString, lockout);
        QFETCH(int, flags);
        QFETCH(QString, decoded_mode);
        Grid& g = *doc->convgrid(4);
        put_channel(g, 8, {"145.5000", "Tag", mode, "", att, delay, lockout});
        Gre300Image image = defaults();
        QStringList problems;
        encode_channel300(image, g, 4, 7, "145.5000", problems);
        QVERIFY(problems.isEmpty());
        // Bank 4, channel 7: 4 * 100 + 7.
        const int n = 407;
        QCOMPARE(image.byte(chan_freq_field(n).last()).value(), quint8(flags));
        // Frequencies are stored low byte first in units of 1/1600 MHz: 145.5 * 1600 = 232800 =
        // 0x038D60, which gives 60 8d 03.
        QCOMPARE(at(image, chan_freq_field(n).pos, 3).toHex(), QByteArray("608d03")); // 232,800

        // Decodes into a second document, so the texts put into doc cannot satisfy the checks.
        auto out = new_document300();
        decode_chanflags300(ImageText(image), *out);
        const Grid& d = *out->convgrid(4);
        QCOMPARE(d.text(8, 1), QString("145.5000"));
        QCOMPARE(d.text(8, column(d, "Mode")), decoded_mode);
        // The expected switches are derived from the flag byte. With 216 the 4 is absent while 8
        // and 16 are present, so only delay and lockout read "On".
        QCOMPARE(d.text(8, column(d, "Attenuator")), QString(flags & 4 ? "On" : ""));
        QCOMPARE(d.text(8, column(d, "Delay")), QString(flags & 8 ? "On" : ""));
        QCOMPARE(d.text(8, column(d, "LockOut")), QString(flags & 16 ? "On" : ""));
    }

    // Uses the first and last channel to pin down the layout. Channel n has its frequency at 1 +
    // 4n, its tag at 4001 + 16n and its tone at 25508 + n; for n = 999 that is 3997, 19985 and
    // 26507.
    void channel_positions_and_tags() {
        Gre300Image image = defaults();
        const Gre300Image before = image;
        QStringList problems;
        Grid& first = *doc->convgrid(0);
        put_channel(first, 1, {"146.5250", "A twenty character t", "", "", "", "", ""});
        encode_channel300(image, first, 0, 0, "146.5250", problems);
        Grid& last = *doc->convgrid(9);
        put_channel(last, 100, {"462.5625", "", "", "", "", "", ""});
        encode_channel300(image, last, 9, 99, "462.5625", problems);
        QVERIFY(problems.isEmpty());
        QCOMPARE(at(image, 1, 4).toHex(), QByteArray("c8930341"));
        // The 20-character tag is cut to the 16 that fit. An empty tag is written as 16 spaces, as
        // the next line checks.
        QCOMPARE(at(image, 4001, 16), QByteArray("A twenty charact"));
        QCOMPARE(at(image, 19985, 16), QByteArray(16, ' '));
        QCOMPARE(at(image, 3997, 4).toHex(), QByteArray("044b0b41")); // 740,100
        // Only those positions changed.
        const QByteArray a = before.joined(), b = image.joined();
        QList<int> changed;
        // Collects the positions that differ between the two images. A byte rewritten with the
        // same value does not appear, so the check below sets limits on where changes may fall and
        // does not demand a change at each place.
        for (int p = 1; p <= a.size(); ++p)
            if (a[p - 1] != b[p - 1]) changed << p;
        for (int p : changed)
            QVERIFY2((p >= 1 && p <= 4) || (p >= 4001 && p <= 4016) || p == 25508 ||
                         (p >= 3997 && p <= 4000) || (p >= 19985 && p <= 20000) || p == 26507,
                     qPrintable(QString::number(p)));
    }

    // Banks run from 0 to 9 and channels from 0 to 99. A value outside that range would give
    // positions belonging to another channel or another section.
    void channel_refused_data() {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("freq");
        QTest::newRow("not a frequency") << 1 << 5 << "abc";
        QTest::newRow("bank 10") << 10 << 5 << "146.5200";
        QTest::newRow("channel 100") << 1 << 100 << "146.5200";
        QTest::newRow("negative channel") << 1 << -1 << "146.5200";
    }
    void channel_refused() {
        QFETCH(int, bank);
        QFETCH(int, channel);
        QFETCH(QString, freq);
        Gre300Image image = defaults();
        QStringList problems;
        // The grid is that of bank 1 in each row, so the refusal has to come from the numbers or
        // the frequency text passed in. One problem is reported and the image stays whole, without
        // a partly written channel.
        encode_channel300(image, *doc->convgrid(1), bank, channel, freq, problems);
        QCOMPARE(problems.size(), 1);
        QCOMPARE(image, defaults());
    }

    // The tone byte is the index in the list that belongs to the mode, starting at 1; 0 stands for
    // no tone. Qt Test calls a data function before init(), so the rows are built from
    // tone_tables(300) and not from doc.
    void tones_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("decoded");
        const ToneTables& t = tone_tables(300);
        QTest::newRow("FM no tone") << "FM"
                                    << "" << 0 << "Search";
        QTest::newRow("CTCSS 1") << "CTCSS" << t.ctcss_list[1] << 1 << t.ctcss_list[1];
        QTest::newRow("CTCSS 50") << "CTCSS" << t.ctcss_list[50] << 50 << t.ctcss_list[50];
        QTest::newRow("DCS code") << "DCS" << t.dcs_list[3] << 3 << t.dcs_list[3];
        QTest::newRow("DCS last") << "DCS" << t.dcs_list[112] << 112 << t.dcs_list[112];
        // The code is a valid DCS entry, but FM does not look in the DCS list, so 0 is stored.
        QTest::newRow("DCS code on FM") << "FM" << t.dcs_list[3] << 0 << "Search";
        // A zero tone byte decodes to an empty text for DCS, whereas for FM it becomes "Search".
        QTest::newRow("DCS without tone") << "DCS"
                                          << "" << 0 << "";
    }
    // Channel 30 of bank 2 is channel 230 of the image and row 31 of the grid.
    void tones() {
        QFETCH(QString, mode);
        QFETCH(QString, tone);
        QFETCH(int, byte);
        QFETCH(QString, decoded);
        Grid& g = *doc->convgrid(2);
        put_channel(g, 31, {"155.0000", "", mode, tone, "", "", ""});
        Gre300Image image = defaults();
        QStringList problems;
        encode_channel300(image, g, 2, 30, "155.0000", problems);
        QCOMPARE(image.byte(chan_tone_field(230).pos).value(), quint8(byte));
        auto out = new_document300();
        decode_chanflags300(ImageText(image), *out);
        QCOMPARE(out->convgrid(2)->text(31, 4), decoded);
    }

    // Feeds the decoder bytes written by hand. A channel that is not in use must have its row
    // cleared, including text left from before, and an unusual tone byte must still give a defined
    // text.
    void decoder_edge_cases() {
        Gre300Image image = defaults();
        image.write(chan_freq_field(5), hex_bytes("608d0300")); // not in use
        image.write(chan_freq_field(6), hex_bytes("608d03c0")); // CTCSS, tone byte 113
        // 0xc0 is 128 + 64, so channel 6 is in use as CTCSS. Tone byte 113 is expected to read
        // back as "Search", the same as no tone.
        image.set_byte(chan_tone_field(6).pos, 113);
        // Channel 5 is row 6. This old tag must disappear, because the decoder meets a channel
        // without the 64 flag there.
        doc->convgrid(0)->set_text(6, 2, "stale");
        decode_chanflags300(ImageText(image), *doc);
        QCOMPARE(doc->convgrid(0)->text(6, 1), QString());
        QCOMPARE(doc->convgrid(0)->text(6, 2), QString());
        QCOMPARE(doc->convgrid(0)->text(7, 4), QString("Search"));
        // Default channel 0 (13 07 CD AB) is not in use either.
        QCOMPARE(doc->convgrid(0)->text(1, 1), QString());
    }

    // An ID takes two bytes, low byte first, and the lockout is the top bit of the second.
    // id_after is the caller's text after encoding, which the encoder may rewrite; decoded is what
    // the image gives back, which can differ from both.
    void talkgroup_ids_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("lockout");
        QTest::addColumn<QString>("bytes"); // empty: refused
        QTest::addColumn<QString>("id_after");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<int>("problems");
        // Type 1 IDs are stored divided by 16: 4000 / 16 = 250 = 0xfa.
        QTest::newRow("Motorola 4000") << 1 << "4000"
                                       << ""
                                       << "fa00"
                                       << "4000"
                                       << "4000" << 0;
        QTest::newRow("Motorola lockout") << 1 << "4000"
                                          << "On"
                                          << "fa80"
                                          << "4000"
                                          << "4000" << 0;
        // 4015 / 16 also gives 250, so the remainder of 15 is lost and the ID comes back as 4000.
        // The text in the document keeps 4015.
        QTest::newRow("Motorola 4015") << 1 << "4015"
                                       << ""
                                       << "fa00"
                                       << "4015"
                                       << "4000" << 0;
        QTest::newRow("Motorola text") << 1 << "12a"
                                       << ""
                                       << ""
                                       << "12a"
                                       << "" << 1;
        // 524288 / 16 = 32768 = 0x8000 would run into the lockout bit, so the ID is refused.
        QTest::newRow("Motorola too large") << 1 << "524288"
                                            << ""
                                            << ""
                                            << "524288"
                                            << "" << 1;
        // The three parts are packed as 1 * 128 + 2 * 8 + 3 = 147 = 0x93. The next row gives the
        // same number in decimal, and its text is rewritten to the AFS form.
        QTest::newRow("EDACS AFS") << 2 << "01-023"
                                   << ""
                                   << "9300"
                                   << "01-023"
                                   << "01-023" << 0;
        QTest::newRow("EDACS decimal") << 2 << "147"
                                       << ""
                                       << "9300"
                                       << "01-023"
                                       << "01-023" << 0;
        // 3000 is above the largest ID, 2047 = 15 * 128 + 15 * 8 + 7. It is written as 2047 with
        // one problem reported, and the text becomes 15-157. The 40000 of the next row is refused
        // and leaves both text and image alone.
        QTest::newRow("EDACS 3000") << 2 << "3000"
                                    << ""
                                    << "ff07"
                                    << "15-157"
                                    << "15-157" << 1;
        QTest::newRow("EDACS 40000") << 2 << "40000"
                                     << ""
                                     << ""
                                     << "40000"
                                     << "" << 1;
        // The first byte is the last part, 123 = 0x7b. The second packs the other two as 1 * 32 +
        // 5 = 0x25.
        QTest::newRow("LTR full") << 3 << "1-05-123"
                                  << ""
                                  << "7b25"
                                  << "1-05-123"
                                  << "1-05-123" << 0;
        // Missing parts fall back to area 0 and to 1 for the other two, which gives the bytes 01
        // 01. In the next row "12" fills only the last part.
        QTest::newRow("LTR empty text") << 3 << "-"
                                        << ""
                                        << "0101"
                                        << "-"
                                        << "0-01-001" << 0;
        QTest::newRow("LTR short") << 3 << "12"
                                   << ""
                                   << "0c01"
                                   << "12"
                                   << "0-01-012" << 0;
        // Area 8 would need 8 * 32 = 256, more than the second byte can hold.
        QTest::newRow("LTR area 8") << 3 << "805123"
                                    << ""
                                    << ""
                                    << "805123"
                                    << "" << 1;
        // Type 0 has no ID notation, so the ID is stored as 0 and decodes to an empty text. The
        // lockout bit is still written and read back.
        QTest::newRow("not trunked") << 0 << "77"
                                     << "On"
                                     << "0080"
                                     << "77"
                                     << "" << 0;
    }
    void talkgroup_ids() {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QString, lockout);
        QFETCH(QString, bytes);
        QFETCH(QString, id_after);
        QFETCH(QString, decoded);
        QFETCH(int, problems);
        doc->trunk_panels[3].cmb_type = qint16(type);
        Grid& g = *doc->trunkgrid(3);
        g.set_text(12, 1, id);
        // A semicolon in the tag is stored as a comma, as the tag comparison below expects.
        g.set_text(12, 2, "A;B");
        g.set_text(12, column(g, "LockOut"), lockout);
        Gre300Image image = defaults();
        QStringList found;
        QString text = id;
        // Talkgroup 11 counts from 0 and is row 12, the number the problem text shows. text is
        // passed as a variable because the encoder may replace it with the normal notation.
        encode_talkgroup300(image, g, 3, 11, text, doc->trunk_panels[3], found);
        QCOMPARE(found.size(), problems);
        if (problems) QVERIFY2(found[0].startsWith("Bank 3, talkgroup 12: "), qPrintable(found[0]));
        QCOMPARE(text, id_after);
        // A refused ID must leave the whole image unchanged, so the tag and lockout of that
        // talkgroup are not written either. There is nothing left to decode.
        if (bytes.isEmpty()) {
            QCOMPARE(image, defaults());
            return;
        }
        QCOMPARE(at(image, tg_id_field(3, 11).pos, 2).toHex(), bytes.toLatin1());
        QCOMPARE(at(image, tg_tag_field(3, 11).pos, 16), QByteArray("A,B").leftJustified(16, ' '));

        // Must run before the decoding: decode_banks300 takes the system type from the image to
        // choose the ID notation, and encode_talkgroup300 does not write it.
        encode_settings300(image, *doc, found); // the bank's system type
        auto out = new_document300();
        decode_banks300(ImageText(image), *out);
        const Grid& d = *out->trunkgrid(3);
        QCOMPARE(d.text(12, 1), decoded);
        QCOMPARE(d.text(12, column(d, "LockOut")), lockout);
    }

    // Writes chosen raw fields for bank 2 and leaves the rest at the defaults. This shows which
    // values are decoded, which become blank and which keep what the document had.
    void trunk_panel_decoding() {
        Gre300Image image = defaults();
        const TrunkSystemFields f = trunk_system_fields(2);
        image.set_number(f.type_byte, 96 + 1);
        image.set_number(f.split, 3);
        // Steps are in the same 1/1600 MHz units, that is 0.625 kHz: 0x14 = 20 gives 12.5 kHz, 8
        // gives 5 kHz and 9 gives 5.625 kHz.
        image.write(trunk_plan_fields(2, 0).step, hex_bytes("1400"));
        image.write(trunk_plan_fields(2, 1).step, hex_bytes("0800"));
        image.write(trunk_plan_fields(2, 2).step, hex_bytes("0900"));
        const BandPlanEntryFields bp = band_plan_fields(2, 1);
        // Band plan entries count from 0 and grid rows from 1, so entry 1 is row 2. ffff in lowest
        // blanks only that cell, and the spacing of the same row still reads 12.50.
        image.write(bp.lowest, hex_bytes("ffff"));
        image.write(bp.spacing, hex_bytes("1400"));
        // ffffff in the base marks the whole entry as unused, so the five columns of row 3 must be
        // empty.
        image.write(band_plan_fields(2, 2).base, hex_bytes("ffffff"));
        doc->trunk_panels[2].chk_sb = {0, 0, 0, 0, 0};
        // Chosen beforehand, so it can be seen that a step without a list entry leaves the
        // selection alone.
        doc->trunk_panels[2].cm_step[2] = 5;
        decode_banks300(ImageText(image), *doc);
        const TrunkPanel& p = doc->trunk_panels[2];
        QCOMPARE(p.cmb_type, qint16(2));
        QCOMPARE(p.chk_sb, (std::array<qint16, 5>{0, 1, 1, 1, 1}));
        QCOMPARE(p.opt_splint, qint16(1)); // splinter wins over custom
        QCOMPARE(p.cm_step[0], qint16(3));
        QCOMPARE(p.cm_step[1], qint16(0));
        QCOMPARE(p.cm_step[2], qint16(5)); // 05.625 is no step: the list stays
        QCOMPARE(p.txt_fr[0], QString("406.0000"));
        QCOMPARE(p.txt_off[0], QString("380"));
        QCOMPARE(p.txt_idd, QString("2000"));
        QCOMPARE(doc->bandplan.at(2, 2, 1), QString());
        QCOMPARE(doc->bandplan.at(2, 2, 5), QString("12.50"));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(doc->bandplan.at(2, 3, k), QString());
        // Entry 0 was not touched, so row 1 shows the default band plan.
        QCOMPARE(doc->bandplan.at(2, 1, 1), QString("440"));
        QCOMPARE(doc->bandplan.at(2, 1, 4), QString("851.0250"));
        QCOMPARE(doc->bank_names[9], QString("Bank 9"));
    }

    // Encodes a new document with a single box changed and checks the search bytes, including the
    // filler behind the 34 FRS flags in use.
    void default_search_bytes() {
        Gre300Image image = defaults();
        QStringList problems;
        doc->chk_prio[pro_global_att] = 1;
        encode_settings300(image, *doc, problems);
        const Gre300Addresses& a = set_addresses300();
        for (int w = 0; w < 5; ++w)
            QCOMPARE(image.byte(a.search_mask(w).pos).value(), quint8(0x84));
        // toHex() returns digits without a separator, so the space in the expected text has to be
        // removed before the comparison.
        QCOMPARE(at(image, a.search_mask_5.pos, 8).toHex(),
                 QByteArray("ffffff8000 00ffff").replace(" ", ""));
        for (const ByteField& f : {a.cb_flags, a.marine_flags})
            QCOMPARE(image.read(f).value(), QByteArray(f.length, '\x08'));
        QCOMPARE(at(image, a.frs_flags.pos, 34), QByteArray(34, '\x08'));
        QCOMPARE(at(image, a.frs_flags.pos + 34, 28), QByteArray(28, '\xFF'));
        // The check sum covers record 398 bytes 1 to 42 as written.
        const QByteArray r = image.record(398);
        // The bytes are added as unsigned values. QByteArray holds char, which is signed on many
        // platforms, and without the cast a byte of 0x80 or more would be subtracted. The largest
        // possible sum is 42 * 255 = 10710.
        quint32 sum = 0;
        for (int k = 0; k < 42; ++k)
            sum += quint8(r[k]);
        QCOMPARE(image.number(a.rec398_sum).value(), sum);
    }

    // The first byte holds banks 0 to 7 and the second banks 8 and 9, lowest bit first. Banks 0, 2
    // and 9 give 1 + 4 = 05 and 02.
    void bank_bits_data() {
        QTest::addColumn<QString>("enabled"); // banks 0 to 9
        QTest::addColumn<QByteArray>("bytes");
        // With no bank enabled, bank 0 is switched on in the image, so the field does not become
        // zero.
        QTest::newRow("none") << "0000000000" << QByteArray("0100");
        QTest::newRow("8 and 9") << "0000000011" << QByteArray("0003");
        QTest::newRow("0, 2 and 9") << "1010000001" << QByteArray("0502");
        // Only "1" counts as enabled. Bank 0 holds "2" and is left out, which leaves the 2 of bank
        // 1.
        QTest::newRow("greyed counts as off") << "2100000000" << QByteArray("0200");
    }
    void bank_bits() {
        QFETCH(QString, enabled);
        QFETCH(QByteArray, bytes);
        for (int b = 0; b < 10; ++b)
            doc->bank_enabled[size_t(b)] = enabled.mid(b, 1);
        Gre300Image image = defaults();
        QStringList problems;
        encode_settings300(image, *doc, problems);
        QCOMPARE(image.read(set_addresses300().bank_enable_bits).value().toHex(), bytes);
    }

    // The word holds hundredths of a second in its low 13 bits and the keypress switch as 0x2000
    // above them. 1.5 s is 150 = 0x96, and with the switch the second byte becomes 20.
    void timeout_data() {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("keypress");
        QTest::addColumn<QByteArray>("bytes"); // empty: refused, default kept
        QTest::addColumn<QString>("decoded");
        QTest::newRow("1.5 s") << "1.5" << false << QByteArray("9600") << "1.5";
        QTest::newRow("keypress") << "1.5" << true << QByteArray("9620") << "1.5";
        // 12.5 hundredths are stored as 12, so the text comes back as 0.12.
        QTest::newRow("0.125 s") << "0.125" << false << QByteArray("0c00") << "0.12";
        // 8191 = 0x1fff is the largest value that fits. 81.92 s would be 8192 = 0x2000, which is
        // the keypress bit itself, so the next row is refused.
        QTest::newRow("81.91 s") << "81.91" << false << QByteArray("ff1f") << "81.91";
        QTest::newRow("81.92 s") << "81.92" << false << QByteArray() << "5";
        QTest::newRow("negative") << "-1" << false << QByteArray() << "5";
    }
    void timeout() {
        QFETCH(QString, seconds);
        QFETCH(bool, keypress);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, decoded);
        doc->txt_pri[kProTimeOut] = seconds;
        doc->chk_prio[pro_keypress_active] = keypress ? 1 : 0;
        Gre300Image image = defaults();
        QStringList problems;
        encode_settings300(image, *doc, problems);
        const QByteArray word = image.read(set_addresses300().timeout_word).value().toHex();
        // A refused time leaves the default word, 0x01f4 = 500 hundredths, which decodes to 5.
        QCOMPARE(word, bytes.isEmpty() ? QByteArray("f401") : bytes);
        QCOMPARE(problems.size(), bytes.isEmpty() ? 1 : 0);
        if (!problems.isEmpty()) QVERIFY(problems[0].startsWith("Time-Out: "));
        auto out = new_document300();
        decode_settings300(ImageText(image), *out);
        QCOMPARE(out->txt_pri[kProTimeOut], decoded);
        QCOMPARE(out->chk_prio[pro_keypress_active], qint16(bytes.isEmpty() ? 0 : keypress));
    }

    // Every field the settings encoder writes comes back from the decoders.
    void settings_round_trip() {
        Document& d = *doc;
        SearchSettings& ss = d.search_settings;
        // Gives the words different values, so a swap between two of them is noticed: words 0 to 4
        // get 0x80 to 0x84, word 10 gets 0x2A and the others 0x10 + w.
        for (int w = 0; w < 13; ++w)
            set_search_word(d, w, qint16(w < 5 ? 0x80 | w : (w == 10 ? 0x2A : 0x10 + w)));
        // The texts have the lengths of their fields: 60 marine flags, 40 CB flags and 34 FRS
        // flags.
        ss.marine_flags = QString("0123456789").repeated(6);
        ss.cb_flags = QString("9876543210").repeated(4);
        ss.frs_flags = QString("0123456789").repeated(4).left(34);
        ss.limit_low = "25.0000";
        ss.limit_high = "512.5000";
        ss.limit_name = "Custom limit";
        for (int box : {pro_prio_enabled, pro_prio_att, pro_ignore_first_key, pro_scan_up,
                        pro_wx_channel, pro_show_id, pro_global_att_on, pro_stalker})
            d.chk_prio[size_t(box)] = 1;
        d.txt_pri[kProPriFrequency] = "118.1000"; // air band
        d.txt_pri[kProPriTag] = "Tower";
        d.txt_pri[kProTimeOut] = "2.5";
        d.cmb_dis = {4, 2};
        d.cmb_primode = 2;
        d.cmb_prisub = 12;
        d.Check6 = {1, 0, 1, 0, 0, 0, 1};
        for (int i = 0; i < 10; ++i) {
            // Gives FC0000, FC0111 and so on up to FC0999, exactly the six characters a code field
            // can hold.
            d.samegrid.set_text(i + 1, same_code, QString("FC%1").arg(i * 111, 4, 10, QChar(u'0')));
            d.samegrid.set_text(i + 1, same_tag, QString("County %1").arg(i));
        }
        d.oms = {"Line one", "", "Line three", "Four"};
        for (int b = 0; b < 10; ++b) {
            d.bank_names[size_t(b)] = QString("Name %1").arg(b);
            // The enabled and closed states are held twice, as numbers in the panel and as text in
            // the document. Both are set to the same value here, and both are compared after
            // decoding.
            d.trunk_panels[size_t(b)].chk_enabled = b % 2;
            d.trunk_panels[size_t(b)].chk_closed = b % 3 == 0;
            d.bank_enabled[size_t(b)] = QString::number(b % 2);
            d.bank_closed[size_t(b)] = QString::number(b % 3 == 0);
            TrunkPanel& p = d.trunk_panels[size_t(b)];
            // The remainders by 2, 3 and 4 give the banks different combinations, so settings
            // decoded into a neighbouring bank are found. Type 0, not trunked, is included.
            p.cmb_type = qint16(b % 4);
            p.chk_sb = {qint16(b % 2), 1, 0, 1, qint16(b % 3 == 0)};
            p.cm_afs = qint16(b % 2);
            p.cm_b = {1, 2, 3, 4, 5, 6, 7, qint16(b)};
            p.txt_idd = QString::number(1000 + b);
            p.opt_splint = qint16(b % 3);
            p.txt_fr = {"406.0000", "851.0125", QString("152.%1000").arg(b)};
            p.txt_off = {"380", "0", QString::number(b)};
            p.cm_step = {7, 3, qint16(b)};
            // Fills band plan row 1 with one value for each of its five columns, which the last
            // loop of the test reads back.
            d.bandplan.set3(b, 1, 1, "100");
            d.bandplan.set3(b, 1, 2, "200");
            d.bandplan.set3(b, 1, 3, "100");
            d.bandplan.set3(b, 1, 4, "851.0125");
            d.bandplan.set3(b, 1, 5, "12.50");
        }
        Gre300Image image = defaults();
        QStringList problems;
        encode_settings300(image, d, problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

        auto out = new_document300();
        Document& o = *out;
        decode_image300(image, o);
        for (int w = 0; w < 13; ++w)
            QCOMPARE(search_word(o, w), search_word(d, w));
        QCOMPARE(o.search_settings.marine_flags, ss.marine_flags);
        QCOMPARE(o.search_settings.cb_flags, ss.cb_flags);
        QCOMPARE(o.search_settings.frs_flags, ss.frs_flags);
        QCOMPARE(o.search_settings.limit_low, QString("25.0000"));
        QCOMPARE(o.search_settings.limit_high, QString("512.5000"));
        // Names come back at the full field width: 12 characters and four spaces make 16. The
        // priority tag is padded in the same way.
        QCOMPARE(o.search_settings.limit_name, QString("Custom limit    "));
        // Lists the boxes that are compared; 11 and 12 are not among them.
        for (int box : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15})
            QCOMPARE(o.chk_prio[size_t(box)], d.chk_prio[size_t(box)]);
        QCOMPARE(o.txt_pri[kProPriFrequency], QString("118.1000"));
        QCOMPARE(o.txt_pri[kProPriTag], QString("Tower           "));
        QCOMPARE(o.txt_pri[kProTimeOut], QString("2.5"));
        QCOMPARE(o.cmb_dis, d.cmb_dis);
        QCOMPARE(o.cmb_primode, qint16(2));
        QCOMPARE(o.cmb_prisub, qint16(12));
        QCOMPARE(o.Check6, d.Check6);
        for (int i = 1; i <= 10; ++i) {
            QCOMPARE(o.samegrid.text(i, same_code), d.samegrid.text(i, same_code));
            QCOMPARE(o.samegrid.text(i, same_tag), d.samegrid.text(i, same_tag));
        }
        QCOMPARE(o.oms, d.oms);
        for (int b = 0; b < 10; ++b) {
            QCOMPARE(o.bank_names[size_t(b)], d.bank_names[size_t(b)]);
            QCOMPARE(o.bank_enabled[size_t(b)], d.bank_enabled[size_t(b)]);
            QCOMPARE(o.bank_closed[size_t(b)], d.bank_closed[size_t(b)]);
            const TrunkPanel& p = d.trunk_panels[size_t(b)];
            const TrunkPanel& q = o.trunk_panels[size_t(b)];
            QCOMPARE(q.chk_enabled, p.chk_enabled);
            QCOMPARE(q.chk_closed, p.chk_closed);
            QCOMPARE(q.cmb_type, p.cmb_type);
            QCOMPARE(q.chk_sb, p.chk_sb);
            QCOMPARE(q.cm_afs, p.cm_afs);
            QCOMPARE(q.cm_b, p.cm_b);
            QCOMPARE(q.txt_idd, p.txt_idd);
            QCOMPARE(q.opt_splint, p.opt_splint);
            QCOMPARE(q.txt_fr[1], QString("851.0125"));
            QCOMPARE(q.txt_off, p.txt_off);
            QCOMPARE(q.cm_step, p.cm_step);
            for (int k = 1; k <= 5; ++k)
                QCOMPARE(o.bandplan.at(b, 1, k), d.bandplan.at(b, 1, k));
        }
    }

    // Encodes twice into the same image. The second pass has to overwrite bits and bytes left by
    // the first, not merely add to them.
    void priority_mode_and_keybeep() {
        Gre300Image image = defaults();
        QStringList problems;
        doc->cmb_primode = 3;
        doc->cmb_prisub = 1; // DCS 023
        doc->chk_prio[pro_keybeep_on] = 1;
        doc->chk_prio[pro_prio_delay] = 1;
        encode_settings300(image, *doc, problems);
        const Gre300Addresses& a = set_addresses300();
        // With mode 3 and the delay box on, the byte is 128 + 3 + 8 = 139.
        QCOMPARE(image.byte(a.pri_mode_byte.pos).value(), quint8(128 + 3 + 8));
        QCOMPARE(image.byte(a.pri_sub.pos).value(), quint8(1));
        // The bit with value 2 works the other way round: it is clear while the key beep is on and
        // set once it is switched off.
        QCOMPARE(image.byte(a.display_bits.pos).value() & 2, 0);
        doc->chk_prio[pro_keybeep_on] = 0;
        doc->cmb_primode = 1;
        encode_settings300(image, *doc, problems);
        QCOMPARE(image.byte(a.display_bits.pos).value() & 2, 2);
        // cmb_prisub is still 1, but with mode 1 it does not apply and 0 is written.
        QCOMPARE(image.byte(a.pri_sub.pos).value(), quint8(0));
    }

    // The encoder changes the document as well as the image. The brackets are removed from the
    // grid text, which keeps its seven digits, while the image field takes only the first six.
    void county_codes_are_cleaned_and_cut() {
        doc->samegrid.set_text(1, same_code, "12[3]4567");
        Gre300Image image = defaults();
        QStringList problems;
        encode_settings300(image, *doc, problems);
        QCOMPARE(doc->samegrid.text(1, same_code), QString("1234567"));
        QCOMPARE(image.read(fips_code_field(0)).value(), QByteArray("123456"));
    }

    // One bad value must not stop the rest of the encoding. Each of the three is reported, its
    // field keeps the default bytes, and the tag beside them is still written.
    void problems_leave_their_field() {
        doc->txt_pri[kProPriFrequency] = "abc";
        doc->trunk_panels[4].cm_b[3] = -1;
        // 70000 does not fit the two-byte field, whose limit is 65535. The default 0x07d0 = 2000
        // stays.
        doc->trunk_panels[5].txt_idd = "70000";
        doc->txt_pri[kProPriTag] = "Still written";
        Gre300Image image = defaults();
        QStringList problems;
        encode_settings300(image, *doc, problems);
        QCOMPARE(problems.size(), 3);
        const Gre300Addresses& a = set_addresses300();
        QCOMPARE(image.read(a.pri_freq), defaults().read(a.pri_freq));
        QCOMPARE(image.read(trunk_system_fields(4).fleet_map),
                 defaults().read(trunk_system_fields(4).fleet_map));
        QCOMPARE(image.read(trunk_system_fields(5).id_delay).value().toHex(), QByteArray("d007"));
        QCOMPARE(image.read(a.pri_tag).value(), QByteArray("Still written   "));
    }

    // The counts lie around the capacity of 50 entries. 49 leaves one free slot, 50 leaves none,
    // and with 51 the first 50 are still stored while one problem is reported.
    void lockout_lists_data() {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("49") << 6 << 49;
        QTest::newRow("50") << 4 << 50;
        QTest::newRow("51: the 51st refused") << 5 << 51;
    }
    void lockout_lists() {
        QFETCH(int, list);
        QFETCH(int, count);
        for (int i = 0; i < count; ++i)
            doc->lockout_lists.set(list, i, QString::number(30 + i * 0.5, 'f', 4));
        doc->lockout_counts[size_t(list)] = qint16(count);
        Gre300Image image = defaults();
        QStringList problems;
        put_lockouts300(image, *doc, problems);
        QCOMPARE(problems.size(), count > 50 ? 1 : 0);
        // A section starts with 0xFF and the count, followed by 50 entries of four bytes. They end
        // at a + 201, so a + 202 is the first byte beyond the section.
        const int a = set_addresses300().lockout_list(list).pos;
        const int stored = qMin(count, 50);
        QCOMPARE(image.byte(a).value(), quint8(0xFF));
        QCOMPARE(image.byte(a + 1).value(), quint8(stored));
        if (stored > 0) QCOMPARE(at(image, a + 2, 4).toHex(), QByteArray("80bb0000")); // 30 MHz
        // A partly filled list is followed by a zero entry. A full one has no room for it, so the
        // reader needs the count. An empty list has its 200 entry bytes set to 0xFF instead.
        if (stored > 0 && stored < 50)
            QCOMPARE(at(image, a + 2 + 4 * stored, 4), QByteArray(4, '\0'));
        if (stored == 0) QCOMPARE(at(image, a + 2, 200), QByteArray(200, '\xFF'));
        // Nothing past the section.
        QCOMPARE(image.byte(a + 202), defaults().byte(a + 202));

        auto out = new_document300();
        // Old contents in list 7 show that decoding resets a count and does not leave the previous
        // one standing.
        out->lockout_lists.set(7, 0, "stale");
        out->lockout_counts[7] = 1;
        decode_lockouts300(ImageText(image), *out);
        QCOMPARE(out->lockout_counts[size_t(list)], qint16(stored));
        QCOMPARE(out->lockout_counts[7], qint16(0));
        for (int i = 0; i < stored; ++i)
            QCOMPARE(out->lockout_lists.at(list, i),
                     QString("%1").arg(30 + i * 0.5, 9, 'f', 4, QChar('0')));
    }

    // Numbers and frequencies read back the same whatever the user's locale, and frequencies
    // of 81.92 to 108 MHz and of the air band come back as written.
    void notation_and_frequency_ranges() {
        // German writes decimals with a comma. Had the encoder or decoder used the default locale,
        // 2.25 or the frequencies would be misread or come back with different text.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // At 1600 units per MHz, 81.92 MHz is 131072 = 0x20000, where the third byte becomes 2. 85
        // MHz is 136000 = 0x21340, and 406 MHz gives 0x9E980.
        const QStringList freqs{"85.0000", "100.0000", "118.1000", "136.9750", "406.0000"};
        for (int i = 0; i < freqs.size(); ++i)
            doc->lockout_lists.set(3, i, freqs[i]);
        doc->lockout_counts[3] = qint16(freqs.size());
        doc->txt_pri[kProPriFrequency] = "100.0000";
        doc->txt_pri[kProTimeOut] = "2.25";
        Gre300Image image = defaults();
        QStringList problems;
        encode_settings300(image, *doc, problems);
        put_lockouts300(image, *doc, problems);
        QVERIFY(problems.isEmpty());
        auto out = new_document300();
        decode_settings300(ImageText(image), *out);
        decode_lockouts300(ImageText(image), *out);
        // Put back before the comparisons below, because a failed QCOMPARE leaves the function at
        // once and the German locale would carry over into later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(out->txt_pri[kProTimeOut], QString("2.25"));
        QCOMPARE(out->txt_pri[kProPriFrequency], QString("100.0000"));
        for (int i = 0; i < freqs.size(); ++i)
            QCOMPARE(out->lockout_lists.at(3, i), freqs[i].rightJustified(9, u'0'));
    }

    // Calls the function for a single list with the start address passed in. Address 0 is refused
    // with a message and nothing is written.
    void lockout_entry_code() {
        doc->lockout_lists.set(2, 0, "146.5250");
        doc->lockout_counts[2] = 1;
        Gre300Image image = defaults();
        QStringList problems;
        put_lockout_list(image, 0, 2, *doc, problems);
        QCOMPARE(problems, QStringList{"Address ID problem"});
        QCOMPARE(image, defaults());
        // From start 24449 the count is at 24450 and the first entry at 24451. The entry is
        // 146.525 * 1600 = 234440 = 0x0393C8, and its fourth byte stays 0 because lockout entries
        // carry no channel flags.
        put_lockout_list(image, 24449, 2, *doc, problems);
        QCOMPARE(at(image, 24451, 4).toHex(), QByteArray("c8930300"));
    }
};

QTEST_GUILESS_MAIN(TestGre300Codecs)
#include "tst_gre300_codecs.moc"
