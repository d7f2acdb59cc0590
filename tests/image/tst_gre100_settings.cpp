// The settings fields: what the encoders write for the panel, FIPS and search values, and
// what the decoder reads back for each radio variant.
#include "image/gre100_decode.h"
#include "image/gre100_defaults.h"
#include "image/gre100_encode_settings.h"
#include "image_fixture.h"

using namespace qurel::image;

namespace {

using Boxes = QList<int>; // chk_prio elements to tick

// Clears every box first, so the list is the complete panel state and nothing that a new document
// ticks by itself leaks into the expected bytes.
void tick(Document& doc, const Boxes& boxes) {
    doc.chk_prio.fill(0);
    for (int b : boxes)
        doc.chk_prio[size_t(b)] = 1;
}

// Positions are 1-based over the image, and byte b of record r is at (r - 1) * 32 + b. Record 103
// therefore starts at 3265, which is the marine byte of channel 57.
QByteArray at(const Gre100Image& image, int pos, int n = 1) { return image.bytes(pos, n).value(); }

} // namespace

// Each test works on one document and one factory image of the same variant. The usual path is to
// change the document, encode it into the image, check bytes at fixed positions, then decode into
// a second document, so that values left in the first cannot hide a decoder that reads nothing.
class TestGre100Settings : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;
    Gre100Image image;

    // The model has to be set before the document is made, since the bank grids get their row
    // count from it. Calling this again inside a test replaces the document, so ticks and texts
    // set earlier are gone.
    void start(qint16 sub_model) {
        start_model100(sub_model);
        doc = new_document();
        default_image_for(image, sub_model);
    }

