/*
 * Feeds the .rsf reader small files built in memory, cut or damaged copies of a golden file, and a
 * few paths on disk, and checks what is loaded, what is reported as lost and what is refused.
 * rs_file, banks and chan assemble the input; open_rsf_bytes or open_file reads it into a prepared
 * Document; probe or a direct look at the grids then gives the result. The reader has three
 * outcomes: Loaded is silent, Partial names its losses in one message, and Failed leaves the
 * document as it was. The model must be started before the document is made, because the channel
 * count decides which rows fit.
 */
#include "core/text_file.h"
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "document_fixture.h"
#include "support/fakes.h"
#include "support/test_folders.h"

#include <QRandomGenerator>
#include <QTest>

using namespace qurel::core;
using namespace qurel::document;

namespace {

// A data file: header lines, the given bank lines, "[SETTINGS]", the given settings lines
// and the ten website lines, every line ended by CR LF.
QByteArray rs_file(const QStringList& banks, const QStringList& settings = {}) {
    // The header says 10 banks whatever the caller passes, so a case with 12 or 102 bank lines
    // also disagrees with its own [NUMBANKS] line.
    QStringList lines{"RS file V1.01 - test", "[MDL],x2a", "[NUMBANKS],10", "[NUMCHAN],20"};
    lines += banks;
    lines << "[SETTINGS],0";
    lines += settings;
    for (int k = 0; k < 10; ++k)
        lines << QString("[WEBSITE],%1,,").arg(k);
    // join only puts line ends between lines, so the last one is added here. Latin-1 keeps one
    // byte per character, which lets a test pass control bytes and NULs through a QString
    // unchanged.
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

// n bank lines "[C-BANK],b,File b,1"; extra lines follow the bank line of their key.
QStringList banks(int n, const QMap<int, QStringList>& rows = {}) {
    // Banks are numbered from 0, so banks(12) ends with bank 11. A key of n or more in rows is
    // never looked up, and a bank without a key gets its bank line alone.
    QStringList out;
    for (int b = 0; b < n; ++b) {
        out << QString("[C-BANK],%1,File %1,1").arg(b);
        out += rows.value(b);
    }
    return out;
}

// The texts go in unescaped, so a comma in tag reaches the file raw. Both are passed in a single
// arg call, which keeps a percent marker inside one of them from being replaced by the other.
QString chan(int row, const QString& freq, const QString& tag = QString()) {
    return QString("[C-CHAN],%1,\"%2\",\"%3\"").arg(row).arg(freq, tag);
}

// A value of the document named by a short text.
QString probe(const Document& doc, const QString& what) {
    // A word is followed by up to three numbers: "cell 0 1 2" is row 1, column 2 of bank grid 0. A
    // missing or malformed number counts as 0, and an unknown word returns a text that no case
    // expects, so a mistyped probe fails its row.
    const QStringList w = what.split(' ');
    const auto n = [&w](int i) { return w.value(i).toInt(); };
    if (w[0] == "cell") return doc.convgrid(n(1))->text(n(2), n(3));
    if (w[0] == "name") return doc.bank_names[size_t(n(1))];
    if (w[0] == "enabled") return doc.bank_enabled[size_t(n(1))];
    if (w[0] == "marine") return doc.search_settings.marine_flags;
    if (w[0] == "counts") {
        QStringList c;
        for (qint16 v : doc.lockout_counts)
            c << QString::number(v);
        return c.join(',');
    }
    if (w[0] == "lockout") return doc.lockout_lists.at(n(1), n(2));
    if (w[0] == "limit") return doc.search_limits.at(n(1), n(2));
    return "unknown probe";
}

// A character a message may show: printable, no mark of an undecodable byte, no line break.
bool shows_as_text(QChar c) {
    // isPrint only rules out control, format, unassigned and similar characters; the replacement
    // character and the line and paragraph separators pass it and need tests of their own.
    return c.isPrint() && c != QChar::ReplacementCharacter &&
           c.category() != QChar::Separator_Line && c.category() != QChar::Separator_Paragraph;
}

// The fixed seed gives the same bytes on every run. Only whole 32-bit words are filled, so a size
// that is not a multiple of 4 would leave zeros at the end.
QByteArray random_bytes(int size) {
    QByteArray out(size, '\0');
    QRandomGenerator generator(47);
    generator.fillRange(reinterpret_cast<quint32*>(out.data()), size / 4);
    return out;
}

} // namespace

class TestRsfReader : public QObject {
    Q_OBJECT

private slots:
    // what is a probe text and value its expected result. loss is one entry the reader must list;
    // left empty, the list of losses is not checked. For failed files the probe looks for a value
    // from new_document, which proves that earlier valid lines were not applied either.
    void cases_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("subModel");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("loss");
        using O = RsfRead::Outcome;
        using F = RsfFault;
        const QByteArray golden = [] {
            QFile f(test_data(u"document/model100_40.rsf"));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        QTest::newRow("semicolon in a cell reads as a comma")
            << rs_file(banks(10, {{0, {chan(1, "146.5200", "Fire;Police")}}})) << 0
            << int(O::Loaded) << int(F::None) << "cell 0 1 2"
            << "Fire,Police"
            << "";
        // The quotes do not protect a comma: the field ends at it, and the rest is not counted as
        // a loss, so the file still loads fully.
        QTest::newRow("raw comma in a cell splits it")
            << rs_file(banks(10, {{0, {chan(1, "146.5200", "Fire,Police")}}})) << 0
            << int(O::Loaded) << int(F::None) << "cell 0 1 2"
            << "Fire"
            << "";
        // Sub-model 0 has 20 channels a bank. The one row lost is channel 40 of bank grid 9, which
        // the next case finds at sub-model 2.
        QTest::newRow("40-channel file at 20 channels")
            << golden << 0 << int(O::Partial) << int(F::None) << "cell 0 1 1"
            << "146.5200"
            << "1 channel row(s) beyond channel 20 of a bank";
        QTest::newRow("40-channel file at 40 channels")
            << golden << 2 << int(O::Loaded) << int(F::None) << "cell 9 40 1"
            << "851.0125"
            << "";
        // Numbers start at 0, so grid 9 is the tenth bank and still loads, while banks 10 and 11
        // are the two reported.
        QTest::newRow("12 bank lines: banks 1 to 10 fill the grids")
            << rs_file(banks(12, {{9, {chan(3, "155.0000")}}, {10, {chan(1, "160.0000")}}})) << 0
            << int(O::Partial) << int(F::None) << "cell 9 3 1"
            << "155.0000"
            << "2 bank(s) beyond bank 10";
        // A bank too many loses its channels but its name is still taken over, here into entry 10.
        QTest::newRow("12 bank lines: the eleventh names entry 10")
            << rs_file(banks(12)) << 0 << int(O::Partial) << int(F::None) << "name 10"
            << "File 10"
            << "2 bank(s) beyond bank 10";
        QTest::newRow("12 bank lines: channels of extra banks counted")
            << rs_file(banks(12, {{10, {chan(1, "160.0000")}}})) << 0 << int(O::Partial)
            << int(F::None) << "cell 10 1 1"
            << ""
            << "1 channel row(s) of those banks";
        QTest::newRow("talkgroups on a model without trunking")
            << rs_file(banks(10, {{0, {"[T-BANK],0,File 0,1", "[T-CHAN],1,\"1234\",\"TG\""}}})) << 0
            << int(O::Partial) << int(F::None) << "name 0"
            << "File 0"
            << "1 talkgroup row(s) that do not fit this model";
        // The line has 59 flags where the document holds 60, so it is dropped whole and the sixty
        // "2" flags of a new document stay.
        QTest::newRow("short [SR-MAR] keeps the marine flags")
            << rs_file(banks(10), {"[SR-MAR]," + QString(59, '1')}) << 0 << int(O::Partial)
            << int(F::None) << "marine" << QString(60, '2') << "1 damaged line(s)";
        // Counts are clamped to 0 to 51 without being called a loss: 300 becomes 51 and -5 becomes
        // 0. &H20 is read as hexadecimal, giving 32.
        QTest::newRow("lock-out counts limited to the list size")
            << rs_file(banks(10), {"[LO-FREQS],3,300,-5,51,0,0,0,&H20"}) << 0 << int(O::Loaded)
            << int(F::None) << "counts"
            << "3,51,0,51,0,0,0,32"
            << "";
        // 40000 exceeds the 16-bit maximum of 32767, so it is not clamped like 300 but fails the
        // whole file.
        QTest::newRow("lock-out count beyond 16 bits")
            << rs_file(banks(10), {"[LO-FREQS],40000,0,0,0,0,0,0,0"}) << 0 << int(O::Failed)
            << int(F::NumberTooLarge) << "counts"
            << "0,0,0,0,0,0,0,0"
            << "";
        // There are lists 0 to 7 with entries 0 to 50. List 8 and entry 51 are each one past the
        // end and cost only their own line; 7, 50 is the last valid place.
        QTest::newRow("lock-out entry outside the lists")
            << rs_file(banks(10), {"[LO-FREQ],8, 0,\"1\"", "[LO-FREQ],0, 51,\"2\"",
                                   "[LO-FREQ],7, 50,\"460.0000\""})
            << 0 << int(O::Partial) << int(F::None) << "lockout 7 50"
            << "460.0000"
            << "2 damaged line(s)";
        // The ten bank lines before it are valid, yet entry 0 keeps "Bank 1" instead of "File 0":
        // a failure at the end undoes nothing because nothing was applied.
        QTest::newRow("website index 11 loads nothing")
            << rs_file(banks(10), {"[WEBSITE],11,x,x"}) << 0 << int(O::Failed)
            << int(F::WebsiteIndex) << "name 0"
            << "Bank 1"
            << "";
        QTest::newRow("search limit index 41")
            << rs_file(banks(10), {"[SLIMIT],41,1,2,\"x\""}) << 0 << int(O::Failed)
            << int(F::SearchLimitIndex) << "limit 0 0"
            << ""
            << "";
        // 40 is the highest valid index, one below the failing case above; the quoted text is the
        // third field after the index and lands in column 2.
        QTest::newRow("search limit index 40") << rs_file(banks(10), {"[SLIMIT],40,1,2,\"x\""}) << 0
                                               << int(O::Loaded) << int(F::None) << "limit 40 2"
                                               << "x"
                                               << "";
        QTest::newRow("bank number 101") << rs_file({"[C-BANK],101,x,1"}) << 0 << int(O::Failed)
                                         << int(F::BankNumber) << "name 0"
                                         << "Bank 1"
                                         << "";
        // A negative row fails the file, whereas row 0 in the next case costs only its own line
        // and leaves the heading "Frequency" in place.
        QTest::newRow("negative row") << rs_file(banks(10, {{2, {chan(-1, "146.0000")}}})) << 0
                                      << int(O::Failed) << int(F::NegativeRow) << "cell 0 1 1"
                                      << ""
                                      << "";
        QTest::newRow("row 0 would overwrite the keys")
            << rs_file(banks(10, {{0, {chan(0, "146.0000")}}})) << 0 << int(O::Partial)
            << int(F::None) << "cell 0 0 1"
            << "Frequency"
            << "1 damaged line(s)";
        QTest::newRow("channel before the first bank")
            << rs_file(QStringList{chan(1, "146.0000")} + banks(10)) << 0 << int(O::Failed)
            << int(F::ChannelBeforeBank) << "cell 0 1 1"
            << ""
            << "";
        QTest::newRow("more than 101 bank lines")
            << rs_file(banks(102)) << 0 << int(O::Failed) << int(F::TooManyBanks) << "name 0"
            << "Bank 1"
            << "";
        // The cut falls 20 bytes into the line of channel 5. Lines before it still load, and the
        // message names the missing end.
        QTest::newRow("file cut in a line") << golden.left(golden.indexOf("[C-CHAN],5,") + 20) << 2
                                            << int(O::Partial) << int(F::None) << "cell 0 2 1"
                                            << "121.5000"
                                            << "the end of the file, which is missing";
        // Dropping only the final CR LF is no loss: the last line is complete without it.
        QTest::newRow("no line end after the last line")
            << golden.left(golden.size() - 2) << 2 << int(O::Loaded) << int(F::None) << "cell 0 5 1"
            << "462.5625"
            << "";
        // This cut leaves whole lines only, so the missing end has to be noticed from what the
        // file lacks, not from a broken line.
        QTest::newRow("file cut after a line") << golden.left(golden.indexOf("[C-BANK],4")) << 2
                                               << int(O::Partial) << int(F::None) << "cell 0 5 1"
                                               << "462.5625"
                                               << "the end of the file, which is missing";
        QTest::newRow("empty file")
            << QByteArray() << 0 << int(O::Failed) << int(F::EmptyFile) << "name 0"
            << "Bank 1"
            << "";
    }

