#include <QtTest>
class TestTransferWindow : public QObject { Q_OBJECT };
QTEST_MAIN(TestTransferWindow)
#include "tst_transfer_window.moc"
