/*
 * Runs one test body over four ways of writing a file, each wrapped in a Writer that takes the
 * document and a path and returns whether it succeeded. The data rows pair each writer with the
 * start of the message it must show.
 */
#include "core/program_state.h"
#include "document/csv_export.h"
#include "document/html_export.h"
#include "document/rsf_writer.h"
#include "document_fixture.h"
#include "support/fakes.h"
#include "support/full_disk.h"

#include <QFile>
#include <QTest>
#include <functional>

using namespace qurel::core;
using namespace qurel::document;

using Writer = std::function<bool(Document&, const QString&)>;
// Lets a std::function travel through QVariant, which addColumn and QFETCH need for the "write"
// column.
Q_DECLARE_METATYPE(Writer)

// Every writer of the document layer on a full disk: the save fails with the system's reason
// in its message, the old file stays whole and data_modified keeps its value.
class TestFullDisk : public QObject {
    Q_OBJECT

private slots:
    void writersKeepOldFile_data() {
        QTest::addColumn<Writer>("write");
        QTest::addColumn<QString>("message");
        QTest::newRow("data file") << Writer([](Document& doc, const QString& path) {
            QString name = path;
            return save_file(doc, name);
        }) << "The file could not be saved:";
        QTest::newRow("csv") << Writer([](Document& doc, const QString& path) {
            return export_banks_csv(doc, path, CsvKind::Frequencies, -1);
        }) << "Problem in export csv sub:";
        // The fourth argument asks to append, the last is the bank number. A partly written append
        // would leave the old text followed by a fragment, which the comparison of the whole
        // content catches.
        QTest::newRow("csv bank appended") << Writer([](Document& doc, const QString& path) {
            return g_export_csv(doc.convgrid(0), path, 1, 1, 0);
        }) << "Problem in export csv sub:";
        QTest::newRow("html") << Writer([](Document& doc, const QString& path) {
            // write_html() takes its grid from these two values. A talkgroup page would win over
            // the bank and end in another message, so it is set to none.
            state().cur_freq_bank = 0;
            state().cur_tg_bank = -1;
            return write_html(doc, path, 0);
        }) << "The web page could not be saved:";
    }
    void writersKeepOldFile() {
        QFETCH(Writer, write);
        QFETCH(QString, message);
        ModelStart start;
        FakeServices fakes;
        Document doc;
        fill_small_document(doc);
        FullDisk disk;
        QUREL_NEED_FULL_DISK(disk);
        // The old file has to be there before fill(), while the disk still has room for it.
        QVERIFY(disk.put("old.txt", "old content\r\n"));
        disk.fill();
        state().data_modified = 1;

        QVERIFY(!write(doc, disk.path("old.txt")));
        QCOMPARE(state().data_modified, qint16(1));
        QFile old(disk.path("old.txt"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old content\r\n"));
        // Exactly one message: it opens with the writer's own words and must also carry the
        // system's reason, recognized by "space" in upper or lower case.
        QCOMPARE(fakes.prompter->shown.size(), 1);
        const QString shown = fakes.prompter->shown[0].text;
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        QVERIFY2(shown.contains("space", Qt::CaseInsensitive), qPrintable(shown));
    }
};

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
