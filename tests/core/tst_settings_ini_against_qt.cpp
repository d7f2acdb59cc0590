// The settings file's line editor against QSettings' own reader and writer, on generated files
// and changes: after an edit QSettings reads each new value, every other key as it read it
// before, and where QSettings wrote the file, the text is the one its own write of the change
// gives. Each case comes from a seed of its own: a failure names it, QUREL_INI_SEED=<seed> runs
// that case alone, and QUREL_INI_CASES=<n> runs the first n.
#include "core/settings/ini_edit.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;

namespace {

using Values = QMap<QString, QVariant>;

// Pieces the generated files and changes are made of.
const QStringList kSections{u"Software"_qs,        u"General"_qs,  u"general"_qs, u"Other"_qs,
                            u"My Section"_qs,      u"%General"_qs, u"Zürich"_qs,  u"a%2Fb"_qs,
                            u"Software\\Qurel"_qs, u"x y;z"_qs,    u" Spaced "_qs};
const QStringList kKeys{u"Qurel\\JIX404\\k"_qs,
                        u"Qurel\\JIX404\\wleft"_qs,
                        u"Qurel/JIX404/j"_qs,
                        u"top"_qs,
                        u"k"_qs,
                        u"Col Width #1"_qs,
                        u"%C3%BCber"_qs,
                        u"na%3Dme"_qs,
                        u"ä"_qs,
                        u"key with blanks"_qs,
                        u"#hash"_qs,
                        u"a\\b\\c"_qs};
const QList<QByteArray> kRawValues{"1500x",
                                   "",
                                   " blanks around ",
                                   "a,b, c",
                                   "\"quoted, with comma\"",
                                   "\"x\" , \"y\"",
                                   "C:\\\\dir\\\\",
                                   "tab\\there",
                                   "\\x41\\x4a",
                                   "\\101\\102",
                                   "Zürich",
                                   "@String(a)",
                                   "@Invalid()",
                                   "semi\\;colon",
                                   "equals=sign",
                                   "\"open\nover two lines\"",
                                   "joined\\\nline",
                                   "\\\"escaped quote\\\"",
                                   "@@at",
                                   "100"};
const QStringList kTexts{u"1500x"_qs,
                         QString(),
                         u"  blanks at both ends  x"_qs,
                         u"a,b;c=d"_qs,
                         u"say \"hi\" C:\\dir\\"_qs,
                         u"one\ntwo\r\tthree"_qs,
                         u"\x01"
                         "a\x1f"
                         "F"_qs,
                         u"ab"_qs + QChar(0) + u"1x"_qs,
                         u"@Variant(x)"_qs,
                         u"Zürich ÆØÅ € 📻 x"_qs,
                         u"-12345"_qs,
                         u"Truex"_qs,
                         u"@"_qs,
                         u"\\"_qs,
                         u"\""_qs};

// One generated case: a file's text and the values to store in it.
struct Case {
    QByteArray content;
    QList<IniValue> change;
    bool written_by_qt = false;
};

class Generator {
public:
    explicit Generator(quint32 seed) : random_(seed) {}

