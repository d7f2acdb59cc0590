/*
 * Sends small byte strings through load_file and compares the grid, the LoadResult and the
 * messages caught by the fake prompter with what is expected; the line filters and the column
 * detection are also called directly. A slot ending in _data fills a table, and Qt Test then runs
 * the slot of the same name once for each row. The load tests build a new MapperFixture in each
 * run, so cells and messages do not carry over. The random inputs come from generators with fixed
 * seeds, so a failing row fails again in the next run.
 */
#include "mapper_fixture.h"
#include "tools/csvmapper/column_detect.h"
#include "tools/csvmapper/file_load.h"
#include "tools/csvmapper/file_reader.h"
#include "tools/csvmapper/line_filters.h"

#include <QRandomGenerator>
#include <QTest>

using namespace qurel::tools;

namespace {

// "comma", "dash", "freq", "string:Fire", "digits:2" (2 to 4 digits), "/16": filters on.
LineFilterOptions options_of(const QString& switches) {
    // A word that matches no branch is passed over without complaint, so a misspelt switch in a
    // test row just leaves its filter off. The split is at blanks, so the text after "string:"
    // cannot contain one.
    LineFilterOptions o;
    for (const QString& word : switches.split(u' ', Qt::SkipEmptyParts)) {
        if (word == "comma")
            o.comma = true;
        else if (word == "dash")
            o.dash = true;
        else if (word == "freq")
            o.frequency = true;
        else if (word == "/16")
            o.div16 = true;
        else if (word.startsWith("string:")) {
            // The flag is set even when nothing follows the colon; the row "string, empty is off"
            // needs that to show that the flag with an empty text does not filter.
            o.string = true;
            o.text = word.mid(7);
        } else if (word.startsWith("digits:")) {
            o.digits = true;
            // The choice counts from zero: "digits:2" gives 0 and "digits:4" gives 2.
            o.digit_choice = word.mid(7).toInt() - 2;
        }
    }
    return o;
}

// The first field is the line's own number, counted from 1, so a test can tell from a cell which
// line landed in a row.
QByteArray numbered_lines(int n) {
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += QByteArray::number(i) + ",146.5\r\n";
    return out;
}

// Bytes of a fixed random sequence; with nul false, every NUL byte becomes "x".
QByteArray random_bytes(int size, bool nul) {
    // The size has to be a multiple of 4. The generator fills whole 32-bit words, so up to three
    // bytes at the end would otherwise keep their starting value.
    QByteArray out(size, '\0');
    QRandomGenerator generator(48);
    generator.fillRange(reinterpret_cast<quint32*>(out.data()), size / 4);
    if (!nul) out.replace('\0', 'x');
    return out;
}

// The text's UTF-16 units after their byte-order mark, little- or big-endian.
QByteArray utf16(const QString& text, bool big_endian) {
    QByteArray out = big_endian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // The loop goes over UTF-16 units, not characters. A surrogate pair is written as two units,
    // and a lone surrogate is written as it stands, which the refusal rows rely on.
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        // For "a" (U+0061) little-endian order gives 61 00 and big-endian order 00 61.
        out.append(big_endian ? high : low).append(big_endian ? low : high);
    }
    return out;
}

// n lines of Windows-1252 text with accented letters and quotes, and the rows they give.
QByteArray accented_lines(int n) {
    // The bytes 93, 94 and 80 are curly quotes and the euro sign in Windows-1252 but control codes
    // in Latin-1, so these lines also tell the two encodings apart. Any change here must be
    // repeated in accented_rows.
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += QByteArray::number(i) + ",Caf\xE9 \x93\xC9t\xE9\x94 \x80 \xFC,146.5\r\n";
    return out;
}
QStringList accented_rows(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i) + QStringLiteral("|Caf\u00e9 \u201c\u00c9t\u00e9\u201d \u20ac "
                                                   "\u00fc|146.5");
    return out;
}

} // namespace

