/*
 * Checks the routines that turn frequencies and kHz values into raw bytes, low byte first, and
 * back. Outside the air band, mhz_to_raw3() counts in steps of 1.25 kHz for model 100, 625 Hz for
 * model 300 and 250 Hz for model 96. The model is read from the shared program state, which init()
 * resets and a test then sets for its row. Encoders give no value for what they cannot read or
 * hold.
 */
#include "core/program_state.h"
#include "core/raw_codecs.h"
#include "support/program_reset.h"

#include <QLocale>
#include <QTest>

#include <map>

using namespace qurel::core;

namespace {

using Encoder = std::optional<QByteArray> (*)(const QString&);

// Lets a row choose its encoder by name. at() throws for a name that is not listed, so a new
// encoder needs an entry here before a row can use it.
const std::map<QString, Encoder>& encoders() {
    static const std::map<QString, Encoder> table = {
        {"mhz_to_raw3", mhz_to_raw3},         {"mhz_to_raw3_air", mhz_to_raw3_air},
        {"num_to_raw2", num_to_raw2},         {"khz_to_raw2", khz_to_raw2},
        {"khz_to_raw1_250", khz_to_raw1_250}, {"khz_to_raw2_250", khz_to_raw2_250},
    };
    return table;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

constexpr int kModel625Hz = 300;

} // namespace

class TestRawCodecs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each row of a table too, so a model set by one row does not reach
    // the next.
    void init() { reset_state_for_model100(); }

