// The user's guide as shipped (the PDF beside the program, which Help > "Open Software Manual"
// opens), read as pdftotext reads it: each line of text once, on the page where it shows (no
// copy hidden outside a page's text area, which a search, a copy or a screen reader would meet
// too); every piece of code the manual gives a reader to type or copy (a setting's line, a path,
// a command) whole on one line of a page, and each line to add to a file on a line of its own,
// so that a reader who copies it from the PDF gets what the manual says.
#include "support/test_folders.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// The manual's code, as written: its code spans and the lines of its code blocks (blocks true),
// or the lines of its code blocks only.
QStringList code_of_manual(bool spans) {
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
        for (auto m = kSpan.globalMatch(line); spans && m.hasNext();)
            code << m.next().captured(1);
    }
    return code;
}

// What pdftotext reads of one page of the shipped manual, as trimmed lines (empty ones left
// out): the whole page, or only its text area (A4 with margins of 18 mm, and two points to
// spare), where the manual's text is set.
QStringList page_lines(int page, bool text_area) {
    QStringList args{u"-f"_qs,   QString::number(page), u"-l"_qs, QString::number(page), u"-enc"_qs,
                     u"UTF-8"_qs};
    if (text_area)
        args << u"-x"_qs << u"49"_qs << u"-y"_qs << u"49"_qs << u"-W"_qs << u"498"_qs << u"-H"_qs
             << u"744"_qs;
    QProcess p;
    p.start(u"pdftotext"_qs, args << bin_dir() + u"/jix404.pdf"_qs << u"-"_qs);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

int page_count() {
    QProcess p;
    p.start(u"pdfinfo"_qs, {bin_dir() + u"/jix404.pdf"_qs});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return 0;
    static const QRegularExpression kPages(u"^Pages:\\s+(\\d+)"_qs,
                                           QRegularExpression::MultilineOption);
    return kPages.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

} // namespace

class TestManualPdf : public QObject {
    Q_OBJECT
    QStringList shown_; // the text areas' lines, page after page

private slots:
    void initTestCase() {
        QVERIFY2(page_count() > 1, "the manual's PDF cannot be read");
        for (int page = 1; page <= page_count(); ++page)
            shown_ << page_lines(page, true);
    }

    void eachLineOnceWhereItShows_data() {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= page_count(); ++page)
            QTest::newRow(qPrintable(u"page %1"_qs.arg(page))) << page;
    }
    void eachLineOnceWhereItShows() {
        QFETCH(int, page);
        QCOMPARE(page_lines(page, false), page_lines(page, true));
    }

    void codeComesOutWhole_data() {
        QTest::addColumn<QString>("code");
        const QStringList code = code_of_manual(true);
        // the lines a reader is told to add to the settings file are among them
        QVERIFY(
            code.contains(u"Qurel\\JIX404\\update\\statushost=https://updates.example.orgx"_qs));
        QVERIFY(code.contains(u"~/.config/Qurel/JIX404.ini"_qs));
        for (const QString& c : code)
            QTest::newRow(qPrintable(c)) << c;
    }
    void codeComesOutWhole() {
        QFETCH(QString, code);
        const bool whole = std::any_of(shown_.cbegin(), shown_.cend(),
                                       [&](const QString& line) { return line.contains(code); });
        QVERIFY2(whole, "broken over two lines of the PDF, or missing from it");
    }

    // A line to add to a file stands alone, so that selecting the PDF's line takes nothing else
    // (the sentence's full stop among it).
    void linesToAddStandAlone_data() {
        QTest::addColumn<QString>("line");
        const QStringList lines = code_of_manual(false);
        QVERIFY(
            lines.contains(u"Qurel\\JIX404\\update\\statushost=https://updates.example.orgx"_qs));
        for (const QString& l : lines)
            QTest::newRow(qPrintable(l)) << l;
    }
    void linesToAddStandAlone() {
        QFETCH(QString, line);
        QVERIFY2(shown_.contains(line), "not on a line of its own in the PDF");
    }
};

QTEST_MAIN(TestManualPdf)
#include "tst_manual_pdf.moc"