class TestFileOpen : public QObject {
    Q_OBJECT
private slots:
    // An expected row is written as its cells from column 1 on, joined with bars. Column 0 holds
    // the row number and is checked separately.
    void reader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("CR LF") << QByteArray("a,1\r\nb,2\r\n") << QStringList{"a|1", "b|2"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("no final line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        // Lines without characters give no row, so these four lines fill just two rows and the
        // rows stay without gaps.
        QTest::newRow("leading line end, empty line")
            << QByteArray("\r\na\r\n\r\nb") << QStringList{"a", "b"};
        // A line of TABs gives no row, yet the line of blanks further down is kept. The test for
        // an empty line therefore has to tell TABs from blanks, although a TAB inside text ends up
        // as a blank.
        QTest::newRow("line of TABs") << QByteArray("a\r\n\t\t\r\nb") << QStringList{"a", "b"};
        QTest::newRow("TAB reads as blank") << QByteArray("x\ty,1") << QStringList{"x y|1"};
        QTest::newRow("line of blanks kept") << QByteArray("  \r\nb") << QStringList{"  ", "b"};
        // E9 followed by a comma is not valid UTF-8, so the bytes have to be read as Windows-1252.
        // The next row holds the same word in valid UTF-8 and must give the same cell.
        QTest::newRow("Windows-1252") << QByteArray("Caf\xE9,1") << QStringList{"Café|1"};
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9,1") << QStringList{"Café|1"};
        // The three mark bytes must not end up in the first cell.
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFx,1") << QStringList{"x|1"};
        QTest::newRow("quoted comma")
            << QByteArray("\"Police, North\",155.1") << QStringList{"Police, North|155.1"};
        QTest::newRow("doubled quote")
            << QByteArray("\"say \"\"hi\"\"\",2") << QStringList{"say \"hi\"|2"};
        // A quote that does not open the field is an ordinary character and stays in the cell.
        QTest::newRow("stray quote") << QByteArray("5\" dish,3") << QStringList{"5\" dish|3"};
        // A single control character is dropped and the file is still taken;
        // noChannelListIsRefused has the case with too many of them.
        QTest::newRow("control character") << QByteArray("a\x01,b") << QStringList{"a|b"};
        QTest::newRow("signs stay") << QByteArray("1,-0.600,+5") << QStringList{"1|-0.600|+5"};
        // Mode words are recognised in either case and rewritten to one spelling: "am" becomes
        // "AM" and "OFF" becomes "Off".
        QTest::newRow("modes, small") << QByteArray("12,am,Off") << QStringList{"12|AM|Off"};
        QTest::newRow("modes, capitals")
            << QByteArray("12,AM,OFF,fm") << QStringList{"12|AM|Off|FM"};
        // A word is rewritten only when it is the whole field: "ONE" and "OFFICE" stay, although
        // they begin like "ON" and "OFF".
        QTest::newRow("whole fields only")
            << QByteArray("1,ONE,OFFICE,ON,wfm") << QStringList{"1|ONE|OFFICE|On|WFM"};
        QTest::newRow("first field stays") << QByteArray("fm,x") << QStringList{"fm|x"};
        // This is exactly the limit; the row "long line" of the refusal test has one character
        // more.
        QTest::newRow("longest line")
            << QByteArray(kMaxLineChars, 'x') << QStringList{QString(kMaxLineChars, u'x')};
        // The length is given because the data holds NUL bytes, at which QByteArray would
        // otherwise stop. The literal is split so that the "a" is not read as part of the hex
        // escape before it, nor the "1" as part of the octal one.
        QTest::newRow("UTF-16 with mark") << QByteArray("\xFF\xFE"
                                                        "a\0,\0"
                                                        "1\0\r\0\n\0"
                                                        "b\0",
                                                        14)
                                          << QStringList{"a|1", "b"};
        // The whole file is looked at: accented letters all through a long file are text.
        QTest::newRow("Windows-1252 past the first 4 KB")
            << accented_lines(200) << accented_rows(200);
        // U+1F600 lies outside the 16-bit range and becomes the two units D83D DE00, which have to
        // stay together in the cell in both byte orders.
        const QString pair = QStringLiteral("a\U0001F600,1");
        const QStringList pair_row{QStringLiteral("a\U0001F600|1")};
        QTest::newRow("UTF-16LE surrogate pair") << utf16(pair, false) << pair_row;
        QTest::newRow("UTF-16BE surrogate pair") << utf16(pair, true) << pair_row;
    }
    void reader() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        MapperFixture f;
        const LoadResult r = load_file(f.mapper, f.write("in.csv", bytes));
        QVERIFY(r.loaded);
        QCOMPARE(r.taken, rows.size());
        const Grid& g = f.mapper.trunkgrid;
        QCOMPARE(rows_text(g, 1, int(rows.size())), rows);
        // The grid is sized to the rows taken plus ten, counting heading row 0: two rows in the
        // file give 12 grid rows.
        QCOMPARE(g.rows(), int(rows.size()) + 10);
        QCOMPARE(g.text(1, 0), QString("1"));
        QVERIFY(f.fakes.prompter->shown.isEmpty());
    }