    void encode_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("expected");
        auto row = [](const char* name, int model, const char* routine, const char* text,
                      std::optional<QByteArray> out) {
            QTest::newRow(name) << model << QString::fromLatin1(routine)
                                << QString::fromLatin1(text) << out.has_value()
                                << out.value_or(QByteArray());
        };
        // 224 + 201 * 256 + 1 * 65536 = 117216 steps of 1.25 kHz, which is 146.52 MHz.
        row("model 100 146.52", 100, "mhz_to_raw3", "146.52", bytes({224, 201, 1}));
        row("model 100 no air band", 100, "mhz_to_raw3", "118.0", bytes({192, 112, 1}));
        row("empty gives zeros", 100, "mhz_to_raw3", "", bytes({0, 0, 0}));
        row("unreadable", 100, "mhz_to_raw3", "146.52x", std::nullopt);
        row("negative", 100, "mhz_to_raw3", "-1", std::nullopt);
        row("625 Hz 146.52", kModel625Hz, "mhz_to_raw3", "146.52", bytes({192, 147, 3}));
        // In the air band this model counts 240 steps to the MHz, starting from 172800, which is
        // 108 MHz in steps of 625 Hz. So 118 MHz gives 172800 + 10 * 240 = 175200.
        row("625 Hz air band 118", kModel625Hz, "mhz_to_raw3", "118.000", bytes({96, 172, 2}));
        // 136.9999 rounds up to the count 179760, while 137.0 in the next row is outside the band
        // and gives 219200 steps of 625 Hz.
        row("625 Hz air band top", kModel625Hz, "mhz_to_raw3", "136.9999", bytes({48, 190, 2}));
        row("625 Hz 137 plain", kModel625Hz, "mhz_to_raw3", "137.0", bytes({64, 88, 3}));
        row("625 Hz below air band", kModel625Hz, "mhz_to_raw3", "107.9999", bytes({0, 163, 2}));
        row("250 Hz 146.52", 96, "mhz_to_raw3", "146.52", bytes({96, 241, 8}));
        // This is 16777215 steps of 250 Hz, the most that three bytes hold; one step more gives no
        // value.
        row("250 Hz largest", 96, "mhz_to_raw3", "4194.30375", bytes({255, 255, 255}));
        row("250 Hz too large", 96, "mhz_to_raw3", "4194.304", std::nullopt);
        row("air coding 118", 100, "mhz_to_raw3_air", "118.0", bytes({176, 4, 6}));
        row("air coding outside", 100, "mhz_to_raw3_air", "146.52", bytes({96, 241, 8}));
        row("num 300", 100, "num_to_raw2", "300", bytes({44, 1}));
        row("num empty", 100, "num_to_raw2", "", bytes({0, 0}));
        row("num leading number", 100, "num_to_raw2", "12abc", bytes({12, 0}));
        row("num half to even down", 100, "num_to_raw2", "2.5", bytes({2, 0}));
        row("num half to even up", 100, "num_to_raw2", "3.5", bytes({4, 0}));
        row("num largest", 100, "num_to_raw2", "65535", bytes({255, 255}));
        row("num too large", 100, "num_to_raw2", "65536", std::nullopt);
        row("num negative", 100, "num_to_raw2", "-1", std::nullopt);
        row("kHz 12.5", 100, "khz_to_raw2", "12.5", bytes({20, 0}));
        row("kHz count half to even", 100, "khz_to_raw2", "0.9375", bytes({2, 0}));
        row("kHz unreadable", 100, "khz_to_raw2", "x", std::nullopt);
        row("kHz 250 one byte", 100, "khz_to_raw1_250", "63.75", bytes({255}));
        // 63.875 is 255.5 steps of 250 Hz, which rounds to 256 and no longer fits in one byte.
        row("kHz 250 one byte over", 100, "khz_to_raw1_250", "63.875", std::nullopt);
        row("kHz 250 one byte empty", 100, "khz_to_raw1_250", "", bytes({0}));
        row("kHz 250 two bytes", 100, "khz_to_raw2_250", "16383.75", bytes({255, 255}));
    }
    void encode() {
        QFETCH(int, model);
        QFETCH(QString, routine);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, expected);
        state().modelnumber = qint16(model);
        const auto out = encoders().at(routine)(text);
        // This comes first because a failed QCOMPARE leaves the function, so *out is reached only
        // when there is a value in it.
        QCOMPARE(out.has_value(), ok);
        if (ok) QCOMPARE(*out, expected);
    }

    void decode3_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("100: air band first") << 100 << 86400 << "108.0000";
        // Model 100 counts 120 steps to the MHz in the air band, so 86401 is 108.00833, cut to
        // four decimals. The band's 29 MHz take 3480 counts; 89880 is the first one past them and
        // is read in steps of 1.25 kHz again.
        QTest::newRow("100: air band next") << 100 << 86401 << "108.0083";
        QTest::newRow("100: air band last") << 100 << 89879 << "136.9916";
        QTest::newRow("100: after air band") << 100 << 89880 << "112.3500";
        QTest::newRow("100: 146.52") << 100 << 117216 << "146.5200";
        QTest::newRow("100: cut, not rounded") << 100 << 117217 << "146.5212";
        QTest::newRow("100: zero") << 100 << 0 << "0.0000";
        QTest::newRow("100: above 1000 MHz") << 100 << 992000 << "1240.0000";
        QTest::newRow("625: 146.52") << kModel625Hz << 234432 << "146.5200";
        QTest::newRow("625: 27.185") << kModel625Hz << 43496 << "27.1850";
        QTest::newRow("625: air band 118") << kModel625Hz << 175200 << "118.0000";
        QTest::newRow("625: air band half step") << kModel625Hz << 175201 << "118.0041";
        QTest::newRow("625: air band top") << kModel625Hz << 179760 << "137.0000";
        QTest::newRow("625: high byte 2, below air band") << kModel625Hz << 172799 << "107.9993";
        QTest::newRow("625: high byte 2, lowest") << kModel625Hz << 131072 << "81.9200";
        QTest::newRow("625: high byte 2, above air band") << kModel625Hz << 179761 << "112.3506";
        QTest::newRow("250: 146.52") << 96 << 586080 << "146.5200";
        QTest::newRow("250: no air band") << 96 << 175200 << "43.8000";
    }
    void decode3() {
        QFETCH(int, model);
        QFETCH(int, count);
        QFETCH(QString, expected);
        state().modelnumber = qint16(model);
        const int lo = count & 0xff, mid = (count >> 8) & 0xff, hi = count >> 16;
        QCOMPARE(model == 100 ? raw3_to_mhz_100(lo, mid, hi) : raw3_to_mhz(lo, mid, hi), expected);
    }

    // What the encoder writes reads back as the same frequency on both sides of the air band.
    void roundTrip625_data() {
        QTest::addColumn<QString>("mhz");
        for (const char* f :
             {"81.92", "100.0", "107.99", "108.0", "118.005", "136.99", "137.0", "146.52"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void roundTrip625() {
        QFETCH(QString, mhz);
        state().modelnumber = kModel625Hz;
        const auto raw = mhz_to_raw3(mhz);
        QVERIFY(raw.has_value());
        // at() gives a char, which may be signed: without the cast, a byte of 201 could arrive as
        // -55.
        const QString back =
            raw3_to_mhz(quint8(raw->at(0)), quint8(raw->at(1)), quint8(raw->at(2)));
        // One step in the air band is 1/240 MHz, about 0.00417, so the loss from rounding and
        // cutting stays below the limit. 118.005 becomes the count 175201 and reads back as
        // 118.0041.
        QVERIFY2(qAbs(back.toDouble() - mhz.toDouble()) < 0.0042, qPrintable(back));
    }

    void decode2_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // 12.5 kHz is 20 steps of 625 Hz here and 50 steps of 250 Hz for model 96. The whole part
        // is filled up to two digits.
        QTest::newRow("625: 12.5") << kModel625Hz << 20 << "12.50";
        QTest::newRow("625: 5") << kModel625Hz << 8 << "05.00";
        QTest::newRow("625: 6.25 cut") << kModel625Hz << 10 << "06.25";
        QTest::newRow("250: 12.5") << 96 << 50 << "12.50";
        QTest::newRow("zero") << kModel625Hz << 0 << "00.00";
    }
    void decode2() {
        QFETCH(int, model);
        QFETCH(int, count);
        QFETCH(QString, expected);
        state().modelnumber = qint16(model);
        QCOMPARE(raw2_to_khz(count & 0xff, count >> 8), expected);
    }

    void decimalComma() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const bool german = decimal_comma();
        QLocale::setDefault(QLocale::c());
        const bool c = decimal_comma();
        // The default goes back before the checks, because a failed QVERIFY returns at once and
        // would leave a changed locale to whatever runs next.
        QLocale::setDefault(before);
        QVERIFY(german);
        QVERIFY(!c);
    }
};

QTEST_GUILESS_MAIN(TestRawCodecs)
#include "tst_raw_codecs.moc"
