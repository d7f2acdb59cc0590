// The prompter's message boxes show their text as written: a text from the web service that
// holds markup shows its tags, never formatting or links; a word longer than a line breaks.
#include "core/services.h"
#include "core/widgets/widget_services.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QTest>
#include <algorithm>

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
    // but for the middle of such a word.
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
        bool fits = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            size = box->frameGeometry().size();
            shown = shown_text(*box);
            fits = shows_all_in_its_height(*box);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompter().ask(text, QString(), Prompter::Buttons::Ok), Prompter::Answer::Ok);
        QVERIFY(fits);
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(screen.width())
                                .arg(screen.height())));
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        QVERIFY(cut > 0);
        QVERIFY(text.startsWith(shown.left(cut)) && text.endsWith(shown.mid(cut + 1)));
        QVERIFY2(shown.size() > 300, qPrintable(shown));
    }

    // A path longer than a line (a settings file's, in a question about its lock) breaks where
    // it must, and reads as it is: the box's text, what it shows and what a screen reader reads
    // of it hold the path, with nothing added, and the box stays within the screen.
    void aPathReadsAsItIs_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("100 characters") << 100;
        QTest::newRow("300 characters") << 300;
    }
    void aPathReadsAsItIs() {
        QFETCH(int, length);
        QString path;
        while (path.size() < length)
            path += QStringLiteral("/folder");
        path = path.left(length);
        const QString text = QStringLiteral("The settings could not be saved to ") + path +
                             QStringLiteral(": the lock file ") + path + QStringLiteral(".lock");
        QString box_text, shown;
        QStringList read;
        bool fits = false;
        QSize size;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            size = box->frameGeometry().size();
            box_text = box->text();
            fits = shows_all_in_its_height(*box);
            shown = shown_text(*box);
            read = accessible_texts(QAccessible::queryAccessibleInterface(box));
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompter().ask(text, QString(), Prompter::Buttons::Ok), Prompter::Answer::Ok);
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        QVERIFY(size.width() <= screen.width() && size.height() <= screen.height());
        QVERIFY2(fits, "the text does not fill its place: cut off, or with room left below it");
        QCOMPARE(box_text, text);
        QCOMPARE(shown, text);
        QVERIFY2(std::any_of(read.cbegin(), read.cend(),
                             [&](const QString& t) { return t.contains(text); }),
                 qPrintable(read.join(u'|')));
        for (const QString& t : std::as_const(read))
            QVERIFY2(!t.contains(QChar(0x200B)), qPrintable(t));
    }

    // A question is never hidden behind a window kept above the others (a find window): where
    // one is shown, the box is kept above too.
    void aBoxShowsAboveAWindowKeptOnTop() {
        QWidget kept_on_top(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        kept_on_top.show();
        bool above = false;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            above = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(prompter().ask(QStringLiteral("Data is not saved, Save now?"), QString(),
                                Prompter::Buttons::Ok),
                 Prompter::Answer::Ok);
        QVERIFY(above);
    }

private:
    // Whether the box's text shows whole in the place it has, with no more than a line's room
    // left below it.
    static bool shows_all_in_its_height(const QMessageBox& box) {
        const auto* view = box.findChild<QTextEdit*>(QStringLiteral("message_text"));
        if (!view) return true; // (a label, as QMessageBox sizes it)
        const qreal text = view->document()->size().height();
        return text <= view->height() && view->height() <= text + view->fontMetrics().height();
    }
    // The text the box shows: its label's, or the text in its place where a word is too wide.
    static QString shown_text(const QMessageBox& box) {
        if (const auto* view = box.findChild<QTextEdit*>(QStringLiteral("message_text")))
            return view->isVisible() ? view->toPlainText() : QString();
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        return label && label->isVisible() ? label->text() : QString();
    }
    // What a screen reader reads of an interface and of everything in it: names and values.
    static QStringList accessible_texts(QAccessibleInterface* face) {
        QStringList texts;
        if (!face) return texts;
        texts << face->text(QAccessible::Name) << face->text(QAccessible::Value);
        for (int i = 0; i < face->childCount(); ++i)
            texts += accessible_texts(face->child(i));
        return texts;
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_message_boxes.moc"
