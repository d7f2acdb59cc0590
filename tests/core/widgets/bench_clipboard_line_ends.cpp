// Reading text from the desktop clipboard that another program put there: 15,000 and 60,000
// lines of 20 cells, ended by LF alone (as this desktop's programs end them) and by CR LF (as
// the grids copy). Reading grows with the text alone. CR LF text is read as it is, with no
// copy; LF text gets its CRs in one pass, at about the cost of a plain copy of the text (the
// floor beside it), which is mostly the fresh memory the copy takes.
#include "core/services.h"
#include "core/widgets/widget_services.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace qurel::core;

class BenchClipboardLineEnds : public QObject {
    Q_OBJECT
    Services headless_;

private slots:
    void initTestCase() {
        headless_ = services();
        install_widget_services();
    }
    void cleanupTestCase() { services() = headless_; }

    void read_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("floor"); // a plain copy of the text instead
        QStringList cells;
        for (int c = 0; c < 20; ++c)
            cells << QStringLiteral("cell %1").arg(c);
        const QString row = cells.join(u'\t');
        for (int lines : {15000, 60000}) {
            const QString lf = (row + u'\n').repeated(lines);
            QTest::addRow("%d lines, LF", lines) << lf << false;
            QTest::addRow("%d lines, CR LF", lines)
                << (row + QStringLiteral("\r\n")).repeated(lines) << false;
            QTest::addRow("%d lines, a plain copy (floor)", lines) << lf << true;
        }
    }
    void read() {
        QFETCH(QString, text);
        QFETCH(bool, floor);
        QApplication::clipboard()->setText(text);
        QString read_back;
        QBENCHMARK {
            read_back =
                floor ? QString(text.constData(), text.size()) : services().clipboard->text();
        }
        QVERIFY(read_back.size() >= text.size());
    }
};

QTEST_MAIN(BenchClipboardLineEnds)
#include "bench_clipboard_line_ends.moc"