    void cases() {
        QFETCH(QByteArray, file);
        QFETCH(int, subModel);
        QFETCH(int, outcome);
        QFETCH(int, fault);
        QFETCH(QString, what);
        QFETCH(QString, value);
        QFETCH(QString, loss);
        ModelStart start{qint16(subModel)};
        FakeServices fakes;
        Document doc;
        new_document(doc);
        // The flag starts at 1, so a full load can be seen to clear it and a failed one to leave
        // it.
        state().data_modified = 1;

        const RsfRead read = open_rsf_bytes(doc, file);
        QCOMPARE(int(read.outcome), outcome);
        QCOMPARE(int(read.fault), fault);
        QCOMPARE(probe(doc, what), value);
        // Each Partial row names a loss, which is looked up here in the list and again below in
        // the message shown.
        if (!loss.isEmpty())
            QVERIFY2(read.losses.contains(loss), qPrintable(read.losses.join('|')));
        switch (read.outcome) {
        case RsfRead::Outcome::Loaded:
            QVERIFY(fakes.prompter->shown.isEmpty());
            QCOMPARE(state().data_modified, qint16(0));
            break;
        case RsfRead::Outcome::Partial:
            QCOMPARE(fakes.prompter->shown.size(), 1);
            QVERIFY(fakes.prompter->shown[0].text.contains(loss));
            break;
        case RsfRead::Outcome::Failed:
            QCOMPARE(fakes.prompter->shown.size(), 1);
            // The message quotes the faulty line and the number of the fault, so renumbering
            // RsfFault changes what the user sees.
            QCOMPARE(fakes.prompter->shown[0].text,
                     "File format error. Are you using the latest version? Data: " +
                         read.fault_line + " Error: " + QString::number(fault));
            QCOMPARE(state().data_modified, qint16(1));
            QCOMPARE(fakes.beeper->count, 0);
            break;
        }
    }