private slots:
    // Qt Test runs this before every test function and every data row, so no row sees the changes
    // of another. Tests for a variant other than 0 call start again.
    void init() { start(0); }

    // Bank bytes: US copies at 3617/3365, UK copies at 3366/3620.
    void banks_data() {
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QByteArray>("us");
        QTest::addColumn<QByteArray>("uk");
        QTest::newRow("none: bank 1 on the US radios")
            << Boxes{} << hex_bytes("0100") << hex_bytes("0000");
        // Box b is bit b - 19 of a 16-bit word stored low byte first. Box 28 is bit 9, 0x0200,
        // hence 00 02; boxes 19, 21 and 27 are bits 0, 2 and 8, 0x0105, hence 05 01.
        QTest::newRow("bank 10 only") << Boxes{28} << hex_bytes("0002") << hex_bytes("0002");
        QTest::newRow("banks 1, 3 and 9")
            << Boxes{19, 21, 27} << hex_bytes("0501") << hex_bytes("0501");
        QTest::newRow("all") << Boxes{19, 20, 21, 22, 23, 24, 25, 26, 27, 28} << hex_bytes("FF03")
                             << hex_bytes("FF03");
    }
    void banks() {
        QFETCH(Boxes, boxes);
        QFETCH(QByteArray, us);
        QFETCH(QByteArray, uk);
        tick(*doc, boxes);
        encode_settings100(image, *doc, false);
        QCOMPARE(at(image, 3617, 2), us);
        QCOMPARE(at(image, 3365, 2), us);
        // The UK encoder is tried on a UK factory image. The new document has lost the ticks, so
        // they are set again.
        start(5);
        tick(*doc, boxes);
        encode_settings100uk(image, *doc);
        QCOMPARE(at(image, 3366, 2), uk);
        QCOMPARE(at(image, 3620, 2), uk);
    }

    // Every box of the panel to its byte and back, for each variant's copy.
    void panel_round_trip_data() {
        QTest::addColumn<qint16>("sub_model");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<int>("general_pos");
        QTest::addColumn<QByteArray>("general");
        // Six boxes share the general byte: 32 is 01, 16 is 04, 18 is 10, 34 is 20, and 17 with 31
        // make 0A, together 3F. Box 29 is stored elsewhere, which is why ticking it does not show
        // in the expected byte.
        QTest::newRow("US all general flags")
            << qint16(0) << Boxes{16, 17, 18, 31, 32, 34, 29} << 3612 << hex_bytes("3F");
        QTest::newRow("US backlight") << qint16(1) << Boxes{32} << 3612 << hex_bytes("01");
        QTest::newRow("WS1025 scan down") << qint16(3) << Boxes{18, 29} << 3360 << hex_bytes("10");
        QTest::newRow("WS1025 stalker") << qint16(4) << Boxes{34, 20} << 3360 << hex_bytes("20");
        QTest::newRow("WS1010 UK beeps") << qint16(5) << Boxes{16, 29} << 3615 << hex_bytes("04");
        QTest::newRow("WS1025 UK dim") << qint16(6) << Boxes{17, 31} << 3361 << hex_bytes("0A");
    }
    void panel_round_trip() {
        QFETCH(qint16, sub_model);
        QFETCH(Boxes, boxes);
        QFETCH(int, general_pos);
        QFETCH(QByteArray, general);
        start(sub_model);
        tick(*doc, boxes);
        // The pattern is not symmetric, so an encoder and decoder that disagree on the bit order
        // would fail the comparison at the end.
        doc->Check6 = {1, 0, 1, 0, 0, 0, 1};
        // The encoders take the document by non-const reference and may write to it, as they do
        // with the FIPS cells, so the expected boxes are saved first.
        const auto boxes_before = doc->chk_prio;
        if (sub_model >= 5)
            encode_settings100uk(image, *doc);
        else
            encode_settings100(image, *doc, sub_model == 3 || sub_model == 4);
        QCOMPARE(at(image, general_pos), general);
        auto back = new_document();
        decode_image100(image, *back);
        for (int b : {16, 17, 18, 29, 31, 32, 34})
            QCOMPARE(back->chk_prio[size_t(b)], boxes_before[size_t(b)]);
        // True when no ticked box is a bank. Boxes {34, 20} give false and only bank 2 comes back;
        // {32} gives true and a US radio returns box 19 ticked.
        const bool no_bank =
            std::all_of(boxes.begin(), boxes.end(), [](int b) { return b < 19 || b > 28; });
        for (int b = 19; b <= 28; ++b) // no bank ticked: the US radios enable bank 1
            QCOMPARE(back->chk_prio[size_t(b)],
                     qint16(boxes_before[size_t(b)] || (b == 19 && no_bank && sub_model < 5)));
        // The UK rows skip this because the UK image does not carry these values.
        if (sub_model < 5) QCOMPARE(back->Check6, doc->Check6);
    }

    void fips_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("six digits") << "012345"
                                    << "012345" << QByteArray("012345");
        QTest::newRow("short, right-aligned") << "abc"
                                              << "abc" << QByteArray("   abc");
        QTest::newRow("empty") << ""
                               << "" << QByteArray("      ");
        // Only the image field is cut to six characters; the grid cell keeps all seven.
        QTest::newRow("too long") << "1234567"
                                  << "1234567" << QByteArray("123456");
        QTest::newRow("cleaned") << "12[3\x01"
                                 << "123" << QByteArray("   123");
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // in one piece, the 42 would become part of the second escape.
        QTest::newRow("upper half dropped") << QString::fromLatin1("\xA0\xA0"
                                                                   "42")
                                            << "42" << QByteArray("    42");
    }
    void fips() {
        QFETCH(QString, cell);
        QFETCH(QString, cleaned);
        QFETCH(QByteArray, field);
        // Each code takes six bytes, so grid row 3 lands at offset (3 - 1) * 6 = 12 in both copies
        // of the field.
        doc->samegrid.set_text(3, 1, cell);
        encode_settings100(image, *doc, false);
        // Encoding also changes the document: the cleaned text is written back to the cell,
        // without the padding that the image field gets.
        QCOMPARE(doc->samegrid.text(3, 1), cleaned);
        QCOMPARE(at(image, 3649 + 12, 6), field);
        QCOMPARE(at(image, 3457 + 12, 6), field);
        // The grid supplies seven codes and offset 42 is where an eighth would start. The factory
        // bytes differ between the copies, so a write past the seventh would show in at least one
        // of them.
        QCOMPARE(at(image, 3649 + 42, 6), hex_bytes("000000000000")); // field 8 stays
        QCOMPARE(at(image, 3457 + 42, 6), hex_bytes("FFFFFFFFFFFF"));
    }

    // New's search settings: option words 4 and group words 255.
    void search_words() {
        encode_settings100(image, *doc, false);
        QCOMPARE(at(image, 3600), hex_bytes("04"));
        QCOMPARE(at(image, 3604), hex_bytes("04"));
        QCOMPARE(at(image, 3608), hex_bytes("04"));
        // Group words lose bit 0 and keep three, four or two bits above it: 255 becomes 07, 0F or
        // 03. Decoding shifts them back up, so 255 returns as 14, 30 or 6 and not as 255.
        QCOMPARE(at(image, 3619), hex_bytes("07"));
        QCOMPARE(at(image, 3620), hex_bytes("0F"));
        QCOMPARE(at(image, 3623), hex_bytes("7F"));
        QCOMPARE(at(image, 3624), hex_bytes("03"));
        QCOMPARE(at(image, 3367, 2), hex_bytes("070F"));
        QCOMPARE(at(image, 3372), hex_bytes("03"));
        QCOMPARE(at(image, 3344), hex_bytes("04")); // the WS1025 radios read them here
        QCOMPARE(at(image, 3348), hex_bytes("04"));
        QCOMPARE(at(image, 3352), hex_bytes("04"));
        QCOMPARE(at(image, 3610, 2), hex_bytes("1800")); // 0C + 3 x 04
        // 4 + 8 + 64 + 2 is 78, or 4E. The check sum follows: 0C + 04 + 4E + 04 = 62.
        doc->search_settings.sr_flags[1] = 4 + 8 + 64 + 2;
        encode_settings100(image, *doc, false);
        QCOMPARE(at(image, 3604), hex_bytes("4E"));
        QCOMPARE(at(image, 3610, 2), hex_bytes("6200"));
        doc->search_settings.sr_flags[1] = 300; // no byte: the field keeps its value
        encode_settings100(image, *doc, false);
        QCOMPARE(at(image, 3604), hex_bytes("4E"));

        // The decoder must return 4E, the last value that fitted a byte, and not the 300 still
        // held by the first document.
        auto back = new_document();
        decode_image100(image, *back);
        QCOMPARE(back->search_settings.sr_flags[1], qint16(0x4E));
        QCOMPARE(back->search_settings.sr_masks[0], qint16(14));
        QCOMPARE(back->search_settings.sr_masks[2], qint16(30));
        QCOMPARE(back->search_settings.sr_masks[1], qint16(6));
    }

    void marine() {
        // Each character becomes 4 times its digit and anything else becomes 0: 2, 0, x, 9 and 1
        // give 08, 00, 00, 24 and 04.
        doc->search_settings.marine_flags = QStringLiteral("20x9") + QString(56, u'1');
        encode_settings100(image, *doc, false);
        QCOMPARE(at(image, 3209, 5), hex_bytes("0800002404"));
        QCOMPARE(at(image, 3268), hex_bytes("04"));
        // The bytes on either side of the 60 channels must keep their factory values.
        QCOMPARE(at(image, 3208), hex_bytes("00"));
        QCOMPARE(at(image, 3269), hex_bytes("7F"));

        start(3); // WS1025: record 103 is the fixed record behind marine channels 57 to 60
        doc->search_settings.marine_flags = QString(60, u'3');
        encode_settings100(image, *doc, true);
        // Digit 3 is stored as 0C. Only the first four bytes of the record follow the document;
        // the rest must match the fixed record.
        QCOMPARE(image.record(103), hex_bytes("0C0C0C0C") + ws1025_record103().mid(4));
    }

    // The priority frequency is written as a channel's frequency is, so every value reads
    // back as written.
    void priority_data() {
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QByteArray>("bytes"); // empty: the factory bytes stay
        QTest::addColumn<QString>("back");
        // Inside the air band the 24-bit value, low byte first, counts 8.33 kHz steps on top of
        // 86400 at 108 MHz: 121.5 is 13.5 MHz higher, 1620 steps, so 88020 or 0157D4. Outside it
        // the value counts 1.25 kHz steps from zero: 146.52 is 117216 or 01C9E0.
        QTest::newRow("air band 121.5") << "121.5000" << hex_bytes("D45701") << "121.5000";
        QTest::newRow("air band 110") << "110.0000" << hex_bytes("705201") << "110.0000";
        QTest::newRow("plain 146.52") << "146.5200" << hex_bytes("E0C901") << "146.5200";
        QTest::newRow("air band 112.35") << "112.3500" << hex_bytes("8A5301") << "112.3500";
        QTest::newRow("empty") << "" << hex_bytes("000000") << "0.0000";
        // The text reads back as 0.0000 because the factory field that stays in place holds zero.
        QTest::newRow("not a frequency keeps the field") << "x" << QByteArray() << "0.0000";
    }
    void priority() {
        QFETCH(QString, freq);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, back);
        for (qint16 sub_model : {0, 3, 5, 6}) {
            start(sub_model);
            const Gre100Image factory = image;
            // Looks up the factory bytes at the position asked for, so each copy is compared with
            // its own former content.
            const auto expect = [&](int pos) {
                return bytes.isEmpty() ? at(factory, pos, 3) : bytes;
            };
            doc->txt_pri[kTxtPriFrequency] = freq;
            // Both copies are checked, since the decoder below reads only the one that belongs to
            // the variant. The UK fields sit one byte later in the near copy and three in the far
            // one.
            if (sub_model >= 5) {
                encode_settings100uk(image, *doc);
                QCOMPARE(at(image, 3362, 3), expect(3362));
                QCOMPARE(at(image, 3616, 3), expect(3616));
            } else {
                encode_settings100(image, *doc, sub_model == 3);
                QCOMPARE(at(image, 3613, 3), expect(3613));
                QCOMPARE(at(image, 3361, 3), expect(3361));
            }
            auto out = new_document();
            decode_image100(image, *out);
            QCOMPARE(out->txt_pri[kTxtPriFrequency], back);
        }
    }

    // Each variant reads its own copy: the copies are made to differ.
    void variant_reads_its_copy_data() {
        QTest::addColumn<qint16>("sub_model");
        QTest::addColumn<int>("general_pos");
        QTest::newRow("PSR-100 base copy") << qint16(0) << 3612;
        QTest::newRow("WS1010 US 400 base copy") << qint16(2) << 3612;
        QTest::newRow("WS1025 US WS1025 copy") << qint16(3) << 3360;
        QTest::newRow("WS1025 US 300 WS1025 copy") << qint16(4) << 3360;
        QTest::newRow("WS1010 UK far copy") << qint16(5) << 3615;
        QTest::newRow("WS1025 UK near copy") << qint16(6) << 3361;
    }
    void variant_reads_its_copy() {
        QFETCH(qint16, sub_model);
        QFETCH(int, general_pos);
        start(sub_model);
        // Clears the general byte of all four copies, then sets the scan-down bit, 16, in one. A
        // decoder that looks at another copy finds 0 and leaves the box clear. Some of these
        // positions belong to the priority frequency in other variants, which does not matter here
        // because only boxes are compared.
        for (int pos : {3612, 3360, 3615, 3361})
            image.set_byte(pos, 0);
        image.set_byte(general_pos, 16);
        decode_image100(image, *doc);
        QCOMPARE(doc->chk_prio[chk_scan_down], qint16(1));
        QCOMPARE(doc->chk_prio[chk_backlight_on], qint16(0));
    }

    // What New shows for each variant: its own factory settings.
    void factory_settings_data() {
        QTest::addColumn<qint16>("sub_model");
        QTest::addColumn<int>("general_box");
        QTest::newRow("PSR-100") << qint16(0) << int(chk_backlight_on);
        QTest::newRow("WS1025 US") << qint16(4) << int(chk_backlight_on);
        QTest::newRow("WS1010 UK") << qint16(5) << int(chk_backlight_on);
        QTest::newRow("WS1025 UK") << qint16(6) << int(chk_dim_backlight);
    }
    void factory_settings() {
        QFETCH(qint16, sub_model);
        QFETCH(int, general_box);
        start(sub_model);
        // A value the factory image does not hold, so the test fails if decoding leaves the old
        // frequency in place.
        doc->txt_pri[kTxtPriFrequency] = "155.0000";
        decode_default_image100(image, *doc);
        // Exactly one of these boxes may be ticked, the one named by the data row.
        for (int b : {16, 17, 18, 29, 31, 32, 34})
            QCOMPARE(doc->chk_prio[size_t(b)], qint16(b == general_box));
        for (int b = 19; b <= 28; ++b)
            QCOMPARE(doc->chk_prio[size_t(b)], qint16(1));
        QCOMPARE(doc->txt_pri[kTxtPriFrequency], QString("0.0000"));
        // The factory marine byte is 09; dividing by 4 drops the remainder and gives the digit 2.
        QCOMPARE(doc->search_settings.marine_flags, QString(60, u'2'));
        if (sub_model < 5) {
            QCOMPARE(doc->Check6, (std::array<qint16, 7>{1, 1, 1, 1, 1, 1, 1}));
            // Decoding keeps the factory's A0 characters as they are; they are only dropped when
            // the settings are encoded.
            QCOMPARE(doc->samegrid.text(7, 1), QString::fromLatin1("\xA0\xA0\xA0\xA0\xA0\xA0"));
        }
    }

    // Six blanks in the image stay six blanks in the grid.
    void fips_blanks_decode() {
        // Twelve bytes fill the first two six-byte fields. Trimming would turn the blank one into
        // an empty cell.
        image.set_bytes(3649, QByteArray("      001234"));
        decode_image100(image, *doc);
        QCOMPARE(doc->samegrid.text(1, 1), QString("      "));
        QCOMPARE(doc->samegrid.text(2, 1), QString("001234"));
    }
};

QTEST_GUILESS_MAIN(TestGre100Settings)
#include "tst_gre100_settings.moc"
