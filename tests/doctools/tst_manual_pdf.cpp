// The user's guide as shipped (the PDF beside the program, which Help > "Open Software Manual"
// opens): every piece of code the manual gives a reader to type or copy (a setting's line, a
// path, a command) comes out of the PDF whole, on one line of its text, as pdftotext reads it,
// so that a reader who copies it from the PDF gets what the manual says.
#include "support/test_folders.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The manual's code, as written: its code spans and the lines of its code blocks.
QStringList code_of_manual() {
    QFile md(source_file(u"docs/manual.md"));
    if (!md.open(QIODevice::ReadOnly)) return {};
    QStringList code;
    bool in_block = false;
    static const QRegularExpression kSpan(QStringLiteral("`([^`]+)`"));
    for (const QString& line : QString::fromUtf8(md.readAll()).split(u'\n')) {
        if (line.trimmed().startsWith(QStringLiteral("```"))) {
            in_block = !in_block;
            continue;
        }
        if (in_block) {
            if (!line.trimmed().isEmpty()) code << line.trimmed();
            continue;
        }
        for (auto m = kSpan.globalMatch(line); m.hasNext();)
            code << m.next().captured(1);
    }
    return code;
}

} // namespace

class TestManualPdf : public QObject {
    Q_OBJECT
    QStringList pdf_lines_;

private slots:
    void initTestCase() {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              bin_dir() + u"/jix404.pdf"_qs, QStringLiteral("-")});
        QVERIFY2(p.waitForFinished(-1) && p.exitCode() == 0,
                 qPrintable(p.errorString() + QString::fromLocal8Bit(p.readAllStandardError())));
        pdf_lines_ = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    }

    void codeComesOutWhole_data() {
        QTest::addColumn<QString>("code");
        const QStringList code = code_of_manual();
        // the lines a reader is told to add to the settings file are among them
        QVERIFY(
            code.contains(u"Qurel\\JIX404\\update\\statushost=https://updates.example.orgx"_qs));
        QVERIFY(code.contains(u"~/.config/Qurel/JIX404.ini"_qs));
        for (const QString& c : code)
            QTest::newRow(qPrintable(c)) << c;
    }
    void codeComesOutWhole() {
        QFETCH(QString, code);
        const bool whole = std::any_of(pdf_lines_.cbegin(), pdf_lines_.cend(),
                                       [&](const QString& line) { return line.contains(code); });
        QVERIFY2(whole, "broken over two lines of the PDF, or missing from it");
    }
};

QTEST_MAIN(TestManualPdf)
#include "tst_manual_pdf.moc"
