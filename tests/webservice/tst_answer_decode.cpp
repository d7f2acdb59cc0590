// Answers and descriptions are read as their byte-order mark or XML declaration says, so that
// what is masked and logged is the text the XML reader saw.
#include "webservice/answer_decode.h"

#include <QMap>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using namespace qurel::webservice;

namespace {

const QString kText = QStringLiteral("<r>p\u00e4ss \u20ac \u4e2d \U0001F600</r>");

QByteArray encoded(const QString& text, QStringConverter::Encoding e, bool bom) {
    QStringEncoder encoder(e, bom ? QStringConverter::Flag::WriteBom
                                  : QStringConverter::Flag::Default);
    return encoder(text);
}

QString declared(const char* encoding) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(encoding));
}

// What each piece of an SCSU text reads, from the text's whole prefixes (a piece is a whole
// character or tag).
QStringList scsu_reads(const QByteArrayList& pieces) {
    QByteArray bytes = declared("SCSU").toLatin1();
    QStringList reads;
    QString before = QStringDecoder("SCSU")(bytes);
    for (const QByteArray& piece : pieces) {
        bytes += piece;
        QStringDecoder whole("SCSU", QStringConverter::Flag::Stateless);
        const QString now = whole(bytes);
        if (whole.hasError() || !now.startsWith(before)) qFatal("not a whole SCSU text");
        reads << now.mid(before.size());
        before = now;
    }
    return reads;
}

} // namespace

