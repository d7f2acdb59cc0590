// A row's texts in one block: every text read back as it was given, null strings apart from
// empty ones, with both short texts and texts too long for the short form of the block, and
// after any one of them is replaced.
#include "rrimport/row_texts.h"

#include <QtTest>

using namespace qurel::rrimport;

namespace {

// A text of n characters.
QString long_text(qsizetype n) { return QString(n, u'x'); }

void compare_all(const RowTexts& row, const QStringList& want) {
    QCOMPARE(row.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i) {
        QCOMPARE(row.at(i), want[i]);
        QCOMPARE(row.at(i).isNull(), want[i].isNull());
        QCOMPARE(row.view(i), QStringView(want[i]));
        QCOMPARE(row.view(i).isNull(), want[i].isNull());
    }
}

} // namespace

class TestRowTexts : public QObject {
    Q_OBJECT
private slots:
    void readBack_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("none") << QStringList();
        QTest::newRow("one") << QStringList{"154.43"};
        QTest::newRow("a listed row") << QStringList{"154.43", "Fire", "", "B", "Sub#/#Cat", "3"};
        QTest::newRow("null and empty") << QStringList{QString(), "", QString(), "a", ""};
        QTest::newRow("all empty") << QStringList{"", "", ""};
        QTest::newRow("just under the long form") << QStringList{long_text(0x7fff), QString()};
        QTest::newRow("just over the long form") << QStringList{long_text(0x7fff), "a", ""};
        QTest::newRow("one long text") << QStringList{"k", long_text(70000), QString(), "z"};
    }
    void readBack() {
        QFETCH(QStringList, texts);
        compare_all(RowTexts(texts), texts);
    }

    // Each text replaced in turn by a null, an empty, a short and a long text: the others
    // stay as they were.
    void replaced_data() { readBack_data(); }
    void replaced() {
        QFETCH(QStringList, texts);
        for (const QString& by : {QString(), QString(""), QString("new"), long_text(40000)})
            for (qsizetype i = 0; i < texts.size(); ++i) {
                RowTexts row(texts);
                QStringList want = texts;
                row.set(i, by);
                want[i] = by;
                compare_all(row, want);
                // and back: the block shrinks to the short form again
                row.set(i, texts[i]);
                compare_all(row, texts);
            }
    }

    // Every row's texts held in place of every other row's, in the block of the first where
    // it has room: the same reads as a block made for them.
    void assigned_data() { readBack_data(); }
    void assigned() {
        QFETCH(QStringList, texts);
        const QList<QStringList> others = {
            {}, {"x"}, {long_text(0x7fff), "a", ""}, {QString(), "", "154.43", "Fire", "B"}};
        for (const QStringList& first : others) {
            RowTexts row(first);
            row.assign(texts);
            compare_all(row, texts);
            row.assign(first);
            compare_all(row, first);
        }
    }

    // A copy is its own: replacing a text of one, or all of them, leaves the other as it was.
    void copies() {
        const QStringList texts{"a", "b", QString()};
        RowTexts row(texts);
        RowTexts copy = row;
        copy.set(1, QStringLiteral("c"));
        compare_all(row, texts);
        compare_all(copy, {"a", "c", QString()});
        RowTexts other = row;
        other.assign({"d"});
        compare_all(row, texts);
        compare_all(other, {"d"});
    }
};

QTEST_GUILESS_MAIN(TestRowTexts)
#include "tst_row_texts.moc"
