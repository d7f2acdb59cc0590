/*
 * Compares the Windows-1252 conversion with Qt's own codec over the whole byte and 16-bit
 * character range, then with fixed rows for what a single character cannot show: surrogates, their
 * neighbours and the two replacement modes. to_windows1252 reports a loss through its second
 * argument, and the tests check that flag along with the bytes, since a "?" in the output may be a
 * real question mark.
 */
#include "core/windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace qurel::core;

namespace {

constexpr char16_t kHigh = 0xD800; // a high surrogate alone
constexpr char16_t kLow = 0xDC00;  // a low surrogate alone

// Builds text from raw code units, so that a row can hold a surrogate without its partner.
QString units(std::initializer_list<char16_t> list) {
    QString out;
    for (char16_t u : list)
        out += QChar(u);
    return out;
}

} // namespace

class TestWindows1252 : public QObject {
    Q_OBJECT
private slots:
    // Every byte decodes as the code page's own decoder has it (the five unused codes as the
    // C1 control of the same number) and encodes back to itself.
    void everyByteBothWays() {
        QByteArray all(256, '\0');
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        QStringDecoder decoder("windows-1252");
        const QString expected = decoder(all);
        QVERIFY(!decoder.hasError());
        QCOMPARE(from_windows1252(all), expected);
        bool lossy = false;
        QCOMPARE(to_windows1252(expected, &lossy), all);
        QVERIFY(!lossy);
    }

    // Every character alone gives what the code page's own encoder gives it, "?" where it
    // has none; its code agrees.
    void everyCharacterAsTheEncoder() {
        // An int counter, as a char16_t would wrap to 0 after 0xFFFF and never end the loop.
        for (int u = 0; u < 0x10000; ++u) {
            const QChar c{char16_t(u)};
            if (c.isSurrogate()) continue;
            // A fresh encoder for each character, so that an error from one cannot show up in
            // hasError() for the next.
            QStringEncoder one("windows-1252");
            const QByteArray b = one(QStringView(&c, 1));
            const bool lacks = one.hasError() || b.size() != 1;
            bool lossy = false;
            const QByteArray got = to_windows1252(QString(c), &lossy);
            // A character without a code must give "?", the lossy flag and -1 together; U+003F
            // itself gives the same "?" but no flag, and the code 63. uchar keeps bytes from 0x80
            // up positive where char is signed.
            if (got != (lacks ? QByteArray("?") : b) || lossy != lacks ||
                cp1252_code(c) != (lacks ? -1 : int(uchar(b[0]))))
                QFAIL(qPrintable(QString::asprintf("U+%04X", u)));
        }
    }

    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("per_unit");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lossy");
        // U+1F600 is two code units, D83D and DE00, hence one "?" per character but two per unit.
        const QString pair = QStringLiteral("\U0001F600");
        QTest::newRow("Latin-1") << QStringLiteral("Caf\u00e9") << false << QByteArray("Caf\xe9")
                                 << false;
        QTest::newRow("upper block")
            << QStringLiteral("\u20ac\u2026\u0178") << false << QByteArray("\x80\x85\x9f") << false;
        QTest::newRow("unused codes") << units({0x81, 0x8D, 0x8F, 0x90, 0x9D}) << false
                                      << QByteArray("\x81\x8d\x8f\x90\x9d") << false;
        // Bytes 0x80 and 0x9F belong to U+20AC and U+0178, so the controls of those numbers have
        // no byte left.
        QTest::newRow("other C1 controls")
            << units({0x80, 0x9F}) << false << QByteArray("??") << true;
        QTest::newRow("replacement character")
            << QStringLiteral("a\ufffdb") << false << QByteArray("a?b") << true;
        QTest::newRow("pair, per character")
            << "a" + pair + "b" << false << QByteArray("a?b") << true;
        QTest::newRow("pair, per unit") << "a" + pair + "b" << true << QByteArray("a??b") << true;
        QTest::newRow("lone high before a letter")
            << units({'a', kHigh, 'b', 'c'}) << false << QByteArray("a?bc") << true;
        QTest::newRow("lone high before a character of the upper block")
            << units({'a', kHigh, 0x20AC}) << false << QByteArray("a?\x80") << true;
        QTest::newRow("lone high at the end")
            << units({'a', 'b', kHigh}) << false << QByteArray("ab?") << true;
        QTest::newRow("lone low") << units({'a', kLow, 'b'}) << false << QByteArray("a?b") << true;
        // The first high has no partner and gives one "?"; the second pairs with the low and gives
        // the other.
        QTest::newRow("two highs, then a low")
            << units({kHigh, kHigh, kLow}) << false << QByteArray("??") << true;
        QTest::newRow("lone high, per unit")
            << units({'a', kHigh, 'b'}) << true << QByteArray("a?b") << true;
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(bool, per_unit);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lossy);
        bool was_lossy = false;
        QCOMPARE(to_windows1252(text, &was_lossy,
                                per_unit ? Unencodable::PerUnit : Unencodable::PerCharacter),
                 bytes);
        QCOMPARE(was_lossy, lossy);
    }
};

QTEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