class TestAnswerDecode : public QObject {
    Q_OBJECT
private slots:
    void decodedAsMarkOrDeclarationSays_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        using E = QStringConverter::Encoding;
        const QString latin = QStringLiteral("<r>p\u00e4ss \u00e9</r>");
        QTest::newRow("UTF-8, nothing said") << kText.toUtf8() << kText;
        QTest::newRow("UTF-8 mark") << encoded(kText, E::Utf8, true) << kText;
        QTest::newRow("UTF-16LE mark") << encoded(kText, E::Utf16LE, true) << kText;
        QTest::newRow("UTF-16BE mark") << encoded(kText, E::Utf16BE, true) << kText;
        QTest::newRow("UTF-32LE mark") << encoded(kText, E::Utf32LE, true) << kText;
        const QString decl16 = declared("UTF-16") + kText;
        QTest::newRow("UTF-16LE without a mark") << encoded(decl16, E::Utf16LE, false) << decl16;
        QTest::newRow("UTF-16BE without a mark") << encoded(decl16, E::Utf16BE, false) << decl16;
        const QString decl_latin = declared("ISO-8859-1") + latin;
        QTest::newRow("ISO-8859-1 declared") << decl_latin.toLatin1() << decl_latin;
        const QString single = QStringLiteral("<?xml version='1.0' encoding = 'windows-1252' ?>");
        QTest::newRow("windows-1252 declared, single quotes")
            << single.toLatin1() + "<r>\x80</r>" << single + QStringLiteral("<r>\u20ac</r>");
        QTest::newRow("the mark beats the declaration")
            << encoded(declared("ISO-8859-1") + kText, E::Utf8, true)
            << declared("ISO-8859-1") + kText;
        const QString unknown = declared("x-no-such-encoding") + kText;
        QTest::newRow("unknown encoding: UTF-8") << unknown.toUtf8() << unknown;
        const QString bad_name = declared("pw&amp;&lt;Secret&gt;9") + kText;
        QTest::newRow("invalid name: UTF-8") << bad_name.toUtf8() << bad_name;
        // A 16-bit encoding cannot have written its own declaration in 8-bit ASCII.
        QTest::newRow("UTF-16 declared in 8 bits: UTF-8") << decl16.toUtf8() << decl16;
        const QString late = QStringLiteral(" ") + decl_latin;
        QTest::newRow("declaration not at the start: UTF-8")
            << late.toLatin1()
            << QStringLiteral(" ") + declared("ISO-8859-1") +
                   QStringLiteral("<r>p\ufffdss \ufffd</r>");
        QTest::newRow("bytes that are not UTF-8") << QByteArray("<r>a\xff\xfe"
                                                                "b</r>")
                                                  << QStringLiteral("<r>a\ufffd\ufffdb</r>");
        // A character cut off at the end is undecodable too, whatever bytes the encoding's
        // characters take; no byte of the text's own is taken for the missing rest.
        QTest::newRow("UTF-8 cut off") << QByteArray("tf3:\xE8") << QStringLiteral("tf3:\ufffd");
        QTest::newRow("UTF-16LE, odd last byte")
            << encoded(QStringLiteral("<r/>"), E::Utf16LE, true) + '\x41'
            << QStringLiteral("<r/>\ufffd");
        const auto cut_off = [](const char* encoding, const QByteArray& tail, const QString& text) {
            const QString head = declared(encoding) + QStringLiteral("<r>");
            QTest::addRow("%s declared, %s", encoding,
                          text.endsWith(u'\ufffd') ? "cut off" : "whole")
                << head.toLatin1() + tail << head + text;
        };
        cut_off("Shift_JIS", "\x82", QStringLiteral("\ufffd"));
        cut_off("GB18030", "\x81\x30\x81", QStringLiteral("\ufffd"));
        cut_off("EUC-JP", "\x8F\xA1", QStringLiteral("\ufffd"));
        cut_off("SCSU", "\x01", QStringLiteral("\ufffd")); // a tag that wants one more byte
        cut_off("GB18030", "\x81\x30\x81\x30", QStringLiteral("\u0080"));
        // An undecodable byte within the text keeps the decoder's own substitute, and brings
        // no replacement character at the end.
        QTest::newRow("Shift_JIS declared, undecodable inside")
            << declared("Shift_JIS").toLatin1() + "<r>\x82</r>"
            << declared("Shift_JIS") + QStringLiteral("<r>\u001a</r>");
        QTest::newRow("nothing") << QByteArray() << QString();
    }
    void decodedAsMarkOrDeclarationSays() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decode_answer(bytes), text);
    }

    // A valid text cut after each of its bytes reads as its whole characters up to the cut,
    // and exactly one U+FFFD where the cut falls inside a character (half a surrogate pair
    // too), in every kind of encoding: by mark, by width and by declaration (SCSU below).
    void aTextCutAfterEveryByte_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("mark"); // else declared
        QTest::addColumn<QString>("text");
        const QString unicode = QStringLiteral("<r>é中😀z</r>");
        QTest::newRow("UTF-8") << "UTF-8" << false << unicode;
        QTest::newRow("UTF-8 mark") << "UTF-8" << true << unicode;
        QTest::newRow("UTF-16LE mark") << "UTF-16LE" << true << unicode;
        QTest::newRow("UTF-16BE mark") << "UTF-16BE" << true << unicode;
        QTest::newRow("UTF-32BE mark") << "UTF-32BE" << true << unicode;
        QTest::newRow("CESU-8") << "CESU-8" << false << unicode;
        QTest::newRow("GB18030") << "GB18030" << false << unicode;
        QTest::newRow("Shift_JIS") << "Shift_JIS" << false << QStringLiteral("<r>中ｱz</r>");
        QTest::newRow("EUC-JP") << "EUC-JP" << false << QStringLiteral("<r>中ｱz</r>");
        QTest::newRow("Big5") << "Big5" << false << QStringLiteral("<r>中z</r>");
    }
    void aTextCutAfterEveryByte() {
        QFETCH(QString, encoding);
        QFETCH(bool, mark);
        QFETCH(QString, text);
        const QByteArray name = encoding.toLatin1();
        QByteArray head;
        if (mark) // the mark alone: what it adds to the text
            head =
                QByteArray(QStringEncoder(name.constData(), QStringConverter::Flag::WriteBom)(text))
                    .chopped(QByteArray(QStringEncoder(name.constData())(text)).size());
        else if (encoding != "UTF-8")
            head = declared(name.constData()).toLatin1();
        // where each character's bytes end, and the characters up to there
        QStringEncoder encoder(name.constData());
        QByteArray bytes = head;
        QMap<qsizetype, qsizetype> ends{{head.size(), 0}};
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype n = text[i].isHighSurrogate() ? 2 : 1;
            bytes += encoder(QStringView(text).sliced(i, n));
            i += n - 1;
            ends.insert(bytes.size(), i + 1);
        }
        QVERIFY(!encoder.hasError());
        const QString before = mark || encoding == "UTF-8" ? QString() : declared(name.constData());
        for (qsizetype cut = head.size() + 1; cut <= bytes.size(); ++cut) {
            const auto whole = std::prev(ends.upperBound(cut));
            const QString expected = before + text.left(whole.value()) +
                                     (whole.key() == cut ? QString() : QStringLiteral("�"));
            QCOMPARE(decode_answer(QByteArrayView(bytes).first(cut)), expected);
        }
    }

    // SCSU, written by hand from its tags: a text cut after each of its bytes reads as its whole
    // characters up to the cut, and one U+FFFD where the cut falls inside a character: a quote
    // without its character, a window's definition without its argument, half a character of
    // Unicode mode (or of a surrogate pair). A tag that only switches a window or the mode is
    // whole by itself: a text may end in one, a whole answer too.
    void scsuTextCutAfterEveryByte_data() {
        QTest::addColumn<QByteArrayList>("pieces"); // a character's bytes, or a tag's
        QTest::addColumn<QStringList>("reads");     // what each piece reads ("": a tag)
        QTest::newRow("windows, quotes and the Unicode mode")
            << QByteArrayList{"<",
                              "r",
                              ">",
                              "a",
                              "\x11" /* SC1 */,
                              "\xA9",
                              "\x0E\x4E\x2D" /* SQU */,
                              "\x02\x29" /* SQ1 */,
                              "\x19\x08" /* SD1 */,
                              "\xA1",
                              "\x0F" /* SCU */,
                              "\x03\xA9",
                              QByteArrayLiteral("\xD8\x3D\xDE\x00"),
                              "\xE0" /* UC0 */,
                              "z",
                              "<",
                              "/",
                              "r",
                              ">"}
            << QStringList{"<", "r", ">", "a", "",  "é", "中", "©", "", "\u0421",
                           "",  "Ω", "😀", "",  "z", "<", "/",  "r", ">"};
        QTest::newRow("a whole answer ending in a window's switch")
            << QByteArrayList{"<", "r", "/", ">", "\x12" /* SC2 */}
            << QStringList{"<", "r", "/", ">", ""};
        QTest::newRow("a whole answer ending in the mode's switch")
            << QByteArrayList{"<",   "r", "/", ">", "\x0F" /* SCU */, "\xE1" /* UC1 */,
                              "\x0F" /* SCU */}
            << QStringList{"<", "r", "/", ">", "", "", ""};
    }
    void scsuTextCutAfterEveryByte() {
        QFETCH(QByteArrayList, pieces);
        QFETCH(QStringList, reads);
        const QString before = declared("SCSU");
        QByteArray bytes = before.toLatin1();
        QString whole = before;
        QList<std::pair<qsizetype, QString>> ends; // where each piece's bytes end, and the text
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            for (qsizetype k = 1; k < pieces[p].size(); ++k)
                ends.append({bytes.size() + k, whole + QStringLiteral("\ufffd")});
            bytes += pieces[p];
            whole += reads[p];
            ends.append({bytes.size(), whole});
        }
        for (const auto& [cut, text] : ends)
            QCOMPARE(decode_answer(QByteArrayView(bytes).first(cut)), text);
    }

    // Every tag of SCSU, in the mode it belongs to, with what follows it read in the mode the
    // tag leaves (a window defined in Unicode mode is made active, and single bytes follow).
    void scsuEveryTagCutAfterEveryByte_data() {
        QTest::addColumn<QByteArrayList>("pieces");
        QTest::addColumn<QStringList>("reads");
        struct Tag {
            const char* name;
            quint8 first, last; // the tag's byte values
            bool unicode_mode;  // a tag of Unicode mode (else of single-byte mode)
            QByteArray argument;
            QByteArrayList next; // a character in the mode the tag leaves (and back)
        };
        const QByteArrayList unicode_a{QByteArray("\x00\x61", 2), "\xE0" /* UC0 */};
        const Tag tags[] = {
            {"SQ", 0x01, 0x08, false, "\x41", {"a"}},
            {"SDX", 0x0B, 0x0B, false, QByteArray("\x20\x00", 2), {"\x81"}},
            {"SQU", 0x0E, 0x0E, false, "\x4E\x2D", {"a"}},
            {"SCU", 0x0F, 0x0F, false, "", unicode_a},
            {"SC", 0x10, 0x17, false, "", {"\x81"}},
            {"SD", 0x18, 0x1F, false, "\x08", {"\xA1"}},
            {"UC", 0xE0, 0xE7, true, "", {"\x81"}},
            {"UD", 0xE8, 0xEF, true, "\x08", {"\xA1"}},
            {"UQU", 0xF0, 0xF0, true, "\x4E\x2D", unicode_a},
            {"UDX", 0xF1, 0xF1, true, QByteArray("\x20\x00", 2), {"\x81"}},
        };
        for (const Tag& t : tags)
            for (int b = t.first; b <= t.last; ++b) {
                QByteArrayList pieces{"<", "r", ">"};
                if (t.unicode_mode) pieces << "\x0F"; // SCU
                pieces << QByteArray(1, char(b)) + t.argument;
                // a character of the mode the tag leaves (after SCU and UQU, Unicode mode's,
                // then UC0 back to single bytes), then single bytes
                pieces << t.next << "<"
                       << "/"
                       << "r"
                       << ">";
                QTest::addRow("%s%s (%02X)", t.name,
                              t.first == t.last ? "" : qPrintable(QString::number(b - t.first)), b)
                    << pieces << scsu_reads(pieces);
            }
    }
    void scsuEveryTagCutAfterEveryByte() { scsuTextCutAfterEveryByte(); }

    // Whole answers as Qt's own SCSU encoder writes them read as the text, with nothing after
    // its end: windows defined in either mode, quotes, both modes.
    void scsuAsQtWritesIt_data() {
        QTest::addColumn<QString>("text");
        // (each written as the row says, as Qt 6.4's encoder writes it)
        QTest::newRow("CJK, then Armenian: UD7")
            << QStringLiteral("<a>\u4e2d\u6587\u4e30\u0531\u0532\u0533</a>");
        QTest::newRow("CJK, then Thai: UD7")
            << QStringLiteral("<a>\u4e2d\u6587\u4e2d\u0E01\u0E02\u0E03</a>");
        QTest::newRow("CJK, then emoji: UDX")
            << QStringLiteral("<a>\u4e2d\u6587\U0001F600\U0001F601\U0001F602</a>");
        QTest::newRow("Thai, CJK, Thai: SD7, SCU, UC7")
            << QStringLiteral("<a>\u0E01\u0E02\u4e2d\u4e2e\u0E03</a>");
        QTest::newRow("Latin, Greek, CJK, Cyrillic")
            << QStringLiteral("<a>p\u00e4ss \u03a9\u03b1 \u4e2d\u6587 \u0416\u0436</a>");
        QTest::newRow("one CJK character: SQU")
            << QStringLiteral("<a>\u4e30\u0531\u0532\u0533</a>");
    }
    void scsuAsQtWritesIt() {
        QFETCH(QString, text);
        const QString whole = declared("SCSU") + text;
        QStringEncoder encoder("SCSU");
        QVERIFY(encoder.isValid());
        const QByteArray bytes = encoder(whole);
        QCOMPARE(decode_answer(bytes), whole);
    }

    // A shift-state encoding: the bytes that shift are no character, a character's first
    // byte after them is. UTF-7's base64 run may stay open at the end of a whole text; a plus
    // never ends one (a plus of the text is written "+-"), so a text that ends in one is cut.
    void aShiftStateTextCutOff_data() {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* encoding, const char* what, const QByteArray& tail,
                            const QString& text) {
            QTest::addRow("%s, %s", encoding, what)
                << QString::fromLatin1(encoding) << tail << text;
        };
        row("HZ-GB-2312", "cut inside a character", "~{$", QStringLiteral("\ufffd"));
        row("HZ-GB-2312", "whole character", "~{VP", QStringLiteral("\u4e2d"));
        row("HZ-GB-2312", "only the shift", "~{", QString());
        row("HZ-GB-2312", "shifted back", "~{VP~}", QStringLiteral("\u4e2d"));
        row("ISO-2022-JP", "cut inside a character", "\x1b$BC", QStringLiteral("\ufffd"));
        row("ISO-2022-JP", "whole character", "\x1b$BCf", QStringLiteral("\u4e2d"));
        row("ISO-2022-JP", "shifted back", "\x1b$BCf\x1b(B", QStringLiteral("\u4e2d"));
        row("ISO-2022-KR", "whole character", "\x0eqi", QStringLiteral("\u4e2d"));
        row("ISO-2022-KR", "cut inside a character", "\x0eq", QStringLiteral("\ufffd"));
        row("UTF-7", "open run, whole character", "+MEI", QStringLiteral("\u3042"));
        row("UTF-7", "open run, cut inside a character", "+MEJO", QStringLiteral("\u3042\ufffd"));
        row("UTF-7", "a lone plus", "+", QStringLiteral("\ufffd"));
        row("UTF-7", "closed run", "+MEI-", QStringLiteral("\u3042"));
    }
    void aShiftStateTextCutOff() {
        QFETCH(QString, encoding);
        QFETCH(QByteArray, tail);
        QFETCH(QString, text);
        const QString head = declared(encoding.toLatin1().constData()) + QStringLiteral("<r>");
        QCOMPARE(decode_answer(head.toLatin1() + tail), head + text);
    }
};

QTEST_GUILESS_MAIN(TestAnswerDecode)
#include "tst_answer_decode.moc"
