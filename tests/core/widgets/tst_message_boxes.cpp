// The prompter's message boxes show their text as written: a text from the web service that
// holds markup shows its tags, never formatting or links; a word longer than a line breaks.
#include "core/services.h"
#include "core/widgets/widget_services.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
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

    // A text holding a word longer than a line (a path of some thousand characters, with
    // slashes or without) breaks into lines, its middle left out where it would not fit the
    // screen in lines either: the box stays within the screen, and its text reads as written,
    // but for the places to break and the middle of such a word.
    void aLongPathFitsTheScreen_data() {
        QTest::addColumn<QString>("word");
        QString path;
        while (path.size() < 4000)
            path += QStringLiteral("/a-folder-of-a-long-name");
        QTest::newRow("a path") << path;
        QTest::newRow("one word") << QString(4000, u'x');
    }
    void aLongPathFitsTheScreen() {
        QFETCH(QString, word);
        const QString text = QStringLiteral("The settings could not be saved to ") + word +
                             QStringLiteral(": the file could not be written.");
        QSize size;
        QString shown;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            size = box->frameGeometry().size();
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                shown = label->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompter().ask(text, QString(), Prompter::Buttons::Ok), Prompter::Answer::Ok);
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        shown.remove(QChar(0x200B));
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        QVERIFY(cut > 0);
        QVERIFY(text.startsWith(shown.left(cut)) && text.endsWith(shown.mid(cut + 1)));
        QVERIFY2(shown.size() > 300, qPrintable(shown));
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
