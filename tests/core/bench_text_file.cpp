// Windows-1252 text of a large data file, 1.45 M characters: encoding it when every character
// fits the code page (the floor) and when one character does not, and decoding it again.
#include "core/text_file.h"

#include <QTest>

using namespace qurel::core;

namespace {

constexpr int kChars = 1450000;

// Lines as a data file holds them, with characters of the code page's upper half.
QString data_text() {
    const QString line =
        QStringLiteral("[C-CHAN],1,\"146.5200\",\"Caf\u00e9 \u20ac \u2026\",\"FM\",\"\",\"\"\r\n");
    return line.repeated(kChars / line.size() + 1).left(kChars);
}

} // namespace

class BenchTextFile : public QObject {
    Q_OBJECT

private slots:
    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lossy");
        const QString text = data_text();
        QTest::newRow("all encodable (floor)") << text << false;
        QString one_lacking = text;
        one_lacking[kChars / 2] = QChar(u'\u4e2d');
        QTest::newRow("one character it lacks") << one_lacking << true;
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(bool, lossy);
        QByteArray bytes;
        bool was_lossy = false;
        QBENCHMARK {
            was_lossy = false;
            bytes = to_windows1252(text, &was_lossy);
        }
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(was_lossy, lossy);
    }

    void decode() {
        const QString text = data_text();
        const QByteArray bytes = to_windows1252(text);
        QString back;
        QBENCHMARK { back = from_windows1252(bytes); }
        QCOMPARE(back, text);
    }
};

QTEST_GUILESS_MAIN(BenchTextFile)
#include "bench_text_file.moc"