    void wideLineGrowsGridAndCapsColumns() {
        MapperFixture f;
        // One "x" and 300 commas make 301 fields, well past the limit.
        QByteArray wide = "x" + QByteArray(300, ',') + "\r\n";
        load_file(f.mapper, f.write("a.csv", QByteArray("0,1,2,3,4,5,6,7,8,9,10,11,12\r\n")));
        // 13 fields need 14 columns because column 0 belongs to the row numbers; the last field,
        // "12", is therefore in column 13.
        QCOMPARE(f.mapper.trunkgrid.cols(), 14);
        QCOMPARE(f.mapper.trunkgrid.text(1, 13), QString("12"));

        const LoadResult r = load_file(f.mapper, f.write("b.csv", wide + wide + "a,b\r\n"));
        QCOMPARE(f.mapper.trunkgrid.cols(), kMaxMapperColumns + 1);
        // The count is of lines that lost fields, not of the fields lost; the short third line
        // does not add to it.
        QCOMPARE(r.cut, 2);
        QVERIFY(r.status.contains("2 lines had more than 255 fields"));
    }

    void lineCap_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("message");
        QTest::newRow("14501") << 14501 << false;
        QTest::newRow("14502") << 14502 << true;
    }
    // Both files fill the grid up to the same row, and the longer one also brings the message.
    // Since each line starts with its own number, the cell in the last row shows that no line was
    // skipped on the way.
    void lineCap() {
        QFETCH(int, lines);
        QFETCH(bool, message);
        MapperFixture f;
        const LoadResult r = load_file(f.mapper, f.write("big.csv", numbered_lines(lines)));
        QCOMPARE(r.taken, kMaxFileLines);
        QCOMPARE(f.mapper.trunkgrid.text(kMaxFileLines, 1), QString::number(kMaxFileLines));
        QCOMPARE(f.fakes.prompter->texts(),
                 message ? QStringList{kTooManyLinesMessage} : QStringList{});
    }

    void badFilesChangeNothing() {
        MapperFixture f;
        f.mapper.trunkgrid.set_text(1, 1, "kept");
        const QString huge = f.dir.filePath("huge.csv");
        QFile big(huge);
        // Resizing makes a file one byte over the limit without writing 64 MB of data from the
        // test.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(kMaxFileBytes + 1));
        big.close();
        QVERIFY(!load_file(f.mapper, huge).loaded);
        QVERIFY(!load_file(f.mapper, f.dir.filePath("missing.csv")).loaded);
        // The order of the two loads above matters, because the messages are then checked by
        // position.
        QCOMPARE(f.fakes.prompter->shown.size(), 2);
        QVERIFY(f.fakes.prompter->shown[0].text.contains("larger than 64 MB"));
        QVERIFY(f.fakes.prompter->shown[1].text.contains("could not be read"));
        QCOMPARE(f.mapper.trunkgrid.text(1, 1), QString("kept"));

        // A cancelled dialog changes nothing either.
        QVERIFY(!mnu_open(f.mapper).loaded);
        // value(0) gives a default request when none was recorded, so a dialog that was never
        // asked for shows up as a failed comparison and not as an access outside the list.
        QCOMPARE(f.fakes.files->requests.value(0).filter, kOpenFilter);
        QCOMPARE(f.mapper.trunkgrid.text(1, 1), QString("kept"));
    }

    // A file that is no channel list is refused with a message that says why; the grid
    // stays as it was.
    void noChannelListIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString too_long = QStringLiteral("Line %1 of in.csv has more than 4096 characters");
        QTest::newRow("long line")
            << "a,1\r\n\r\nb,2\r" + QByteArray(kMaxLineChars + 1, 'x') << too_long.arg(4);
        QTest::newRow("no line ends") << QByteArray(1 << 20, ',') << too_long.arg(1);
        QByteArray random(1 << 16, '\0');
        QRandomGenerator generator(39);
        generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
        const QString binary = QStringLiteral("The file in.csv is not a text file.");
        QTest::newRow("random bytes") << random << binary;
        // The explicit length keeps the bytes after the NULs, which a plain literal would lose.
        QTest::newRow("NUL bytes") << QByteArray("a,1\r\nb\0\0c,2\r\n", 12) << binary;
        QTest::newRow("control characters")
            << QByteArray("\x01\x02\x1B,a\r\n").repeated(100) << binary;
        // The whole file is looked at, not only its start.
        const QByteArray head = numbered_lines(400); // past the first 4 KB
        QVERIFY(head.size() > 4096);
        QTest::newRow("binary after a text head") << head + random_bytes(2048, true) << binary;
        // With the NUL bytes replaced, the file has to be recognised by its other bytes.
        QTest::newRow("binary without NUL after a text head")
            << head + random_bytes(2048, false) << binary;
        QTest::newRow("binary at the very end")
            << head + "a,1\r\n" + random_bytes(256, false) << binary;
        // Both the start and the end of this file are good text, so looking at the two ends would
        // not be enough.
        QTest::newRow("binary between text") << head + random_bytes(512, false) + head << binary;
        // A surrogate without its other half is no text.
        const char16_t high = 0xD83D, low = 0xDE00;
        for (const bool big_endian : {false, true}) {
            const char* order = big_endian ? "UTF-16BE" : "UTF-16LE";
            QTest::addRow("%s lone high surrogate", order)
                << utf16(QString("a,") + QChar(high) + "b\r\nc,1", big_endian) << binary;
            QTest::addRow("%s lone low surrogate", order)
                << utf16(QString("a,") + QChar(low) + "b\r\nc,1", big_endian) << binary;
            // Here no unit follows the high surrogate, so the search for its other half has to
            // cope with the end of the data.
            QTest::addRow("%s high surrogate at the end", order)
                << utf16(QString("a,1\r\n") + QChar(high), big_endian) << binary;
        }
    }
    void noChannelListIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        MapperFixture f;
        // The cell is filled before the load, so that a grid cleared ahead of the refusal would be
        // noticed.
        f.mapper.trunkgrid.set_text(1, 1, "kept");
        QVERIFY(!load_file(f.mapper, f.write("in.csv", bytes)).loaded);
        QCOMPARE(f.fakes.prompter->texts().size(), 1);
        // The expected text needs to match only the start of the message, and a failure prints the
        // whole of it.
        QVERIFY2(f.fakes.prompter->texts()[0].startsWith(message),
                 qPrintable(f.fakes.prompter->texts()[0]));
        QCOMPARE(f.mapper.trunkgrid.text(1, 1), QString("kept"));
    }

    void lineFilters_data() {
        QTest::addColumn<QString>("filters");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("taken");
        QTest::newRow("comma, has") << "comma"
                                    << "a,b" << true;
        QTest::newRow("comma, none") << "comma"
                                     << "ab" << false;
        QTest::newRow("dash, has") << "dash"
                                   << "a-b" << true;
        QTest::newRow("dash, none") << "dash"
                                    << "ab" << false;
        QTest::newRow("string, exact") << "string:Fire"
                                       << "Fire dept" << true;
        QTest::newRow("string, other case") << "string:Fire"
                                            << "FIRE dept" << false;
        // An empty search text counts as no filter, so the line passes.
        QTest::newRow("string, empty is off") << "string:"
                                              << "anything" << true;
        QTest::newRow("2 digits") << "digits:2"
                                  << "ch 33" << true;
        QTest::newRow("2 digits, none") << "digits:2"
                                        << "ch 3" << false;
        QTest::newRow("2 digits /16, 32") << "digits:2 /16"
                                          << "ch 32" << true;
        // With two digits 00 is refused, although it is divisible by 16. The longer forms differ:
        // 000 and 0000 are taken further down.
        QTest::newRow("2 digits /16, 00") << "digits:2 /16"
                                          << "ch 00" << false;
        QTest::newRow("2 digits /16, 33") << "digits:2 /16"
                                          << "ch 33" << false;
        QTest::newRow("3 digits /16, 000") << "digits:3 /16"
                                           << "x 000" << true;
        QTest::newRow("3 digits /16, 100") << "digits:3 /16"
                                           << "x 100" << false;
        QTest::newRow("3 digits /16, 160") << "digits:3 /16"
                                           << "x 160" << true;
        // 100 is no multiple of 16, but the digits from the second place on are 000, which passes.
        // Any three neighbouring digits of a longer run can therefore match.
        QTest::newRow("3 digits /16, 1000") << "digits:3 /16"
                                            << "1000" << true;
        // The point splits the number into runs of three digits and one digit, and neither reaches
        // four.
        QTest::newRow("4 digits, point breaks") << "digits:4"
                                                << "145.5" << false;
        QTest::newRow("4 digits") << "digits:4"
                                  << "1455" << true;
        QTest::newRow("4 digits /16, 0000") << "digits:4 /16"
                                            << "0000" << true;
        QTest::newRow("/16 alone is no filter") << "/16"
                                                << "abc" << true;
        // The limits themselves are out: 25.0 and 1300.0 are refused, 25.5 and 1299.9 are taken.
        QTest::newRow("freq 25.0") << "freq"
                                   << "1,25.0" << false;
        QTest::newRow("freq 25.5") << "freq"
                                   << "1,25.5" << true;
        QTest::newRow("freq 1299.9") << "freq"
                                     << "1,1299.9" << true;
        QTest::newRow("freq 1300.0") << "freq"
                                     << "1,1300.0" << false;
        // The value is within the limits but has no decimal point, so it does not count as a
        // frequency.
        QTest::newRow("freq 146") << "freq"
                                  << "1,146" << false;
        QTest::newRow("freq with letters") << "freq"
                                           << "1,MHz 145.5" << true;
        QTest::newRow("freq in first field") << "freq"
                                             << "145.500,FM,Police" << true;
        // A line has to pass each filter that is on; this one has no comma, so it is refused
        // whatever the frequency filter says.
        QTest::newRow("two filters") << "comma freq"
                                     << "145.500 FM" << false;
    }
    void lineFilters() {
        QFETCH(QString, filters);
        QFETCH(QString, line);
        QFETCH(bool, taken);
        QCOMPARE(passes_line_filters(line, options_of(filters)), taken);
    }

    // Letter case counts, and a word can be found inside a longer one: "NAME" holds "AM" and
    // becomes Mode, while "Name" gets no kind.
    void detection_data() {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        QTest::newRow("Frequency") << "Frequency" << 1 << int(ColumnKind::Frequency);
        QTest::newRow("FREQUENCY") << "FREQUENCY" << 1 << int(ColumnKind::Frequency);
        QTest::newRow("Freq") << "Freq" << 1 << kNoKind;
        QTest::newRow("frequency") << "frequency" << 1 << kNoKind;
        QTest::newRow("(MHz)") << "Output (MHz)" << 1 << int(ColumnKind::Frequency);
        QTest::newRow("TGID") << "TGID" << 1 << int(ColumnKind::TrunkId);
        QTest::newRow("VIDEO") << "VIDEO" << 1 << int(ColumnKind::TrunkId);
        QTest::newRow("NAME") << "NAME" << 1 << int(ColumnKind::Mode);
        QTest::newRow("Name") << "Name" << 1 << kNoKind;
        QTest::newRow("TSQL") << "TSQL" << 1 << int(ColumnKind::Subtone);
        QTest::newRow("PL Tone") << "PL Tone" << 1 << int(ColumnKind::Subtone);
        QTest::newRow("CTCSS") << "CTCSS" << 1 << kNoKind;
        QTest::newRow("DCS") << "DCS" << 1 << kNoKind;
        QTest::newRow("ALERTS") << "ALERTS" << 1 << int(ColumnKind::Step);
        QTest::newRow("Mode AM") << "Mode AM" << 1 << int(ColumnKind::Mode);
        QTest::newRow("SKIP") << "SKIP" << 1 << int(ColumnKind::LockOut);
        QTest::newRow("ATT") << "ATT" << 1 << int(ColumnKind::AttenuatorOnOff);
        // Row 20 is still looked at and row 21 no longer is, so a mode that first appears further
        // down does not label its column.
        QTest::newRow("NFM in row 20") << "NFM" << 20 << int(ColumnKind::Mode);
        QTest::newRow("FM in row 21") << "FM" << 21 << kNoKind;
    }
    void detection() {
        QFETCH(QString, cell);
        QFETCH(int, row);
        QFETCH(int, kind);
        CsvMapper m;
        m.trunkgrid.set_text(row, 3, cell);
        auto_filter(m);
        QCOMPARE(kind_of(m, 3), kind);
        // A column without a kind keeps its number as heading, and a detected one gets the caption
        // of its kind.
        QCOMPARE(m.trunkgrid.text(0, 3), kind == kNoKind ? QString("3") : kind_caption(kind));
        QCOMPARE(kind_of(m, 1), kNoKind);
    }

    void shortFileStillLabelsLaterColumns() {
        MapperFixture f;
        // The new file has nothing in column 5, so the load has to clear this kind; otherwise the
        // column would keep a label that belongs to other data.
        set_kind(f.mapper, 5, int(ColumnKind::Dcs)); // from an earlier file
        load_file(f.mapper, f.write("three.csv", "1,146.5200,FM,PL 88.5\r\n"
                                                 "2,155.1000,NFM,\r\n"
                                                 "3,460.0000,FM,\r\n"));
        const Grid& g = f.mapper.trunkgrid;
        // Three lines plus ten give 13 rows, fewer than the 20 that detection looks at, so it must
        // stop at the end of the grid and still reach the later columns.
        QCOMPARE(g.rows(), 13);
        QCOMPARE(kind_of(f.mapper, 1), kNoKind);
        QCOMPARE(kind_of(f.mapper, 3), int(ColumnKind::Mode));
        // Only the first line has text in column 4; one matching cell is enough for the label.
        QCOMPARE(kind_of(f.mapper, 4), int(ColumnKind::Subtone));
        QCOMPARE(kind_of(f.mapper, 5), kNoKind);
        QCOMPARE(g.text(0, 3), QString("Mode"));
        QCOMPARE(g.text(0, 4), QString("Subtone"));
        QCOMPARE(g.text(0, 1), QString());
    }
};

// The class is defined in a .cpp file, so the moc output has to be included below it, or its
// meta-object code would be missing when linking.
QTEST_MAIN(TestFileOpen)
#include "tst_file_open.moc"
