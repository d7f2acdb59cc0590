// Masking 4 MiB of text: an ordinary fault text, and the slowest shape for the matcher (every
// character starts a match of a long secret that fails at its last character).
#include "webservice/secret_mask.h"

#include <QTest>

using namespace qurel::webservice;

class BenchSecretMask : public QObject {
    Q_OBJECT
private slots:
    void ordinaryText() {
        const QString text =
            QStringLiteral("fault text \u00e9\u20ac\u4e2d\n").repeated(4 << 20 >> 4);
        const QStringList secrets{QStringLiteral("s3cret-Pw"), QStringLiteral("31415926")};
        QBENCHMARK { QCOMPARE(mask_secrets(text, secrets).size(), text.size()); }
    }
    void everyCharacterStartsAMatch() {
        const QString text(4 << 20, u'a');
        const QStringList secrets{QString(40, u'a') + u'b'};
        QBENCHMARK { QCOMPARE(mask_secrets(text, secrets).size(), text.size()); }
    }
};

QTEST_GUILESS_MAIN(BenchSecretMask)
#include "bench_secret_mask.moc"
