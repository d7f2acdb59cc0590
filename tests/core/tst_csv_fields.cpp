/*
 * Checks how one comma-separated line is read and changed by field number, using data tables that
 * QTest feeds row by row into the matching test function. csv_field and csv_field_raw take the
 * line itself, so the tests look both at the returned field and at what is left in the variable
 * afterwards. set_csv_field is judged by its result alone. Indexes count from 0, and the tables
 * keep them as int and narrow them to qint16 at the call.
 */
#include "core/csv_fields.h"

#include <QTest>

using namespace qurel::core;

class TestCsvFields : public QObject {
    Q_OBJECT
private slots:
    void field_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lineAfter");
        // The tables hold kinds as int because the enum is not registered as a test data type;
        // field() casts the result the same way before comparing.
        const int text = int(CsvField::Kind::Text);
        const int wrong = int(CsvField::Kind::WrongCount);
        const int empty = int(CsvField::Kind::EmptyLine);
        QTest::newRow("quoted name") << "1,\"Fire\",3" << 1 << 0 << text << "Fire"
                                     << "1,\"Fire\",3";
        QTest::newRow("lone opening quote") << "\"x,1" << 0 << 0 << text << "x"
                                            << "\"x,1";
        QTest::newRow("only a quote") << "\",1" << 0 << 0 << text << ""
                                      << "\",1";
        // Quotes do not protect a comma here: "abc,def" splits into abc and def, each losing its
        // one quote.
        QTest::newRow("comma in quotes, first") << "\"abc,def\"" << 0 << 0 << text << "abc"
                                                << "\"abc,def\"";
        QTest::newRow("comma in quotes, second") << "\"abc,def\"" << 1 << 0 << text << "def"
                                                 << "\"abc,def\"";
        QTest::newRow("count matches") << "a,b,c" << 1 << 2 << text << "b"
                                       << "a,b,c";
        // last is the index of the last field expected, so 2 asks for three fields. Four are
        // present, which gives WrongCount and the value "0".
        QTest::newRow("count differs") << "a,b,c,d" << 1 << 2 << wrong << "0"
                                       << "a,b,c,d";
        // An empty field is reported as Text before the count matters: the line has four fields
        // where three are expected, yet the kind is not WrongCount.
        QTest::newRow("count differs, empty field") << "a,,c,d" << 1 << 2 << text << ""
                                                    << "a,,c,d";
        // A last of 0 turns the count check off, so the fourth field can be read without any
        // statement about the length.
        QTest::newRow("no check") << "a,b,c,d" << 3 << 0 << text << "d"
                                  << "a,b,c,d";
        QTest::newRow("beyond last") << "a,b" << 5 << 0 << text << ""
                                     << "a,b";
        // A negative index yields empty Text even though last is 3 and the line ends at index 1,
        // so the count check does not come into play.
        QTest::newRow("negative index") << "a,b" << -1 << 3 << text << ""
                                        << "a,b";
        // An empty line has its own kind, which sets it apart from an empty field in a line that
        // has content.
        QTest::newRow("empty line") << "" << 0 << 3 << empty << ""
                                    << "";
        QTest::newRow("line breaks") << "a,b\r\n"
                                     << 1 << 0 << text << "b"
                                     << "a,b";
        // The kind is Text and not EmptyLine, although the line is empty once its breaks are gone.
        // Only a line that arrives empty gets EmptyLine.
        QTest::newRow("only line breaks") << "\r\n"
                                          << 0 << 0 << text << ""
                                          << "";
    }
    void field() {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(int, last);
        QFETCH(int, kind);
        QFETCH(QString, value);
        QFETCH(QString, lineAfter);
        const CsvField f = csv_field(line, qint16(index), qint16(last));
        QCOMPARE(int(f.kind), kind);
        QCOMPARE(f.value(), value);
        // Trailing CR LF is removed from the caller's variable, while quotes stay in it even where
        // the returned value has lost them.
        QCOMPARE(line, lineAfter);
    }

    void rawField_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("lineAfter");
        // Unlike csv_field, the raw reader hands back the quotes, but it trims the line breaks
        // from the caller's line in the same way.
        QTest::newRow("quotes kept") << "a,\"b\",c\r\n"
                                     << 1 << "\"b\""
                                     << "a,\"b\",c";
        QTest::newRow("last field without CR LF") << "a,\"b\",c\r\n"
                                                  << 2 << "c"
                                                  << "a,\"b\",c";
        QTest::newRow("blanks kept") << " a ,b" << 0 << " a "
                                     << " a ,b";
        QTest::newRow("beyond last") << "a,b" << 9 << ""
                                     << "a,b";
        QTest::newRow("only line breaks") << "\r\n"
                                          << 0 << ""
                                          << "";
    }
    void rawField() {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, value);
        QFETCH(QString, lineAfter);
        QCOMPARE(csv_field_raw(line, qint16(index)), value);
        QCOMPARE(line, lineAfter);
    }

    void setField_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("result");
        QTest::newRow("middle") << "a,b,c" << 1 << "a,x,c";
        QTest::newRow("empty field") << "a,,c" << 1 << "a,x,c";
        QTest::newRow("single field") << "a" << 0 << "x";
        // Writing never adds fields: index 3 in a three-field line changes nothing.
        QTest::newRow("beyond last, unchanged") << "a,b,c" << 3 << "a,b,c";
        QTest::newRow("negative, unchanged") << "a,b,c" << -1 << "a,b,c";
        // An empty line counts as having no field 0 to replace, whereas the single field "a" is
        // replaced.
        QTest::newRow("empty line, unchanged") << "" << 0 << "";
    }
    void setField() {
        QFETCH(QString, line);
        QFETCH(int, index);
        QFETCH(QString, result);
        QCOMPARE(set_csv_field(line, QStringLiteral("x"), qint16(index)), result);
    }
};

QTEST_GUILESS_MAIN(TestCsvFields)
#include "tst_csv_fields.moc"
