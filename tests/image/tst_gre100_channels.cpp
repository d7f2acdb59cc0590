// Channel slots: the encoder's bytes for grid rows and the decoder's rows for slot bytes.
#include "grid/grid_access.h"
#include "image/gre100_decode.h"
#include "image/gre100_defaults.h"
#include "image/gre100_encode_channel.h"
#include "image/gre100_frequency.h"
#include "image_fixture.h"

using namespace qurel::grid;
using namespace qurel::image;

// Checks the four-byte channel slot in both directions: three bytes of frequency count, low byte
// first, then a flag byte. The encoding tests fill grid rows and compare image bytes; the decoding
// tests plant bytes and compare the grid's text. Both work on the document and image members,
// which init renews before each data row. Refused rows and neighbouring slots are checked too,
// since a slot written to the wrong place would damage another channel.
class TestGre100Channels : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;
    Gre100Image image;

    Grid& grid_of(int b) { return *doc->convgrid(b); }
    void fill_row(int b, int row, const QString& freq, const QString& lockout,
                  const QString& delay) {
        // Sets all three cells each time, so nothing from an earlier fill is left in them.
        grid_of(b).set_text(row, 1, freq);
        grid_of(b).set_text(row, caption_column(grid_of(b), "LockOut"), lockout);
        grid_of(b).set_text(row, caption_column(grid_of(b), "Delay"), delay);
    }

