// Values changed in a settings file's text: QSettings reads each new value back, every other
// value as it was, and where QSettings itself wrote the file, the text is the one its own
// write of the change gives.
#include "core/settings/ini_edit.h"
#include "support/ini_files.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;

namespace {

using Values = QList<IniValue>;

} // namespace

// Checks with_ini_values, which takes a settings file's bytes with a list of names and texts and
// gives back the edited bytes. Results are held against two measures: what QSettings makes of the
// same change, and expected texts spelled out by hand where its own write would not keep the
// layout. QTest runs a test slot once for each row its _data slot adds, and QFETCH picks that
// row's columns by name. The rows share one temporary folder, through which files_ does its
// reading and writing, while the texts compared travel as plain byte arrays.
class TestSettingsIniEdit : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Members are made in the order they are declared, so dir_ must stay above files_: its path is
    // needed here, and the folder is removed only after files_ is gone.
    IniFiles files_{dir_.path()};

    IniFiles::Values read(const QByteArray& content) { return files_.read(content); }
    QByteArray written_by_qt(const QByteArray& content, const Values& values) {
        return files_.written_by_qt(content, values);
    }

private slots:
    // Texts of every kind QSettings must quote or escape, and names it spells by code: on an
    // empty file and on one QSettings wrote with the key in it, the text is QSettings' own.
    void textsAsQSettingsWritesThem_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        // The first part of a key names the section and the rest the name in it, with backslashes
        // between its parts: this one stands in the file as Qurel\JIX404\k under [Software].
        const QString key = QStringLiteral("Software/Qurel/JIX404/k");
        QTest::newRow("plain") << key << QStringLiteral("1500x");
        QTest::newRow("empty") << key << QString();
        // Blanks at the start of an unquoted value are lost in reading, so this text needs quotes.
        QTest::newRow("blanks at both ends") << key << QStringLiteral("  a b  x");
        // Unquoted, the comma would make a list of the value and the semicolon would begin a
        // comment.
        QTest::newRow("comma, semicolon, equals") << key << QStringLiteral("a,b;c=dx");
        QTest::newRow("quotes and backslashes") << key << QStringLiteral("say \"hi\" C:\\dirx");
        QTest::newRow("line ends and tabs") << key << QStringLiteral("one\ntwo\r\tthreex");
        // A hex escape in the file runs on over the hex digits after it, so QSettings writes such
        // a digit by its code too: the a after \x1 becomes \x61, or it would read back as \x1a.
        // The literal is cut into pieces for the same reason, as C++ reads its own \x escapes that
        // way.
        QTest::newRow("control characters and a hex digit after them") << key
                                                                       << QStringLiteral("\x01"
                                                                                         "a\x1f"
                                                                                         "Fx");
        // The 1 after the nul is a digit, so it has to be escaped as well.
        QTest::newRow("nul inside")
            << key << (QStringLiteral("ab") + QChar(0) + QStringLiteral("1x"));
        // A leading @ marks QSettings' typed values; it doubles the sign to keep this a text.
        QTest::newRow("starts with @") << key << QStringLiteral("@Variant(x)");
        QTest::newRow("beyond latin1") << key << QStringLiteral("Zürich ÆØÅ \u20ac \U0001F4FB x");
        // Signs outside letters, digits and a few others are spelled by code in a name: a blank is
        // %20, # is %23 and ü is %FC.
        QTest::newRow("a name with blanks and signs")
            << QStringLiteral("Software/Qurel/JIX404/grid/Col Width #1 (ü)")
            << QStringLiteral("7x");
        QTest::newRow("a name in the General section")
            << QStringLiteral("top") << QStringLiteral("1x");
    }
    // Compares bytes, not only values: first for a file made from nothing, then for one where the
    // key holds oldx and a neighbour in section [a] must come through untouched.
    void textsAsQSettingsWritesThem() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        const Values change{{key, text}};
        const QByteArray fresh = with_ini_values(QByteArray(), change);
        QCOMPARE(fresh, written_by_qt(QByteArray(), change));
        const QByteArray before =
            written_by_qt(QByteArray(), {{key, QStringLiteral("oldx")},
                                         {QStringLiteral("a/b"), QStringLiteral("1")}});
        QCOMPARE(with_ini_values(before, change), written_by_qt(before, change));
        QCOMPARE(read(with_ini_values(before, change)), read(written_by_qt(before, change)));
    }

    // Files typed by hand, as QSettings reads them: the changed values read back, every other
    // value stays as it was, and so does every byte but the values' own.
    void handWrittenFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("expected"); // the file afterwards
        const QString k = QStringLiteral("Software/Qurel/JIX404/k");
        QTest::newRow("a comment after the value stays")
            << QByteArray("[Software]\nQurel\\JIX404\\k=old ; mine\n") << k
            << QByteArray("[Software]\nQurel\\JIX404\\k=new ; mine\n");
        QTest::newRow("comments and blank lines around")
            << QByteArray("; my settings\n\n[Software]\n; the key\nQurel\\JIX404\\k = old\n\n") << k
            << QByteArray("; my settings\n\n[Software]\n; the key\nQurel\\JIX404\\k = new\n\n");
        QTest::newRow("line ends of Windows")
            << QByteArray("[Software]\r\nQurel\\JIX404\\j=1\r\n[Other]\r\na=2\r\n") << k
            << QByteArray("[Software]\r\nQurel\\JIX404\\j=1\r\nQurel\\JIX404\\k=new\r\n[Other]"
                          "\r\na=2\r\n");
        // The line end inside the quotes belongs to the value, so what looks like a line for j is
        // part of k's old text and goes with it.
        QTest::newRow("a quoted value over two lines")
            << QByteArray("[Software]\nQurel\\JIX404\\k=\"old\nQurel\\JIX404\\j="
                          "no\"\nQurel\\JIX404\\i=1\n")
            << k << QByteArray("[Software]\nQurel\\JIX404\\k=new\nQurel\\JIX404\\i=1\n");
        // The backslash joins the next line to the value, so the j line is replaced along with a.
        QTest::newRow("a value going on after a backslash")
            << QByteArray(
                   "[Software]\nQurel\\JIX404\\k=a\\\nQurel\\JIX404\\j=b\nQurel\\JIX404\\i=1\n")
            << k << QByteArray("[Software]\nQurel\\JIX404\\k=new\nQurel\\JIX404\\i=1\n");
        QTest::newRow("the key in a deeper section")
            << QByteArray("[Software\\Qurel\\JIX404]\nk=old\n[Software]\nQurel\\JIX404\\j=1\n") << k
            << QByteArray("[Software\\Qurel\\JIX404]\nk=new\n[Software]\nQurel\\JIX404\\j=1\n");
        QTest::newRow("the key twice, in a section given twice, beside a name spelled by code")
            << QByteArray(
                   "[Software]\nQurel\\JIX404\\k=a\n[Other]\nx=1\n[Software]\nQurel/JIX404/k=b\n"
                   "Qurel%5CJIX404/k=c\n")
            << k
            << QByteArray("[Software]\nQurel\\JIX404\\k=new\n[Other]\nx=1\n[Software]\nQurel/"
                          "JIX404/k=new\n"
                          "Qurel%5CJIX404/k=c\n");
        // The new line follows the block's last entry, before the blank line that parts it from
        // [Last].
        QTest::newRow("a new key goes into the last block of its section")
            << QByteArray("[Software]\nQurel\\JIX404\\a=1\n[Other]\nx=1\n[Software]"
                          "\nQurel\\JIX404\\b=2 ; c\n\n[Last]\ny=1")
            << k
            << QByteArray("[Software]\nQurel\\JIX404\\a=1\n[Other]\nx=1\n[Software]"
                          "\nQurel\\JIX404\\b=2 ; c\nQurel\\JIX404\\k=new\n\n[Last]\ny=1");
        QTest::newRow("a new key in an empty section")
            << QByteArray("[Software]\n[Other]\nx=1\n") << k
            << QByteArray("[Software]\nQurel\\JIX404\\k=new\n[Other]\nx=1\n");
        QTest::newRow("a new section after a last line without its end")
            << QByteArray("[Other]\nx=1") << k
            << QByteArray("[Other]\nx=1\n\n[Software]\nQurel\\JIX404\\k=new\n");
        // The three bytes of the mark must stay in front and must not be taken for part of the
        // name top.
        QTest::newRow("a byte order mark, and lines before any section")
            << QByteArray("\xef\xbb\xbftop=1\n[Software]\nQurel\\JIX404\\k=old\n") << k
            << QByteArray("\xef\xbb\xbftop=1\n[Software]\nQurel\\JIX404\\k=new\n");
        QTest::newRow("a General key among lines before any section, in the order of names")
            << QByteArray("top=1\n[Software]\nx=1\n") << QStringLiteral("second")
            << QByteArray("second=new\ntop=1\n[Software]\nx=1\n");
        // An escaped equals sign does not end a name, so that line holds no value. [Broken still
        // begins a section, so the k below it is another key and keeps its x.
        QTest::newRow("an equals sign escaped, a section without its bracket")
            << QByteArray("[Software]\nname\\=value\n[Broken\nQurel\\JIX404\\k=x\n") << k
            << QByteArray(
                   "[Software]\nQurel\\JIX404\\k=new\nname\\=value\n[Broken\nQurel\\JIX404\\k=x\n");
        // Capitals sort before small letters by code, so [Software] goes in front of [software].
        QTest::newRow("names differing in case only are other names; sections in name order")
            << QByteArray("[software]\nqurel\\jix404\\k=1\n") << k
            << QByteArray("[Software]\nQurel\\JIX404\\k=new\n\n[software]\nqurel\\jix404\\k=1\n");
        QTest::newRow("line ends of old Macs")
            << QByteArray("[Software]\rQurel\\JIX404\\j=1\r[Z]\ra=2") << k
            << QByteArray("[Software]\rQurel\\JIX404\\j=1\rQurel\\JIX404\\k=new\r[Z]\ra=2");
        // A last line the end of the text cuts off open reads as before: what follows it
        // (closed first) is no part of it, and storing the value once more adds nothing.
        QTest::newRow("the file ends after a backslash")
            << QByteArray("[Software]\nQurel\\JIX404\\path=C:\\dir\\") << k
            << QByteArray("[Software]\nQurel\\JIX404\\k=new\nQurel\\JIX404\\path=C:\\dir\\");
        // The open backslash swallows the first line end added, so a second one is needed before
        // the new key can start a line.
        QTest::newRow("the file ends after a backslash, a new key after it")
            << QByteArray("[Software]\nQurel\\JIX404\\a=C:\\dir\\") << k
            << QByteArray("[Software]\nQurel\\JIX404\\a=C:\\dir\\\n\nQurel\\JIX404\\k=new");
        // S sorts before T, so the new section goes in front and the open quote stays last, with
        // nothing to swallow.
        QTest::newRow("the file ends inside quotes, a new section after it")
            << QByteArray("[T]\nnote=\"open") << k
            << QByteArray("[Software]\nQurel\\JIX404\\k=new\n\n[T]\nnote=\"open");
        // Without the closing quote, the new line would be read as more of a's value.
        QTest::newRow("the file ends inside quotes, a new key after it")
            << QByteArray("[Software]\r\nQurel\\JIX404\\a=\"open") << k
            << QByteArray("[Software]\r\nQurel\\JIX404\\a=\"open\"\r\nQurel\\JIX404\\k=new");
        QTest::newRow("the file ends after an escaped line end inside quotes")
            << QByteArray("[Software]\nQurel\\JIX404\\a=\"x\\\n") << k
            << QByteArray("[Software]\nQurel\\JIX404\\a=\"x\\\n\"\nQurel\\JIX404\\k=new");
        QTest::newRow("a file that is one quote")
            << QByteArray("\"") << QStringLiteral("k") << QByteArray("k=new\n\"");
        // QSettings names a section without a name "/" (its keys read "/k"), never General.
        QTest::newRow("a header without a name is not the General section")
            << QByteArray("[]\nk=1\n") << QStringLiteral("k")
            << QByteArray("[]\nk=1\n\n[General]\nk=new\n");
        // Here top=1 stands before any header and so belongs to General; the new k joins it there,
        // and the k under the blank header keeps its 1.
        QTest::newRow("a header of blanks is not the General section")
            << QByteArray("top=1\n[ ]\nk=1\n") << QStringLiteral("k")
            << QByteArray("k=new\ntop=1\n[ ]\nk=1\n");
        QTest::newRow("a header without its bracket or name is not the General section")
            << QByteArray("[\nk=1\n") << QStringLiteral("k")
            << QByteArray("[\nk=1\n\n[General]\nk=new\n");
        // QSettings' own "[%General]" reads as "General": another case has its first letter by
        // its code, and is found again.
        QTest::newRow("a group named general")
            << QByteArray() << QStringLiteral("general/x") << QByteArray("[%67eneral]\nx=new\n");
        // %47 is G, so the header is matched by its decoded name and edited in place, with no
        // second section made.
        QTest::newRow("a group named GENERAL, found again")
            << QByteArray("[%47ENERAL]\nx=old\n") << QStringLiteral("GENERAL/x")
            << QByteArray("[%47ENERAL]\nx=new\n");
        // In [General] the x is the key "x", while "General/x" lies in a group of that name, which
        // needs the header [%General].
        QTest::newRow("a group named General")
            << QByteArray("[General]\nx=1\n") << QStringLiteral("General/x")
            << QByteArray("[General]\nx=1\n\n[%General]\nx=new\n");
    }
    // Builds the expected values from the old file's own, with just the one key replaced or added,
    // so a value lost, changed or gained elsewhere fails too. The last check makes the same edit
    // again, which must leave the bytes alone.
    void handWrittenFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);
        const QByteArray edited = with_ini_values(content, {{key, QStringLiteral("new")}});
        QCOMPARE(edited, expected);
        IniFiles::Values values = read(content);
        values.insert(key, IniFiles::kept(QStringLiteral("new")));
        QCOMPARE(read(edited), values);
        QCOMPARE(with_ini_values(edited, {{key, QStringLiteral("new")}}), edited);
    }

    // Several values at once, new and old, in new sections and old, one of them given twice:
    // as QSettings reads them, the same as QSettings' own write of them.
    void severalValuesAtOnce() {
        const QByteArray before = written_by_qt(
            QByteArray(), {{QStringLiteral("Software/Qurel/JIX404/a"), QStringLiteral("1")},
                           {QStringLiteral("Software/Qurel/JIX404/grid/b"), QStringLiteral("2")},
                           {QStringLiteral("top"), QStringLiteral("3")}});
        // The name a comes first with one and last with uno, so the two sides agree only if both
        // settle a repeated name alike.
        const Values change{{QStringLiteral("Software/Qurel/JIX404/a"), QStringLiteral("one")},
                            {QStringLiteral("Software/Qurel/JIX404/new"), QStringLiteral("n")},
                            {QStringLiteral("Fresh/x"), QStringLiteral("f1")},
                            {QStringLiteral("Fresh/y"), QStringLiteral("f2")},
                            {QStringLiteral("second"), QStringLiteral("s")},
                            {QStringLiteral("Software/Qurel/JIX404/a"), QStringLiteral("uno")}};
        // Only the values read are compared here, so the layout of the two files may differ.
        QCOMPARE(read(with_ini_values(before, change)), read(written_by_qt(before, change)));
    }
};

// Runs the slots without a GUI application, so no display is needed. The .moc is included below
// because a class with Q_OBJECT is defined in this source file itself.
QTEST_GUILESS_MAIN(TestSettingsIniEdit)
#include "tst_settings_ini_edit.moc"
