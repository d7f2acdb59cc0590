/*
 * Checks the text sanitisers, the code page lookup they are described with, and the helpers that
 * clamp number texts and read hex. The sanitisers are tested twice: against hand-written examples,
 * and against a slow model that runs a list of plain steps over a text holding the whole code
 * page. The table in cleaners() links the two, since both kinds of row name a routine by its
 * string. The paste routine is compared in the same way with a three-step version built on
 * clean_paste_text. Just the filterspace test touches stored settings, and it does so in a
 * temporary directory.
 */
#include "core/number_text.h"
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "core/text_clean.h"
#include "support/program_reset.h"

#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace qurel::core;

using namespace Qt::StringLiterals;

namespace {

using Cleaner = QString (*)(const QString&);

// The table below holds plain function pointers of one signature, so the second argument of
// clean_text101 is fixed here, once off and once on. Called without it, the routine follows the
// stored option, which filterspaceSetting checks.
QString clean_text101_off(const QString& t) { return clean_text101(t, false); }
QString clean_text101_on(const QString& t) { return clean_text101(t, true); }
QString clean_tgid_default(const QString& t) { return clean_tgid(t); }

const std::map<QString, Cleaner>& cleaners() {
    // The keys are the "routine" strings of the data rows. Lookups use at(), which throws for a
    // name that is not here, so a new sanitiser needs an entry before a row can name it.
    static const std::map<QString, Cleaner> table = {
        {"clean_text", clean_text},
        {"clean_text101", clean_text101_off},
        {"clean_text101 filterspace", clean_text101_on},
        {"clean_filename", clean_filename},
        {"keep_alnum_star", keep_alnum_star},
        {"keep_hex", keep_hex},
        {"clean_paste_text", clean_paste_text},
        {"keep_digits_dot", keep_digits_dot},
        {"clean_tgid", clean_tgid_default},
        {"keep_digits_minus", keep_digits_minus},
    };
    return table;
}

// fromLatin1 on a char pointer stops at the first NUL, so a text with a NUL inside has to be
// joined from two parts.
QString withNul(const char* before, const char* after) {
    return QString::fromLatin1(before) + QChar(0) + QString::fromLatin1(after);
}

// A sanitiser read plainly: its steps, each applied to the whole text in turn. Per character:
// 'r' drops the codes lo..hi, 'u' makes code lo a "_"; on the whole text: 'U' upper-cases,
// 'B' makes blanks "_", 'I' moves a leading "I" to the end as "i".
struct PlainStep {
    // Steps that work on the whole text leave lo and hi at 0, and 'u' reads lo alone.
    char op;
    int lo = 0;
    int hi = 0;
};
using PlainSteps = QList<PlainStep>;

// Runs the steps strictly in list order, each over the result of the one before, so a character
// changed by one step is judged by its new code in the next. With 'U' before a step that drops
// 71..255, "a" (97) becomes "A" (65) and stays; the other way round it would be dropped.
QString apply_plainly(QString text, const PlainSteps& steps) {
    for (const PlainStep& s : steps) {
        switch (s.op) {
        case 'r':
            text.removeIf([&](QChar c) {
                // Characters outside the code page have code -1. The ranges start at 0 or higher,
                // so no 'r' step drops them.
                const int code = cp1252_code(c);
                return code >= s.lo && code <= s.hi;
            });
            break;
        case 'u':
            for (QChar& c : text)
                if (cp1252_code(c) == s.lo) c = u'_';
            break;
        case 'U':
            text = text.toUpper();
            break;
        case 'B':
            text.replace(u' ', u'_');
            break;
        case 'I':
            // Looks at the first character left by the earlier steps, so " I45" counts as a
            // leading "I" once a step has dropped the blank.
            if (text.startsWith(u'I')) text = text.mid(1) + u'i';
            break;
        }
    }
    return text;
}

// Every code of the code page, then characters outside it: a C1 control the page shows
// otherwise, a CJK character, a Greek capital, a dotless i and a surrogate pair.
QString every_code() {
    // Each character is stored at the index of its own code, so the first 256 characters run in
    // code order. The loop stops at 0x2200 because the highest character of the code page, the
    // trade mark sign U+2122, lies below it.
    QString codes(256, QChar());
    for (char16_t u = 0; u < 0x2200; ++u)
        if (const int code = cp1252_code(QChar(u)); code >= 0) codes[code] = QChar(u);
    // The Greek capital U+039C is what the micro sign of the code page becomes in upper case, and
    // the dotless i becomes a plain "I". Both show whether a routine that upper-cases judges a
    // character before or after the change.
    return codes + u"\u0080\u4e2d\u039c\u0131\U0001F600"_s;
}

// The paste's text the three-step way: cleaned, a final CR LF dropped, then every LF.
QString paste_lines_plainly(const QString& text) {
    QString t = clean_paste_text(text);
    // Has to come after the cleaning, which can bring a CR LF to the end, and before the LFs go,
    // or there would be no pair left to find. At most one pair is dropped: "a\r\n\r\n" becomes
    // "a\r\n" and then "a\r".
    if (t.endsWith(u"\r\n"_s)) t.chop(2);
    t.remove(u'\n');
    return t;
}

} // namespace

