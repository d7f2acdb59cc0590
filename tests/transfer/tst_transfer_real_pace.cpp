#include <QtTest>
class TestTransferRealPace : public QObject { Q_OBJECT };
QTEST_MAIN(TestTransferRealPace)
#include "tst_transfer_real_pace.moc"