private slots:
    void init() {
        start_model100(0);
        doc = new_document();
        // Leaves the slots not in use (00 00 00 0C), which encode relies on when it checks the
        // rest of the record.
        default_image100(image, false);
    }

    void encode_data() {
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("lockout");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<QByteArray>("slot");
        auto row = [](const char* name, const char* freq, const char* lo, const char* dly,
                      const char* hex) {
            QTest::newRow(name) << QString(freq) << QString(lo) << QString(dly) << hex_bytes(hex);
        };
        // 154.45 / 0.00125 = 123560, hex 01E2A8, stored as A8 E2 01. In the last byte 40 means in
        // use, 04 lockout and 08 delay.
        row("154.45", "154.4500", "", "", "A8E20140");
        row("162.55", "162.5500", "", "", "F8FB0140");
        row("462.5625", "462.5625", "", "", "82A50540");
        row("851.0125", "851.0125", "", "", "6A630A40");
        // From 108 up to 137 MHz the count goes up by one per 1/120 MHz, starting at 86400: 121.5
        // gives 86400 + 13.5 x 120 = 88020, hex 0157D4.
        row("air 108", "108.0000", "", "", "80510140");
        row("air 118", "118.0000", "", "", "30560140");
        row("air 121.5", "121.5000", "", "", "D4570140");
        row("air last channel", "136.9916", "", "", "175F0140");
        // Rounding alone would give step 3480, one past the band's last step 3479, so the count is
        // held at 89879.
        row("air top stays on the last channel", "136.9999", "", "", "175F0140");
        row("137 plain", "137.0000", "", "", "20AC0140");
        // Just under the band the plain step applies: 86399.92 rounds to 86400, the same count as
        // 108.0000.
        row("below air band", "107.9999", "", "", "80510140");
        // Exactly 80000.5 steps goes to the even 80000, and 80001.5 in the next row to the even
        // 80002.
        row("half to even down", "100.000625", "", "", "80380140");
        row("half to even up", "100.001875", "", "", "82380140");
        row("lockout and delay", "154.4500", "On", "On", "A8E2014C");
        row("flags any case", "154.4500", "ON", "on", "A8E2014C");
        row("lockout only", "154.4500", "On", "Off", "A8E20144");
        row("delay only", "154.4500", "", "On", "A8E20148");
        row("other text is off", "154.4500", "Yes", "1", "A8E20140");
    }
    void encode() {
        QFETCH(QString, freq);
        QFETCH(QString, lockout);
        QFETCH(QString, delay);
        QFETCH(QByteArray, slot);
        fill_row(0, 1, freq, lockout, delay);
        QVERIFY(encode_channel100(image, grid_of(0), 0, 1, 1, 20));
        QCOMPARE(image.record(1).left(4).toHex(' '), slot.toHex(' '));
        // The other seven slots of the record must be untouched.
        QCOMPARE(image.record(1).mid(4), hex_bytes("0000000C").repeated(7));
    }

    // Slot n = bank x channels + row - 1 sits in record n / 8 + 1 from byte (n mod 8) x 4 + 1.
    void slot_place_data() {
        QTest::addColumn<int>("sub_model");
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("position");
        QTest::newRow("first") << 0 << 0 << 1 << 1;
        QTest::newRow("20 channels, bank 10 row 20") << 0 << 9 << 20 << position_of(25, 29);
        QTest::newRow("40 channels, bank 10 row 40") << 2 << 9 << 40 << position_of(50, 29);
        // Slot 1 x 30 + 0 = 30 lies in record 4 from byte 25, which is byte 3 x 32 + 25 = 121 of
        // the image, counted from 1.
        QTest::newRow("30 channels, bank 2 row 1") << 4 << 1 << 1 << 121;
    }
    void slot_place() {
        QFETCH(int, sub_model);
        QFETCH(int, bank);
        QFETCH(int, row);
        QFETCH(int, position);
        // Replaces the variant that init started. The document has to be made after this, because
        // its grids are laid out for the current state.
        start_model100(qint16(sub_model));
        doc = new_document();
        default_image_for(image, qint16(sub_model));
        const Gre100Image before = image;
        fill_row(bank, row, "146.5200", "", "On");
        QVERIFY(encode_channel100(image, *doc->convgrid(bank), bank, row, 1, state().num_chan));
        QCOMPARE(image.bytes(position, 4).value(), hex_bytes("E0C90148"));
        // Compares every byte outside the slot, so a stray write anywhere in the image is caught.
        for (int p = 1; p <= kGre100ImageBytes; ++p)
            if (p < position || p > position + 3) QCOMPARE(image.byte(p), before.byte(p));
        // The slot is put back to not in use, so decoding has to blank the row filled above.
        image.set_bytes(position, hex_bytes("0000000C"));
        decode_image100(image, *doc);
        QCOMPARE(grid_of(bank).text(row, 1), QString());
    }

    void encode_refuses_data() {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("freq");
        QTest::newRow("not a number") << 0 << 1 << "abc";
        QTest::newRow("blanks") << 0 << 1 << "   ";
        QTest::newRow("negative") << 0 << 1 << "-5";
        // 30000 / 0.00125 = 24,000,000, more than the 16,777,215 that three bytes can hold.
        QTest::newRow("beyond three bytes") << 0 << 1 << "30000";
        // With 20 channels to a bank, row 21 would fall on the first slot of the next bank.
        QTest::newRow("row past the bank") << 0 << 21 << "146.52";
        QTest::newRow("bank 11") << 10 << 1 << "146.52";
    }
    void encode_refuses() {
        QFETCH(int, bank);
        QFETCH(int, row);
        QFETCH(QString, freq);
        // Has 30 rows, so row 21 exists in the grid and is refused for the bank's size alone.
        Grid grid(30, 5);
        grid.set_text(row, 1, freq);
        const Gre100Image before = image;
        QVERIFY(!encode_channel100(image, grid, bank, row, 1, 20));
        QCOMPARE(image, before);
    }

    void decode_data() {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("lockout");
        QTest::addColumn<QString>("delay");
        auto row = [](const char* name, const char* hex, const char* f, const char* lo,
                      const char* dly) {
            QTest::newRow(name) << hex_bytes(hex) << QString(f) << QString(lo) << QString(dly);
        };
        row("in use with delay", "E0C90148", "146.5200", "", "On");
        row("in use, all flags", "E0C9014C", "146.5200", "On", "On");
        row("not in use", "E0C9010C", "", "", "");
        row("factory slot", "0000000C", "", "", "");
        row("air band 121.5", "D4570140", "121.5000", "", "");
        row("count 0", "00000040", "0.0000", "", "");
        // Count 117217 is 146.52125 MHz; the fifth decimal is dropped, not rounded.
        row("decimals are cut", "E1C90140", "146.5212", "", "");
        row("air band first", "80510140", "108.0000", "", "");
        row("air band last", "175F0140", "136.9916", "", "");
        // Count 89880 is one past the air band, so the plain step applies again: 89880 x 0.00125 =
        // 112.35.
        row("after the air band", "185F0140", "112.3500", "", "");
        row("before the air band", "7F510140", "107.9987", "", "");
        row("one integer digit", "A00F0040", "5.0000", "", "");
        row("four integer digits", "00230F40", "1240.0000", "", "");
        // F3 has the in-use bit 40 but neither 04 nor 08; its remaining bits must not matter.
        row("other bits ignored", "E0C901F3", "146.5200", "", "");
    }
    void decode() {
        QFETCH(QByteArray, slot);
        QFETCH(QString, freq);
        QFETCH(QString, lockout);
        QFETCH(QString, delay);
        // Old text in the row shows that decoding replaces each cell, even with blanks. The tag
        // has no place in the slot and must be cleared as well.
        fill_row(3, 5, "999.0000", "Off", "Off");
        grid_of(3).set_text(5, caption_column(grid_of(3), "Tag (file only)"), "kept?");
        // Bank index 3, row 5 is slot 64, the first of record 9.
        QVERIFY(image.set_bytes(slot_position(3 * 20 + 4), slot));
        decode_image100(image, *doc);
        QCOMPARE(grid_of(3).text(5, 1), freq);
        QCOMPARE(grid_of(3).text(5, caption_column(grid_of(3), "LockOut")), lockout);
        QCOMPARE(grid_of(3).text(5, caption_column(grid_of(3), "Delay")), delay);
        QCOMPARE(grid_of(3).text(5, caption_column(grid_of(3), "Tag (file only)")), QString());
        QCOMPARE(grid_of(3).text(4, 1), QString());
    }

    // An image cut short: rows whose slot lies past the end keep what they held.
    void decode_short_image() {
        fill_row(0, 2, "155.0000", "", "");
        fill_row(0, 1, "155.0000", "", "");
        image.clear();
        // Four bytes are just the slot of row 1; row 2 would start beyond them.
        image.set_record(1, hex_bytes("E0C90140"));
        decode_image100(image, *doc);
        QCOMPARE(grid_of(0).text(1, 1), QString("146.5200"));
        QCOMPARE(grid_of(0).text(2, 1), QString("155.0000"));
    }

    void marine_digit_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("digit");
        QTest::newRow("factory 09") << 0x09 << "2";
        QTest::newRow("8") << 8 << "2";
        QTest::newRow("28") << 28 << "7";
        QTest::newRow("31") << 31 << "7";
        QTest::newRow("0") << 0 << "0";
        // The expected digits fit the byte divided by 4 without remainder: 9 gives 2, 31 gives 7.
        // Here 41 gives 10, of which the first digit counts.
        QTest::newRow("41 reads its first digit") << 41 << "1";
        QTest::newRow("blank") << 32 << "8";
    }
    void marine_digit() {
        QFETCH(int, byte);
        QFETCH(QString, digit);
        // The leading :: is needed, as the test function of the same name hides the one under
        // test.
        QCOMPARE(QString(::marine_digit(quint8(byte))), digit);
    }
};

QTEST_GUILESS_MAIN(TestGre100Channels)
#include "tst_gre100_channels.moc"