// Lets a data column hold a whole list of steps. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(PlainSteps)

class TestTextClean : public QObject {
    Q_OBJECT
private slots:
    void cp1252Codes_data() {
        QTest::addColumn<QChar>("ch");
        QTest::addColumn<int>("code");
        QTest::newRow("ascii") << QChar(u'A') << 65;
        QTest::newRow("nul") << QChar(0) << 0;
        QTest::newRow("euro") << QChar(0x20AC) << 0x80;
        QTest::newRow("Y diaeresis") << QChar(0x0178) << 0x9F;
        // The code page gives 0x81 no glyph, and the character of the same number stands for it.
        // U+0080 in the next row differs: code 0x80 belongs to the euro sign, so the control has
        // no code at all.
        QTest::newRow("unused position") << QChar(0x0081) << 0x81;
        QTest::newRow("C1 with a glyph elsewhere") << QChar(0x0080) << -1;
        QTest::newRow("latin-1 top") << QChar(0x00FF) << 0xFF;
        QTest::newRow("outside") << QChar(0x4E2D) << -1;
    }
    void cp1252Codes() {
        QFETCH(QChar, ch);
        QFETCH(int, code);
        QCOMPARE(cp1252_code(ch), code);
    }

    void sanitisers_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, const char* routine, const QString& in,
                      const QString& out) {
            QTest::newRow(name) << QString::fromLatin1(routine) << in << out;
        };
        row("text: quote equals grave", "clean_text", "A\"B=C`D", "A_B_C_D");
        row("text: brackets backslash", "clean_text", "[X\\Y]", "XY");
        row("text: controls", "clean_text", "a\tb\nc", "abc");
        row("text: upper half and braces", "clean_text", u"Caf\u00e9 {x}|~\u20ac"_s, "Caf x");
        // A character without a code passes through, whereas the euro sign above has code 0x80 and
        // is dropped with the upper half.
        row("text: outside code page kept", "clean_text", u"\u4e2d!"_s, u"\u4e2d!"_s);
        row("101: punctuation", "clean_text101", "Fire Dept #1!", "Fire Dept 1");
        row("101: survivors", "clean_text101", "a+b,c-d.e/f[g]h_i", "a+b,c-d.e/f[g]h_i");
        row("101: removed", "clean_text101", "x\\y^z`a:b;c<d=e>f?g@h\"", "xyzabcdefgh");
        row("101: blanks filtered", "clean_text101 filterspace", "Fire Dept 1", "Fire_Dept_1");
        row("filename: full stop", "clean_filename", "Bank 1. Fire", "Bank 1_ Fire");
        row("filename: reserved", "clean_filename", "a/b\\c:d*e?f\"g<h>i|j@k^l`m", "abcdefghijklm");
        row("filename: nul and controls", "clean_filename", withNul("a", "b\x01\x1f"), "ab");
        row("filename: kept", "clean_filename", "a-b_c(1)#", "a-b_c(1)#");
        row("filename: upper half", "clean_filename", u"Z\u00fcrich"_s, "Zrich");
        row("alnum star", "keep_alnum_star", u"A1*b-2 z_\u00e4"_s, "A1*b2z");
        // Lower-case digits are raised before the filter, so "a" and "f" survive; "G" lies past
        // "F" and goes, and the full stop stays.
        row("hex: upper", "keep_hex", "1a.fG", "1A.F");
        row("hex: letters after F", "keep_hex", "de ad xyz", "DEAD");
        row("paste: separators kept", "clean_paste_text", "a\tb\r\nc", "a\tb\r\nc");
        row("paste: other controls", "clean_paste_text", withNul("x\x01y\x0bz\x0c", "\x1f"), "xyz");
        row("paste: quotes brackets", "clean_paste_text", u"\"q\" [1]`\u00c4"_s, "_q_ 1_");
        row("digits dot", "keep_digits_dot", "146.52 MHz", "146.52");
        // The colon is kept along with digits and full stops, while ";", "-" and "," go.
        row("digits dot: colon", "keep_digits_dot", "12:30;-1,5", "12:3015");
        // A leading "I" moves to the end as "i". Elsewhere a capital "I" is dropped, but a lower
        // "i" stays where it is.
        row("tgid: leading I", "clean_tgid", "I123", "123i");
        row("tgid: blank before I", "clean_tgid", " I45", "45i");
        row("tgid: I elsewhere", "clean_tgid", "12I3", "123");
        row("tgid: lower i", "clean_tgid", "1i2", "1i2");
        row("tgid: punctuation", "clean_tgid", "*-12+3,4.5/6:A", "*-123456");
        row("digits minus", "keep_digits_minus", "-12.5kHz +3", "-1253");
    }
    void sanitisers() {
        QFETCH(QString, routine);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString before = input;
        QCOMPARE(cleaners().at(routine)(input), expected);
        QCOMPARE(input, before);
    }

    // Each sanitiser gives, for every code and for characters outside the code page, what
    // its steps give one after another; alone and in one text.
    void sanitisersOverEveryCode_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<PlainSteps>("steps");
        auto r = [](int lo, int hi) { return PlainStep{'r', lo, hi}; };
        auto u = [](int code) { return PlainStep{'u', code, code}; };
        const PlainStep upper{'U'}, blanks{'B'}, leading_i{'I'};
        // Order matters in some of these lists. keep_hex upper-cases before it drops 71..255, or
        // "a" to "f" would be lost. clean_tgid drops 1..41 first so that blanks cannot hide a
        // leading "I", and moves the "I" before 58..104 goes, which would take it (73); the new
        // "i" (105) falls between the last two ranges. Ranges that start at 1 leave NUL in the
        // text.
        const QList<std::pair<const char*, PlainSteps>> rows = {
            {"clean_text", {r(0, 31), u(34), u(61), r(91, 93), u(96), r(123, 255)}},
            {"clean_text101",
             {r(0, 31), r(33, 42), r(58, 64), r(92, 92), r(94, 94), r(96, 96), r(123, 255)}},
            {"clean_text101 filterspace",
             {blanks, r(0, 31), r(33, 42), r(58, 64), r(92, 92), r(94, 94), r(96, 96),
              r(123, 255)}},
            {"clean_filename",
             {r(0, 31), r(34, 34), u(46), r(42, 42), r(47, 47), r(58, 58), r(60, 64), r(92, 92),
              r(94, 94), r(96, 96), r(123, 255)}},
            {"keep_alnum_star", {r(0, 41), r(43, 47), r(58, 64), r(91, 96), r(123, 255)}},
            {"keep_hex", {upper, r(1, 45), r(47, 47), r(58, 64), r(71, 255)}},
            {"clean_paste_text",
             {u(34), r(0, 8), r(11, 12), r(14, 31), r(91, 93), u(96), r(123, 255)}},
            {"keep_digits_dot", {r(1, 45), r(47, 47), r(59, 255)}},
            {"clean_tgid",
             {r(1, 41), leading_i, r(43, 43), r(44, 44), r(46, 46), r(47, 47), r(58, 104),
              r(106, 255)}},
            {"keep_digits_minus", {r(1, 44), r(46, 46), r(47, 47), r(58, 255)}},
        };
        for (const auto& [routine, steps] : rows)
            QTest::newRow(routine) << QString::fromLatin1(routine) << steps;
    }
    void sanitisersOverEveryCode() {
        QFETCH(QString, routine);
        QFETCH(PlainSteps, steps);
        const Cleaner clean = cleaners().at(routine);
        const QString text = every_code();
        QCOMPARE(clean(text), apply_plainly(text, steps));
        // One character at a time, each is also the first of its text, which the long text cannot
        // show for the leading "I". The surrogate pair is split here into its two halves.
        for (const QChar c : text)
            QCOMPARE(clean(QString(c)), apply_plainly(QString(c), steps));
    }

    // The paste's text in one pass: as clean_paste_text, then a final CR LF dropped, then
    // every LF; the CR LF is the last the cleaning keeps, whatever it drops after it.
    void cleanPasteLines_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("block") << "a\tb\r\nc\td\r\n"
                               << "a\tb\rc\td";
        QTest::newRow("no final line break") << "a\r\nb"
                                             << "a\rb";
        QTest::newRow("only a line break") << "\r\n" << QString();
        // Just the last CR LF goes as a pair; the one before it loses its LF and keeps its CR,
        // which still separates the lines.
        QTest::newRow("two final line breaks") << "a\r\n\r\n"
                                               << "a\r";
        QTest::newRow("final CR alone") << "a\r"
                                        << "a\r";
        QTest::newRow("final LF alone") << "a\n"
                                        << "a";
        QTest::newRow("LF before CR") << "a\n\r"
                                      << "a\r";
        QTest::newRow("CR CR LF") << "a\r\r\n"
                                  << "a\r";
        // The control is dropped by the cleaning, so the CR LF before it becomes the end of the
        // text and is removed.
        QTest::newRow("control after the line break") << withNul("a\r\n\x01", "") << "a";
        QTest::newRow("control inside the line break") << "a\r\x0b\n"
                                                       << "a";
        // The quote is not dropped but turned into "_", so the CR LF is no longer final and its CR
        // stays.
        QTest::newRow("quote after the line break") << "a\r\n\""
                                                    << "a\r_";
        QTest::newRow("upper half dropped") << u"x\u00e9\r\n"_s << "x";
        QTest::newRow("outside the code page kept") << u"\u4e2d\r\n\u4e2d"_s << u"\u4e2d\r\u4e2d"_s;
        QTest::newRow("quotes brackets") << "\"q\"\t[b]`\r\nc"
                                         << "_q_\tb_\rc";
        QTest::newRow("LF inside a cell") << "a\nb\tc"
                                          << "ab\tc";
    }
    void cleanPasteLines() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString before = input;
        QCOMPARE(clean_paste_lines(input), expected);
        QCOMPARE(clean_paste_lines(input), paste_lines_plainly(input));
        QCOMPARE(input, before);
    }

    // Every code and character, alone and around line breaks, as the three steps give it.
    void cleanPasteLinesOverEveryCode() {
        const QString codes = every_code();
        // The whole code page alone, before a line break and after one, so characters that are
        // kept and dropped stand on both sides of the CR LF.
        for (const QString& text : {codes, codes + u"\r\n"_s, u"\r\n"_s + codes})
            QCOMPARE(clean_paste_lines(text), paste_lines_plainly(text));
        for (const QChar c : codes) {
            const QString one(c);
            // Puts the character before, after and inside a line break. Between CR and LF a
            // dropped control lets the two meet, and "a" is left; a kept "A" holds them apart and
            // gives "a\rA".
            for (const QString& text :
                 {one, one + u"\r\n"_s, u"\r\n"_s + one, u"a\r"_s + one + u"\n"_s,
                  u"a\r\n"_s + one + u"\tb"_s, one + one + u"\r\n"_s + one})
                QCOMPARE(clean_paste_lines(text), paste_lines_plainly(text));
        }
    }

    // Model 101 tags follow the stored "filterspace" option; only the number 1 turns it on.
    void filterspaceSetting_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        // A null string means that nothing is written, which is a different case from storing a
        // value such as "0".
        QTest::newRow("never stored") << QString() << "Fire Dept";
        QTest::newRow("one") << "1"
                             << "Fire_Dept";
        QTest::newRow("zero") << "0"
                              << "Fire Dept";
        QTest::newRow("not a number") << "yes"
                                      << "Fire Dept";
    }
    void filterspaceSetting() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        reset_state_for_model100();
        // A fresh directory for each row means the file starts without the option, so the first
        // row sees it missing.
        set_settings_file(dir.filePath("settings.ini"));
        if (!stored.isNull())
            settings_change([&] { write_setting("filterspace", stored, "options"); });
        // Called without the second argument, so the stored option decides.
        QCOMPARE(clean_text101("Fire Dept"), expected);
        // Nothing is stored under this name, so the option written above is not in the file that
        // is now set.
        set_settings_file(dir.filePath("other.ini"));
    }

    void clampText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("deflt");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("textAfter");
        // An empty text yields the default as the result but is itself left empty. In the other
        // rows the text is rewritten to match the result.
        QTest::newRow("empty") << "" << 0 << 10000 << 100 << "100"
                               << "";
        QTest::newRow("inside") << "50" << 0 << 10000 << 0 << "50"
                                << "50";
        QTest::newRow("below") << "-5" << 0 << 10000 << 0 << "0"
                               << "0";
        QTest::newRow("above") << "20000" << 0 << 10000 << 0 << "10000"
                               << "10000";
        // The number at the start counts and the rest is cut off: "12abc" gives 12.
        QTest::newRow("trailing text") << "12abc" << 0 << 255 << 0 << "12"
                                       << "12";
        // Minimum and default are both 380 here, so the row does not tell which of them supplied
        // the result.
        QTest::newRow("not a number") << "abc" << 380 << 756 << 380 << "380"
                                      << "380";
        // The text is written anew from the number, so the last zero of "400.50" is lost even
        // though 400.5 lies within the limits.
        QTest::newRow("fraction") << "400.50" << 380 << 756 << 380 << "400.5"
                                  << "400.5";
    }
    void clampText() {
        QFETCH(QString, text);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, deflt);
        QFETCH(QString, result);
        QFETCH(QString, textAfter);
        QCOMPARE(clamp_text(text, qint16(min), max, qint16(deflt)), result);
        QCOMPARE(text, textAfter);
    }

    void hexToDec_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        // The kinds travel through the data table as int and are compared as int below.
        const int num = int(HexNumber::Kind::Number);
        const int empty = int(HexNumber::Kind::Empty);
        const int invalid = int(HexNumber::Kind::Invalid);
        QTest::newRow("1F") << "1F" << num << 31.0;
        QTest::newRow("lower") << "ff" << num << 255.0;
        QTest::newRow("leading zeros") << "00FF" << num << 255.0;
        // The value is read as unsigned: four digits reach 65535 and do not wrap to -1.
        QTest::newRow("four digits") << "FFFF" << num << 65535.0;
        // The word SRCH, in any case, counts as empty and not as a faulty number, although S, R
        // and H are no hex digits.
        QTest::newRow("SRCH") << "SRCH" << empty << 0.0;
        QTest::newRow("srch any case") << "sRcH" << empty << 0.0;
        QTest::newRow("empty") << "" << empty << 0.0;
        QTest::newRow("G") << "1G" << invalid << 0.0;
        // Blanks are not trimmed, so a digit after a blank is still invalid.
        QTest::newRow("blank") << " 1" << invalid << 0.0;
    }
    void hexToDec() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(double, value);
        const HexNumber h = hex_to_dec(text);
        QCOMPARE(int(h.kind), kind);
        QCOMPARE(h.value, value);
    }
};

QTEST_GUILESS_MAIN(TestTextClean)
#include "tst_text_clean.moc"
