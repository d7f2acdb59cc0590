// The PRO-97 upload frames: scrambling with a test table, the radio side's descrambling of a
// whole built image, the table from the settings, and the refusal while it is not known.
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "gre300_fixture.h"
#include "image/gre97_defaults.h"
#include "image/gre97_layout.h"
#include "image/pro97_scramble.h"
#include "image/upload_build300.h"
#include "support/settings_advice.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qurel::core;
using namespace qurel::image;

namespace {

// A test table: entry j is 3j + 1 (these are not the radio's values).
ScrambleTable test_table() {
    ScrambleTable t{};
    for (int j = 0; j < kScrambleEntries; ++j)
        t[size_t(j)] = quint8(3 * j + 1);
    return t;
}

QString table_text(const ScrambleTable& t) {
    QByteArray b;
    for (quint8 v : t)
        b.append(char(v));
    return QString::fromLatin1(b.toHex(' '));
}

} // namespace

class TestPro97Scramble : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void init() {
        start_model300();
        dir = std::make_unique<QTemporaryDir>(); // a fresh settings file for every case
        set_settings_file(dir->filePath("settings.ini"));
    }
    void cleanup() { set_settings_file(QString()); }

    void zero_record_gives_the_table() {
        const ScrambleTable t = test_table();
        const QByteArray frame = scramble_frame97(QByteArray(64, '\0'), t);
        QCOMPARE(frame.size(), kPro97FrameSize);
        QCOMPARE(frame[0], char(0x55));
        for (int j = 0; j < 64; ++j)
            QCOMPARE(quint8(frame[j + 1]), t[size_t(j)]);
        QCOMPARE(frame.right(3), QByteArray(3, '\0'));
    }

    void frame_values() {
        QByteArray record(64, '\0');
        record[0] = char(0x10);
        record[1] = char(0x03);
        record[63] = char(0xFF);
        const ScrambleTable t = test_table();
        const QByteArray frame = scramble_frame97(record, t);
        // S = 0x112, X = 0x10 ^ 0x03 ^ 0xFF = 0xEC; each byte is R ^ T ^ 0x12 ^ 0xEC.
        QCOMPARE(frame.right(3).toHex(), QByteArray("1201ec"));
        QCOMPARE(quint8(frame[1]), quint8(0x10 ^ 1 ^ 0x12 ^ 0xEC));
        QCOMPARE(quint8(frame[64]), quint8(0xFF ^ t[63] ^ 0x12 ^ 0xEC));
        QCOMPARE(descramble_frame97(frame, t).value(), record);
        QVERIFY(!descramble_frame97(frame.left(67), t));
    }

    // The radio side gets the built image back from 795 frames.
    void whole_upload_descrambles_to_the_image() {
        auto doc = new_document300();
        doc->convgrid(3)->set_text(5, 1, "155.0000");
        Gre300Image image300;
        Gre97Image image97;
        QVERIFY(prepare_upload300(*doc, image300, &image97).isEmpty());
        store_scramble_table97(test_table());
        const auto table = scramble_table97();
        QVERIFY(table);
        QCOMPARE(*table, test_table());
        const Pro97Upload up = pro97_upload_frames(image97, table);
        QVERIFY(up.ready());
        QCOMPARE(up.frames.size(), 795);
        QByteArray back;
        for (const QByteArray& f : up.frames) {
            QCOMPARE(f.size(), kPro97FrameSize);
            back += descramble_frame97(f, test_table()).value();
        }
        QCOMPARE(back, image97.joined());
        QCOMPARE(kPro97StartCommand.toHex(' '), QByteArray("55 29 03 cd ab"));
    }

    void refused_without_a_table_data() {
        QTest::addColumn<QString>("stored"); // empty: nothing stored
        QTest::newRow("nothing stored") << QString();
        QTest::newRow("63 values") << table_text(test_table()).left(63 * 3 - 1);
        QTest::newRow("not hexadecimal") << QString(128, u'g');
    }
    void refused_without_a_table() {
        QFETCH(QString, stored);
        if (!stored.isEmpty())
            settings_change([&] { write_setting(kScrambleKey, stored, kScrambleSection); });
        QVERIFY(!scramble_table97());
        Gre97Image image;
        default_image97(image);
        const Pro97Upload up = pro97_upload_frames(image, scramble_table97());
        QVERIFY(!up.ready());
        QVERIFY(up.frames.isEmpty());
        QVERIFY(up.refusal.contains("not available"));
        QVERIFY(up.refusal.contains("pro97table"));
    }

    // The refusal's advice, followed as a user follows it while the program is closed: its
    // line, with the digits in place of the example, changed where the settings file has one
    // and else added, gives the table at the next start.
    void the_refusals_advice_works_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("the file has no such line") << QByteArray();
        QTest::newRow("the file has the line, with too few digits")
            << QByteArray("[Software]\nQurel\\JIX404\\com\\pro97table=0011x\n");
    }
    void the_refusals_advice_works() {
        QFETCH(QByteArray, file);
        state().edition_name = QStringLiteral("JIX404");
        const QString path = settings_file();
        set_settings_file(QString());
        if (!file.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(file) == file.size());
        }
        set_settings_file(path); // the program starts
        QVERIFY(!scramble_table97());
        const QString advice = pro97_refusal_text();
        set_settings_file(QString()); // the program closed
        QString why;
        QVERIFY2(follow_settings_advice(advice, QStringLiteral("0123..."),
                                        table_text(test_table()).remove(u' '), path, why),
                 qPrintable(why));
        set_settings_file(path); // and started again
        QCOMPARE(scramble_table97().value(), test_table());
    }

    void table_text_forms() {
        const QString spaced = table_text(test_table());
        QCOMPARE(parse_scramble_table(spaced).value(), test_table());
        QString commas = spaced;
        commas.replace(u' ', u',');
        QCOMPARE(parse_scramble_table(commas).value(), test_table());
        QVERIFY(!parse_scramble_table(spaced + " 00"));
    }
};

QTEST_GUILESS_MAIN(TestPro97Scramble)
#include "tst_pro97_scramble.moc"
