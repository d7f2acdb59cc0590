// The receiver priority dialog against the simulated receiver: reading fills the boxes,
// writing sends the commands with their line ends and gaps, and the port choice is kept.
#include "core/widgets/window_settled.h"
#include "transfer/widgets/priority_dialog.h"
#include "transfer_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace qurel::transfer;

namespace {

// The receiver's own gaps: a busy machine may hold the simulated receiver back for some
// milliseconds, so the gaps are judged over the whole exchange, with this share of slack.
constexpr double kScale = 1.0;
constexpr double kSlack = 0.8;

SimRadio::Options receiver() {
    SimRadio::Options o;
    o.role = SimRadio::Role::PriorityReceiver;
    o.answers = {{"PO", "PO1\r\n"}, {"PP", "PP0512\r\n"}, {"TI", "TI10\r\n"}};
    return o;
}

void click(QDialog& d, const char* name) {
    auto* b = d.findChild<QPushButton*>(name);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Milliseconds from the first line's arrival to the last one's.
qint64 exchange_span(const SimRadio& r) {
    const QByteArray bytes = r.received();
    const auto times = r.arrival_times();
    const qsizetype last = bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2;
    return std::chrono::duration_cast<std::chrono::milliseconds>(times[size_t(last)] -
                                                                 times.front())
        .count();
}

} // namespace

class TestPriorityDialog : public QObject {
    Q_OBJECT
private slots:
    void read_fills_the_boxes() {
        TransferCase c(0, kScale);
        SimRadio dv1(receiver());
        PriorityDialog d;
        d.show();
        d.port_box()->set_device(dv1.device());
        click(d, "Command1_0");
        QVERIFY(d.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!d.busy(), kScaledTimeoutMs);
        QCOMPARE(dv1.lines(), (QList<QByteArray>{"PO", "PP", "TI", "EX"}));
        QVERIFY(d.findChild<QCheckBox*>("Check2")->isChecked());
        QCOMPARE(d.findChild<QComboBox*>("Combo1")->currentText(), QString("5"));
        QCOMPARE(d.findChild<QComboBox*>("Combo2")->currentText(), QString("12"));
        QCOMPARE(d.findChild<QComboBox*>("Combo3")->currentText(), QString("10"));
        const qint64 span = exchange_span(dv1); // PO, PP and TI 0.3 s apart before EX
        QVERIFY2(span >= 3 * 300 * kScale * kSlack, qPrintable(QString::number(span)));
        QVERIFY(c.fakes.prompter->shown.isEmpty());
    }

    void write_sends_the_commands() {
        TransferCase c(0, kScale);
        SimRadio dv1(receiver());
        PriorityDialog d;
        d.port_box()->set_device(dv1.device());
        d.show_settings({true, 3, 7, 5});
        click(d, "Command1_1");
        QTRY_VERIFY_WITH_TIMEOUT(!d.busy(), kScaledTimeoutMs);
        QCOMPARE(dv1.received(), QByteArray("PO1\r\nPP0307\r\nTI5\r\nEX\r\n"));
        const qint64 span = exchange_span(dv1); // three commands 0.2 s apart before EX
        QVERIFY2(span >= 3 * 200 * kScale * kSlack, qPrintable(QString::number(span)));
        // The answers of a write are not read: the boxes keep what was written.
        QCOMPARE(d.settings().bank, 3);
    }

    void unusable_port_and_settings() {
        TransferCase c(0, kScale);
        {
            PriorityDialog d;
            d.show();
            QTRY_VERIFY(is_settled(d)); // as its user sees it
            d.port_box()->set_device("/dev/qurel-none");
            d.show_settings({true, 1, 1, 1});
            click(d, "Command1_0");
            QTRY_VERIFY(!d.busy());
            QCOMPARE(c.fakes.beeper->count, 1);
            QCOMPARE(c.fakes.prompter->texts(),
                     QStringList{"There is no serial device /dev/qurel-none. Plug in the cable "
                                 "and choose its port again."});
            QCOMPARE(d.settings().bank, 1); // nothing read, nothing changed
            click(d, "Command2");
            QVERIFY(!d.isVisible());
        }
        PriorityDialog again;
        QCOMPARE(again.port_box()->device(), QString("/dev/qurel-none"));
        QCOMPARE(again.settings().interval, 5); // values start at their defaults
        QVERIFY(!again.settings().enabled);
    }
};

QTEST_MAIN(TestPriorityDialog)
#include "tst_priority_dialog.moc"
