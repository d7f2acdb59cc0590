// The image build behind Upload and saving a ".bin" file, and the hooks of other receivers.
#include "image/gre100_defaults.h"
#include "image/gre100_encode_settings.h"
#include "image/receiver_hooks.h"
#include "image/upload_build100.h"
#include "image_fixture.h"

using namespace qurel::image;

class TestUploadBuild100 : public QObject {
    Q_OBJECT
private slots:
    // Empty grids: the variant's factory image with the settings written over it.
    void empty_document_data() {
        // Sub-models 0 to 6 each get a row, which takes in every branch of the encoder choice in
        // the test.
        QTest::addColumn<qint16>("sub_model");
        for (qint16 s = 0; s < 7; ++s)
            QTest::addRow("sub-model %d", s) << s;
    }
    void empty_document() {
        QFETCH(qint16, sub_model);
        start_model100(sub_model);
        auto doc = new_document();
        // Both images start from the same marked content, so a byte that only one of the two paths
        // changes shows up in the comparison.
        Gre100Image expected = marked_image();
        default_image_for(expected, sub_model);
        // The order matters, as the settings overwrite part of the factory image. Sub-models 5 and
        // 6 have their own encoder; 3 and 4 share the other one with its flag set.
        if (sub_model >= 5)
            encode_settings100uk(expected, *doc);
        else
            encode_settings100(expected, *doc, sub_model == 3 || sub_model == 4);
        Gre100Image built = marked_image();
        prepare_upload100(kBuildImage100, *doc, built);
        QCOMPARE(built, expected);
        prepare_upload100(kBuildImage100, *doc, built); // a second build gives the same
        QCOMPARE(built, expected);
    }

    // Every channel cell counts; a cell of blanks is no frequency and leaves the factory slot.
    void channels_of_every_bank() {
        start_model100(2);
        auto doc = new_document();
        doc->convgrid(0)->set_text(1, 1, "146.5200");
        // Bank 9, row 40 is slot 9 * 40 + 39 = 399, the last of the ten banks.
        doc->convgrid(9)->set_text(40, 1, "121.5000");
        doc->convgrid(4)->set_text(7, 1, "   ");
        doc->convgrid(10)->set_text(1, 1, "155.0000"); // the spare grid is no bank
        Gre100Image image;
        prepare_upload100(kBuildImage100, *doc, image);
        QCOMPARE(image.bytes(1, 4).value(), hex_bytes("E0C90140"));
        QCOMPARE(image.bytes(slot_position(399), 4).value(), hex_bytes("D4570140"));
        QCOMPARE(image.bytes(slot_position(4 * 40 + 6), 4).value(), hex_bytes("0000000C"));
        // Row 1 of grid 10 would fall on slot 400 by the same count. It holds the same bytes as
        // the blank cell's slot, so the frequency in the spare grid was not encoded.
        QCOMPARE(image.bytes(slot_position(400), 4).value(), hex_bytes("0000000C"));
    }

    void other_indexes() {
        start_model100(0);
        auto doc = new_document();
        doc->convgrid(0)->set_text(1, 1, "146.5200");
        QStringList shown;
        const auto status = [&](const QString& t) { shown << t; };
        const Gre100Image before = marked_image();
        Gre100Image image = before;
        // This index reports its start and then clears the status text, but leaves the image
        // alone.
        prepare_upload100(kBuildIcom, *doc, image, status);
        QCOMPARE(shown, (QStringList{"Creating Data", ""}));
        QCOMPARE(image, before);
        shown.clear();
        // Indexes outside the known builds do nothing, not even report a status; the list was
        // cleared so that this can be seen.
        prepare_upload100(2, *doc, image, status);
        prepare_upload100(-1, *doc, image, status);
        QVERIFY(shown.isEmpty());
        QCOMPARE(image, before);
    }

    // These hooks have no effect to check beyond their results: the checks and readers answer
    // false, even for a null grid, format_coord gives an empty text, and the two conversions
    // return their input unchanged.
    void receiver_hooks() {
        QVERIFY(!check_bank_channels(nullptr, true));
        QVERIFY(!read_icf1020("x.icf"));
        QVERIFY(!read_icf1500("x.icf"));
        QVERIFY(!read_icom_clone("x.ic2"));
        icom_file_io("x.i15");
        icom_noop();
        QCOMPARE(format_coord(52.1, 2), QString());
        QCOMPARE(conv_latitude("52.1234 N"), QString("52.1234 N"));
        QCOMPARE(conv_longitude("4.5"), QString("4.5"));
    }
};

QTEST_GUILESS_MAIN(TestUploadBuild100)
#include "tst_upload_build100.moc"
