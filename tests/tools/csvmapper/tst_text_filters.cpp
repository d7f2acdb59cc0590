/*
 * Checks the text filters on lists of lines and single strings, without a file or a mapper. The
 * numbered rules change the list they are given, either by dropping lines or by rewriting them, so
 * the test compares the list itself after the call. The clipboard test needs the fake services in
 * place before it copies.
 */
#include "support/fakes.h"
#include "grid/grid.h"
#include "tools/csvmapper/text_filters.h"

#include <QTest>
#include <functional>

using namespace qurel::grid;
using namespace qurel::tools;

using LineFilter = std::function<void(QStringList&)>;
// Qt Test stores table cells as meta-types, so a column of functions needs this declaration, and
// it has to stand before the first addColumn that uses the type.
Q_DECLARE_METATYPE(LineFilter)

class TestTextFilters : public QObject {
    Q_OBJECT
private slots:
    void filters_data() {
        QTest::addColumn<LineFilter>("filter");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("kept");
        auto add = [](const char* name, LineFilter f, QStringList in, QStringList out) {
            QTest::newRow(name) << f << in << out;
        };
        // Lines that contain the text are dropped, and "FIRE b" stays because letter case counts.
        add("1: containing", [](QStringList& l) { filter_rule1(l, "Fire"); },
            {"Fire a", "FIRE b", ""}, {"FIRE b", ""});
        // An empty text is found in any line with characters, so those all go; the empty line is
        // kept even so.
        add("1: empty text", [](QStringList& l) { filter_rule1(l, ""); }, {"a", "", "b"}, {""});
        add("2: to blank", [](QStringList& l) { filter_rule2(l, "x"); }, {"axbx", "c"},
            {"a b ", "c"});
        add("3: replace", [](QStringList& l) { filter_rule3(l, "a", "bb"); }, {"aXa", ""},
            {"bbXbb", ""});
        add("3: empty search", [](QStringList& l) { filter_rule3(l, "", "z"); }, {"ab"}, {"ab"});
        add("4: not containing", [](QStringList& l) { filter_rule4(l, "K"); }, {"K1", "k2", ""},
            {"K1", ""});
        // The two digits have to be neighbours: "1.2" has two but the point parts them.
        add("5", [](QStringList& l) { filter_rule5(l, false); }, {"a12", "a1", "1.2"}, {"a12"});
        // 32 is 2 times 16. 00 is refused here, while 000 and 00000 pass in the longer rules
        // below.
        add("5 /16", [](QStringList& l) { filter_rule5(l, true); }, {"ch 32", "ch 00", "ch 33"},
            {"ch 32"});
        add("6 /16", [](QStringList& l) { filter_rule6(l, true); }, {"x 000", "x 100", "x 160"},
            {"x 000", "x 160"});
        add("7", [](QStringList& l) { filter_rule7(l, false); }, {"145.5", "1455"}, {"1455"});
        // Runs of digits are not added up: 4 and 2 digits in one line do not make 5.
        add("8", [](QStringList& l) { filter_rule8(l, false); }, {"12345", "1234 and 56"},
            {"12345"});
        // 10000 is 625 times 16, while 12345 leaves a remainder of 9.
        add("8 /16", [](QStringList& l) { filter_rule8(l, true); }, {"10000", "00000", "12345"},
            {"10000", "00000"});
        add("10", [](QStringList& l) { filter_rule10(l); }, {"abc", "a1", ""}, {"a1", ""});
        add("11", [](QStringList& l) { filter_rule11(l); }, {"aB é"}, {"AB É"});
        add("12", [](QStringList& l) { filter_rule12(l); }, {"aB É"}, {"ab é"});
    }
    void filters() {
        QFETCH(LineFilter, filter);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, kept);
        filter(lines);
        QCOMPARE(lines, kept);
    }

    // Text from "<" to the next ">" is dropped with both signs. A ">" on its own disappears too,
    // and a "<" that is never closed takes the rest of the text with it.
    void htmlFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("tags") << "a<b>c</b>d"
                              << "acd";
        QTest::newRow("lone >") << "1 > 0"
                                << "1  0";
        QTest::newRow("open tag") << "x<y"
                                  << "x";
    }
    void htmlFilter() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(html_filter(text), result);
    }

    void splitter_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("field");
        QTest::newRow("empty field") << "a,b,,d" << 2 << "";
        QTest::newRow("field 3") << "a,b,,d" << 3 << "d";
        QTest::newRow("past the end") << "a,b,,d" << 4 << "";
        // 24 commas make 25 empty fields, so index 21 is still inside the line.
        QTest::newRow("index 21") << QString(24, u',') << 21 << "";
        QTest::newRow("negative") << "a,b" << -1 << "";
        // Quotes mean nothing here and the line is cut at the comma between them, unlike in the
        // file reader.
        QTest::newRow("quotes kept") << "\"a,b\",c" << 0 << "\"a";
    }
    void splitter() {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, field);
        // The leading colons are needed because inside this slot the plain name means the slot
        // itself.
        QCOMPARE(::splitter(line, index), field);
    }

    void copytextIsClipText() {
        FakeServices fakes;
        Grid g(4, 4);
        g.set_text(1, 1, "a");
        g.set_text(2, 2, "d");
        g.select(1, 1, 2, 2);
        copytext(g);
        // Cells are parted by TABs and rows by CR LF, with no line end after the last row. The two
        // empty cells still count, so "d" keeps its place in the second column.
        QCOMPARE(fakes.clipboard->contents, QString("a\t\r\n\td"));
    }
};

QTEST_MAIN(TestTextFilters)
#include "tst_text_filters.moc"