    int pick(int n) { return int(random_.bounded(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T> const T& one_of(const QList<T>& list) {
        return list.at(pick(int(list.size())));
    }

    // A file as a user may type it.
    QByteArray hand_typed() {
        const QByteArray eol = QList<QByteArray>{"\n", "\r\n", "\r"}.at(pick(3));
        QByteArray out = chance(10) ? QByteArray("\xef\xbb\xbf") : QByteArray();
        const int lines = pick(14);
        for (int i = 0; i < lines; ++i) {
            switch (pick(9)) {
            case 0:
                out += (chance(50) ? "; " : "# ") + QByteArray("a comment = not a value");
                break;
            case 1:
                break; // a blank line
            case 2:
                out += (chance(30) ? "[ " : "[") + one_of(kSections).toUtf8() +
                       (chance(30) ? " ]" : "]");
                break;
            default:
                out += (chance(20) ? "  " : "") + one_of(kKeys).toUtf8() +
                       (chance(30) ? " = " : "=") + one_of(kRawValues) +
                       (chance(10) ? " ; a comment after it" : "");
            }
            out += eol;
        }
        if (chance(40) && out.endsWith(eol)) out.chop(eol.size()); // no line end after the last
        if (chance(15))                                            // the last line left open
            out += one_of(kKeys).toUtf8() + '=' +
                   QList<QByteArray>{"\"open", "C:\\dir\\", "\"a\\", "x\\\r", "\"", "\"a\\\n"}.at(
                       pick(6));
        return out;
    }

    // Keys and texts written by QSettings itself.
    QList<IniValue> qt_values() {
        QList<IniValue> values;
        const int n = pick(8);
        for (int i = 0; i < n; ++i)
            values.append({key_to_write(), one_of(kTexts)});
        return values;
    }

    // A key as the store passes it: "/" between the groups, the first group the section.
    QString key_to_write() {
        switch (pick(4)) {
        case 0:
            return u"Software/Qurel/JIX404/"_qs +
                   one_of(QStringList{u"k"_qs, u"wleft"_qs, u"grid/Col Width #1"_qs, u"new"_qs});
        case 1:
            return one_of(QStringList{u"top"_qs, u"k"_qs, u"second"_qs, u"ä"_qs});
        case 2:
            return u"Fresh %1/x"_qs.arg(pick(3));
        default:
            return one_of(QStringList{u"Other/k"_qs, u"My Section/key with blanks"_qs,
                                      u"Zürich/ä"_qs, u"Software/Qurel/JIX404/k"_qs});
        }
    }

    // Values to store: texts for keys the file holds and for new ones.
    QList<IniValue> change(const QStringList& existing) {
        QList<IniValue> values;
        const int n = 1 + pick(4);
        for (int i = 0; i < n; ++i) {
            const QString key =
                !existing.isEmpty() && chance(50) ? one_of(existing) : key_to_write();
            values.append({key, one_of(kTexts)});
        }
        return values;
    }

private:
    QRandomGenerator random_;
};

} // namespace

class TestSettingsIniAgainstQt : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    int files_ = 0;

    // A file of its own name (QSettings keeps what it read of a file by its name).
    QString file_of(const QByteArray& content) {
        const QString path = dir_.filePath(u"f%1.ini"_qs.arg(++files_));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }

    Values read(const QByteArray& content) {
        QSettings s(file_of(content), QSettings::IniFormat);
        Values values;
        for (const QString& key : s.allKeys())
            values.insert(key, s.value(key));
        return values;
    }

    QByteArray written_by_qt(const QByteArray& content, const QList<IniValue>& values) {
        const QString path = file_of(content);
        {
            QSettings s(path, QSettings::IniFormat);
            for (const IniValue& v : values)
                s.setValue(v.key, v.text);
        }
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Case make_case(quint32 seed) {
        Generator g(seed);
        Case c;
        c.written_by_qt = g.chance(40);
        c.content = c.written_by_qt ? written_by_qt(QByteArray(), g.qt_values()) : g.hand_typed();
        QStringList existing = read(c.content).keys();
        // (keys QSettings would not find again under their own name are no key a store uses)
        existing.removeIf([](const QString& k) {
            return k.startsWith(u'/') || k.endsWith(u'/') || k.contains(u"//"_qs);
        });
        c.change = g.change(existing);
        return c;
    }

    // What is wrong with the edit of one case, or "".
    QString check(const Case& c) {
        const QByteArray edited = with_ini_values(c.content, c.change);
        Values expected = read(c.content);
        for (const IniValue& v : c.change)
            expected.insert(v.key, v.text);
        const Values got = read(edited);
        if (got != expected) {
            QStringList differing;
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                if (got.value(it.key()) != *it)
                    differing << it.key() + u": "_qs + got.value(it.key()).toString() +
                                     u" in place of "_qs + it->toString();
            for (auto it = got.cbegin(); it != got.cend(); ++it)
                if (!expected.contains(it.key())) differing << it.key() + u" is new"_qs;
            return u"QSettings reads %1"_qs.arg(differing.join(u"; "_qs));
        }
        if (const QByteArray by_qt = written_by_qt(c.content, c.change);
            c.written_by_qt && edited != by_qt)
            return u"the text differs from QSettings' own write:\n%1\nin place of\n%2"_qs.arg(
                QString::fromUtf8(edited), QString::fromUtf8(by_qt));
        if (with_ini_values(edited, c.change) != edited)
            return u"storing the same values again changes the text"_qs;
        return QString();
    }

    static QString show(const Case& c) {
        QStringList change;
        for (const IniValue& v : c.change)
            change << v.key + u" = "_qs + QString(v.text).replace(QChar(0), u"\\0"_qs);
        return u"file: %1\nchange: %2"_qs.arg(
            QString::fromUtf8(c.content.toPercentEncoding(" =;[]\"\\")), change.join(u" | "_qs));
    }

private slots:
    // Generated files, hand-typed and written by QSettings, with generated changes.
    void editsReadAsQSettingsReadsThem() {
        const QByteArray one = qgetenv("QUREL_INI_SEED");
        const quint32 first = one.isEmpty() ? 1 : one.toUInt();
        const QByteArray cases = qgetenv("QUREL_INI_CASES"); // (more, for a longer look)
        const quint32 last = !one.isEmpty() ? first : cases.isEmpty() ? 4000 : cases.toUInt();
        int failures = 0;
        QString report;
        for (quint32 seed = first; seed <= last; ++seed) {
            const Case c = make_case(seed);
            const QString wrong = check(c);
            if (wrong.isEmpty()) continue;
            if (++failures <= 5) report += u"\nseed %1: %2\n%3"_qs.arg(seed).arg(wrong, show(c));
        }
        QVERIFY2(failures == 0,
                 qPrintable(
                     u"%1 of %2 cases fail%3"_qs.arg(failures).arg(last - first + 1).arg(report)));
    }
};

QTEST_GUILESS_MAIN(TestSettingsIniAgainstQt)
#include "tst_settings_ini_against_qt.moc"
