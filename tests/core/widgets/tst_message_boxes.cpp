// The prompter's message boxes show their text as written: a text from the web service that
// holds markup shows its tags, never formatting or links.
#include "core/services.h"
#include "core/widgets/widget_services.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

using namespace qurel::core;

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { install_widget_services(); }

    void textIsShownAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("tags") << QStringLiteral("FaultString: <b>x</b>");
        QTest::newRow("a link and an image")
            << QStringLiteral("<a href=\"https://example.com/\">here</a><img src=\"x.png\">");
        QTest::newRow("a rich-text document") << QStringLiteral("<html><i>&lt;x&gt;</i></html>");
    }
    void textIsShownAsWritten() {
        QFETCH(QString, text);
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                shown = label->textFormat() == Qt::PlainText ? label->text() : QString();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompter().ask(text, QString(), Prompter::Buttons::Ok), Prompter::Answer::Ok);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, text);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