    // A file that cannot be read is reported in printable text only: a file that does not
    // start as a data file is said to be none, a damaged line of a data file is shown without
    // its control bytes. Nothing of the document is lost.
    void unreadableFileMessage_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        using F = RsfFault;
        // This text is for files not recognised as data files and carries no number; the other one
        // quotes the line and the RsfFault value.
        const QString not_data = "File format error, this is not an RS data file.";
        const QString format = "File format error. Are you using the latest version? Data: %1 "
                               "Error: %2";
        QTest::newRow("random bytes") << random_bytes(4096) << int(F::NotRsFile) << not_data;
        // The length is given because the NUL at index 5 would otherwise end the array after five
        // bytes.
        QTest::newRow("a zip file")
            << QByteArray("PK\x03\x04\x14\x00\x08\x00garbage\r\nmore, text\r\n", 27)
            << int(F::NotRsFile) << not_data;
        QTest::newRow("text file") << QByteArray("Dear reader,\r\nthe channels follow.\r\n")
                                   << int(F::NotRsFile) << not_data;
        // A tagged line further down does not make it a data file when the first line is neither
        // header nor tag.
        QTest::newRow("text file with a tagged line")
            << QByteArray("Notes\r\n[C-CHAN],1,\"146.5200\"\r\n") << int(F::NotRsFile) << not_data;
        QTest::newRow("empty file") << QByteArray() << int(F::EmptyFile) << format.arg("").arg(1);
        // Control bytes, the five codes the code page leaves unused and a NUL.
        static const char damaged[] =
            "[WEBSITE],11,Caf\xe9\x01\x1b\x7f\x81\x8d\x8f\x90\x9d\x00x\r\ty";
        QTest::newRow("damaged line")
            << rs_file(banks(10), {QString::fromLatin1(damaged, sizeof damaged - 1)})
            << int(F::WebsiteIndex) << format.arg("[WEBSITE],11,Caf\u00e9xy").arg(7);
        // Without its header the file starts with "[MDL],x2a" and still counts as a data file, so
        // its damaged line is quoted.
        QTest::newRow("damaged line of a file without its header")
            << rs_file(banks(10), {"[WEBSITE],11,\x02x"})
                   .mid(int(strlen("RS file V1.01 - test\r\n")))
            << int(F::WebsiteIndex) << format.arg("[WEBSITE],11,x").arg(7);
        // The three mark bytes before the header must not hide it from the check.
        QTest::newRow("header after a byte-order mark")
            << "\xef\xbb\xbf" + rs_file(banks(10), {"[WEBSITE],11,x"}) << int(F::WebsiteIndex)
            << format.arg("[WEBSITE],11,x").arg(7);
        // Same fault as the files above, number 2, but the header is present, so the message
        // quotes it, without its \x01.
        QTest::newRow("data file of the header alone")
            << QByteArray("RS file V1.01 - \x01test\r\n") << int(F::NotRsFile)
            << format.arg("RS file V1.01 - test").arg(2);
    }
    void unreadableFileMessage() {
        QFETCH(QByteArray, file);
        QFETCH(int, fault);
        QFETCH(QString, message);
        ModelStart start;
        FakeServices fakes;
        Document doc;
        fill_small_document(doc);
        // The written form serves as a snapshot, so the comparison after the failed read covers
        // whatever the writer saves.
        const QString before = rsf_text(doc);
        state().data_modified = 1;

        const RsfRead read = open_rsf_bytes(doc, file);
        QCOMPARE(read.outcome, RsfRead::Outcome::Failed);
        QCOMPARE(int(read.fault), fault);
        QCOMPARE(fakes.prompter->texts(), QStringList{message});
        for (const QChar c : fakes.prompter->texts().value(0))
            QVERIFY2(shows_as_text(c), qPrintable(QString::number(c.unicode(), 16)));
        QCOMPARE(rsf_text(doc), before);
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(fakes.beeper->count, 0);
    }

    // Models 101 and 1030 rename a bandwidth or tone kind in a channel line; others keep it.
    void channelLineRenames_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("loaded");
        // Only the bandwidth changes on 101, 2.4 to 2.6. On 1030 both occurrences of DCS become
        // DTCS, and the semicolon is read back as a comma.
        QTest::newRow("101") << 101 << "DCS 2.4 kHz"
                             << "DCS 2.6 kHz";
        QTest::newRow("1030") << 1030 << "DCS 2.4 kHz; DCS"
                              << "DTCS 2.4 kHz, DTCS";
        QTest::newRow("100") << 100 << "DCS 2.4 kHz"
                             << "DCS 2.4 kHz";
    }
    void channelLineRenames() {
        QFETCH(int, model);
        QFETCH(QString, cell);
        QFETCH(QString, loaded);
        ModelStart start;
        FakeServices fakes;
        Document doc;
        new_document(doc);
        // Only the model number is changed, after the grids are made, so they keep the shape of
        // the starting model.
        state().modelnumber = qint16(model);
        const QByteArray file = rs_file(banks(10, {{0, {chan(1, "146.5200", cell)}}}));
        QCOMPARE(open_rsf_bytes(doc, file).outcome, RsfRead::Outcome::Loaded);
        QCOMPARE(doc.convgrid(0)->text(1, 2), loaded);
    }

    // Once a bank has as many talkgroup lines as its grid has rows, further lines are
    // dropped, whatever their row number.
    void talkgroupLinesPastTheGrid() {
        ModelStart start;
        FakeServices fakes;
        use_trunk_model();
        Document doc;
        new_document(doc);
        // rows includes the heading row, so the loop sends rows - 1 lines and fills the grid
        // exactly.
        const int rows = doc.topengrid.rows();
        QStringList lines{"[C-BANK],0,A,1", "[T-BANK],0,A,1"};
        for (int r = 1; r < rows; ++r)
            lines << QString("[T-CHAN],%1,\"%1\"").arg(r);
        // Both come when the bank is full. The -1 must not fail the file, and neither line may
        // overwrite a row, which the last row's own number confirms.
        lines << "[T-CHAN],-1,\"9999\""
              << "[T-CHAN],500,\"9998\"";
        // Bank 0 is already in lines with its talkgroups, so mid(1) leaves out its plain line and
        // the total stays at ten.
        const RsfRead read = open_rsf_bytes(doc, rs_file(lines + banks(10).mid(1)));
        QCOMPARE(read.outcome, RsfRead::Outcome::Partial);
        QVERIFY(read.losses.contains("2 talkgroup row(s) that do not fit this model"));
        QCOMPARE(doc.trunkgrid(0)->text(rows - 1, 1), QString::number(rows - 1));
    }

    // A missing file gives the format error with the number 0.
    void missingFile() {
        ModelStart start;
        FakeServices fakes;
        Document doc;
        new_document(doc);
        const RsfRead read = open_file(doc, "/nonexistent/folder/none.rsf");
        QCOMPARE(read.outcome, RsfRead::Outcome::Failed);
        QCOMPARE(read.fault, RsfFault::CannotRead);
        // value(0) gives a default entry if no message was shown, so the check fails instead of
        // indexing an empty list.
        QVERIFY(fakes.prompter->shown.value(0).text.endsWith(" Error: 0"));
    }

    // A file far larger than any data file is refused before it is read, with a message
    // that says so; the document and its modified flag stay as they were.
    void tooLargeFile() {
        ModelStart start;
        FakeServices fakes;
        Document doc;
        fill_small_document(doc);
        state().data_modified = 1;
        const QString path = start.dir.filePath("huge.rsf");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused.
        QVERIFY(f.resize(kMaxReadBytes + 1)); // sparse: takes no room
        f.close();
        const RsfRead read = open_file(doc, path);
        QCOMPARE(read.outcome, RsfRead::Outcome::Failed);
        QCOMPARE(read.fault, RsfFault::TooLarge);
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(doc.convgrid(0)->text(1, 1), QString("146.5200"));
        QCOMPARE(fakes.prompter->texts().size(), 1);
        QVERIFY(fakes.prompter->texts()[0].startsWith("This file is too large to be read"));
        QVERIFY(fakes.prompter->texts()[0].contains("huge.rsf"));
    }

    // A bank without channel lines keeps its grid; the last bank of the file is always loaded.
    void bankWithoutChannels() {
        ModelStart start;
        FakeServices fakes;
        Document doc;
        new_document(doc);
        // Both grids need old content beforehand, since only that tells a kept grid from a cleared
        // one; bank 9 is the last in the file and ends up empty.
        set_row(doc.convgrid(3), 1, {"146.0000"});
        set_row(doc.convgrid(9), 1, {"147.0000"});
        QCOMPARE(open_rsf_bytes(doc, rs_file(banks(10))).outcome, RsfRead::Outcome::Loaded);
        QCOMPARE(doc.convgrid(3)->text(1, 1), QString("146.0000"));
        QCOMPARE(doc.convgrid(9)->text(1, 1), QString());
    }
};

QTEST_GUILESS_MAIN(TestRsfReader)
#include "tst_rsf_reader.moc"
